#!/usr/bin/env bash
# Installs every Debian package that building, playing and testing the game needs.
# Safe to run again: when everything is present it does nothing.
#   scripts/install-deps.sh [fuzz]   "fuzz" adds clang and its libFuzzer runtime (tests/fuzz/run.sh)
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config git
  libsdl2-dev libgl-dev libgl1-mesa-dri libglx-mesa0
  libopenal-dev libopenal1
  libpng-dev libjpeg-dev zlib1g-dev libogg-dev libvorbis-dev
  libfreetype-dev libcairo2-dev
  fonts-dejavu-core fonts-comic-neue fonts-cantarell
  libfluidsynth-dev fluid-soundfont-gm festival festvox-us-slt-hts libebur128-dev
  libgtest-dev libgmock-dev
  xvfb xauth xdotool x11-utils x11-apps imagemagick libx11-dev
  time
  clang-format
)
if [ "${1:-}" = "fuzz" ]; then
  PACKAGES+=(clang libclang-rt-14-dev)
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update
$SUDO apt-get install -y --no-install-recommends "${missing[@]}"
