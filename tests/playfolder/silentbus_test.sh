#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vellumora developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# A later start in a held folder on X11, where the session bus takes connections and never
# answers (Qt's accessibility bridge and menu code would wait on it for ever): it ends by itself
# within its bound, three seconds of waiting and a second to start, both when the running copy
# comes forward and when the running copy is hung and the later start says so.
#   silentbus_test.sh <game> <plugin folder> <delivered files folder>
set -euo pipefail
game=$1 plugins=$2 delivered=$3
here=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d)
holder= bus= xvfb=
cleanup() {
  for pid in $holder $bus $xvfb; do
    kill -CONT "$pid" 2>/dev/null || true
    kill -KILL "$pid" 2>/dev/null || true
  done
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

. "$here/../../scripts/xvfb.sh"
start_xvfb "$tmp"
play=$tmp/play
mkdir -p "$play"
cp "$delivered"/* "$play"/

# The silent bus: every connection is taken and kept, and nothing is ever said on it.
python3 -c '
import socket, sys
s = socket.socket(socket.AF_UNIX)
s.bind(sys.argv[1])
s.listen(64)
kept = []
while True:
    kept.append(s.accept()[0])
' "$tmp/bus" &
bus=$!
disown "$bus"
for _ in $(seq 200); do [ -S "$tmp/bus" ] && break; sleep 0.05; done
[ -S "$tmp/bus" ] || fail "the silent bus did not start"

. "$here/report.sh"

# The running copy, offscreen and on no bus.
(cd "$play" && exec env -u DBUS_SESSION_BUS_ADDRESS QT_QPA_PLATFORM=offscreen \
  QT_PLUGIN_PATH="$plugins" QT_QPA_GENERIC_PLUGINS=vellumorawatch VELLUMORA_WATCH_MODE=start \
  VELLUMORA_WATCH_REPORT="$tmp/first" "$game" 2>>"$tmp/stderr") &
holder=$!
waitFor "$tmp/first" shown

# A later start on X11 and the silent bus; any message box it shows is answered. Sets $status
# and $ms, how long it took.
later() { # report
  local start
  start=$(date +%s%N)
  status=0
  (cd "$play" && exec timeout 20 env QT_QPA_PLATFORM=xcb DBUS_SESSION_BUS_ADDRESS="unix:path=$tmp/bus" \
    QT_PLUGIN_PATH="$plugins" QT_QPA_GENERIC_PLUGINS=vellumorawatch VELLUMORA_WATCH_MODE=answer \
    VELLUMORA_WATCH_REPORT="$1" "$game" 2>>"$tmp/stderr") || status=$?
  ms=$((($(date +%s%N) - start) / 1000000))
}

later "$tmp/second"
[ "$status" = 0 ] || fail "with the running copy answering, the later start ended with status $status after $ms ms"
[ ! -s "$tmp/second" ] || fail "the later start showed: $(cat "$tmp/second")"
[ "$ms" -lt 4000 ] || fail "the later start took $ms ms"

kill -STOP "$holder"
later "$tmp/third"
kill -CONT "$holder"
[ "$status" = 0 ] || fail "with the running copy hung, the later start ended with status $status after $ms ms"
grep -q '^message Vellumora is already running in the folder' "$tmp/third" ||
  fail "the later start did not say that the game runs there: $(cat "$tmp/third")"
[ "$ms" -lt 4000 ] || fail "the later start took $ms ms"
echo "a later start on a silent session bus ends within its bound"
