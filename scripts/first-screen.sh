#!/usr/bin/env bash
# Runs Pello headless up to the first screen that waits for the child (the
# profile menu, after the splash and the lobby) once it has settled, writes a
# screenshot of it and prints where it is. With --scene the named scene is
# that screen.
#   scripts/first-screen.sh PELLO_EXE SCREENSHOT.png [pello options...]
set -euo pipefail
exe=$1
shot=$(realpath -m "$2")
shift 2
mkdir -p "$(dirname "$shot")"
script=$(mktemp)
trap 'rm -f "$script"' EXIT
case " $* " in
  *" --scene "*) echo "wait 4 seconds" > "$script" ;;
  *) printf 'wait scene ProfileMenu 40\nwait 3.5 seconds\n' > "$script" ;;
esac
echo "screenshot $shot" >> "$script"
"$exe" --headless --script "$script" "$@"
echo "Screenshot written to $shot"
