#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the project's own C++ sources against the committed .clang-format
# and .clang-tidy. clang-tidy reads the compile commands of BUILD_DIR, so it
# checks the sources that build configured (benchmarks only if enabled there).
# Usage: tools/check-style.sh BUILD_DIR
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:?usage: check-style.sh BUILD_DIR}" && pwd)"
cd "$root"

mapfile -t sources < <(git ls-files '*.cpp' '*.h')
echo "clang-format: ${#sources[@]} files"
clang-format --dry-run -Werror "${sources[@]}"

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
printf '%s\n' "${units[@]}" | xargs -P "$(nproc)" -I{} \
    sh -c 'clang-tidy -p "$1" --quiet "$2" 2>/dev/null || { echo "clang-tidy: findings in $2" >&2; exit 1; }' \
    sh "$build" {}
echo "style: clean"
