#!/usr/bin/env bash
# Builds Pello and runs every test with ctest.
#   ./test.sh             optimised build with asserts in build/
#   ./test.sh --sanitize  AddressSanitizer + UndefinedBehaviorSanitizer build in build-asan/
# Further arguments go to ctest (for example -R Routine).
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh

BUILD=build
EXTRA=()
if [ "${1:-}" = "--sanitize" ]; then
  BUILD=build-asan
  EXTRA+=(-DPELLO_SANITIZE=ON)
  shift
fi
if [ -n "${CI:-}" ]; then EXTRA+=(-DPELLO_WERROR=ON); else EXTRA+=(-DPELLO_WERROR=OFF); fi

cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${EXTRA[@]}" >/dev/null
cmake --build "$BUILD" --parallel "$(nproc)"
cd "$BUILD"
ctest --output-on-failure --parallel "$(nproc)" --timeout 600 "$@"
