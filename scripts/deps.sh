#!/usr/bin/env bash
# Installs the Debian 12 packages the game and its tests need, when any is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-multimedia-dev libqt6multimedia6 libgl1-mesa-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  libicu-dev
  fonts-dejavu-core fonts-liberation2
)
[ "${1:-}" = "--screenshots" ] && packages+=(xvfb xauth x11-apps imagemagick)
[ "${1:-}" = "--fuzz" ] && packages+=(clang libclang-rt-14-dev)
[ "${1:-}" = "--soak" ] && packages+=(xvfb xauth xdotool gdb)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update
"${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
