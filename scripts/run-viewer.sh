#!/usr/bin/env bash
# Installs what is missing, builds in Release and runs the viewer on a sample volume.
# The viewer program does not exist yet: this builds what there is and says so.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
bash scripts/install-packages.sh

build=${ORVANE_BUILD_DIR:-build}
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$top}
export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" -j "$(bash scripts/build-jobs.sh 1000)"

viewer="$build/Viewer/velo2-bellmoor"
if [ ! -x "$viewer" ]; then
  echo "The viewer (velo2-bellmoor) is not built yet: only the foundation libraries exist so far."
  echo "Built them in $build; run scripts/run-tests.sh for their tests."
  exit 0
fi
