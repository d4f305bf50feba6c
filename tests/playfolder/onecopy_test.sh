#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vellumora developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Two copies of the real game in one play folder, offscreen: a later start brings the running
# copy's window forward and ends without touching a file; with the running copy hung, the later
# start says that the game is already running there; after a crash, the next start plays.
#   onecopy_test.sh <game> <plugin folder> <delivered files folder>
set -euo pipefail
game=$1 plugins=$2 delivered=$3
here=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d)
holder=
cleanup() {
  if [ -n "$holder" ]; then
    kill -CONT "$holder" 2>/dev/null || true
    kill -KILL "$holder" 2>/dev/null || true
  fi
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

play=$tmp/play
mkdir -p "$play"
cp "$delivered"/* "$play"/

# Becomes the game in the play folder, watched in the mode given, reporting to the file given;
# run in a subshell, whose process is then the game's.
start() { # mode report
  cd "$play"
  exec env QT_QPA_PLATFORM=offscreen QT_PLUGIN_PATH="$plugins" QT_QPA_GENERIC_PLUGINS=vellumorawatch \
    VELLUMORA_WATCH_MODE="$1" VELLUMORA_WATCH_REPORT="$2" "$game" 2>>"$tmp/stderr"
}
. "$here/report.sh"
files() { (cd "$play" && find . -type f ! -name .vellumora.lock -exec md5sum {} + | sort); }

# The first copy plays; another window of its own is in front of it.
(start holder "$tmp/first") &
holder=$!
waitFor "$tmp/first" shown
waitFor "$tmp/first" away
before=$(files)

# A second start in the same folder brings the first copy forward and ends at once, having
# shown nothing (a message box would wait here until the timeout).
status=0
(cd "$play" && QT_QPA_PLATFORM=offscreen timeout 20 "$game" 2>>"$tmp/stderr") || status=$?
[ "$status" = 0 ] || fail "the second copy did not end by itself (status $status)"
waitFor "$tmp/first" forward
kill -0 "$holder" 2>/dev/null || fail "the first copy is gone"
[ "$(files)" = "$before" ] || fail "a file of the play folder changed"

# With the first copy hung, the second cannot bring it forward: it says so, and ends.
kill -STOP "$holder"
status=0
(start answer "$tmp/second") || status=$?
kill -CONT "$holder"
[ "$status" = 0 ] || fail "the second copy ended with status $status"
expected="message Vellumora is already running in the folder \"$(cd "$play" && pwd -P)\". Only one copy plays in a folder at a time, so that neither saves over what the other saved."
[ "$(cat "$tmp/second")" = "$expected" ] || fail "the second copy said:
$(cat "$tmp/second")
expected:
$expected"

# A crash leaves the lock file behind; it does not keep the next start from playing.
kill -KILL "$holder"
wait "$holder" 2>/dev/null || true
holder=
[ -e "$play/.vellumora.lock" ] || fail "the crash left no lock to test with"
(start start "$tmp/third") &
holder=$!
waitFor "$tmp/third" shown
kill -0 "$holder" 2>/dev/null || fail "the copy after the crash did not keep running"
kill -KILL "$holder"
wait "$holder" 2>/dev/null || true
holder=

# The same as a player for whom permissions count (root may write anywhere), with a runtime
# folder of its own, in folders that cannot hold the lock file.
player=()
[ "$(id -u)" -ne 0 ] || player=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
chmod 755 "$tmp"
records=$tmp/records
mkdir -m 1777 "$records"
runtime=$tmp/runtime
mkdir -m 700 "$runtime"
[ ${#player[@]} -eq 0 ] || chown nobody:nogroup "$runtime"
startAs() { # folder mode report
  cd "$1"
  exec "${player[@]}" env XDG_RUNTIME_DIR="$runtime" QT_QPA_PLATFORM=offscreen \
    QT_PLUGIN_PATH="$plugins" QT_QPA_GENERIC_PLUGINS=vellumorawatch VELLUMORA_WATCH_MODE="$2" \
    VELLUMORA_WATCH_REPORT="$3" "$game" 2>>"$records/stderr"
}
# A second copy in the folder ends by itself, having brought the first forward or said that it
# runs there; one that played would still be running at the timeout.
secondEnds() { # folder case
  local status=0
  (startAs "$1" answer "$records/second-$2") &
  local second=$!
  for _ in $(seq 200); do
    kill -0 "$second" 2>/dev/null || break
    sleep 0.05
  done
  if kill -0 "$second" 2>/dev/null; then
    kill -KILL "$second" 2>/dev/null || true
    fail "$2: a second copy plays beside the first"
  fi
  wait "$second" || status=$?
  [ "$status" = 0 ] || fail "$2: the second copy ended with status $status"
}

# A read-only folder without a lock file: the player is told that nothing is saved there.
readonly=$tmp/readonly
mkdir "$readonly"
cp "$delivered"/* "$readonly"/
chmod 555 "$readonly"
(startAs "$readonly" answer "$records/first-readonly") &
holder=$!
waitFor "$records/first-readonly" "message Word lists, colors and high scores cannot be saved to: \"$(cd "$readonly" && pwd -P)\" (you have no permission to write in it). You can play, but nothing you change is kept."
secondEnds "$readonly" "a read-only folder"
[ ! -e "$readonly/.vellumora.lock" ] || fail "a lock file was made in the read-only folder"
kill -KILL "$holder"
wait "$holder" 2>/dev/null || true
holder=

# A link as the lock file is never followed: nothing is made where it points.
linked=$tmp/linked
mkdir "$linked" "$tmp/outside"
cp "$delivered"/* "$linked"/
ln -s "$tmp/outside/made" "$linked/.vellumora.lock"
[ ${#player[@]} -eq 0 ] || chown -R nobody:nogroup "$linked"
(startAs "$linked" start "$records/first-linked") &
holder=$!
waitFor "$records/first-linked" shown
secondEnds "$linked" "a link as the lock file"
[ ! -e "$tmp/outside/made" ] || fail "the lock was made through the link, outside the folder"
[ -L "$linked/.vellumora.lock" ] || fail "the link was replaced"
echo "a later start defers to the copy that plays, in every folder; a crash blocks nothing"
