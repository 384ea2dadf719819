#!/usr/bin/env bash
# The one configuration of build/, shared by the run and test commands, so that whichever runs
# second builds only what the first did not. It keeps no full debug information: with it every
# test and benchmark program would carry the whole suite's (some 80 MB each).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
      -DSONOVELL_WERROR=OFF -DSONOVELL_BENCH=ON >/dev/null
