#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in their own build folder and runs
# each of them for a bounded time (seconds per target, default 60): the link
# frame reader and the record text.
set -euo pipefail
cd "$(dirname "$0")/.."

RUN_SECONDS=${1:-60}
BUILD=${STUDIO_FUZZ_BUILD_DIR:-build-fuzz}
JOBS=${STUDIO_FUZZ_JOBS:-$(nproc)}

cmake -S . -B "$BUILD" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DSTUDIO_BUILD_FUZZ=ON -DSTUDIO_SANITIZE=OFF -DSTUDIO_BUILD_TESTS=OFF -DSTUDIO_BUILD_BENCH=OFF >/dev/null
# Only the fuzz targets and what they link, to keep CI short.
cmake --build "$BUILD" --target link_frame_fuzz record_text_fuzz -j "$JOBS"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
for target in tests/link/fuzz/link_frame_fuzz tests/model/fuzz/record_text_fuzz; do
    name=$(basename "$target")
    corpus="$BUILD/corpus/$name"
    mkdir -p "$corpus"
    echo "== $name for $RUN_SECONDS s"
    "$BUILD/$target" -max_total_time="$RUN_SECONDS" -use_value_profile=1 \
        -print_final_stats=1 -artifact_prefix="$BUILD/$name-" "$corpus"
done
