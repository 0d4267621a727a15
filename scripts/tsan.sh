#!/usr/bin/env bash
# Builds the program and the desktop tests under ThreadSanitizer (tree build-tsan) and runs the
# self-test and the desktop tests there. Not part of scripts/test.sh: the tree takes long to build.
# Reports that lie wholly inside Pango, fontconfig and GLib are suppressed (desktop/tools/tsan.supp).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
export CCACHE_DIR=${CCACHE_DIR:-$HOME/.cache/ccache}
export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1
if [ ! -f build-tsan/build.ninja ]; then
  cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQZ_BENCH=OFF \
    -DCMAKE_C_FLAGS=-fsanitize=thread "-DCMAKE_CXX_FLAGS=-fsanitize=thread -Wno-error=maybe-uninitialized" \
    -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=thread >/dev/null
fi
cmake --build build-tsan --target vornik desktop_tests
# ThreadSanitizer's lock-order (deadlock) detector stops the run with a CHECK failure of its own
# inside GLib's reader locks, which Pango takes while a figure's text is laid out (its table of
# locks held by one thread fills up); it reports no race there. The script looks for data races.
export TSAN_OPTIONS="suppressions=$PWD/desktop/tools/tsan.supp halt_on_error=1 exitcode=66 detect_deadlocks=0"
status=0
build-tsan/bin/vornik --selftest || status=$?
# The self-test's verdict is the CTest check's business; here only a race (exit code 66) fails.
[ "$status" -eq 66 ] && exit 1
build-tsan/bin/desktop_tests --gtest_brief=1
