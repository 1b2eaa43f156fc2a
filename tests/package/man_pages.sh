#!/usr/bin/env bash
# The manual pages format without a warning and name every command and option the programs
# themselves list in their usage texts.
# Usage: man_pages.sh MAN_DIR TALIRO TALIRO_CLI
set -uo pipefail
man_dir="$1"
taliro="$2"
taliro_cli="$3"
failed=0

for page in "$man_dir"/taliro.1 "$man_dir"/taliro-cli.1; do
  warnings="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)"
  if [ -n "$warnings" ]; then
    echo "$page: $warnings" >&2
    failed=1
  fi
done

# In roff a dash of an option is written \-.
names_in_page() { sed 's/\\-/-/g' "$1"; }

check_page() {
  local page="$1" words="$2" word
  local text
  text="$(names_in_page "$page")"
  for word in $words; do
    if ! grep -qE -- "(^|[^a-z-])${word}([^a-z-]|$)" <<<"$text"; then
      echo "$(basename "$page") does not mention $word" >&2
      failed=1
    fi
  done
}

cli_help="$("$taliro_cli" --help)"
cli_commands="$(sed -n 's/^  \([a-z][a-z-]*\) .*/\1/p' <<<"$cli_help")"
cli_options="$(grep -oE -- '--[a-z][a-z-]*' <<<"$cli_help" | sort -u)"
[ -n "$cli_commands" ] && [ -n "$cli_options" ] || {
  echo "taliro-cli --help lists no command or option" >&2
  exit 1
}
check_page "$man_dir/taliro-cli.1" "$cli_commands $cli_options"

# The window-free modes list their options when called without operands; the window's own
# options come from Qt's parser.
export QT_QPA_PLATFORM=offscreen
usage="$("$taliro" --print-pdf 2>&1; "$taliro" --chart-png 2>&1; "$taliro" --help 2>&1)"
options="$(grep -oE -- '--[a-z][a-z-]*' <<<"$usage" | sort -u)"
[ -n "$options" ] || {
  echo "taliro lists no option" >&2
  exit 1
}
check_page "$man_dir/taliro.1" "$options"

# Every exit code of the usage text has its paragraph.
for code in 0 1 2 3 4; do
  for page in "$man_dir"/taliro.1 "$man_dir"/taliro-cli.1; do
    grep -qxF -A0 ".B $code" "$page" || {
      echo "$(basename "$page") does not explain exit code $code" >&2
      failed=1
    }
  done
done
exit $failed
