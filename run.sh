#!/usr/bin/env bash
# Builds Pello (Release) and starts it. With no display it runs the boot headless
# for a few seconds and writes a screenshot.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-release --parallel "$(nproc)" --target pello
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec ./build-release/pello "$@"
fi
mkdir -p out
echo "No display found: running Pello headless for 5 seconds."
./build-release/pello --headless --frames 300 --screenshot out/headless.png "$@"
echo "Screenshot written to $(pwd)/out/headless.png"
