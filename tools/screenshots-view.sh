#!/usr/bin/env bash
# Shows the main view under Xvfb at 1366x768 and at full HD, plain and with every control
# filled, and leaves the screenshots in screenshots/ for a look. Not part of the tests.
# Usage: tools/screenshots-view.sh [file.tlr]   (without a file: a small register made in code)
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build build -j4 --target taliro-view-demo >/dev/null
mkdir -p screenshots

shoot() {  # size mode
  local size="$1" mode="$2" extra=()
  [ "$mode" = showcase ] && extra+=(--showcase)
  xvfb-run -a -s "-screen 0 ${size}x24 -nolisten tcp" bash -c '
    "$@" & demo=$!
    sleep 3
    import -window root "screenshots/view-'"$size"'-'"$mode"'.png"
    kill "$demo"
  ' _ build/bin/taliro-view-demo "${extra[@]}" "${@:3}"
  echo "screenshots/view-$size-$mode.png"
}

for size in 1366x768 1920x1080; do
  for mode in plain showcase; do
    shoot "$size" "$mode" "$@"
  done
done
