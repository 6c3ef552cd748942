#!/usr/bin/env bash
# Installs what is missing, builds the tool in Release and starts it. Without a
# display it starts the tool under a virtual X server (xvfb-run), where its
# window runs but cannot be seen.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh

build_dir=build-release
cmake -S . -B "$build_dir" -G Ninja \
    -DCMAKE_BUILD_TYPE=Release \
    -DKELMORA_BUILD_TESTS=OFF \
    -DKELMORA_BUILD_BENCH=OFF
cmake --build "$build_dir" --target ConfigurationTool

if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    export XDG_RUNTIME_DIR
    XDG_RUNTIME_DIR=$(mktemp -d)
    chmod 0700 "$XDG_RUNTIME_DIR"
fi

tool="$build_dir/app/ConfigurationTool"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display (neither DISPLAY nor WAYLAND_DISPLAY is set): starting the tool under xvfb-run," \
         "on a virtual screen that cannot be seen." >&2
    exec xvfb-run -a -s "-screen 0 1600x900x24" "$tool" "$@"
fi
exec "$tool" "$@"
