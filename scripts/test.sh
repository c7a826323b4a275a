#!/usr/bin/env bash
# Installs what is needed, builds with AddressSanitizer + UBSan and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/packages.sh

BUILD=${STUDIO_TEST_BUILD_DIR:-build-test}
JOBS=${STUDIO_JOBS:-$(nproc)}
# The benchmarks are built too (not run), so a broken benchmark fails here.
# The product runs optimized (-O1, AddressSanitizer's own advice), so a fault
# that only the optimizer shows fails here as in the build installers run;
# STUDIO_TEST_BUILD compiles it without precompiled headers, so a source that
# misses an #include fails here too, and the test code unoptimized with shared
# precompiled headers, which keeps the build short. Line tables only (enough
# for sanitizer stack traces), compressed debug sections and test programs
# linked without PIE keep the folder small.
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Debug -DSTUDIO_SANITIZE=ON -DSTUDIO_BUILD_BENCH=ON \
    -DSTUDIO_TEST_BUILD=ON \
    -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1 -gz" \
    -DCMAKE_EXE_LINKER_FLAGS="-no-pie -Wl,--compress-debug-sections=zlib" >/dev/null
cmake --build "$BUILD" -j "$JOBS"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export QT_QPA_PLATFORM=offscreen

# The libFuzzer targets for a bounded time, where clang is there (their own
# build folder): 120 s in all, shared among the targets. Run before the tests
# so CTest's summary closes the output.
FUZZ_STATUS=0
if command -v clang++ >/dev/null 2>&1; then
    if bash scripts/fuzz.sh 120 > "$BUILD/fuzz.log" 2>&1; then
        echo "Fuzzing: no crash in 120 s over all targets ($(grep -o 'stat::number_of_executed_units: *[0-9]*' "$BUILD/fuzz.log" | tr '\n' ' ' || true))"
    else
        FUZZ_STATUS=1
        tail -n 60 "$BUILD/fuzz.log"
        echo "Fuzzing FAILED (full log: $BUILD/fuzz.log)"
    fi
else
    echo "clang++ not found: fuzzing skipped"
fi

cd "$BUILD"
ctest --output-on-failure -j "$JOBS" --timeout 600
exit $FUZZ_STATUS
