#!/bin/sh
# Fuzzes the DICOM, BMP and PNM readers for a bounded time with libFuzzer (clang only), starting from the
# crafted corpus in testdata/. Usage: [JOBS=n] scripts/fuzz.sh [seconds per run, default 60]
set -eu
seconds=${1:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-fuzz"
work="$build/fuzz-work"
if ! command -v clang++ >/dev/null 2>&1; then
  echo "clang++ is not installed: libFuzzer needs it (g++ builds the target as a corpus replayer only)" >&2
  exit 1
fi
# Every library is instrumented for coverage and AddressSanitizer, not only the target.
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_FLAGS="-fsanitize=fuzzer-no-link,address" -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address" \
  >/dev/null
# JOBS caps the compile jobs (a shared machine); by default as many as the machine's memory allows.
cmake --build "$build" -j "${JOBS:-$(bash "$root/scripts/build-jobs.sh" 1000)}" --target CodecFuzzTarget
target=$(find "$build" -name CodecFuzzTarget -type f -perm -u+x | head -n 1)

# The seed corpus: each crafted file behind the byte that picks its reader (0 DICOM, 1 BMP, 2 PNM).
rm -rf "$work" && mkdir -p "$work/seeds" "$work/corpus" "$work/crashes"
i=0
for pair in "0:dicom" "1:bmp" "2:pnm"; do
  selector=${pair%%:*}
  for file in "$root/testdata/${pair#*:}-corpus"/*; do
    i=$((i + 1))
    { printf "\\00$selector"; cat "$file"; } > "$work/seeds/seed-$i"
  done
done
"$target" "$work/corpus" "$work/seeds" -max_total_time="$seconds" -rss_limit_mb=2048 -malloc_limit_mb=1024 \
  -timeout=10 -artifact_prefix="$work/crashes/" -print_final_stats=1
