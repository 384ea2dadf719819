#!/usr/bin/env bash
# The slowest compiles of a build, from Ninja's log, and whether any passed the limit.
#   bash scripts/compile-times.sh [build folder] [limit in seconds] [how many to list]
# Meaningful after a clean build: Ninja logs only what it ran, the last run of each output wins.
set -euo pipefail
dir="${1:-build}" limit="${2:-60}" count="${3:-10}"
log="$dir/.ninja_log"
[ -f "$log" ] || { echo "no $log: build with Ninja first" >&2; exit 2; }
awk -v limit="$limit" -v count="$count" '
  NR > 1 && $4 ~ /\.o$/ { took[$4] = ($2 - $1) / 1000 }
  END {
    n = 0; over = 0
    for (f in took) { names[++n] = f; if (took[f] > limit) ++over }
    # Slowest first (a plain insertion sort: the lists are a few hundred long).
    for (i = 2; i <= n; ++i) { f = names[i]; for (j = i - 1; j > 0 && took[names[j]] < took[f]; --j) names[j + 1] = names[j]; names[j + 1] = f }
    for (i = 1; i <= n && i <= count; ++i) printf "%8.1f s  %s\n", took[names[i]], names[i]
    printf "%d objects; %d over %d s\n", n, over, limit
    exit over > 0
  }' "$log"
