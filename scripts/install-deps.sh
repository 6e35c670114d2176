#!/usr/bin/env bash
# Installs the Debian packages Pello needs to build, test and run.
# The list lives here once; apt-get update runs only when something is missing.
# The build encodes the generated sounds as Ogg Vorbis with sox, whose Vorbis
# writer is in libsox-fmt-base.
set -euo pipefail

PACKAGES=(
  cmake ninja-build g++ pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev
  fonts-noto-core fonts-nanum
  libbox2d-dev nlohmann-json3-dev libstb-dev libvorbis-dev
  espeak-ng sox libsox-fmt-base
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth
  xdotool x11-utils imagemagick evilwm
  ccache clang libclang-rt-14-dev
  desktop-file-utils appstream lintian
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq "${missing[@]}"
