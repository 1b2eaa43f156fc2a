#!/usr/bin/env bash
# Fails when a core file includes a Qt header, a file includes one from a layer above its own,
# or a feature reaches into another feature.
# Layers, lowest first (see docs/architecture.md):
#   0 model  1 storage  2 settings (the settings file)  3 lists (what several features' lists
#   share)  4 feature rules (*/core)  5 cli  6 widgets  7 feature windows (*/ui)  8 commands/ui
#   9 app
# (commands/core, the Qt-free tables of the commands, is a core folder like any */core.)
# Features (view, editors, output, accessories, statements, plans, sync) never include one another; they
# and widgets never include commands/ or app/, which sit above every feature; widgets include
# no feature.
# Which file an include names is the compiler's answer (its -H list of the headers it opens,
# with the build's include path), so "../x/y.h" and <x/y.h> are judged as "x/y.h" is.
# Usage: check-layers.sh [folder under src to check]
set -euo pipefail
cd "$(dirname "$0")/.."
compiler="${CXX:-g++}"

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
    src/view/* | src/editors/* | src/output/* | src/accessories/* | src/statements/* | src/plans/* | \
      src/sync/*)
      local rest="${1#src/}"
      echo "${rest%%/*}"
      ;;
    *) echo "" ;;
  esac
}

# Prints "FILE<TAB>HEADER" for each header FILE includes itself, as the compiler found it.
# Missing headers (Qt's, the generated ones) are let be (-MG): only the project's own are judged.
direct_includes() {
  local file="$1" line
  while IFS= read -r line; do
    [[ "$line" == ". "* ]] && printf '%s\t%s\n' "$file" "${line#. }"
  done < <("$compiler" -std=c++20 -x c++ -MM -MG -H -Isrc '-DQT_CONFIG(feature)=0' "$file" 2>&1 >/dev/null)
  return 0
}
export -f direct_includes
export compiler

status=0
root="${1:-src}"
mapfile -t files < <(find "$root" \( -name '*.h' -o -name '*.cpp' \) | sort)
[ ${#files[@]} -gt 0 ] || exit 0

# The Qt headers are not on the include path here: a core file's are found in its text.
for file in "${files[@]}"; do
  own="$(layer_of "$file")"
  if [ -z "$own" ]; then
    echo "layers: $file lies in no layer"
    status=1
  elif [ "$own" -le 5 ]; then  # model, storage, settings, lists, */core and cli are Qt-free
    while IFS= read -r line; do
      echo "layers: $file (core) includes a Qt header: $line"
      status=1
    done < <(grep -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*<Q' "$file" || true)
  fi
done

command -v "$compiler" >/dev/null || {
  echo "layers: $compiler is not there to read the includes" >&2
  exit 1
}
jobs="$(nproc 2>/dev/null || echo 2)"
pairs="$(printf '%s\0' "${files[@]}" | xargs -0 -n 1 -P "$jobs" bash -c 'direct_includes "$0"')"
while IFS=$'\t' read -r file header; do
  [ -n "$file" ] || continue
  included="$header"
  [[ "$included" != *./* ]] || included="$(realpath -m --relative-to=. "$included")"
  [[ "$included" == src/* ]] || continue
  own="$(layer_of "$file")"
  [ -n "$own" ] || continue
  ownFeature="$(feature_of "$file")"
  theirs="$(layer_of "$included")"
  theirFeature="$(feature_of "$included")"
  if [ -n "$theirs" ] && [ "$theirs" -gt "$own" ]; then
    echo "layers: $file (layer $own) includes ${included#src/} (layer $theirs)"
    status=1
  elif [ -n "$theirFeature" ] && [ -n "$ownFeature" ] && [ "$theirFeature" != "$ownFeature" ]; then
    echo "layers: $file (feature $ownFeature) includes ${included#src/} (feature $theirFeature)"
    status=1
  elif [ -n "$theirFeature" ] && [[ "$file" == src/widgets/* ]]; then
    echo "layers: $file (widgets) includes ${included#src/} (feature $theirFeature)"
    status=1
  elif [[ "$included" == src/commands/* || "$included" == src/app/* ]] &&
    [[ -n "$ownFeature" || "$file" == src/widgets/* ]]; then
    echo "layers: $file includes ${included#src/}, which sits above every feature"
    status=1
  fi
done <<<"$pairs"

exit "$status"
