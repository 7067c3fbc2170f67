#!/usr/bin/env bash
# scripts/viewer-config.sh sourced as the run commands source it, into a build folder of the test's own:
# the catalogue an earlier run left is kept once as the older copy the viewer merges, never over an older
# copy still waiting for the viewer (run-viewer.sh and run-browser.sh one after the other), and kept
# again once the viewer has merged it.
# Usage: viewer-config-test.sh <source folder> <store-setting program> <work folder>
set -euo pipefail
top=$1 store_setting=$2 work=$3
rm -rf "$work"
build="$work/build"
mkdir -p "$build/Viewer" "$build/tools/Settings"
ln -s "$store_setting" "$build/tools/Settings/store-setting"
folder="$build/viewer-config/Tessaly/RenderingParameters"
catalogue="$folder/RenderingConfigParameters.xml"
kept="$folder/RenderingConfigParameters.old.xml"
shipped="$top/Viewer/RenderingParameters/RenderingConfigParameters.xml"
failures=0

configure() {
  HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" ORVANE_REGISTRY_USER_DIR="$work/home/registry-user" bash -c 'set -euo pipefail; source "$1" "$2"' sh "$top/scripts/viewer-config.sh" "$build" ||
    { echo "FAIL: viewer-config.sh ended with status $?"; failures=$((failures + 1)); }
}
same() { # <what> <file> <expected text>
  if [ "$(cat "$2" 2>/dev/null || echo "(no file)")" != "$3" ]; then
    echo "FAIL: $1: $2 holds '$(cat "$2" 2>/dev/null || echo "(no file)")', not '$3'"
    failures=$((failures + 1))
  fi
}

# A first run: there is no catalogue to keep.
configure
same "a first run keeps nothing" "$kept" "(no file)"
same "a first run installs the shipped catalogue" "$catalogue" "$(cat "$shipped")"

# The user's colour sets in the catalogue, then both commands one after the other, no viewer between.
users='<RenderingParameters version="3.0"><!-- the colour sets of the user --></RenderingParameters>'
printf '%s' "$users" > "$catalogue"
configure
same "the user's catalogue is kept" "$kept" "$users"
same "the shipped catalogue is installed beside it" "$catalogue" "$(cat "$shipped")"
configure
same "sourced again, the kept catalogue is left as it was" "$kept" "$users"
same "sourced again, the shipped catalogue is installed" "$catalogue" "$(cat "$shipped")"

# The viewer merged the kept catalogue (and removed it), the user added to the merged one: kept again.
rm "$kept"
merged='<RenderingParameters version="3.0"><!-- merged, and one colour set more --></RenderingParameters>'
printf '%s' "$merged" > "$catalogue"
configure
same "once merged, the next catalogue is kept" "$kept" "$merged"

if [ "$failures" -ne 0 ]; then
  echo "$failures failed"
  exit 1
fi
echo "viewer-config.sh keeps the earlier catalogue once"
