#!/bin/sh
# Fuzzes the DICOM, BMP and PNM image readers and the data module's DICOM reader for a bounded time with
# libFuzzer (clang only), starting from the crafted corpora in testdata/.
# Usage: scripts/fuzz.sh [seconds per target, default 60]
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
cmake --build "$build" -j 4 --target CodecFuzzTarget DicomStreamFuzzTarget
target=$(find "$build" -name CodecFuzzTarget -type f -perm -u+x | head -n 1)
stream_target=$(find "$build" -name DicomStreamFuzzTarget -type f -perm -u+x | head -n 1)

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
# The second target runs even when the first finds a fault; the script fails when either did.
status=0
"$target" "$work/corpus" "$work/seeds" -max_total_time="$seconds" -rss_limit_mb=2048 -malloc_limit_mb=1024 \
  -timeout=10 -artifact_prefix="$work/crashes/" -print_final_stats=1 || status=$?

# The data module's DICOM reader takes the bytes as they are: its own crafted files and the image
# codec's DICOM files are its seeds.
mkdir -p "$work/stream-corpus" "$work/stream-seeds"
for corpus in dicom-stream-corpus dicom-corpus; do
  for file in "$root/testdata/$corpus"/*; do
    cp "$file" "$work/stream-seeds/$corpus-$(basename "$file")"
  done
done
"$stream_target" "$work/stream-corpus" "$work/stream-seeds" -max_total_time="$seconds" -rss_limit_mb=2048 \
  -malloc_limit_mb=1024 -timeout=10 -artifact_prefix="$work/crashes/stream-" -print_final_stats=1 || status=$?
exit "$status"
