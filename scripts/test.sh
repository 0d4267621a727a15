#!/usr/bin/env bash
# Sets up the machine, builds everything and runs every test: the unit tests, then the same
# tests built with clang under AddressSanitizer + UndefinedBehaviorSanitizer, and from that same
# tree a short run of the fuzz targets.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
export CCACHE_DIR=${CCACHE_DIR:-$HOME/.cache/ccache}
# Let clones in other folders share the cache.
export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1
jobs=$(nproc)

bash scripts/build.sh build
# Tests labelled "measure" print measurements for the README and check nothing: left out here.
ctest --test-dir build --output-on-failure -j "$jobs" -LE measure -E '^desktop_selftest$'
# The program's self-test report, checked against the counts it must keep (test desktop_selftest),
# run once and shown.
ctest --test-dir build -R '^desktop_selftest$' --output-on-failure -V | sed -n 's/^[0-9]*: //p'

# One sanitizer tree serves the unit tests and the fuzz targets (it skips the benchmarks).
CC=clang CXX=clang++ bash scripts/build.sh build-asan -DQZ_SANITIZE=ON -DQZ_FUZZ=ON -DQZ_BENCH=OFF
# Two settings of the sanitizer's allocator that check the same: the shadow of a large block is
# cleared by writing zeros rather than by handing its pages back to the kernel, and freed memory
# (past the quarantine, which still catches every use after free) stays with the process. Pages
# handed back are flushed from every core the process ran on: the reader's tests take a tenth less CPU.
sanitizer_memory=clear_shadow_mmap_threshold=1073741824:allocator_release_to_os_interval_ms=-1
ASAN_OPTIONS=detect_leaks=1:$sanitizer_memory UBSAN_OPTIONS=print_stacktrace=1 LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"

FUZZ_DIR=build-asan bash scripts/fuzz.sh
