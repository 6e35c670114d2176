#!/usr/bin/env bash
# Installs the game's Debian package on a clean Debian 12 the way a parent
# would (apt-get install ./pello_*.deb, which fetches what it depends on), then
# starts the installed game as an ordinary user with the command of its menu
# entry, in a real window under a virtual X server, and checks it reaches the
# profile menu. The clean system is made once with debootstrap under
# build/debian12/base and copied afresh for every run. Needs root and the
# Debian mirror (PELLO_DEBIAN_MIRROR, default http://deb.debian.org/debian).
# Slow (a few minutes): not part of CI.
#   tools/debinstall/debinstall.sh [pello_VERSION_ARCH.deb]
# KEEP=1 keeps the installed root in build/debian12/root for a look inside.
set -euo pipefail
cd "$(dirname "$0")/../.."
SRC="$(pwd)"
DEB="${1:-$(ls -t build/pello_*.deb build-release/pello_*.deb 2>/dev/null | head -1 || true)}"
[ -n "$DEB" ] && [ -f "$DEB" ] || { echo "No package: build one with scripts/package-check.sh build"; exit 2; }
DEB="$(realpath "$DEB")"
MIRROR="${PELLO_DEBIAN_MIRROR:-http://deb.debian.org/debian}"
WORK="$SRC/build/debian12"
BASE="$WORK/base"
ROOT="$WORK/root"
[ "$(id -u)" -eq 0 ] || { echo "debinstall needs root (debootstrap, chroot)"; exit 2; }
for tool in debootstrap Xvfb import xwininfo; do
  command -v "$tool" >/dev/null || { echo "Missing $tool (apt-get install debootstrap xvfb imagemagick x11-utils)"; exit 2; }
done

mkdir -p "$WORK"
if [ ! -f "$BASE/.complete" ]; then
  echo "== debootstrap bookworm from $MIRROR"
  rm -rf "$BASE"
  if ! debootstrap --variant=minbase bookworm "$BASE" "$MIRROR" > "$WORK/debootstrap.log" 2>&1; then
    echo "debootstrap failed (log: $WORK/debootstrap.log):"; tail -5 "$WORK/debootstrap.log"; exit 1
  fi
  touch "$BASE/.complete"
fi

XVFB_PID=""
cleanup() {
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
  for m in tmp/.X11-unix dev/pts dev sys proc; do
    if mountpoint -q "$ROOT/$m" 2>/dev/null; then umount "$ROOT/$m" || umount -l "$ROOT/$m"; fi
  done
  # Never remove the root while something of this machine is still mounted in it.
  if [ -z "${KEEP:-}" ] && ! grep -qF " $ROOT/" /proc/mounts; then rm -rf "$ROOT"; fi
}
trap cleanup EXIT

echo "== a fresh copy of the clean system"
rm -rf "$ROOT"
cp -a "$BASE" "$ROOT"
rm -f "$ROOT/.complete"
mount -t proc proc "$ROOT/proc"
mount -t sysfs sys "$ROOT/sys"
mount --bind /dev "$ROOT/dev"
mount --bind /dev/pts "$ROOT/dev/pts"
cp /etc/resolv.conf "$ROOT/etc/resolv.conf"
# A hard link, not a copy, where the package is on the same disk.
mkdir -p "$ROOT/mnt/package"
ln -f "$DEB" "$ROOT/mnt/package/" 2>/dev/null || cp "$DEB" "$ROOT/mnt/package/"
in_root() { chroot "$ROOT" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root DEBIAN_FRONTEND=noninteractive "$@"; }

echo "== apt-get install ./$(basename "$DEB")"
in_root apt-get update -qq
before=$(in_root dpkg-query -W -f='${Installed-Size}\n' | awk '{s+=$1} END {print s}')
in_root sh -c "cd /mnt/package && apt-get install -y -q ./$(basename "$DEB")" > "$WORK/apt-install.log" 2>&1 ||
  { echo "apt-get install failed:"; tail -20 "$WORK/apt-install.log"; exit 1; }
grep -E "^[0-9]+ upgraded" "$WORK/apt-install.log" | sed 's/^/  /'
in_root dpkg -s pello | grep -E "^(Status|Version|Installed-Size|Depends):" | sed 's/^/  /'
after=$(in_root dpkg-query -W -f='${Installed-Size}\n' | awk '{s+=$1} END {print s}')
own=$(in_root dpkg-query -W -f='${Installed-Size}' pello)
echo "  installed: the game $(du -sh --total "$ROOT/usr/games/pello" "$ROOT/usr/share/pello" | tail -1 | cut -f1)" \
  "(program $(du -sh "$ROOT/usr/games/pello" | cut -f1), data $(du -sh "$ROOT/usr/share/pello" | cut -f1));" \
  "the $(( $(grep -cE '^Setting up' "$WORK/apt-install.log") - 1 )) packages it depends on $(( (after - before - own) / 1024 ))M"
if grep -rlF "$SRC" "$ROOT/usr/games/pello" "$ROOT/usr/share/pello" >/dev/null 2>&1; then
  echo "The installed game names the source folder $SRC"; exit 1
fi

echo "== the menu entry's command, as an ordinary user in a real window"
DESKTOP="$ROOT/usr/share/applications/org.pello.Pello.desktop"
EXEC="$(sed -n 's/^Exec=//p' "$DESKTOP" | head -1 | sed 's/ *%[fFuUdDnNickvm]//g')"
USER_PATH="$(sed -n 's/^ENV_PATH[[:space:]]*PATH=//p' "$ROOT/etc/login.defs")"
in_root useradd -m parent
# A desktop session looks the command up on the user's PATH from login.defs.
FOUND="$(chroot --userspec=parent:parent "$ROOT" env -i PATH="$USER_PATH" sh -c "command -v ${EXEC%% *}")" ||
  { echo "Exec=$EXEC is not found on the user's PATH $USER_PATH"; exit 1; }
echo "  Exec=$EXEC runs $FOUND"

mkdir -p /tmp/.X11-unix "$ROOT/tmp/.X11-unix"
mount --bind /tmp/.X11-unix "$ROOT/tmp/.X11-unix"
exec {fd}<> <(:)
Xvfb -displayfd "$fd" -screen 0 1280x800x24 -nolisten tcp > "$WORK/xvfb.log" 2>&1 &
XVFB_PID=$!
read -r -t 20 -u "$fd" DISPLAY_NO || { echo "Xvfb did not start"; exit 1; }
cat > "$ROOT/tmp/first.pello" <<'SCRIPT'
wait scene ProfileMenu 90
wait 3 seconds
dump /tmp/first.json
wait 1 seconds
quit
SCRIPT
chmod 644 "$ROOT/tmp/first.pello"
chroot --userspec=parent:parent "$ROOT" env -i HOME=/home/parent PATH="$USER_PATH" DISPLAY=":$DISPLAY_NO" \
  sh -c "$EXEC --script /tmp/first.pello" > "$WORK/game.log" 2>&1 &
GAME=$!
# The window, captured through the window system while the game waits on the profile menu.
for _ in $(seq 120); do [ -s "$ROOT/tmp/first.json" ] && break; sleep 0.5; done
if [ -s "$ROOT/tmp/first.json" ]; then
  DISPLAY=":$DISPLAY_NO" import -window root "$WORK/installed-first-screen.png" || true
fi
wait "$GAME" || { echo "The installed game failed:"; cat "$WORK/game.log"; exit 1; }
python3 - "$ROOT/tmp/first.json" <<'PY'
import json, sys
d = json.load(open(sys.argv[1]))
assert d["activeScene"] == "ProfileMenu", d["activeScene"]
print("  the installed game reached", d["activeScene"], "after", round(d["realTime"], 1), "s")
PY
echo "  save folder: $(cd "$ROOT/home/parent" && find .local -maxdepth 4 -type d | sort | tail -1)"
echo "  game log: $(grep -v "^ALSA" "$WORK/game.log" | head -3 | paste -sd'|')"
echo "  screenshot: $WORK/installed-first-screen.png"
echo "debinstall: the package installs on a clean Debian 12 and starts from its menu entry"
