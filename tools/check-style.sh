#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the project's own C++ sources against the committed .clang-format
# and .clang-tidy, every shell script with shellcheck (.shellcheckrc) and every
# Python file with flake8 (.flake8). clang-tidy reads the compile commands of
# BUILD_DIR, so it checks the sources that build configured (benchmarks only if
# enabled there); with WEB_BUILD_DIR, also the web page's sources that its
# emscripten build compiles. Also a target of the build:
# cmake --build BUILD_DIR --target check-style
# Usage: tools/check-style.sh BUILD_DIR [WEB_BUILD_DIR]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/say-why.sh"
build="$(cd "${1:?usage: check-style.sh BUILD_DIR [WEB_BUILD_DIR]}" && pwd)"
web_build="${2:+$(cd "$2" && pwd)}"
cd "$root"

mapfile -t sources < <(git ls-files '*.cpp' '*.h')
echo "clang-format: ${#sources[@]} files"
clang-format --dry-run -Werror "${sources[@]}"

# Scripts are known by their name or, without an extension, by their first line.
shell_scripts=()
python_files=()
while IFS= read -r file; do
    case "$file" in
    *.sh) shell_scripts+=("$file") ;;
    *.py) python_files+=("$file") ;;
    esac
    case "${file##*/}" in *.*) continue ;; esac
    case "$(head -n 1 "$file")" in
    '#!'*python*) python_files+=("$file") ;;
    '#!'*sh*) shell_scripts+=("$file") ;;
    esac
done < <(git ls-files)
echo "shellcheck: ${#shell_scripts[@]} files"
shellcheck "${shell_scripts[@]}"
# flake8 rather than pyflakes and pycodestyle apart: one command and one
# settings file for both, and a finding can be let through on its own line
# with a reasoned "# noqa: CODE", which pyflakes alone cannot do.
echo "flake8: ${#python_files[@]} files"
flake8 "${python_files[@]}"

# The project's own translation units that a build compiles.
units_of() {   # BUILD_DIR [PATTERN]
    python3 - "$1/compile_commands.json" "${2:-}" <<'PY'
import json, os, re, subprocess, sys
tracked = set(subprocess.run(["git", "ls-files", "*.cpp"], capture_output=True, text=True,
                             check=True).stdout.split())
root = os.getcwd()
files = {os.path.relpath(entry["file"], root) for entry in json.load(open(sys.argv[1]))}
print("\n".join(f for f in sorted(files & tracked) if re.search(sys.argv[2], f)))
PY
}

tidy() {   # BUILD_DIR [EXTRA_ARG...] < units
    local dir="$1"
    shift
    # shellcheck disable=SC2016  # $1, $2 and $@ are the inner shell's arguments
    xargs -P "$(nproc)" -I{} sh -c 'dir="$1" unit="$2"; shift 2
        clang-tidy -p "$dir" --quiet "$@" "$unit" 2>/dev/null ||
            { echo "clang-tidy: findings in $unit" >&2; exit 1; }' sh "$dir" {} "$@"
}

mapfile -t units < <(units_of "$build")
echo "clang-tidy: ${#units[@]} files"
printf '%s\n' "${units[@]}" | tidy "$build"

# The web shell, as emscripten's compiler sees it: its target and its library.
if [ -n "$web_build" ]; then
    mapfile -t web_units < <(units_of "$web_build" '^web/')
    echo "clang-tidy (web): ${#web_units[@]} files"
    printf '%s\n' "${web_units[@]}" | tidy "$web_build" --extra-arg=--target=wasm32-unknown-emscripten \
        "--extra-arg=--sysroot=$(em-config CACHE)/sysroot" --extra-arg=-D__EMSCRIPTEN__
fi
echo "style: clean"
