#!/bin/sh
# Fuzzes the readers of outside input for a bounded time each with libFuzzer (clang only), starting from the
# crafted corpora in testdata/: the DICOM, BMP and PNM readers, and the archive server's answers.
# Usage: scripts/fuzz.sh [seconds per target, default 60]; JOBS (default 4) sets the build's parallel jobs.
set -eu
seconds=${1:-60}
jobs=${JOBS:-4}
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-fuzz"
work="$build/fuzz-work"
if ! command -v clang++ >/dev/null 2>&1; then
  echo "clang++ is not installed: libFuzzer needs it (g++ builds the targets as corpus replayers only)" >&2
  exit 1
fi
# Every library is instrumented for coverage and AddressSanitizer, not only the targets.
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_FLAGS="-fsanitize=fuzzer-no-link,address" -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address" \
  >/dev/null
cmake --build "$build" -j "$jobs" --target CodecFuzzTarget TarvosFuzzTarget

# run <target> <seed folder>: fuzzes one target from its seeds for the given time.
run() {
  target=$(find "$build" -name "$1" -type f -perm -u+x | head -n 1)
  mkdir -p "$work/$1/corpus" "$work/$1/crashes"
  "$target" "$work/$1/corpus" "$2" -max_total_time="$seconds" -rss_limit_mb=2048 -malloc_limit_mb=1024 \
    -timeout=10 -artifact_prefix="$work/$1/crashes/" -print_final_stats=1
}

# The codec seeds: each crafted file behind the byte that picks its reader (0 DICOM, 1 BMP, 2 PNM).
rm -rf "$work" && mkdir -p "$work/codec-seeds"
i=0
for pair in "0:dicom" "1:bmp" "2:pnm"; do
  selector=${pair%%:*}
  for file in "$root/testdata/${pair#*:}-corpus"/*; do
    i=$((i + 1))
    { printf "\\00$selector"; cat "$file"; } > "$work/codec-seeds/seed-$i"
  done
done
run CodecFuzzTarget "$work/codec-seeds"
run TarvosFuzzTarget "$root/testdata/tarvos-corpus"
