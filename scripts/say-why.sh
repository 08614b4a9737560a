# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced first by every script of scripts/ and tools/: errors end the script
# (errexit, also inside functions, subshells and command substitutions), and
# whatever ends it unexpectedly is named on standard error with its script,
# line, command and exit status, so that no script stops without saying why.
# A command whose failure is an answer ("nothing found") is asked in a
# condition (if, ||), where it ends nothing and nothing is printed.
# Source it; do not run it.

set -Eeuo pipefail
shopt -s inherit_errexit
SAY_WHY_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# say_why STATUS PIPESTATUS COMMAND FILE LINE; a subshell's failure is named
# where it happens and again where its parent stops, like a call stack.
say_why() {
    local status=$1 pipe=$2 command=$3 file=$4 line=$5 where=""
    [ "$BASH_SUBSHELL" -eq 0 ] || where=" (in a subshell)"
    # A pipeline's status is its last failing command's; name each one's.
    [[ $pipe != *' '* ]] || command="$command [pipeline statuses: $pipe]"
    echo "${file#"$SAY_WHY_ROOT/"}:$line: stopped$where: '$command' exited with status $status" >&2
}
trap 'say_why "$?" "${PIPESTATUS[*]}" "$BASH_COMMAND" "${BASH_SOURCE[0]}" "$LINENO"' ERR
