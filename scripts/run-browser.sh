#!/usr/bin/env bash
# Installs what is missing, builds in Release and runs the browser program on an export medium:
#   bash scripts/run-browser.sh [<folder>]
# The folder is the root of a medium the viewer's export wrote (its "Glimmer.xml" there); its own
# browser program runs when the medium holds one, the build's otherwise. Without a folder the command
# writes a phantom's medium under the build folder: the head phantom (128 x 128 x 128 voxels) in its
# "Data" folder, the build's browser at its root, and a "Glimmer.xml" naming the build's viewer (with
# the configuration of scripts/run-viewer.sh) and no setup program. With DISPLAY set the browser opens
# there and the command ends when it ends. Without, it runs on a virtual X server: once its home page
# shows, the screen goes to <build>/browser-screenshot.png and the browser is closed by its Close
# button; the command fails when it ends with another status than 0 or no screenshot was written.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
bash scripts/install-packages.sh

build=${ORVANE_BUILD_DIR:-build}
source scripts/ccache-env.sh
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVANE_BUILD_TESTS=OFF
cmake --build "$build" -j "$(bash scripts/build-jobs.sh 1000)" --target glimmer-bellmoor velo2-bellmoor make-phantom store-setting
build=$(cd "$build" && pwd)
name=$(sed -n 's/^ORVANE_BROWSER_PROGRAM:STRING=//p' "$build/CMakeCache.txt")
name=${name:-glimmer-bellmoor}

if [ $# -ge 1 ]; then
  medium=$(cd "$1" && pwd)
  browser="$medium/$name"
  [ -x "$browser" ] || browser="$build/Viewer/$name"
  command=("$browser" "$medium/Glimmer.xml")
else
  program_dir="$build/Viewer"
  source scripts/viewer-config.sh "$build"
  medium="$build/sample-export"
  rm -rf "$medium"
  mkdir -p "$medium/Data"
  "$build/tools/Phantom/make-phantom" "$medium/phantom" 128 128 128
  mv "$medium/phantom/ct" "$medium/Data/Phantom"
  rm -rf "$medium/phantom"
  cp "$build/Viewer/$name" "$medium/$name"
  escape() { printf '%s' "$1" | sed 's/&/\&amp;/g; s/"/\&quot;/g; s/</\&lt;/g'; }
  cat > "$medium/Glimmer.xml" <<XML
<?xml version="1.0" encoding="UTF-8"?>
<vantel type="Glimmer" version="1.0">
  <Glimmer Version="1.0">
    <Data FilePath="./Data/"/>
    <Documents FilePath="./Documents/"/>
    <Application FilePath="$(escape "$build/Viewer/velo2-bellmoor")" Options="-l:en -hl:en"/>
  </Glimmer>
</vantel>
XML
  command=("$medium/$name")
fi

if [ -n "${DISPLAY:-}" ]; then
  exec "${command[@]}"
fi

# No display: the browser on a virtual screen of its own, watched from inside the same server.
convert_tool=convert
[ -x /usr/bin/convert ] && convert_tool=/usr/bin/convert
screenshot="$build/browser-screenshot.png"
rm -f "$screenshot"
watch="$build/browser-watch.sh"
cat > "$watch" <<'WATCH'
#!/usr/bin/env bash
# Runs inside the virtual X server: starts the browser, waits (a minute at most) until its frame shows
# the home page with its buttons, writes the screenshot, clicks Close and answers the browser's status.
set -uo pipefail
screenshot=$1 convert_tool=$2
shift 2
"$@" &
browser=$!
frame=
for _ in $(seq 600); do
  frame=$(xdotool search --onlyvisible --name '^Glimmer$' 2>/dev/null | head -n 1 || true)
  [ -n "$frame" ] && break
  kill -0 "$browser" 2>/dev/null || break
  sleep 0.1
done
if [ -n "$frame" ]; then
  # The scan of a small medium is over in a moment; the home page then shows Next and Close.
  sleep 3
  # The root read as one image: xwd reads the windows of other visuals (the views) apart and shows
  # windows above them black.
  "${convert_tool%convert}import" -window root "$screenshot"
  eval "$(xdotool getwindowgeometry --shell "$frame")"
  # Close: the second of the two buttons centred above the status bar.
  xdotool mousemove $((X + WIDTH / 2 + 35)) $((Y + HEIGHT - 48)) click 1
else
  echo "run-browser: the browser showed no window within a minute" >&2
  kill "$browser" 2>/dev/null
fi
status=0
wait "$browser" || status=$?
exit "$status"
WATCH
status=0
xvfb-run -a -s "-screen 0 1600x1200x24" bash "$watch" "$screenshot" "$convert_tool" "${command[@]}" || status=$?
rm -f "$watch"
if [ "$status" -ne 0 ]; then
  echo "run-browser: the browser ended with status $status" >&2
  exit 1
fi
if [ ! -s "$screenshot" ]; then
  echo "run-browser: no screenshot was written" >&2
  exit 1
fi
echo "The browser showed its home page on the medium $medium: $screenshot"
