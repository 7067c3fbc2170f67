#!/usr/bin/env bash
# Installs what is missing, builds in Release and runs the viewer on a sample volume.
# The viewer program starts but shows no volume yet: this loads the sample through the volume reader.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
bash scripts/install-packages.sh

build=${ORVANE_BUILD_DIR:-build}
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$top}
export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVANE_BUILD_TESTS=OFF
cmake --build "$build" -j "$(bash scripts/build-jobs.sh 1000)"

# Until the viewer shows volumes: a synthetic head (size on the command line: columns rows slices) loaded
# through the volume reader, as the viewer loads it.
echo "The viewer (velo2-bellmoor) shows no volume yet: loading a phantom volume through the volume reader."
sample="$build/sample-volume"
rm -rf "$sample"
"$build/tools/Phantom/make-phantom" "$sample" "${1:-400}" "${2:-400}" "${3:-300}"
"$build/tools/Phantom/load-volume" "$sample/ct"
