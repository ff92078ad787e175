#!/usr/bin/env bash
# Builds with warnings as errors and runs every test twice (a plain build, then one under
# AddressSanitizer and UndefinedBehaviorSanitizer), then fuzzes the formula path briefly.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
repo=$(dirname "$here")
"$here/install-deps.sh"

export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

echo "== plain build"
tree=$("$here/build.sh" release -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARNWICK_WERROR=ON | tail -n 1)
ctest --test-dir "$tree" --output-on-failure -j "$jobs"

echo "== AddressSanitizer and UndefinedBehaviorSanitizer"
tree=$("$here/build.sh" asan -DCMAKE_BUILD_TYPE=Debug -DTARNWICK_WERROR=ON -DTARNWICK_SANITIZE=ON \
    -DTARNWICK_BENCH=OFF -DTARNWICK_PYTHON=OFF | tail -n 1)
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
LSAN_OPTIONS=suppressions="$repo/tests/lsan.supp":print_suppressions=0 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir "$tree" --output-on-failure -j "$jobs"

echo "== fuzzing the formula path"
tree=$("$here/build.sh" fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DTARNWICK_FUZZ=ON -DTARNWICK_TESTS=OFF -DTARNWICK_BENCH=OFF -DTARNWICK_PYTHON=OFF | tail -n 1)
"$here/fuzz.sh" "$tree" "${TARNWICK_FUZZ_SECONDS:-20}"
