#!/bin/sh
# Fuzzes the readers of outside input for a bounded time each with libFuzzer (clang only), starting from the
# crafted corpora in testdata/: the DICOM, BMP and PNM readers (CodecFuzzTarget) and the reader of the
# archive server's answers (SoapAnswerFuzzTarget).
# Usage: scripts/fuzz.sh [seconds per target, default 60]; ORVANE_BUILD_JOBS caps the compile jobs.
set -eu
seconds=${1:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-fuzz"
work="$build/fuzz-work"
jobs=${ORVANE_BUILD_JOBS:-16}
if ! command -v clang++ >/dev/null 2>&1; then
  echo "clang++ is not installed: libFuzzer needs it (g++ builds the targets as corpus replayers only)" >&2
  exit 1
fi
# Every library is instrumented for coverage and AddressSanitizer, not only the targets.
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_FLAGS="-fsanitize=fuzzer-no-link,address" -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address" \
  >/dev/null
cmake --build "$build" -j "$jobs" --target CodecFuzzTarget SoapAnswerFuzzTarget

# Runs one target ($1) from the seeds in $work/$1/seeds.
fuzz() {
  target=$(find "$build" -name "$1" -type f -perm -u+x | head -n 1)
  mkdir -p "$work/$1/corpus" "$work/$1/crashes"
  "$target" "$work/$1/corpus" "$work/$1/seeds" -max_total_time="$seconds" -rss_limit_mb=2048 \
    -malloc_limit_mb=1024 -timeout=10 -artifact_prefix="$work/$1/crashes/" -print_final_stats=1
}
rm -rf "$work"

# The codec seeds: each crafted file behind the byte that picks its reader (0 DICOM, 1 BMP, 2 PNM).
mkdir -p "$work/CodecFuzzTarget/seeds"
i=0
for pair in "0:dicom" "1:bmp" "2:pnm"; do
  selector=${pair%%:*}
  for file in "$root/testdata/${pair#*:}-corpus"/*; do
    i=$((i + 1))
    { printf "\\00$selector"; cat "$file"; } > "$work/CodecFuzzTarget/seeds/seed-$i"
  done
done
fuzz CodecFuzzTarget

# The answer seeds carry "{ns1}" where the remote services' namespace of the build stands.
mkdir -p "$work/SoapAnswerFuzzTarget/seeds"
namespace=$(sed -n 's/^ORVANE_TARVOS_REMOTE_SERVICES_NAMESPACE:STRING=//p' "$build/CMakeCache.txt")
for file in "$root/testdata/soap-answer-corpus"/*; do
  sed "s|{ns1}|$namespace|g" "$file" > "$work/SoapAnswerFuzzTarget/seeds/$(basename "$file")"
done
# The SOAP run time copies an element id onto itself when it reports a duplicate (scripts/asan.supp).
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}suppressions=$root/scripts/asan.supp"
fuzz SoapAnswerFuzzTarget
