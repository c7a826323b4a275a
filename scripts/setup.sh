#!/usr/bin/env bash
# Installs what is needed, builds the studio and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/packages.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSTUDIO_BUILD_TESTS=OFF >/dev/null
cmake --build build -j "$(nproc)"
exec build/src/app/studio
