#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and UndefinedBehaviorSanitizer,
# and runs every test (GUI and OpenGL tests need an X server: under xvfb-run when there is none); then
# the tests of threaded code under ThreadSanitizer.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
bash scripts/install-packages.sh

build=${ORVANE_TEST_BUILD_DIR:-build-tests}
# Fresh clones in other folders (CI makes one per run) reuse the compiler cache.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$top}
export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
# Instrumented units (-O1, line tables) take up to about 0.6 GB each to compile.
jobs=$(bash scripts/build-jobs.sh 800)
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANE_SANITIZE=ON
cmake --build "$build" -j "$jobs"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:strict_string_checks=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$top/scripts/lsan.supp}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# Software GL shares the cores with the parallel tests.
export LP_NUM_THREADS=${LP_NUM_THREADS:-2}

run=(ctest --test-dir "$build" -j "$(nproc)" --output-on-failure --no-tests=error)
if [ -z "${DISPLAY:-}" ]; then
  run=(xvfb-run -a -s "-screen 0 1600x1200x24" "${run[@]}")
fi
status=0
"${run[@]}" || status=$?

# The tests of threaded code once more under ThreadSanitizer, in a small build of their own (about a
# minute cold); ORVANE_SKIP_TSAN=1 leaves them out.
if [ "${ORVANE_SKIP_TSAN:-0}" != 1 ]; then
  bash scripts/run-tsan-tests.sh || status=1
fi
exit "$status"
