#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Starts Orca for one test run alone:  private_orca.py [ORCA OPTIONS...]

Orca's launcher refuses to start while any other Orca of the same user runs,
and with --replace it kills them all: another test run beside this one, or the
user's own screen reader. This Orca has the test's private X server, D-Bus
session and home, so it is started by the same launcher without that check,
and it touches no other Orca.
"""

import importlib.machinery
import importlib.util
import sys

LAUNCHER = "/usr/bin/orca"

loader = importlib.machinery.SourceFileLoader("orca_launcher", LAUNCHER)
spec = importlib.util.spec_from_loader("orca_launcher", loader)
launcher = importlib.util.module_from_spec(spec)
loader.exec_module(launcher)
launcher.otherOrcas = list  # no other Orca is this test's business
sys.exit(launcher.main())
