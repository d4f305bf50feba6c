# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The Vellumora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the screen-reader tests' run.sh, whose arguments are the game executable and the
# folder of the delivered data: sets $game and $data, makes a working folder $work that goes when
# the script ends, however it ends, starts an X server of its own (Xvfb) and makes a play folder
# $work/play with one word list. A keep_on_exit function of the caller, where there is one, runs
# just before the working folder goes.
#
# run_client SECONDS COMMAND... runs the test's client in a D-Bus session of its own, which
# starts the AT-SPI bus when asked; dbus-run-session stops the buses when the client ends, and
# the client, with everything it started, is stopped when its time is up.
set -euo pipefail
# shellcheck disable=SC2034 # for the script that sources this
game=$(realpath "$1")
data=$(realpath "$2")
work=$(mktemp -d)
xvfb=""

end_session() {
  if [ -n "$xvfb" ]; then
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
  fi
  if declare -F keep_on_exit >/dev/null; then keep_on_exit || true; fi
  rm -rf "$work"
}
trap end_session EXIT

. "$(dirname "${BASH_SOURCE[0]}")/../../scripts/xvfb.sh"
start_xvfb "$work"

mkdir "$work/play"
cp "$data/Fruit.vlm" "$work/play/"
export QT_QPA_PLATFORM=xcb
unset DBUS_SESSION_BUS_ADDRESS

run_client() {
  local seconds=$1
  shift
  timeout --kill-after=5 "$seconds" dbus-run-session -- "$@"
}
