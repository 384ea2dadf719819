#!/usr/bin/env bash
# Installs what is missing, builds the suite and starts it. Only the program and what it opens
# (its sound module, pictures, tones and help pages) are built; the tests and benchmarks wait
# for the test command, which shares this build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/configure.sh
cmake --build build --target sonovell
exec build/bin/sonovell "$@"
