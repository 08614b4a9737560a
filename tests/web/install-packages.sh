#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the browser tests' pinned Node packages (npm ci) when they are
# missing or older than package-lock.json; no browser is ever downloaded.
# Two runs at once (one per browser under ctest -j, or the benchmark) share
# node_modules: the first installs while the second waits for it.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
(
    flock 9
    if [ ! -f node_modules/.package-lock.json ] ||
        [ package-lock.json -nt node_modules/.package-lock.json ]; then
        PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund
    fi
) 9>.npm-install.lock
