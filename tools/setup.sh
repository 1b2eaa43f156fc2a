#!/usr/bin/env bash
# Installs what building and testing need on Debian 12, then configures and builds.
# tools/run.sh and tools/test.sh both build through here with the same options, so that one
# never reconfigures and rebuilds the tree the other left.
# Usage: tools/setup.sh [build-dir] [extra cmake options...]
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  g++ cmake make pkg-config
  qt6-base-dev libgl-dev libx11-dev
  qt6-translations-l10n
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev
  libpugixml-dev
  clang-format
  clang libclang-rt-14-dev
  fonts-dejavu-core fonts-liberation2 locales-all
  poppler-utils
  dpkg-dev lintian appstream bash-completion man-db file
  python3 python3-jsonschema
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  # Another package manager (an unattended upgrade, a software centre) may hold the lock for a
  # while: wait for it instead of failing.
  apt_waiting() {
    local tries=0 log
    log="$(mktemp)"
    until "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=60 "$@" 2>"$log"; do
      if grep -qi 'could not get lock\|unable to acquire\|is another process using it' "$log" && [ $tries -lt 30 ]; then
        tries=$((tries + 1))
        echo "The package lock is held by another program; waiting (${tries}/30) ..."
        sleep 10
      else
        cat "$log" >&2
        rm -f "$log"
        return 1
      fi
    done
    rm -f "$log"
  }
  apt_waiting update -qq
  apt_waiting install -y -qq --no-install-recommends "${missing[@]}"
fi

build_dir="${1:-build}"
shift || true
jobs="$(nproc 2>/dev/null || echo 2)"
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALIRO_WERROR=ON "$@" >/dev/null
cmake --build "$build_dir" -j "$jobs"
