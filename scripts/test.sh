#!/usr/bin/env bash
# Installs what is missing, builds and runs the whole test suite headless:
# once as shipped and once with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

install_packages "${BUILD_PACKAGES[@]}"
export QT_QPA_PLATFORM=offscreen

echo "== build and test"
build build -DBUILD_TESTING=ON
ctest --test-dir "$ROOT/build" --output-on-failure

echo "== build and test with sanitizers"
build build-sanitize -DENABLE_SANITIZERS=ON -DBUILD_TESTING=ON
# Leaks are checked on their own; here every other finding fails the run.
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir "$ROOT/build-sanitize" --output-on-failure
