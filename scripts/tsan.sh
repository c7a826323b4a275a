#!/usr/bin/env bash
# Builds the test programs whose code runs work on threads beside the window
# with ThreadSanitizer (its own build folder) and runs them:
#   the setup answer reader   setup_tests, setup_window_tests
#   the save's file copy      core_file_tests, app_lifecycle_tests
#   the save's large rows     model_file_tests, core_file_tests
#   the open's read           model_file_tests, core_file_tests
#   the client's store        client_tests
#   the link                  link_*_tests
# Run it after changing code that runs on a thread or that such code shares
# with the window. It is not part of the CI run: the build and the runs under
# ThreadSanitizer take long.
#
#   bash scripts/tsan.sh            build and run all of them
#   bash scripts/tsan.sh client     run only the programs matching "client"
#
# Qt itself is not built with ThreadSanitizer, so what it cannot see through
# (Qt's own frames of a thread's end and of queued events) is suppressed by
# name in scripts/tsan.supp; any other report fails the run.
#
#   STUDIO_JOBS=2 bash scripts/tsan.sh   at most two compilers and programs at once
set -euo pipefail
cd "$(dirname "$0")/.."

BUILD=${STUDIO_TSAN_BUILD_DIR:-build-tsan}
JOBS=${STUDIO_JOBS:-$(nproc)}
PROGRAMS=(setup_tests setup_window_tests core_file_tests app_lifecycle_tests model_file_tests client_tests
          link_frame_tests link_client_tests link_discovery_tests link_payload_tests)
if [ $# -gt 0 ]; then
    chosen=()
    for program in "${PROGRAMS[@]}"; do
        [[ $program == *"$1"* ]] && chosen+=("$program")
    done
    [ ${#chosen[@]} -gt 0 ] || { echo "no test program matches \"$1\"" >&2; exit 2; }
    PROGRAMS=("${chosen[@]}")
fi

# The product optimized as in the test build (-O1), the test code not; no
# benchmarks. Only the programs above and the libraries and tools they use
# are built. Ninja (when there) builds them side by side; make would build
# one program after the other, each with only its own parallelism.
GENERATOR=()
if [ ! -f "$BUILD/CMakeCache.txt" ] && command -v ninja >/dev/null 2>&1; then
    GENERATOR=(-G Ninja)
fi
cmake -S . -B "$BUILD" "${GENERATOR[@]}" -DCMAKE_BUILD_TYPE=Debug -DSTUDIO_TSAN=ON -DSTUDIO_SANITIZE=OFF -DSTUDIO_BUILD_BENCH=OFF \
    -DSTUDIO_TEST_BUILD=ON -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1 -gz" \
    -DCMAKE_EXE_LINKER_FLAGS="-Wl,--compress-debug-sections=zlib" >/dev/null
cmake --build "$BUILD" -j "$JOBS" --target "${PROGRAMS[@]}"

# A report makes the program end with exit code 66 once its cases ran, so
# every race of a run is seen, not only the first.
export TSAN_OPTIONS="suppressions=$PWD/scripts/tsan.supp:second_deadlock_stack=1:history_size=4${TSAN_OPTIONS:+:$TSAN_OPTIONS}"
export QT_QPA_PLATFORM=offscreen

pattern="^($(IFS='|'; echo "${PROGRAMS[*]}"))(/[0-9]+)?\$"
cd "$BUILD"
ctest --output-on-failure -j "$JOBS" --timeout 1800 -R "$pattern"
