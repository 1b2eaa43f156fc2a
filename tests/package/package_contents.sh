#!/usr/bin/env bash
# Makes the Debian package of what the build tree holds in a scratch folder and checks what it
# holds: every expected path, nothing outside /usr, stripped programs, the dependencies.
# It never builds: cpack's own installation step would first bring every target up to date,
# relinking the programs that the tests running beside it start. What cmake --install puts in
# a staging folder is packed instead; it is what cpack would have packed.
# Usage: [CMAKE=cmake] [CPACK=cpack] package_contents.sh BUILD_DIR EXPECTED_PATHS_FILE [--lintian]
set -euo pipefail
build_dir="$1"
expected="$2"
lintian_too="${3:-}"

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
if ! DESTDIR="$scratch/stage" "${CMAKE:-cmake}" --install "$build_dir" --prefix /usr --strip \
  >"$scratch/install.log" 2>&1; then
  cat "$scratch/install.log" >&2
  exit 1
fi
if ! "${CPACK:-cpack}" -G DEB --config "$build_dir/CPackConfig.cmake" -B "$scratch" \
  -D CPACK_INSTALL_CMAKE_PROJECTS= -D "CPACK_INSTALLED_DIRECTORIES=$scratch/stage;." \
  >"$scratch/cpack.log" 2>&1; then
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

# Hardened as Debian's packages are: PIE, full RELRO (BIND_NOW), the stack protector and
# fortified calls.
if command -v readelf >/dev/null; then
  for program in taliro taliro-cli; do
    binary="$scratch/root/usr/bin/$program"
    readelf -h "$binary" | grep -q 'Type: *DYN' || fail "/usr/bin/$program is not PIE"
    readelf -d "$binary" | grep -qE 'BIND_NOW|FLAGS_1.*NOW' || fail "/usr/bin/$program lacks BIND_NOW"
    readelf -lW "$binary" | grep -q GNU_RELRO || fail "/usr/bin/$program lacks RELRO"
    symbols="$(readelf --dyn-syms -W "$binary")"
    grep -q __stack_chk_fail <<<"$symbols" || fail "/usr/bin/$program has no stack protector"
    grep -qE '__[a-z0-9_]+_chk@' <<<"$symbols" || fail "/usr/bin/$program has no fortified call"
  done
fi

# The package's version is the program's, and a release candidate sorts before its release.
version="$(dpkg-deb -f "$deb" Version)"
program_version="$("$scratch/root/usr/bin/taliro-cli" --version | sed 's/^taliro-cli //')"
expected_version="$(tr 'A-Z ' 'a-z~' <<<"$program_version")-1"
[ "$version" = "$expected_version" ] ||
  fail "the package is $version, the program $program_version (expected $expected_version)"
if [[ $version == *~* ]]; then
  release="${version%%~*}-1"
  dpkg --compare-versions "$version" lt "$release" || fail "$version does not sort before $release"
fi

depends="$(dpkg-deb -f "$deb" Depends)"
for package in fonts-liberation2 qt6-qpa-plugins libqt6widgets6 libc6; do
  [[ ", $depends," == *", $package"[\ ,]* ]] || fail "Depends lacks $package: $depends"
done
recommends="$(dpkg-deb -f "$deb" Recommends)"
[[ ", $recommends," == *", qt6-translations-l10n"[\ ,]* ]] ||
  fail "Recommends lacks qt6-translations-l10n: $recommends"
[ -z "$(dpkg-deb -f "$deb" Homepage)" ] || [[ "$(dpkg-deb -f "$deb" Homepage)" != *.example* ]] ||
  fail "the Homepage is a made-up address"

if [ "$lintian_too" = "--lintian" ] && command -v lintian >/dev/null; then
  # Errors fail; warnings are shown.
  lintian --pedantic --no-tag-display-limit "$deb" 2>/dev/null | tee "$scratch/lintian" >&2 || true
  if grep -q '^E:' "$scratch/lintian"; then fail "lintian reports errors"; fi
  if grep -q 'hardening' "$scratch/lintian"; then fail "lintian reports a hardening tag"; fi
fi
exit $failed
