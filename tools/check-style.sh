#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the project's own C++ sources against the committed .clang-format
# and .clang-tidy, every shell script with shellcheck (.shellcheckrc) and every
# Python file with flake8 (.flake8). clang-tidy reads the compile commands of
# BUILD_DIR, so it checks the sources that build configured (benchmarks only if
# enabled there). Also a target of the build: cmake --build BUILD_DIR --target check-style
# Usage: tools/check-style.sh BUILD_DIR
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:?usage: check-style.sh BUILD_DIR}" && pwd)"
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

# The project's own translation units that this build compiles.
mapfile -t units < <(python3 - "$build/compile_commands.json" <<'PY'
import json, os, subprocess, sys
tracked = set(subprocess.run(["git", "ls-files", "*.cpp"], capture_output=True, text=True,
                             check=True).stdout.split())
root = os.getcwd()
files = {os.path.relpath(entry["file"], root) for entry in json.load(open(sys.argv[1]))}
print("\n".join(sorted(files & tracked)))
PY
)
echo "clang-tidy: ${#units[@]} files"
# shellcheck disable=SC2016  # $1 and $2 are the inner shell's arguments
printf '%s\n' "${units[@]}" | xargs -P "$(nproc)" -I{} \
    sh -c 'clang-tidy -p "$1" --quiet "$2" 2>/dev/null || { echo "clang-tidy: findings in $2" >&2; exit 1; }' \
    sh "$build" {}
echo "style: clean"
