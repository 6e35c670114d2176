#!/usr/bin/env bash
# Builds Pello for the browser and serves it on localhost.
#   ./web.sh                build into build-web/ and serve build-web/site on http://127.0.0.1:8080/
#   ./web.sh --build-only   build only
#   PELLO_WEB_PORT=9000 ./web.sh
# Everything it uses comes from Debian: the emscripten package, the libraries
# built from Debian's source packages (scripts/web-deps.sh), Debian's fonts,
# and the game's generated sounds and narration from the desktop build's tools
# (made in build/, as ./test.sh does), already Ogg Vorbis.
set -euo pipefail
cd "$(dirname "$0")"
ROOT=$(pwd)
SERVE=1
[ "${1:-}" = "--build-only" ] && SERVE=0
WEB="$ROOT/build-web"
SITE="$WEB/site"
STAGE="$WEB/stage"
JOBS="${PELLO_JOBS:-$(nproc)}"
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

./scripts/install-deps.sh
./scripts/web-deps.sh "$WEB"

# --- The generated data (narration, voices, sounds, icons) from the desktop tools
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(cd .. && pwd)}" CCACHE_NOHASHDIR=1
if [ ! -f build/CMakeCache.txt ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELLO_WERROR=OFF >/dev/null
fi
cmake --build build --parallel "$JOBS" --target pello_sounds pello_narration pello_voices pello_icon_files
GEN="$ROOT/build/generated-assets"

# --- Sounds: the desktop build already writes them as Ogg Vorbis -----------------
OGG="$GEN"

# --- The data packages: the boot one, and one per language's spoken clips --------
LANGS=$(cd "$GEN/Narrations" && ls -d */ | tr -d /)
rm -rf "$STAGE" && mkdir -p "$STAGE/core/generated-assets/Voices" "$SITE/data"
cp -r assets "$STAGE/core/assets"
cp -r "$OGG/Music" "$OGG/Sounds" "$STAGE/core/generated-assets/"
for d in "$OGG"/Voices/*/; do
  name=$(basename "$d")
  echo "$LANGS" | grep -qx "$name" || cp -r "$d" "$STAGE/core/generated-assets/Voices/"
done
for l in $LANGS; do
  mkdir -p "$STAGE/lang-$l/generated-assets/Narrations" "$STAGE/lang-$l/generated-assets/Voices"
  cp -r "$OGG/Narrations/$l" "$STAGE/lang-$l/generated-assets/Narrations/"
  [ -d "$OGG/Voices/$l" ] && cp -r "$OGG/Voices/$l" "$STAGE/lang-$l/generated-assets/Voices/"
done
# The fonts the game opens, at the paths it opens them from.
FONTS=()
for f in noto/NotoSans-Regular.ttf noto/NotoSans-Bold.ttf noto/NotoSansArabic-Regular.ttf \
         noto/NotoSansArabic-Bold.ttf nanum/NanumGothic.ttf nanum/NanumGothicBold.ttf; do
  FONTS+=(--preload "/usr/share/fonts/truetype/$f@/usr/share/fonts/truetype/$f")
done
pack() {
  local name=$1
  shift
  python3 /usr/share/emscripten/tools/file_packager.py "$SITE/data/$name.data" "$@" \
    --js-output="$SITE/data/$name.js" > "$WEB/pack-$name.log" 2>&1 || { cat "$WEB/pack-$name.log"; exit 1; }
}
pack core --preload "$STAGE/core@/pello" "${FONTS[@]}"
for l in $LANGS; do pack "lang-$l" --preload "$STAGE/lang-$l@/pello"; done

# --- The game -------------------------------------------------------------------
emcmake cmake -S . -B "$WEB" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$WEB" --parallel "$JOBS" --target pello
cp "$WEB/pello.js" "$WEB/pello.wasm" web/index.html web/boot.js web/manifest.webmanifest "$SITE/"
cp assets/art/characters/Pello/avatar.svg "$SITE/icon.svg"
mkdir -p "$SITE/icons"
for s in 128 256 512; do cp "build/icons/${s}x${s}/apps/org.pello.Pello.png" "$SITE/icons/icon-$s.png"; done

# The service worker keeps every file of this build.
FILES=$(cd "$SITE" && find . -type f ! -name sw.js ! -name '*.gz' | sort | sed 's|^\./||')
BUILD_ID=$(cd "$SITE" && echo "$FILES" | xargs sha256sum | sha256sum | cut -c1-16)
LIST=$( (echo "./"; echo "$FILES") | sed 's/.*/"&"/' | paste -sd, -)
sed -e "s|@PELLO_BUILD@|$BUILD_ID|" -e "s|@PELLO_FILES@|$LIST|" web/sw.js > "$SITE/sw.js"
echo "web: the browser build is in $SITE (build $BUILD_ID)"

if [ "$SERVE" = 1 ]; then
  PORT="${PELLO_WEB_PORT:-8080}"
  echo "web: serving on http://127.0.0.1:$PORT/ (Ctrl-C stops)"
  cd "$SITE" && exec python3 -m http.server "$PORT" --bind 127.0.0.1
fi
