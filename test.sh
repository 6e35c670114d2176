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
  # The sanitizer suite is compiled with Clang and the plain one with GCC, so
  # that each compiler's faults (GCC's coroutine frames, Clang's evaluation
  # order) show in one of them.
  BUILD=build-asan
  EXTRA+=(-DPELLO_SANITIZE=ON -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang)
  shift
fi
# Checkouts side by side share compiled objects through ccache.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(cd .. && pwd)}" CCACHE_NOHASHDIR=1
JOBS="${PELLO_JOBS:-$(nproc)}"
if [ -n "${CI:-}" ]; then EXTRA+=(-DPELLO_WERROR=ON); else EXTRA+=(-DPELLO_WERROR=OFF); fi

cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${EXTRA[@]}" >/dev/null
cmake --build "$BUILD" --parallel "$JOBS"
cd "$BUILD"
ctest --output-on-failure --parallel "$JOBS" --timeout 600 "$@"
