#!/usr/bin/env bash
# Builds the Debian package from the build tree into a scratch folder and checks what it holds:
# every expected path, nothing outside /usr, stripped programs, the dependencies.
# Usage: [CPACK=cpack] package_contents.sh BUILD_DIR EXPECTED_PATHS_FILE [--lintian]
set -euo pipefail
build_dir="$1"
expected="$2"
lintian_too="${3:-}"

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
if ! "${CPACK:-cpack}" -G DEB --config "$build_dir/CPackConfig.cmake" -B "$scratch" >"$scratch/cpack.log" 2>&1; then
  cat "$scratch/cpack.log" >&2
  exit 1
fi
shopt -s nullglob
debs=("$scratch"/taliro_*_*.deb)
if [ ${#debs[@]} -ne 1 ]; then
  echo "expected one taliro_VERSION_ARCH.deb, found: ${debs[*]:-none}" >&2
  exit 1
fi
deb="${debs[0]}"

failed=0
fail() {
  echo "$*" >&2
  failed=1
}

# The listing's paths, without the leading "." and the trailing "/" of folders.
dpkg-deb -c "$deb" | awk '{print $6}' | sed -e 's|^\./|/|' -e 's|/$||' | sort >"$scratch/listing"
while IFS= read -r path; do
  [ -z "$path" ] && continue
  grep -qxF "$path" "$scratch/listing" || fail "missing from the package: $path"
done <"$expected"
while IFS= read -r path; do
  case "$path" in
    /usr | /usr/*) ;;
    *) fail "outside /usr: $path" ;;
  esac
done <"$scratch/listing"

dpkg-deb -x "$deb" "$scratch/root"
for program in taliro taliro-cli; do
  description="$(file -b "$scratch/root/usr/bin/$program" 2>/dev/null || true)"
  case "$description" in
    *ELF*", stripped"*) ;;
    "") ;; # without file(1) the check is left out
    *) fail "/usr/bin/$program is not stripped: $description" ;;
  esac
done
gzip -t "$scratch/root/usr/share/doc/taliro/changelog.Debian.gz" || fail "changelog.Debian.gz is not gzip"

depends="$(dpkg-deb -f "$deb" Depends)"
for package in fonts-liberation2 qt6-translations-l10n qt6-qpa-plugins libqt6widgets6 libc6; do
  [[ ", $depends," == *", $package"[\ ,]* ]] || fail "Depends lacks $package: $depends"
done

if [ "$lintian_too" = "--lintian" ] && command -v lintian >/dev/null; then
  # Errors fail; warnings are shown.
  lintian --no-tag-display-limit "$deb" 2>/dev/null | tee "$scratch/lintian" >&2 || true
  if grep -q '^E:' "$scratch/lintian"; then fail "lintian reports errors"; fi
fi
exit $failed
