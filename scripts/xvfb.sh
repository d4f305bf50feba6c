# SPDX-FileCopyrightText: 2026 The Vellumora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# Sourced, not run: start_xvfb FOLDER starts an X server of its own on a free display, waits
# until it is ready and exports DISPLAY; its process id is left in $xvfb for the caller to stop.
# Its output goes to FOLDER/xvfb.log, shown if it fails; it has ten seconds to be ready.
start_xvfb() {
  # Xvfb chooses a free display and writes its number to the file it is given.
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$1/display" 2>"$1/xvfb.log" &
  xvfb=$!
  for _ in $(seq 200); do
    [ -s "$1/display" ] && break
    kill -0 "$xvfb" 2>/dev/null || { cat "$1/xvfb.log" >&2; exit 1; }
    sleep 0.05
  done
  [ -s "$1/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
  export DISPLAY=":$(head -n1 "$1/display")"
}
