#!/usr/bin/env bash
# Formats the tree's C++ with the one .clang-format at its top.
#   bash scripts/format.sh           formats every file in place
#   bash scripts/format.sh --check   changes nothing; lists what is not formatted and fails
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' \
                                     'tools/*.cpp' 'tools/*.h' 'bench/*.cpp' 'bench/*.h')
if [ "${1:-}" = "--check" ]; then
  clang-format --dry-run --Werror "${files[@]}"
  echo "formatting: ${#files[@]} files checked"
else
  clang-format -i "${files[@]}"
fi
