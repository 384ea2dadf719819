#!/usr/bin/env bash
# Installs what is missing, builds the suite and its tests, runs them, then runs them once
# more built with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/format.sh --check
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
export XDG_RUNTIME_DIR="$(mktemp -d)"; chmod 700 "$XDG_RUNTIME_DIR"
jobs="$(nproc)"

# Neither build keeps full debug information: with it every test and benchmark program carries
# the whole suite's (some 80 MB each) and the two builds need several gigabytes of disk. The
# sanitizer build keeps line tables, enough for its stack traces.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
      -DSONOVELL_WERROR=ON >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build -j "$jobs" --output-on-failure --timeout 300

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g1" \
      -DSONOVELL_SANITIZE=ON -DSONOVELL_WERROR=ON \
      -DSONOVELL_BENCH=OFF -DSONOVELL_GENERATE_RESOURCES=OFF >/dev/null
ln -sfn "$PWD/build/Resources" build-asan/Resources
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan -j "$jobs" --output-on-failure --timeout 600
