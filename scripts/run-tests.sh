#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and UndefinedBehaviorSanitizer,
# and runs every test (GUI and OpenGL tests need an X server: under xvfb-run when there is none); then
# the tests of threaded code under ThreadSanitizer.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
build=${ORVANE_TEST_BUILD_DIR:-build-tests}
# What the build needs first; what only the tests run is installed while the build runs (a sixth of
# the install on a fresh machine, some 17 seconds on one core), and waited for before the tests.
bash scripts/install-packages.sh build
mkdir -p "$build"
packages_log="$build/test-packages.log"
bash scripts/install-packages.sh tests >"$packages_log" 2>&1 &
packages=$!
source scripts/ccache-env.sh
# The tests of threaded code once more under ThreadSanitizer, in a small build of their own; ORVANE_SKIP_TSAN=1
# leaves them out. That build runs beside the other build and the tests, on the processor time they
# leave: its configuration, on one core, beside the other one's at the usual priority, its compiles at
# the lowest, a job for each 4 GB of free memory (the other build and the tests take the rest). The
# machine's load is no guide to that time: the tests' waiting threads keep it above the cores while a
# fifth of the processors is idle. What is left of that build when the tests end is built with every
# job. Its output is kept in a log, shown when it fails.
tsan=0
tsan_build=""
if [ "${ORVANE_SKIP_TSAN:-0}" != 1 ]; then
  tsan=1
  mkdir -p "${ORVANE_TSAN_BUILD_DIR:-build-tsan}"
  tsan_log="${ORVANE_TSAN_BUILD_DIR:-build-tsan}/tsan-build.log"
  ORVANE_TSAN_STEP=build ORVANE_BUILD_JOBS="$(bash scripts/build-jobs.sh 4000)" ORVANE_BUILD_NICENESS=19 \
    setsid bash scripts/run-tsan-tests.sh >"$tsan_log" 2>&1 &
  tsan_build=$!
fi
# A command stopped early stops the builds beside it too (each its own process group).
clang_check=""
stop_beside() {
  [ -n "$tsan_build" ] && kill -- "-$tsan_build" 2>/dev/null
  [ -n "$clang_check" ] && kill -- "-$clang_check" 2>/dev/null
  return 0
}
trap stop_beside EXIT

# Instrumented units (line tables; the libraries at -Og, the tests at -O0) take up to about 0.7 GB each
# to compile (the largest test sources; the libraries' under 0.5 GB).
jobs=$(bash scripts/build-jobs.sh 700)
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANE_SANITIZE=ON
cmake --build "$build" -j "$jobs"

source scripts/sanitizer-env.sh

if ! wait "$packages"; then
  echo "The packages the tests run could not be installed:"
  cat "$packages_log"
  exit 1
fi
cat "$packages_log"

# The few sources that carry compile options of their own, compiled with clang as well in a plain
# configuration of their own (scripts/check-compiler-options.sh), so that an option only GCC has stays
# GCC's (scripts/fuzz.sh builds with clang). Clang comes with the tests' packages: started now, beside
# the tests and the ThreadSanitizer build, at the same low priority as that build; its output is kept
# in a log, shown at the end.
clang_dir=${ORVANE_CLANG_CHECK_BUILD_DIR:-build-clang-options}
mkdir -p "$clang_dir"
clang_log="$clang_dir/clang-check.log"
ORVANE_CLANG_CHECK_BUILD_DIR="$clang_dir" ORVANE_BUILD_JOBS="$(bash scripts/build-jobs.sh 4000)" \
  ORVANE_BUILD_NICENESS=19 setsid nice -n 19 bash scripts/check-compiler-options.sh >"$clang_log" 2>&1 &
clang_check=$!

tests=(ctest --test-dir "$build" --output-on-failure --no-tests=error)
xvfb=()
if [ -z "${DISPLAY:-}" ]; then
  xvfb=(xvfb-run -a -s "-screen 0 1600x1200x24")
fi
status=0
"${xvfb[@]}" "${tests[@]}" -j "$(nproc)" || status=$?
failed=()
if [ "$status" != 0 ] && [ -s "$build/Testing/Temporary/LastTestsFailed.log" ]; then
  mapfile -t failed < <(cut -d: -f2- "$build/Testing/Temporary/LastTestsFailed.log")
fi

clang_status=0
wait "$clang_check" || clang_status=$?
clang_check=""

tsan_status=0
if [ "$tsan" = 1 ]; then
  # Still building: the build goes on alone on the whole machine (ninja takes up what the stopped one
  # had finished).
  if ! kill -0 "$tsan_build" 2>/dev/null; then
    wait "$tsan_build" || tsan_status=$?
  else
    kill -TERM -- "-$tsan_build" 2>/dev/null || true
    wait "$tsan_build" || true
    # Every process of that build gone before the next one starts in the same folder.
    while kill -0 -- "-$tsan_build" 2>/dev/null; do sleep 0.2; done
    echo "--- the build goes on with every job the machine allows" >>"$tsan_log"
    ORVANE_TSAN_STEP=build bash scripts/run-tsan-tests.sh >>"$tsan_log" 2>&1 || tsan_status=$?
  fi
  tsan_build=""
fi

# A test that fails among thousands run at once but passes alone points at a timing fault (of the test
# or of the code): it is run again once nothing else runs (the ThreadSanitizer build done), and named
# again at the very end, where a short log still shows it.
if [ ${#failed[@]} -gt 0 ]; then
  echo "Running the failed tests again, one at a time:"
  if "${xvfb[@]}" "${tests[@]}" --rerun-failed -j 1; then
    status=0
  fi
fi

if [ "$tsan" = 1 ]; then
  if [ "$tsan_status" = 0 ]; then
    grep -h "is done again with every source" "$tsan_log" || true
    ORVANE_TSAN_STEP=test bash scripts/run-tsan-tests.sh || status=1
  else
    echo "The ThreadSanitizer build failed (status $tsan_status):"
    tail -n 60 "$tsan_log"
    status=1
  fi
fi
# Told at the end, where a short log still shows it.
if [ "$clang_status" = 0 ]; then
  sed -n '/compile with clang:$/,$p' "$clang_log"
else
  echo "The sources with compile options of their own do not compile with clang (status $clang_status):"
  tail -n 60 "$clang_log"
  status=1
fi
if [ ${#failed[@]} -gt 0 ]; then
  if [ "$status" = 0 ]; then
    echo "These tests failed in the parallel run and passed alone (look for a timing fault):"
  else
    echo "These tests failed:"
  fi
  printf '  %s\n' "${failed[@]}"
fi
exit "$status"
