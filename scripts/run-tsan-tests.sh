#!/usr/bin/env bash
# Builds the tests of the code that runs threads with ThreadSanitizer, in a build folder of its own, and
# runs them through CTest (with the tests' own home folders). The sanitizer build of scripts/run-tests.sh
# (AddressSanitizer) cannot see data races.
# Usage: scripts/run-tsan-tests.sh [test binary target ...] (default: the list below)
# ORVANE_BUILD_JOBS caps the compile jobs (default: what the free memory allows), ORVANE_BUILD_NICENESS
# lowers the build's priority (not its configuration's). ORVANE_TSAN_STEP=build
# only builds, ORVANE_TSAN_STEP=test only runs what an earlier build step built (the test command builds
# while the other tests run); both by default.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"

build=${ORVANE_TSAN_BUILD_DIR:-build-tsan}
targets=("$@")
# The test binaries of code that runs threads of its own or runs on several threads at once, one a line.
# Not the dialogs' (VeloToolsDialogTests): a toolkit dialog starts GTK's own threads (fontconfig, GIO
# and GLib worker pools), whose accesses the sanitizer sees without the libraries' synchronisation; the
# patient dialog's loading core runs here without a window (VeloPatientLoadingTests), and the background
# charge it starts is run here by VisualizationThreadTests. The browser's (GlimmerTests: its scan on its
# thread, posting to the window, and a window closed during a scan) need windows of their own, on an X
# server of each test's own in this build; the C library calls of GLib and fontconfig are left out of
# the checks (tsan.supp).
default_targets=(
  ServicesTests
  VolumeParallelTests
  VisuCoreTests
  VisualizationThreadTests
  VisualizationProcessingTests
  VisualizationArchTests
  VisualizationClippingTests
  VisualizationRayCastTests
  VisualizationSliceImagesTests
  TarvosServerTests
  PooledDatabaseTests
  ImplantDatabaseTests
  ImplantManagerTests
  DicomFilePixelDataTests
  VolumeLoadingTests
  VolumeLoadingThreadTests
  DataSourcesTests
  PhantomTests
  AnnotationXmlThreadTests
  VeloMessageTests
  VeloMedicalObjectTests
  VeloVolumeObjectTests
  VeloPatientLoadingTests
  FcStampTests
  FcFrameLoadingTests
  VeloGalleryThreadTests
  GlimmerTests
)
[ ${#targets[@]} -eq 0 ] && targets=("${default_targets[@]}")

step=${ORVANE_TSAN_STEP:-all}
if [ "$step" != test ]; then
  source scripts/ccache-env.sh
  jobs=${ORVANE_BUILD_JOBS:-$(bash scripts/build-jobs.sh 800)}
  # Configured once: a build taken up again (the test command's) does not spend its ten seconds on one
  # core again; the build itself configures anew when a CMakeLists.txt changed.
  if [ ! -f "$build/build.ninja" ]; then
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANE_TSAN=ON -DORVANE_BUILD_BENCH=OFF >/dev/null
  fi
  # A build in a session of its own (the test command's) is scheduled as one group beside the other
  # processes of the machine (the kernel's autogroups): the niceness of its compiles counts only among
  # themselves unless the group itself takes it.
  if [ -n "${ORVANE_BUILD_NICENESS:-}" ] && [ "$(ps -o sid= -p $$ | tr -d ' ')" = "$$" ] &&
     [ -w /proc/self/autogroup ]; then
    echo "$ORVANE_BUILD_NICENESS" >/proc/self/autogroup 2>/dev/null || true
  fi
  # Beside other work its compiles also take the idle scheduling class: they run on the processors
  # nothing else wants and give way at once to a process that wakes up (with the niceness alone, the
  # window tests beside them, each waking up thousands of times a second, took nearly a third longer).
  priority=()
  if [ -n "${ORVANE_BUILD_NICENESS:-}" ]; then
    priority=(chrt --idle 0 nice -n "$ORVANE_BUILD_NICENESS")
  fi
  build_targets() { "${priority[@]}" cmake --build "$build" -j "$jobs" --target "${targets[@]}"; }
  if ! build_targets; then
    # The build leaves out the library sources that no program of these tests linked when the table was
    # written: a program that links one now fails to link, and the build is done again with every source.
    if grep -q '^ORVANE_TSAN_EVERY_SOURCE:BOOL=OFF' "$build/CMakeCache.txt"; then
      echo "The ThreadSanitizer build failed without the sources of cmake/TsanUnlinkedSources.txt; it is done" \
           "again with every source (scripts/update-tsan-unlinked-sources.py writes the table again)."
      cmake -S . -B "$build" -DORVANE_TSAN_EVERY_SOURCE=ON >/dev/null
      build_targets
    else
      exit 1
    fi
  fi
fi
[ "$step" = build ] && exit 0

tsan_default="halt_on_error=1:second_deadlock_stack=1:suppressions='$top/scripts/tsan.supp'"
export TSAN_OPTIONS=${TSAN_OPTIONS:-$tsan_default}
# The toolkit's parallel loops run on its own threads here instead of TBB's: the sanitizer sees their
# start and join, where TBB's hand-over (not instrumented) left reads on its workers without an order
# and, when the worker's stack was lost, no frame for the suppressions to match.
export VTK_SMP_BACKEND_IN_USE=${VTK_SMP_BACKEND_IN_USE:-STDThread}
# Where the kernel randomises the address space in full, ThreadSanitizer finds no room for its shadow
# memory: run without that randomisation when the machine lets us.
run=()
if setarch "$(uname -m)" -R true >/dev/null 2>&1; then
  run=(setarch "$(uname -m)" -R)
fi
# The tests of windowed code (the gallery's loading threads report to the toolkit's event loop) skip
# without a display: on a virtual X server when there is none.
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null 2>&1; then
  run+=(xvfb-run -a -s "-screen 0 1600x1200x24")
fi
labels=$(IFS='|'; echo "${targets[*]}")
tests=(ctest --test-dir "$build" --output-on-failure --no-tests=error -L "^($labels)\$")
log="$build/tsan-run.log"
set +e
"${run[@]}" "${tests[@]}" -j "$(nproc)" 2>&1 | tee "$log"
status=${PIPESTATUS[0]}
set -e
# As in the main run, a test that fails only among the others (a wait outlasted on a busy machine) is
# named and fails the run only if it fails again alone; but never when the sanitizer reported a race,
# which may well not show again in one run.
if [ "$status" != 0 ] && [ -s "$build/Testing/Temporary/LastTestsFailed.log" ] &&
   ! grep -q "WARNING: ThreadSanitizer" "$log"; then
  echo "ThreadSanitizer: running the failed tests again, one at a time:"
  cut -d: -f2- "$build/Testing/Temporary/LastTestsFailed.log" | sed 's/^/  /'
  if "${run[@]}" "${tests[@]}" --rerun-failed -j 1; then
    status=0
  fi
fi
exit "$status"
