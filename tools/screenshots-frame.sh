#!/usr/bin/env bash
# Screenshots of the main window under a virtual X server, into screenshots/ (not committed):
#   frame-1366x768.png   the whole screen with the program maximized on the sample document
#   frame-narrow.png     a window narrower than the toolbar, whose buttons wrap
# Usage: tools/screenshots-frame.sh [document]   (default: examples/sample.tlr when present)
set -euo pipefail
cd "$(dirname "$0")/.."
[ -x build/bin/taliro ] || tools/setup.sh build >/dev/null

doc="${1:-}"
[ -z "$doc" ] && [ -f examples/sample.tlr ] && doc=examples/sample.tlr
mkdir -p screenshots
scratch="$(mktemp -d)"
chmod 700 "$scratch"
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

shoot() {
  DISPLAY="$display" import -window root "screenshots/$1"
  echo "screenshots/$1"
}

# Without a window manager nothing maximizes: -geometry sets the first window's size.
run_taliro -geometry 1366x768+0+0 ${doc:+"$doc"}
shoot frame-1366x768.png
kill "$app_pid"; wait "$app_pid" 2>/dev/null || true

run_taliro -geometry 560x600+0+0 ${doc:+"$doc"}
shoot frame-narrow.png
kill "$app_pid"; wait "$app_pid" 2>/dev/null || true
app_pid=
