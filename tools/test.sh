#!/usr/bin/env bash
# Builds and runs every test: the format check, all tests, and the core tests again under
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh build -DTALIRO_WERROR=ON

echo "== format"
mapfile -t sources < <(git ls-files -- '*.cpp' '*.h' 2>/dev/null || find src tests bench -name '*.cpp' -o -name '*.h')
if [ ${#sources[@]} -gt 0 ]; then
  clang-format --dry-run --Werror "${sources[@]}"
fi

echo "== layers"
tools/check-layers.sh

echo "== tests"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j 2

echo "== core tests under sanitizers"
jobs="$(nproc 2>/dev/null || echo 2)"
[ "$jobs" -gt 4 ] && jobs=4
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DTALIRO_SANITIZE=ON -DTALIRO_WERROR=ON \
  -DTALIRO_BUILD_UI=OFF -DTALIRO_BUILD_BENCH=OFF >/dev/null
cmake --build build-sanitize -j "$jobs"
ctest --test-dir build-sanitize --output-on-failure -j 2
echo "All tests passed."
