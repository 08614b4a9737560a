#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the pinned Closure Compiler (npm ci) that the web build runs on the
# page's script, when it is missing or older than package-lock.json. Two
# builds at once share node_modules: the first installs while the second
# waits for it.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
(
    flock 9
    if [ ! -f node_modules/.package-lock.json ] ||
        [ package-lock.json -nt node_modules/.package-lock.json ]; then
        npm ci --no-audit --no-fund
    fi
) 9>.npm-install.lock
