#!/usr/bin/env bash
# Formats the tree's C++ with the one .clang-format at its top.
#   bash scripts/format.sh           formats every file in place
#   bash scripts/format.sh --check   changes nothing; lists what is not formatted, and every
#                                    `clang-format off` fence that hides a test or a function's
#                                    opening (scripts/fences.awk), and fails on either
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' \
                                     'tools/*.cpp' 'tools/*.h' 'bench/*.cpp' 'bench/*.h')

# The fence check reports exactly the lines its sample marks.
check_fence_sample() {
  local sample=scripts/fences-sample.cpp expected actual
  expected="$(grep -n '// flagged$' "$sample" | cut -d: -f1)"
  if actual="$(awk -f scripts/fences.awk "$sample")"; then
    echo "fences: the check passed $sample, which has fences that hide code" >&2
    return 1
  fi
  actual="$(cut -d: -f2 <<<"$actual")"
  if [ "$expected" != "$actual" ]; then
    echo "fences: the check misreads $sample (lines marked, then lines reported):" >&2
    diff <(echo "$expected") <(echo "$actual") >&2 || true
    return 1
  fi
}

if [ "${1:-}" = "--check" ]; then
  clang-format --dry-run --Werror "${files[@]}"
  echo "formatting: ${#files[@]} files checked"
  check_fence_sample
  if ! awk -f scripts/fences.awk "${files[@]}" >&2; then
    echo "fences: the fences above hide code from the formatter; close each where its table ends" >&2
    exit 1
  fi
  echo "fences: none hides a test or a function"
else
  clang-format -i "${files[@]}"
fi
