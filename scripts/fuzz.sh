#!/bin/sh
# Fuzzes the readers of outside input for a bounded time with libFuzzer (clang only), each target starting
# from its crafted corpus in testdata/: the DICOM, BMP and PNM readers, then the metadata record of 2D TIFF
# images. Usage: scripts/fuzz.sh [seconds per target, default 60]; FUZZ_JOBS sets the build's jobs.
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
cmake --build "$build" -j "${FUZZ_JOBS:-16}" --target CodecFuzzTarget TiffMetadataFuzzTarget
rm -rf "$work" && mkdir -p "$work/seeds"
# The metadata record reads the user's tooth numbering preference: the run has a registry of its own.
export ORVANE_REGISTRY_USER_DIR="$work/registry"

# fuzz <target> <seed folder>
fuzz() {
  target=$(find "$build" -name "$1" -type f -perm -u+x | head -n 1)
  mkdir -p "$work/$1/corpus" "$work/$1/crashes"
  "$target" "$work/$1/corpus" "$2" -max_total_time="$seconds" -rss_limit_mb=2048 -malloc_limit_mb=1024 \
    -timeout=10 -artifact_prefix="$work/$1/crashes/" -print_final_stats=1
}

# The codec target's seeds: each crafted file behind the byte that picks its reader (0 DICOM, 1 BMP, 2 PNM).
i=0
for pair in "0:dicom" "1:bmp" "2:pnm"; do
  selector=${pair%%:*}
  for file in "$root/testdata/${pair#*:}-corpus"/*; do
    i=$((i + 1))
    { printf "\\00$selector"; cat "$file"; } > "$work/seeds/seed-$i"
  done
done
fuzz CodecFuzzTarget "$work/seeds"
# Its crafted records already carry the byte that picks their image.
fuzz TiffMetadataFuzzTarget "$root/testdata/tiff-metadata-corpus"
