#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in their own build folder and runs
# them for a bounded total time (seconds, default 120), shared evenly among
# the targets: the link frame reader, the record text, the reader of
# repeated record entries, the ESF, register-list CSV and script file readers,
# block and widget records through their classes, the controller messages the
# editors and panels read, the block data answers the visualization pages
# route to their block widgets.
set -euo pipefail
cd "$(dirname "$0")/.."

TOTAL_SECONDS=${1:-120}
BUILD=${STUDIO_FUZZ_BUILD_DIR:-build-fuzz}
JOBS=${STUDIO_FUZZ_JOBS:-$(nproc)}

# Target name and its program under the build folder; one row per target.
TARGETS=(
    "link_frame_fuzz tests/link/fuzz/link_frame_fuzz"
    "record_text_fuzz tests/model/fuzz/record_text_fuzz"
    "record_fields_fuzz tests/model/fuzz/record_fields_fuzz"
    "esf_file_fuzz tests/address/fuzz/esf_file_fuzz"
    "csv_reader_fuzz tests/setup/fuzz/csv_reader_fuzz"
    "script_file_fuzz tests/blocks/fuzz/script_file_fuzz"
    "block_widget_records_fuzz tests/blockwidgets/fuzz/block_widget_records_fuzz"
    "editor_messages_fuzz tests/diagnostics/fuzz/editor_messages_fuzz"
    "block_data_fuzz tests/blockwidgets/fuzz/block_data_fuzz"
)
SHARE=$(( TOTAL_SECONDS / ${#TARGETS[@]} ))
if [ "$SHARE" -lt 1 ]; then
    SHARE=1
fi

# No precompiled headers: clang's differ from one build folder to the next,
# so every object that uses one would miss ccache in a fresh folder. -O1 with
# line tables (libFuzzer's own advice) compiles a fifth faster than -O2 -g,
# and a finding's stack still names its lines.
cmake -S . -B "$BUILD" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
    -DSTUDIO_BUILD_FUZZ=ON -DSTUDIO_SANITIZE=OFF -DSTUDIO_BUILD_TESTS=OFF -DSTUDIO_BUILD_BENCH=OFF \
    -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON >/dev/null
# Only the fuzz targets and what they link, to keep CI short.
names=()
for row in "${TARGETS[@]}"; do
    names+=("${row%% *}")
done
cmake --build "$BUILD" --target "${names[@]}" -j "$JOBS"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# Every target runs for its share, even after another one found something;
# the run fails at the end and names each finding with its saved input.
findings=()
for row in "${TARGETS[@]}"; do
    name=${row%% *}
    target=${row#* }
    corpus="$BUILD/corpus/$name"
    mkdir -p "$corpus"
    marker="$BUILD/corpus/.started-$name"
    touch "$marker"
    echo "== $name for $SHARE s"
    if ! "$BUILD/$target" -max_total_time="$SHARE" -use_value_profile=1 \
        -print_final_stats=1 -artifact_prefix="$BUILD/$name-" "$corpus"; then
        saved=$(find "$BUILD" -maxdepth 1 -name "$name-*" -newer "$marker" | tr '\n' ' ')
        findings+=("$name: ${saved:-no input saved}")
    fi
done

if [ ${#findings[@]} -gt 0 ]; then
    echo "Fuzzing found something in ${#findings[@]} of ${#TARGETS[@]} targets:"
    for finding in "${findings[@]}"; do
        echo "  $finding"
    done
    exit 1
fi
echo "Fuzzing: all ${#TARGETS[@]} targets ran without a finding"
