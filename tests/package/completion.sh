#!/usr/bin/env bash
# Loads taliro-cli's completion as bash-completion does and completes command lines: the
# commands, each command's options (every one its --help lists), the options' values and file
# names.
# Usage: completion.sh BASH_COMPLETION COMPLETION_SCRIPT TALIRO_CLI
set -uo pipefail
# shellcheck disable=SC1090
source "$1"
source "$2"
taliro_cli="$3"
failed=0

# Prints the completions of LINE, one a line, sorted; a LINE ending in a blank completes a new
# word.
complete_line() {
  local line="$1"
  read -r -a COMP_WORDS <<<"$line"
  [[ $line == *" " ]] && COMP_WORDS+=("")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMP_LINE="$line"
  COMP_POINT=${#line}
  COMPREPLY=()
  _taliro_cli taliro-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  printf '%s\n' "${COMPREPLY[@]}" | sed '/^$/d' | sort
}

expect() {
  local line="$1" want="$2" got
  got="$(complete_line "$line" | tr '\n' ' ' | sed 's/ $//')"
  if [ "$got" != "$want" ]; then
    echo "completing '$line': got '$got', want '$want'" >&2
    failed=1
  fi
}

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
touch "$scratch/home.tlr" "$scratch/march.tfl" "$scratch/notes.txt"
mkdir "$scratch/older"

expect "taliro-cli to" "totals"
expect "taliro-cli c" "check convert currencies"
expect "taliro-cli --pa" "--password-stdin"
expect "taliro-cli --password-stdin du" "dump"
expect "taliro-cli totals --sub" "--subcategories"
expect "taliro-cli totals --type " "both expense income"
expect "taliro-cli add --type " "expense income"
expect "taliro-cli totals --paid u" "unpaid"
expect "taliro-cli totals --search-mode " "and not or"
expect "taliro-cli totals --in n" "notes"
expect "taliro-cli totals --from " ""
expect "taliro-cli report --by q" "quarter"
expect "taliro-cli import --s" "--skip-duplicates"
expect "taliro-cli merge --p" "--password-stdin --prefer"
expect "taliro-cli merge --prefer " "newer ours theirs"
expect "taliro-cli merge --base $scratch/h" "$scratch/home.tlr"
expect "taliro-cli check $scratch/h" "$scratch/home.tlr"
expect "taliro-cli totals --filter-file $scratch/" "$scratch/march.tfl $scratch/older"
expect "taliro-cli import --skip-duplicates $scratch/home.tlr $scratch/n" "$scratch/notes.txt"

# Every option --help lists under a command is offered after that command.
command=""
while IFS= read -r help_line; do
  if [[ $help_line =~ ^\ \ ([a-z][a-z-]*)\  ]]; then
    command="${BASH_REMATCH[1]}"
  elif [[ -n $command && $help_line =~ ^\ \ \ \ \ \ (--[a-z-]+) ]]; then
    option="${BASH_REMATCH[1]}"
    offered="$(complete_line "taliro-cli $command --")"
    grep -qxF -- "$option" <<<"$offered" || {
      echo "completion of '$command' lacks $option" >&2
      failed=1
    }
  elif [[ $help_line =~ ^\ \ ([a-z]+)$ || -z $help_line ]]; then
    :
  fi
done < <("$taliro_cli" --help)
[ -n "$command" ] || {
  echo "taliro-cli --help lists no command" >&2
  failed=1
}
exit $failed
