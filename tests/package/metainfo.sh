#!/usr/bin/env bash
# The software centre's entry validates and names the desktop entry and the document type
# that the program installs.
# Usage: metainfo.sh APPSTREAMCLI METAINFO RESOURCES_DIR
set -euo pipefail
appstreamcli="$1"
metainfo="$2"
resources="$3"

"$appstreamcli" validate --no-net --pedantic "$metainfo"

failed=0
mime_type="$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$resources/taliro-mime.xml")"
grep -qF "<mediatype>$mime_type</mediatype>" "$metainfo" || {
  echo "the entry does not name the document type $mime_type" >&2
  failed=1
}
grep -qF '<launchable type="desktop-id">taliro.desktop</launchable>' "$metainfo" || {
  echo "the entry does not launch taliro.desktop" >&2
  failed=1
}
for lang in en bg; do
  if [ $lang = en ]; then pattern='<p>'; else pattern="<p xml:lang=\"$lang\">"; fi
  grep -qF "$pattern" "$metainfo" || {
    echo "no description in $lang" >&2
    failed=1
  }
done
exit $failed
