#!/usr/bin/env bash
# Fails when a core file includes a Qt header or a file includes one from a layer above its own.
# Layers, lowest first (see "Code layout" in the README):
#   0 model  1 storage  2 feature rules (*/core)  3 cli
#   4 widgets  5 feature windows (*/ui)  6 commands/ui  7 app
set -euo pipefail
cd "$(dirname "$0")/.."

layer_of() {
  case "$1" in
    src/model/*) echo 0 ;;
    src/storage/*) echo 1 ;;
    src/*/core/*) echo 2 ;;
    src/cli/*) echo 3 ;;
    src/widgets/*) echo 4 ;;
    src/commands/ui/*) echo 6 ;;
    src/*/ui/*) echo 5 ;;
    src/app/*) echo 7 ;;
    *) echo "" ;;
  esac
}

status=0
root="${1:-src}"
while IFS= read -r file; do
  own="$(layer_of "$file")"
  if [ -z "$own" ]; then
    echo "layers: $file lies in no layer"
    status=1
    continue
  fi
  while IFS= read -r line; do
    included="${line#*\"}"
    included="${included%%\"*}"
    if [[ "$line" == *"<Q"* ]]; then
      if [ "$own" -le 3 ]; then
        echo "layers: $file (core) includes a Qt header: $line"
        status=1
      fi
      continue
    fi
    [[ "$line" == *'"'* ]] || continue
    [ -e "src/$included" ] || continue
    theirs="$(layer_of "src/$included")"
    if [ -n "$theirs" ] && [ "$theirs" -gt "$own" ]; then
      echo "layers: $file (layer $own) includes $included (layer $theirs)"
      status=1
    fi
  done < <(grep -E '^[[:space:]]*#[[:space:]]*include' "$file" || true)
done < <(find "$root" -name '*.h' -o -name '*.cpp' | sort)

exit "$status"
