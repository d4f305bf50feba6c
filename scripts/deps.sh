#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vellumora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Debian 12 packages the game and its tests need, when any is missing.
set -euo pipefail
[ "${VELLUMORA_SKIP_DEPS:-}" = 1 ] && exit 0

# The pure core builds, tests and benchmarks with these alone (./check core).
packages=(
  build-essential cmake ninja-build pkg-config
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  libicu-dev
  # The translations' catalogues are compiled by msgfmt; xgettext keeps their template current.
  gettext
)
[ "${1:-}" = "--core" ] || packages+=(
  # ./check compiles the sources once more with the package build's flags (dpkg-buildflags).
  dpkg-dev python3
  qt6-base-dev libgl1-mesa-dev
  # The click sound's module talks to the desktop's sound server through libpulse; its test plays
  # on a PulseAudio server of its own and records what that plays.
  libpulse-dev pulseaudio pulseaudio-utils
  # Tests put the player's input in the window system's queue through Qt's platform interface.
  qt6-base-private-dev
  # Qt's own texts (its dialogs' buttons) in the players' languages.
  qt6-translations-l10n
  fonts-dejavu-core fonts-liberation2
  poppler-utils
  qt6-svg-dev desktop-file-utils appstream lintian file
  # The screen-reader test: the game on Xvfb, read and played through AT-SPI.
  xvfb dbus-daemon dbus-x11 at-spi2-core python3-pyatspi xdotool
  # The Wayland test: the game on Qt's Wayland plugin under weston, GNOME's mutter and KDE's kwin
  # (with breeze, which draws kwin's own title bars), each run inside Xvfb.
  weston mutter kwin-wayland breeze qt6-wayland
  # The game played by ear: the Orca screen reader, speech-dispatcher, a window manager,
  # espeak-ng to time what was said, and pgrep to find an Orca already running.
  orca speech-dispatcher espeak-ng openbox procps
  # The X11 test reads where the window manager put each window; the Colors dialog is tested
  # under Debian's dark style too.
  x11-utils adwaita-qt6
)
[ "${1:-}" = "--screenshots" ] && packages+=(xauth x11-apps imagemagick)
[ "${1:-}" = "--fuzz" ] && packages+=(clang libclang-rt-14-dev)
[ "${1:-}" = "--soak" ] && packages+=(xauth gdb)
# The package's build and its checks: hardening-check (devscripts), and the package's tests
# and piuparts, each in a Debian root that debootstrap makes.
[ "${1:-}" = "--package" ] && packages+=(debhelper dpkg-dev reuse devscripts autopkgtest piuparts debootstrap)
# The click benchmark's other ways of playing the sound (bench/click/).
[ "${1:-}" = "--sound-bench" ] && packages+=(qt6-multimedia-dev libcanberra-dev libcanberra-pulse)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if ! command -v apt-get >/dev/null 2>&1; then
  printf '%s\n' >&2 \
    "This system has no apt-get, so what Vellumora needs cannot be installed for you." \
    "Install these with the system's own package manager:" \
    "  - a C++20 compiler, CMake 3.25 or newer, Ninja, pkg-config, gzip" \
    "  - Qt 6.4 or newer: Widgets and Svg, with their development files" \
    "  - the PulseAudio client library (libpulse) with its development files" \
    "  - GoogleTest with GoogleMock, and Google Benchmark" \
    "  - the fonts Liberation Sans (or Arimo) and DejaVu" \
    "  - for the tests: desktop-file-utils, AppStream (appstreamcli), lintian, dpkg-dev, file," \
    "    Xvfb, xdotool, weston, mutter and Qt's Wayland plugin," \
    "    and the PulseAudio server with its tools (pulseaudio, pactl, parec, pacat)" \
    "then run this again with VELLUMORA_SKIP_DEPS=1 set."
  exit 1
fi

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update
"${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
