#!/usr/bin/env bash
# Compiles with clang, in a plain configuration of its own (no sanitizer), the few sources that carry
# compile options of their own: those the configuration lists (orvane-own-option-sources.txt, see
# orvane_list_sources_with_own_options), each as its object file alone, never the whole build. The
# builds of the test command are GCC's; scripts/fuzz.sh builds with clang, and stopped on an option
# only GCC has. A source given such an option unconditionally fails here with clang's own message.
# ORVANE_BUILD_JOBS caps the compile jobs (default: what the free memory allows), ORVANE_BUILD_NICENESS
# lowers the compiles' priority, as in scripts/run-tsan-tests.sh; ORVANE_CLANG_CHECK_BUILD_DIR is the
# build folder (default build-clang-options).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
build=${ORVANE_CLANG_CHECK_BUILD_DIR:-build-clang-options}
if ! command -v clang++ >/dev/null 2>&1; then
  echo "clang++ is not installed (scripts/install-packages.sh tests installs it)" >&2
  exit 1
fi
source scripts/ccache-env.sh
jobs=${ORVANE_BUILD_JOBS:-$(bash scripts/build-jobs.sh 1500)}
# The configuration also writes the list anew: a source given options since the last run is in it.
mkdir -p "$build"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
  -DCMAKE_CXX_COMPILER=clang++ -DORVANE_BUILD_BENCH=OFF >"$build/configure.log" 2>&1 ||
  { cat "$build/configure.log"; exit 1; }
mapfile -t sources < <(grep -v '^$' "$build/orvane-own-option-sources.txt" || true)
if [ ${#sources[@]} -eq 0 ]; then
  echo "No source carries compile options of its own: nothing to compile with clang."
  exit 0
fi
# Ninja's "<source>^" is the object file made from that source.
objects=()
for source in "${sources[@]}"; do
  objects+=("$source^")
done
# Beside other work its compiles take the idle scheduling class as well (see scripts/run-tsan-tests.sh);
# a session of its own is scheduled as one group, whose niceness the group itself takes.
priority=()
if [ -n "${ORVANE_BUILD_NICENESS:-}" ]; then
  if [ "$(ps -o sid= -p $$ | tr -d ' ')" = "$$" ] && [ -w /proc/self/autogroup ]; then
    echo "$ORVANE_BUILD_NICENESS" >/proc/self/autogroup 2>/dev/null || true
  fi
  priority=(chrt --idle 0 nice -n "$ORVANE_BUILD_NICENESS")
fi
"${priority[@]}" cmake --build "$build" -j "$jobs" --target "${objects[@]}"
echo "The ${#sources[@]} sources with compile options of their own compile with clang:"
printf '  %s\n' "${sources[@]#"$top/"}"
