#!/usr/bin/env bash
# Screenshots of the main window under a virtual X server, into screenshots/ (not committed):
#   frame-1366x768.png   the whole screen with the program maximized on a document
#   frame-toolbar.png    the toolbar of that window, its disabled pictures pale
#   frame-sorted.png     the list after two clicks on the "сума" header (descending, ▼)
#   frame-800x560.png    the smallest window, the toolbar on two rows
#   frame-narrow.png     a window narrower than the toolbar, whose buttons wrap
# Usage: tools/screenshots-frame.sh [document]
# Without a document one is generated whose records end today, so that the list, which opens
# on the last 30 days, has rows to show.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -x build/bin/taliro ] || tools/setup.sh build >/dev/null

doc="${1:-}"
mkdir -p screenshots
scratch="$(mktemp -d)"
chmod 700 "$scratch"
if [ -z "$doc" ]; then
  [ -x build/bin/taliro-generate ] || cmake --build build -j4 --target taliro-generate >/dev/null
  doc="$scratch/today.tlr"
  build/bin/taliro-generate --seed 7 --year "$(date +%Y)" --days "$((10#$(date +%j)))" 400 "$doc" \
    >/dev/null
fi
cleanup() {
  [ -n "${app_pid:-}" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "${x_pid:-}" ] && kill "$x_pid" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT

display=":$((100 + RANDOM % 100))"
Xvfb "$display" -screen 0 1366x768x24 -nolisten tcp >/dev/null 2>&1 &
x_pid=$!
sleep 1

# The program's own settings and socket, never the user's.
run_taliro() {
  env -u WAYLAND_DISPLAY DISPLAY="$display" QT_QPA_PLATFORM=xcb \
    XDG_CONFIG_HOME="$scratch/config" XDG_RUNTIME_DIR="$scratch" \
    build/bin/taliro "$@" >/dev/null 2>&1 &
  app_pid=$!
  sleep 3
}

shoot() {  # name [crop geometry]
  DISPLAY="$display" import -window root ${2:+-crop "$2"} "screenshots/$1"
  echo "screenshots/$1"
}

# Without a window manager nothing maximizes: -geometry sets the first window's size.
run_taliro -geometry 1366x768+0+0 ${doc:+"$doc"}
shoot frame-1366x768.png
shoot frame-toolbar.png 1366x72+0+0
# The "сума" header of the list in this window (the layout of the window at 1366 x 768).
if command -v xdotool >/dev/null; then
  DISPLAY="$display" xdotool mousemove 850 102 click 1 sleep 0.3 click 1 sleep 0.5 mousemove 700 400
  shoot frame-sorted.png 1366x768+0+0
else
  echo "frame-sorted.png needs xdotool (apt-get install xdotool)" >&2
fi
kill "$app_pid"; wait "$app_pid" 2>/dev/null || true

run_taliro -geometry 800x560+0+0 ${doc:+"$doc"}
shoot frame-800x560.png 800x560+0+0
kill "$app_pid"; wait "$app_pid" 2>/dev/null || true

run_taliro -geometry 560x600+0+0 ${doc:+"$doc"}
shoot frame-narrow.png
kill "$app_pid"; wait "$app_pid" 2>/dev/null || true
app_pid=
