#!/usr/bin/env bash
# Plays the game as a screen-reader user does: the game runs on its own X server (Xvfb) with its
# own D-Bus session, which starts the AT-SPI bus; play.py reads the game through AT-SPI and plays
# it with key presses alone. Everything started here is stopped when it ends, however it ends.
# Usage: run.sh <game executable> <folder of the delivered data>
set -euo pipefail
game=$(realpath "$1")
data=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
xvfb=""

cleanup() {
  if [ -n "$xvfb" ]; then
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

. "$here/../../scripts/xvfb.sh"
start_xvfb "$work"

# The game plays in a folder of its own, with one word list.
mkdir "$work/play"
cp "$data/Fruit.vlm" "$work/play/"
export QT_QPA_PLATFORM=xcb
# Qt talks to AT-SPI whether or not a desktop has asked for assistive technology.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export NO_AT_BRIDGE=0
export XDG_RUNTIME_DIR="$work"
unset DBUS_SESSION_BUS_ADDRESS
# dbus-run-session stops the session bus, and with it the AT-SPI bus, when the client ends.
timeout --kill-after=5 150 dbus-run-session -- /usr/bin/python3 "$here/play.py" "$game" "$work/play"
