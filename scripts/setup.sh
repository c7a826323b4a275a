#!/usr/bin/env bash
# Installs what is needed, builds the studio and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/packages.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSTUDIO_BUILD_TESTS=OFF >/dev/null
cmake --build build -j "$(nproc)"
if [ -x build/src/app/studio ]; then
    exec build/src/app/studio
else
    echo "Built. The studio window does not exist yet; libraries and tools are in build/."
fi
