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

# The filter and import target's seeds: a selector byte first (even: a filter file, odd: an
# import of [uint32 length][destination][source]).
out=fuzz/corpus-filter-import
mkdir -p "$out"
python3 - "$out" fuzz/corpus <<'PY'
import struct, sys
out, docs = sys.argv[1], sys.argv[2]
def text(s):
    b = s.encode("cp1251")
    return bytes([len(b)]) + b
def date(day):
    return struct.pack("<id", 0, day)
def tfl(ids, currency, include=1, kind=0, paid=0, frm=45292.0, to=45657.0):
    return (text("TaliroFilter") + struct.pack("<ii", 1, len(ids)) + date(frm) + date(to) +
            struct.pack("<i", kind) + b"".join(struct.pack("<i", i) for i in ids) +
            struct.pack("<i", include) + text(currency) + struct.pack("<i", paid))
def write(name, data):
    with open(f"{out}/{name}", "wb") as f:
        f.write(data)
write("filter-plain.bin", b"\0" + tfl([], "BGL"))
write("filter-categories.bin", b"\0" + tfl([3, 1, 7], "USD", 0, 2, 1))
write("filter-all-currencies.bin", b"\0" + tfl([2], ":: ВСИЧКИ ВАЛУТИ В BGL ::", 1, 1, 2))
def doc(name):
    with open(f"{docs}/{name}", "rb") as f:
        return f.read()
def imp(name, dest, src):
    write(name, b"\1" + struct.pack("<I", len(dest)) + dest + src)
imp("import-into-empty.bin", b"", doc("four.tlr"))
imp("import-same-tree.bin", doc("forty.tlr"), doc("forty.tlr"))
imp("import-other-tree.bin", doc("four.tlr"), doc("forty.tlr"))
imp("import-older-source.bin", doc("empty.tlr"), doc("four-as-1.2.tlr"))
PY
# import-damaged-counters.bin and import-repeated-currency-ids.bin were found by the fuzzer
# (a destination with broken counters, one with two currencies of one id) and are kept as they
# are; this script leaves them alone.
