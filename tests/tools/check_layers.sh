#!/usr/bin/env bash
# The layer check judges the file an include opens, however the include spells it: a small tree
# of two features passes, then each spelling of one feature's window reaching into the other's
# is planted in turn and must fail, naming the header.
# Usage: check_layers.sh CHECK_LAYERS_SCRIPT
set -euo pipefail
check="$1"

tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/tools" "$tree/src/view/ui" "$tree/src/view/core" "$tree/src/editors/ui" "$tree/src/model"
cp "$check" "$tree/tools/check-layers.sh"
printf '#pragma once\nstruct Doc {};\n' >"$tree/src/model/doc.h"
printf '#pragma once\n#include "model/doc.h"\nstruct Filter {};\n' >"$tree/src/view/core/filter.h"
printf '#pragma once\n#include <QDialog>\nstruct EditorDlg {};\n' >"$tree/src/editors/ui/editor_dlg.h"
view="$tree/src/view/ui/view.cpp"
allowed='#include <QWidget>
#include "view/core/filter.h"
#include "../core/filter.h"
#include <model/doc.h>
'

failed=0
printf '%s' "$allowed" >"$view"
if ! out="$(bash "$tree/tools/check-layers.sh" 2>&1)"; then
  echo "a tree within its layers fails: $out" >&2
  failed=1
fi

for form in '"editors/ui/editor_dlg.h"' '"../../editors/ui/editor_dlg.h"' '<editors/ui/editor_dlg.h>' \
  '"../../editors/ui/../ui/editor_dlg.h"'; do
  printf '%s#include %s\n' "$allowed" "$form" >"$view"
  if out="$(bash "$tree/tools/check-layers.sh" 2>&1)"; then
    echo "#include $form from src/view passes" >&2
    failed=1
  elif [[ "$out" != *"src/view/ui/view.cpp (feature view) includes editors/ui/editor_dlg.h"* ]]; then
    echo "#include $form fails without naming the header: $out" >&2
    failed=1
  fi
done

# A core file's Qt header, however spelt, and a lower layer reaching up.
printf '#pragma once\n#  include <QString>\n' >"$tree/src/view/core/filter.h"
printf '%s' "$allowed" >"$view"
out="$(bash "$tree/tools/check-layers.sh" 2>&1)" && { echo "a Qt header in a core file passes" >&2; failed=1; }
printf '#pragma once\n#include "../view/core/filter.h"\n' >"$tree/src/model/doc.h"
printf '#pragma once\nstruct Filter {};\n' >"$tree/src/view/core/filter.h"
if out="$(bash "$tree/tools/check-layers.sh" 2>&1)" || [[ "$out" != *"src/model/doc.h (layer 0) includes view/core/filter.h (layer 4)"* ]]; then
  echo "the model reaching up into a core passes: $out" >&2
  failed=1
fi
exit $failed
