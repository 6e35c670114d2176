#!/usr/bin/env bash
# Builds the Debian package from a configured build folder and checks it as a
# parent's machine would see it: lintian and the desktop and AppStream
# validators accept it, no file holds a path of this machine, and the game
# unpacked into an empty root plays from the splash to the profile menu.
#   scripts/package-check.sh [build-folder]
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD="${1:-build}"
SRC="$(pwd)"
( cd "$BUILD" && cpack -G DEB >/dev/null )
DEB="$(ls -t "$BUILD"/pello_*.deb | head -1)"
echo "Package: $DEB ($(du -h "$DEB" | cut -f1))"

# lintian: errors fail, warnings are shown.
lintian --fail-on error "$DEB"

ROOT="$(mktemp -d)"
trap 'rm -rf "$ROOT"' EXIT
dpkg-deb -x "$DEB" "$ROOT"
desktop-file-validate "$ROOT/usr/share/applications/org.pello.Pello.desktop"
appstreamcli validate --no-net --pedantic "$ROOT/usr/share/metainfo/org.pello.Pello.metainfo.xml"
if grep -rlF "$SRC" "$ROOT" >/dev/null; then
  echo "These installed files name the source folder $SRC:"; grep -rlF "$SRC" "$ROOT"; exit 1
fi
echo "Installed size: $(du -sh "$ROOT/usr" | cut -f1)"

# The unpacked game, run from elsewhere, finds its data beside itself.
cat > "$ROOT/first.pello" <<'SCRIPT'
wait scene ProfileMenu 30
wait 2 seconds
dump first.json
screenshot first.png
quit
SCRIPT
( cd "$ROOT" && env -u PELLO_DATA_DIR ./usr/games/pello --headless --data-dir "$ROOT/save" --script first.pello >/dev/null )
python3 - "$ROOT/first.json" <<'PY'
import json, sys
d = json.load(open(sys.argv[1]))
assert d["activeScene"] == "ProfileMenu", d["activeScene"]
print("The unpacked game reached", d["activeScene"])
PY
test -s "$ROOT/first.png"
"$ROOT/usr/games/pello" --version
