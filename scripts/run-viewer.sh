#!/usr/bin/env bash
# Installs what is missing, builds in Release and runs the viewer on a synthetic head phantom:
#   bash scripts/run-viewer.sh [<columns> <rows> <slices>]
# The viewer reads its settings from a configuration of its own (GlobalConfig.ini and LocalConfig.ini
# beside the program, a configuration root under the build folder): no setting of the user is touched.
# With DISPLAY set the viewer opens there and the command ends when it is closed. Without, it runs on a
# virtual X server: once its four views show the volume, the command prints how long that took from the
# viewer's start, the screen goes to <build>/viewer-screenshot.png and the frame is closed by its close
# button; the command fails when the viewer ends with another status than 0 or no screenshot was
# written.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
bash scripts/install-packages.sh

build=${ORVANE_BUILD_DIR:-build}
source scripts/ccache-env.sh
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVANE_BUILD_TESTS=OFF
cmake --build "$build" -j "$(bash scripts/build-jobs.sh 1000)"
build=$(cd "$build" && pwd)

sample="$build/sample-volume"
rm -rf "$sample"
"$build/tools/Phantom/make-phantom" "$sample" "${1:-400}" "${2:-400}" "${3:-300}"
first="$sample/ct/slice1.dcm"

# The viewer's configuration of its own under the build folder (see scripts/viewer-config.sh).
program_dir="$build/Viewer"
source scripts/viewer-config.sh "$build"

viewer=("$program_dir/velo2-bellmoor" -v "$first")
if [ -n "${DISPLAY:-}" ]; then
  exec "${viewer[@]}"
fi

# No display: the viewer on a virtual screen of its own, watched from inside the same server.
convert_tool=convert
[ -x /usr/bin/convert ] && convert_tool=/usr/bin/convert
screenshot="$build/viewer-screenshot.png"
rm -f "$screenshot"
watch="$build/viewer-watch.sh"
timing="$build/viewer-start-time.txt"
rm -f "$timing"
cat > "$watch" <<'WATCH'
#!/usr/bin/env bash
# Runs inside the virtual X server: starts the clock and the viewer, waits until its frame shows the
# four views (the 3D view and the three slices of the volume), writes the seconds that took and the
# screenshot, clicks the frame's close button and answers the viewer's exit status.
set -uo pipefail
screenshot=$1 convert_tool=$2 watch_views=$3 timing=$4
shift 4
"$watch_views" now 120 > "$timing" &
watcher=$!
"$@" &
viewer=$!
shown=0
if wait "$watcher"; then
  sleep 2
  # The root read as one image: xwd reads the windows of other visuals (the views) apart and shows
  # windows above them black.
  "${convert_tool%convert}import" -window root "$screenshot"
  shown=1
fi
frame=$(xdotool search --onlyvisible --name '^Tessaly' 2>/dev/null | head -n 1 || true)
if [ "$shown" = 1 ] && [ -n "$frame" ]; then
  eval "$(xdotool getwindowgeometry --shell "$frame")"
  # The close button: the last of the caption buttons, at the frame's top right corner.
  xdotool mousemove $((X + WIDTH - 23)) $((Y + 17)) click 1
else
  echo "run-viewer: the four views did not show within two minutes" >&2
  rm -f "$timing"
  kill "$viewer" 2>/dev/null
fi
status=0
wait "$viewer" || status=$?
exit "$status"
WATCH
status=0
xvfb-run -a -s "-screen 0 1600x1200x24" bash "$watch" "$screenshot" "$convert_tool" "$build/tools/ViewWatch/watch-views" \
  "$timing" "${viewer[@]}" || status=$?
rm -f "$watch"
if [ "$status" -ne 0 ]; then
  echo "run-viewer: the viewer ended with status $status" >&2
  exit 1
fi
if [ ! -s "$screenshot" ] || [ ! -s "$timing" ]; then
  echo "run-viewer: no screenshot was written" >&2
  exit 1
fi
echo "The viewer showed the phantom in its four views $(cat "$timing") s after its start: $screenshot"
