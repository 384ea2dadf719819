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

# build/ is configured as the run command configures it, so a first run's program is not built
# again here. A warning fails the test command all the same: it is read from the build's output
# here, since -Werror in build/ alone would make the two configurations differ; the sanitizer
# build below, a folder of its own, turns warnings into errors. That build keeps line tables,
# enough for its stack traces, and no other debug information.
bash scripts/configure.sh
log="$(mktemp)"
cmake --build build -j "$jobs" 2>&1 | tee "$log"
if grep -E -q '[^ ]:[0-9]+:[0-9]+: warning:|ld: warning:' "$log"; then
  echo "The build gave warnings (above): every target builds without one." >&2
  exit 1
fi
rm -f "$log"
ctest --test-dir build -j "$jobs" --output-on-failure --timeout 300

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g1" \
      -DSONOVELL_SANITIZE=ON -DSONOVELL_WERROR=ON \
      -DSONOVELL_BENCH=OFF -DSONOVELL_GENERATE_RESOURCES=OFF >/dev/null
ln -sfn "$PWD/build/Resources" build-asan/Resources
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan -j "$jobs" --output-on-failure --timeout 600
