#!/usr/bin/env bash
# Builds and runs every test: the format check, all tests, the core tests again under
# AddressSanitizer and UndefinedBehaviorSanitizer, the threaded reads under ThreadSanitizer,
# and a short fixed run of the fuzz target.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh build

echo "== format"
mapfile -t sources < <(git ls-files -- '*.cpp' '*.h' 2>/dev/null || find src tests bench -name '*.cpp' -o -name '*.h')
if [ ${#sources[@]} -gt 0 ]; then
  clang-format --dry-run --Werror "${sources[@]}"
fi

echo "== layers"
tools/check-layers.sh

echo "== tests"
export QT_QPA_PLATFORM=offscreen
jobs="$(nproc 2>/dev/null || echo 2)"
ctest --test-dir build --output-on-failure -j "$jobs"

# The tests above list the package; lintian reads it too (a few seconds).
echo "== package"
tests/package/package_contents.sh build build/tests/package/expected_paths.txt --lintian

# Benchmarks, examples and the desktop program were built once above; the sanitizer and fuzz
# trees build the core and its tests alone.
echo "== core tests under sanitizers"
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DTALIRO_SANITIZE=ON -DTALIRO_WERROR=ON \
  -DTALIRO_BUILD_UI=OFF -DTALIRO_BUILD_BENCH=OFF >/dev/null
cmake --build build-sanitize -j "$jobs"
ctest --test-dir build-sanitize --output-on-failure -j "$jobs"

# Reads of one document from several threads under ThreadSanitizer: a tree that builds the core
# and those tests alone.
echo "== threaded reads under ThreadSanitizer"
cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=Debug -DTALIRO_SANITIZE_THREAD=ON -DTALIRO_WERROR=ON \
  -DTALIRO_BUILD_UI=OFF -DTALIRO_BUILD_BENCH=OFF >/dev/null
cmake --build build-tsan -j "$jobs" --target taliro_thread_tests
TSAN_OPTIONS=halt_on_error=1 build-tsan/bin/taliro_thread_tests --gtest_brief=1

# The corpus replay runs with the tests above; where clang has libFuzzer, a short run with a
# fixed seed and a fixed number of runs, so that it never flakes. New inputs go to a scratch
# folder, never into the committed corpus.
echo "== fuzz target"
probe='extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }'
if command -v clang++ >/dev/null &&
  echo "$probe" | clang++ -x c++ -fsanitize=fuzzer - -o /dev/null 2>/dev/null; then
  CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALIRO_FUZZ=ON \
    -DTALIRO_WERROR=ON -DTALIRO_BUILD_UI=OFF -DTALIRO_BUILD_TESTS=OFF -DTALIRO_BUILD_BENCH=OFF >/dev/null
  cmake --build build-fuzz -j "$jobs" --target taliro_fuzz taliro_fuzz_filter_import \
    taliro_fuzz_statement
  scratch="$(mktemp -d)"
  trap 'rm -rf "$scratch"' EXIT
  build-fuzz/bin/taliro_fuzz -seed=1 -runs=30000 "$scratch" fuzz/corpus 2>&1 | tail -1
  mkdir "$scratch/filter-import"
  build-fuzz/bin/taliro_fuzz_filter_import -seed=1 -runs=30000 "$scratch/filter-import" \
    fuzz/corpus-filter-import 2>&1 | tail -1
  mkdir "$scratch/statements"
  build-fuzz/bin/taliro_fuzz_statement -seed=1 -runs=30000 "$scratch/statements" \
    fuzz/corpus-statements 2>&1 | tail -1
else
  echo "libFuzzer is not there; the corpus replay alone has run"
fi
echo "All tests passed."
