#!/usr/bin/env bash
# Builds, for the browser, every library the game links, from Debian's own
# source packages, with Debian's emscripten:
#   SDL2, SDL2_image (PNG through its bundled stb_image, SVG through its bundled
#   nanosvg), FreeType, HarfBuzz, SDL2_ttf (over those two), Box2D, libogg and
#   libvorbis.
# Nothing comes from anywhere but the Debian archive of the release this
# machine runs (bookworm): the script adds a deb-src entry for it, fetches the
# sources with `apt-get source` and builds them with emcmake into
#   build-web/deps/src      the unpacked source packages
#   build-web/deps/build    one build folder per library
#   build-web/deps/prefix   headers, static libraries, CMake and pkg-config files
# A library already built (its stamp in build-web/deps/stamps names the same
# source version) is not built again. emscripten's own ports are never used:
# Debian's emscripten keeps a frozen cache, so a -sUSE_* port that wanted a
# download would fail the build instead of fetching anything.
#   scripts/web-deps.sh [BUILD_DIR]   (default build-web)
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)
BUILD=$(realpath -m "${1:-build-web}")
DEPS="$BUILD/deps"
SRC="$DEPS/src"
PREFIX="$DEPS/prefix"
STAMPS="$DEPS/stamps"
JOBS="${PELLO_JOBS:-$(nproc)}"
mkdir -p "$SRC" "$PREFIX" "$STAMPS" "$DEPS/build"

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive

# --- The toolchain and the tools the library builds call -----------------------
TOOLS=(emscripten dpkg-dev cmake ninja-build pkg-config python3)
missing=()
for p in "${TOOLS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "web-deps: installing ${missing[*]}"
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq "${missing[@]}"
fi

# --- Debian's sources for this release -----------------------------------------
CODENAME=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
LIST=/etc/apt/sources.list.d/pello-deb-src.sources
if ! apt-get source --print-uris libsdl2 >/dev/null 2>&1; then
  echo "web-deps: adding a deb-src entry for $CODENAME ($LIST)"
  $SUDO tee "$LIST" >/dev/null <<EOF
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: $CODENAME $CODENAME-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: $CODENAME-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
  $SUDO apt-get update -qq
fi

# Unpacks source package $1 below $SRC (once per version) and prints its folder.
fetch() {
  local pkg=$1 version dir
  version=$(apt-cache showsrc "$pkg" | awk '/^Version:/ {print $2}' | sort -V | tail -1)
  [ -n "$version" ] || { echo "web-deps: no source package $pkg" >&2; exit 1; }
  local upstream=${version#*:}
  upstream=${upstream%-*}
  dir="$SRC/$pkg-$upstream"
  if [ ! -d "$dir" ] || [ "$(cat "$SRC/.$pkg.version" 2>/dev/null)" != "$version" ]; then
    echo "web-deps: apt-get source $pkg ($version)" >&2
    (cd "$SRC" && apt-get source "$pkg=$version" > "$SRC/.$pkg.log" 2>&1) ||
      { cat "$SRC/.$pkg.log" >&2; exit 1; }
    echo "$version" > "$SRC/.$pkg.version"
  fi
  echo "$dir"
}
# Debian's emscripten runs its JavaScript tools with the node on PATH, which
# may not be Debian's own: point it at Debian's node modules (node-acorn).
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

# Common arguments: the emscripten toolchain, static libraries only, and the
# prefix searched first for the libraries built before.
CMAKE_COMMON=(
  -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF
  -DCMAKE_INSTALL_PREFIX="$PREFIX" -DCMAKE_FIND_ROOT_PATH="$PREFIX" -DCMAKE_PREFIX_PATH="$PREFIX"
  -DCMAKE_POLICY_DEFAULT_CMP0074=NEW -DCMAKE_POSITION_INDEPENDENT_CODE=OFF
  # Configure checks that run a test program (type sizes) run it in node. This
  # emscripten's output reads its .wasm with fetch() when there is one, which
  # node 18 and later have but cannot use on a file path: node without it.
  # (emcmake's own default adds a threads flag newer node refuses.)
  "-DCMAKE_CROSSCOMPILING_EMULATOR=$(command -v node);--no-experimental-fetch"
  "-DCMAKE_C_FLAGS=-O2" "-DCMAKE_CXX_FLAGS=-O2"
)
export PKG_CONFIG_LIBDIR="$PREFIX/lib/pkgconfig:$PREFIX/share/pkgconfig"
export PKG_CONFIG_PATH=""

# build NAME PACKAGE [cmake arguments...]: configures, builds and installs one library.
build() {
  local name=$1 pkg=$2
  shift 2
  local dir version
  dir=$(fetch "$pkg")
  version=$(cat "$SRC/.$pkg.version")
  if [ -f "$STAMPS/$name" ] && [ "$(cat "$STAMPS/$name")" = "$version" ]; then
    echo "web-deps: $name $version already built"
    return
  fi
  echo "web-deps: building $name $version"
  rm -rf "$DEPS/build/$name"
  emcmake cmake -S "$dir" -B "$DEPS/build/$name" "${CMAKE_COMMON[@]}" "$@" > "$DEPS/build/$name.configure.log" 2>&1 ||
    { tail -40 "$DEPS/build/$name.configure.log"; exit 1; }
  cmake --build "$DEPS/build/$name" --parallel "$JOBS" > "$DEPS/build/$name.build.log" 2>&1 ||
    { tail -40 "$DEPS/build/$name.build.log"; exit 1; }
  cmake --install "$DEPS/build/$name" > "$DEPS/build/$name.install.log" 2>&1 ||
    { tail -40 "$DEPS/build/$name.install.log"; exit 1; }
  echo "$version" > "$STAMPS/$name"
}

build sdl2 libsdl2 \
  -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF

build sdl2_image libsdl2-image \
  -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
  -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_SVG=ON \
  -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
  -DSDL2IMAGE_BMP=ON -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF \
  -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF

build freetype freetype \
  -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON \
  -DFT_DISABLE_BROTLI=ON

build harfbuzz harfbuzz \
  -DHB_HAVE_FREETYPE=ON -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF -DHB_HAVE_GOBJECT=OFF \
  -DHB_BUILD_UTILS=OFF -DHB_BUILD_SUBSET=OFF -DHB_BUILD_TESTS=OFF \
  -DFREETYPE_INCLUDE_DIRS="$PREFIX/include/freetype2" -DFREETYPE_LIBRARY="$PREFIX/lib/libfreetype.a"

build sdl2_ttf libsdl2-ttf \
  -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON \
  -DFREETYPE_INCLUDE_DIRS="$PREFIX/include/freetype2" -DFREETYPE_LIBRARY="$PREFIX/lib/libfreetype.a"

build box2d box2d \
  -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF -DBOX2D_USER_SETTINGS=OFF

build ogg libogg -DINSTALL_DOCS=OFF -DBUILD_TESTING=OFF

build vorbis libvorbis -DOGG_INCLUDE_DIR="$PREFIX/include" -DOGG_LIBRARY="$PREFIX/lib/libogg.a" -DBUILD_TESTING=OFF

echo "web-deps: every library is in $PREFIX"
