#!/usr/bin/env bash
# Makes the seed corpus of the fuzz target with taliro-generate (build it first).
# Usage: fuzz/make-corpus.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
generate="${1:-build}/bin/taliro-generate"
out=fuzz/corpus
mkdir -p "$out"
"$generate" --seed 1 0 "$out/empty.tlr"
"$generate" --seed 2 --days 3 4 "$out/four.tlr"
"$generate" --seed 3 --days 30 40 "$out/forty.tlr"
"$generate" --seed 4 --password тайна --days 10 12 "$out/password.tlr"
"$generate" --seed 5 --year 1999 --days 400 150 "$out/many.tlr"
# The same records in an older version's frame: the reader's older layouts.
cp "$out/four.tlr" "$out/four-as-1.2.tlr"
printf '\x33\x33\x33\x33\x33\x33\xf3\x3f' | dd of="$out/four-as-1.2.tlr" bs=1 conv=notrunc status=none
