#!/usr/bin/env bash
# Sets up the machine, builds everything and runs every test: the unit tests, the same tests
# under AddressSanitizer + UndefinedBehaviorSanitizer, and a short run of the fuzz targets.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
export CCACHE_DIR=${CCACHE_DIR:-$HOME/.cache/ccache}
jobs=$(nproc)

bash scripts/build.sh build
ctest --test-dir build --output-on-failure -j "$jobs"

# The sanitizer tree skips the benchmarks; its tests run the same unit tests again.
bash scripts/build.sh build-asan -DQZ_SANITIZE=ON -DQZ_BENCH=OFF
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"

if [ -x scripts/fuzz.sh ]; then
  bash scripts/fuzz.sh
fi
