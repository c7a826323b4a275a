#!/usr/bin/env bash
# Starts the studio on a virtual X server and saves pictures of its window:
#   bash scripts/screenshot.sh [output folder] [de|en]      (default: screenshots/, German)
# Builds the picture tool first when needed (in build/, as the other scripts).
# The program's settings go to a scratch folder, never to the user's own.
set -euo pipefail
cd "$(dirname "$0")/.."
out="$(realpath -m "${1:-screenshots}")"
bash scripts/packages.sh
if [ ! -f build/CMakeCache.txt ]; then
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSTUDIO_BUILD_TESTS=OFF -DSTUDIO_BUILD_BENCH=OFF >/dev/null
fi
cmake --build build -j 4 --target studio-screenshot studio-client-screenshot
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
# Runs a picture program on a virtual screen, under a window manager (its
# title bars and frames, where a cut dialog title shows) when openbox is there.
framed() {
    xvfb-run -a -s "-screen 0 1280x800x24" bash -c \
        'if command -v openbox >/dev/null; then openbox >/dev/null 2>&1 & sleep 1; fi; exec "$@"' framed "$@"
}
# Leak reports of a sanitizer build would only be about the X platform plugin.
HOME="$scratch" XDG_CONFIG_HOME="$scratch/.config" ASAN_OPTIONS=detect_leaks=0 \
    framed build/tools/screenshot/studio-screenshot "$out" "${2:-de}"
# The operating client and its dialogs, from a program of their own.
HOME="$scratch" XDG_CONFIG_HOME="$scratch/.config" ASAN_OPTIONS=detect_leaks=0 \
    framed build/tools/screenshot/studio-client-screenshot "$out" "${2:-de}"
echo "Pictures in $out"
