#!/usr/bin/env bash
# Builds Pello (Release) and starts it. With no display it runs the boot headless
# up to the first settled screen and writes a screenshot of it.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-release --parallel "$(nproc)" --target pello
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec ./build-release/pello "$@"
fi
echo "No display found: running Pello headless up to its first settled screen."
exec ./scripts/first-screen.sh ./build-release/pello out/headless.png "$@"
