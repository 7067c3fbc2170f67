#!/bin/sh
# Fuzzes the readers of outside input for a bounded time each with libFuzzer (clang only), each target
# starting from its crafted corpus in testdata/ (the table below).
# Usage: scripts/fuzz.sh [seconds per target, default 60] [target ...] (default: every target of the table);
# FUZZ_JOBS (default 4) sets the build's jobs.
set -eu
seconds=${1:-60}
[ $# -gt 0 ] && shift
jobs=${FUZZ_JOBS:-4}
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-fuzz"
work="$build/fuzz-work"
if ! command -v clang++ >/dev/null 2>&1; then
  echo "clang++ is not installed: libFuzzer needs it (g++ builds the targets as corpus replayers only)" >&2
  exit 1
fi

# Target and seed folder, one a line. The codec target's seeds are made below: each crafted file behind
# the byte that picks its reader (0 DICOM, 1 BMP, 2 PNM).
table="
CodecFuzzTarget $work/codec-seeds
TiffMetadataFuzzTarget $root/testdata/tiff-metadata-corpus
TarvosFuzzTarget $root/testdata/tarvos-corpus
VisuXmlFuzzTarget $root/testdata/visu-xml-corpus
FilterParametersFuzzTarget $root/testdata/filter-parameters-corpus
"
wanted=${*:-$(echo "$table" | awk 'NF {print $1}')}
for name in $wanted; do
  echo "$table" | awk -v n="$name" '$1 == n {found = 1} END {exit !found}' ||
    { echo "unknown fuzz target '$name'" >&2; exit 2; }
done

# Every library is instrumented for coverage and AddressSanitizer, not only the targets.
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_FLAGS="-fsanitize=fuzzer-no-link,address" -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address" \
  >/dev/null
# shellcheck disable=SC2086
cmake --build "$build" -j "$jobs" --target $wanted

rm -rf "$work" && mkdir -p "$work/codec-seeds"
# The metadata record reads the user's tooth numbering preference: the run has a registry of its own.
export ORVANE_REGISTRY_USER_DIR="$work/registry"
i=0
for pair in "0:dicom" "1:bmp" "2:pnm"; do
  selector=${pair%%:*}
  for file in "$root/testdata/${pair#*:}-corpus"/*; do
    i=$((i + 1))
    { printf "\\00$selector"; cat "$file"; } > "$work/codec-seeds/seed-$i"
  done
done

for name in $wanted; do
  seeds=$(echo "$table" | awk -v n="$name" '$1 == n {print $2}')
  target=$(find "$build" -name "$name" -type f -perm -u+x | head -n 1)
  mkdir -p "$work/$name/corpus" "$work/$name/crashes"
  "$target" "$work/$name/corpus" "$seeds" -max_total_time="$seconds" -rss_limit_mb=2048 -malloc_limit_mb=1024 \
    -timeout=10 -artifact_prefix="$work/$name/crashes/" -print_final_stats=1
done
