#!/usr/bin/env bash
# Installs what is needed, builds with AddressSanitizer + UBSan and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/packages.sh

BUILD=${STUDIO_TEST_BUILD_DIR:-build-test}
JOBS=${STUDIO_JOBS:-$(nproc)}
# The benchmarks are built too (not run), so a broken benchmark fails here.
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Debug -DSTUDIO_SANITIZE=ON -DSTUDIO_BUILD_BENCH=ON >/dev/null
cmake --build "$BUILD" -j "$JOBS"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export QT_QPA_PLATFORM=offscreen

ROOT=$PWD
cd "$BUILD"
ctest --output-on-failure -j "$JOBS" --timeout 600

# The libFuzzer targets for a bounded time, where clang is there (its own build folder).
cd "$ROOT"
if command -v clang++ >/dev/null 2>&1; then
    bash scripts/fuzz.sh 60
else
    echo "clang++ not found: fuzzing skipped"
fi
