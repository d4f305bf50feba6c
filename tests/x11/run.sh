#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vellumora developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The real game on X11 under a window manager (openbox, in an Xvfb of its own):
# - a box whose window another program destroys (xdotool windowclose) or unmaps ends as its
#   Cancel does, and the game goes on: the next box opens and is answered; one the window
#   manager hides on another desktop stays;
# - at QT_SCALE_FACTOR=1.5 on a 1024 x 768 screen, Help and the main window lie inside the
#   screen, frame and all.
#   run.sh <game> <delivered files folder>
set -euo pipefail
game=$(realpath "$1") delivered=$(realpath "$2")
work=$(mktemp -d)
xvfb="" wm="" pid=""
cleanup() {
  for p in $pid $wm $xvfb; do
    kill "$p" 2>/dev/null || true
    wait "$p" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  echo "--- the game said:" >&2
  cat "$work/game.log" >&2 || true
  exit 1
}

# shellcheck source=scripts/xvfb.sh
. "$(dirname "$0")/../../scripts/xvfb.sh"
start_xvfb "$work"
openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm=$!
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
  sleep 0.05
done
export QT_QPA_PLATFORM=xcb

mkdir "$work/play"
cp "$delivered"/* "$work/play/"

# Starts the game with the environment given and waits for its main window.
start() {
  (cd "$work/play" && exec env "$@" "$game" >>"$work/game.log" 2>&1) &
  pid=$!
  main=$(timeout 10 xdotool search --sync --onlyvisible --name '^Vellumora$' | head -n1) ||
    fail "the main window did not open"
}
stop() {
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  pid=""
}
# The one visible window of this title, within five seconds; or nothing.
window() {
  timeout 5 xdotool search --sync --onlyvisible --name "^$1\$" 2>/dev/null | head -n1 || true
}
gone() { # window id
  for _ in $(seq 100); do
    xdotool getwindowname "$1" >/dev/null 2>&1 || return 0
    xwininfo -id "$1" 2>/dev/null | grep -q "IsViewable" || return 0
    sleep 0.05
  done
  return 1
}
# Help, About from the menu, by the keyboard; the click first gives the main window the keyboard
# whatever the window manager did with it when a box went.
about() {
  xdotool mousemove --window "$main" 300 420 click 1
  xdotool windowactivate --sync "$main" key alt+h
  sleep 0.3
  xdotool key Down Return
  window lumenquill
}

start
for how in windowclose windowunmap; do
  box=$(about)
  [ -n "$box" ] || fail "About did not open before $how"
  xdotool "$how" "$box"
  gone "$box" || fail "the About box outlived $how"
  # The game goes on: About opens again, and its OK answers it. The game waits a moment before
  # it takes an unmapped window for gone, as a window manager unmaps and maps again.
  sleep 0.3
  again=$(about)
  [ -n "$again" ] || fail "after $how the game took no more input (About did not open again)"
  xdotool windowactivate --sync "$again" key Return
  gone "$again" || fail "after $how the next About box did not take its answer"
  kill -0 "$pid" 2>/dev/null || fail "the game ended after $how"
done

# A box the window manager hides in its frame is not gone: on another desktop, and back.
box=$(about)
[ -n "$box" ] || fail "About did not open before the desktop changed"
xdotool set_desktop 1
sleep 0.5
xdotool set_desktop 0
[ -n "$(window lumenquill)" ] || fail "the About box ended while on another desktop"
xdotool windowactivate --sync "$box" key Return
gone "$box" || fail "the About box did not take its answer after the desktop changed"

# The colour dialog over the Colors dialog: destroyed, it ends as its Cancel; the Colors dialog
# goes on and its Cancel closes it.
xdotool mousemove --window "$main" 300 420 click 1
xdotool windowactivate --sync "$main" key alt+o
sleep 0.3
xdotool key Up Up Return
colours=$(window Colors)
[ -n "$colours" ] || fail "the Colors dialog did not open"
xdotool mousemove --window "$colours" 176 32 click 1  # Choose Color
chooser=$(window 'Select Color')
[ -n "$chooser" ] || fail "the colour dialog did not open"
xdotool windowclose "$chooser"
gone "$chooser" || fail "the colour dialog outlived windowclose"
sleep 0.3
xdotool mousemove --window "$colours" 176 112 click 1  # Cancel
gone "$colours" || fail "after the colour dialog went, the Colors dialog took no more input"
stop

# Inside the screen at a scale factor: frame and all, from the window manager's own account.
inside() { # window id, name
  local x y w h left right top bottom
  x=$(xwininfo -id "$1" | sed -n 's/.*Absolute upper-left X: *//p')
  y=$(xwininfo -id "$1" | sed -n 's/.*Absolute upper-left Y: *//p')
  w=$(xwininfo -id "$1" | sed -n 's/^ *Width: *//p')
  h=$(xwininfo -id "$1" | sed -n 's/^ *Height: *//p')
  read -r left right top bottom < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  local x0=$((x - left)) y0=$((y - top)) x1=$((x + w + right)) y1=$((y + h + bottom))
  echo "$2: frame $x0,$y0 to $x1,$y1"
  if [ "$x0" -lt 0 ] || [ "$y0" -lt 0 ] || [ "$x1" -gt 1024 ] || [ "$y1" -gt 768 ]; then
    fail "$2 reaches past the 1024 x 768 screen: frame $x0,$y0 to $x1,$y1"
  fi
}
start QT_SCALE_FACTOR=1.5
xdotool mousemove --window "$main" 300 420 click 1
xdotool windowactivate --sync "$main" key alt+h
sleep 0.3
xdotool key Return
help=$(window 'Vellumora Help')
[ -n "$help" ] || fail "Help did not open"
sleep 1
inside "$main" "the main window"
inside "$help" "Help"
stop
echo "PASS"
