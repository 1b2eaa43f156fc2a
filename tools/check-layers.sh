#!/usr/bin/env bash
# Fails when a core file includes a Qt header, a file includes one from a layer above its own,
# or a feature reaches into another feature.
# Layers, lowest first (see docs/architecture.md):
#   0 model  1 storage  2 settings (the settings file)  3 lists (what several features' lists
#   share)  4 feature rules (*/core)  5 cli  6 widgets  7 feature windows (*/ui)  8 commands/ui
#   9 app
# (commands/core, the Qt-free tables of the commands, is a core folder like any */core.)
# Features (view, editors, output, accessories, statements) never include one another; they
# and widgets never include commands/ or app/, which sit above every feature; widgets include
# no feature.
set -euo pipefail
cd "$(dirname "$0")/.."

layer_of() {
  case "$1" in
    src/model/*) echo 0 ;;
    src/storage/*) echo 1 ;;
    src/settings/*) echo 2 ;;
    src/lists/*) echo 3 ;;
    src/*/core/*) echo 4 ;;
    src/cli/*) echo 5 ;;
    src/widgets/*) echo 6 ;;
    src/commands/ui/*) echo 8 ;;
    src/*/ui/*) echo 7 ;;
    src/app/*) echo 9 ;;
    *) echo "" ;;
  esac
}

# The feature a file belongs to, or "" for the shared folders.
feature_of() {
  case "$1" in
    src/view/* | src/editors/* | src/output/* | src/accessories/* | src/statements/*)
      local rest="${1#src/}"
      echo "${rest%%/*}"
      ;;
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
  ownFeature="$(feature_of "$file")"
  while IFS= read -r line; do
    included="${line#*\"}"
    included="${included%%\"*}"
    if [[ "$line" == *"<Q"* ]]; then
      if [ "$own" -le 5 ]; then  # model, storage, settings, lists, */core and cli are Qt-free
        echo "layers: $file (core) includes a Qt header: $line"
        status=1
      fi
      continue
    fi
    [[ "$line" == *'"'* ]] || continue
    [ -e "src/$included" ] || continue
    theirs="$(layer_of "src/$included")"
    theirFeature="$(feature_of "src/$included")"
    if [ -n "$theirs" ] && [ "$theirs" -gt "$own" ]; then
      echo "layers: $file (layer $own) includes $included (layer $theirs)"
      status=1
    elif [ -n "$theirFeature" ] && [ -n "$ownFeature" ] && [ "$theirFeature" != "$ownFeature" ]; then
      echo "layers: $file (feature $ownFeature) includes $included (feature $theirFeature)"
      status=1
    elif [ -n "$theirFeature" ] && [[ "$file" == src/widgets/* ]]; then
      echo "layers: $file (widgets) includes $included (feature $theirFeature)"
      status=1
    elif [[ "$included" == commands/* || "$included" == app/* ]] &&
      [[ -n "$ownFeature" || "$file" == src/widgets/* ]]; then
      echo "layers: $file includes $included, which sits above every feature"
      status=1
    fi
  done < <(grep -E '^[[:space:]]*#[[:space:]]*include' "$file" || true)
done < <(find "$root" -name '*.h' -o -name '*.cpp' | sort)

exit "$status"
