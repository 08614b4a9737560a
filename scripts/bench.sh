#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the program and its benchmark in release
# mode and prints one table: start-up, clicks, memory and size, each beside a
# bare Qt window of the same size holding one label.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

install_tools build bench
check_tools build bench
cmake -S "$ROOT" -B "$ROOT/build-bench" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_TESTING=OFF -DBUILD_BENCHMARKS=ON >/dev/null
cmake --build "$ROOT/build-bench"
"$ROOT/build-bench/bench/thermal_quiz_bench" "$@"
