#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the web page's tests in one browser:
#   tests/web/run.sh BROWSER PAGE [DATA]
# BROWSER is chromium or firefox (Debian's /usr/bin/chromium or
# /usr/bin/firefox-esr), or webkit (Debian's WebKitGTK through
# WebKitWebDriver, on an Xvfb of its own); PAGE the built thermal-quiz.html,
# DATA the web build's web_test_data.js (found beside the page when not
# given).
# The Node packages are installed from package-lock.json when they are
# missing or older than the lock file; no browser is ever downloaded.
set -euo pipefail

if [ $# -lt 2 ] || [ $# -gt 3 ]; then
    echo "usage: $0 chromium|firefox|webkit PAGE [DATA]" >&2
    exit 2
fi
browser=$1
page=$2
case $browser in
    chromium | firefox | firefox-esr | webkit) ;;
    *)
        echo "$0: the browser is chromium, firefox or webkit, not '$browser'" >&2
        exit 2
        ;;
esac
if [ ! -f "$page" ]; then
    echo "$0: no page at $page" >&2
    exit 2
fi

# The page's path as given, from where the script was started.
page=$(cd "$(dirname "$page")" && pwd)/$(basename "$page")
here=$(cd "$(dirname "$0")" && pwd)
cd "$here"

"$here/install-packages.sh"

BROWSER=$browser
PAGE=$page
export BROWSER PAGE
if [ $# -eq 3 ]; then
    WEB_TEST_DATA=$3
    export WEB_TEST_DATA
fi

# One test file at a time: each starts a browser of its own, and the
# machine's cores are shared. WebKit has a file of its own; the others run
# every other file. A file that hangs is stopped after ten minutes. Node.js 18,
# Debian 12's, has neither --test-concurrency nor --test-timeout: the loop and
# timeout(1) do their work.
if [ "$browser" = webkit ]; then
    tests=(./webkit_test.js)
else
    tests=()
    for file in ./*_test.js; do
        [ "$file" = ./webkit_test.js ] || tests+=("$file")
    done
fi
failed=()
for file in "${tests[@]}"; do
    echo "# $file"
    status=0
    timeout --kill-after=30 600 node --test --test-reporter=tap "$file" || status=$?
    if [ "$status" -eq 124 ]; then
        echo "# $file did not end within ten minutes" >&2
    fi
    [ "$status" -eq 0 ] || failed+=("$file (exit status $status)")
done
if [ ${#failed[@]} -gt 0 ]; then
    printf '# failed: %s\n' "${failed[@]}" >&2
    exit 1
fi
