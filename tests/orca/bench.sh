#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 The Vellumora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures finding words by ear with Orca: how many key presses and how many seconds of speech
# each word takes, for the player with the letter keys or the one with the arrow keys alone.
# Not a test: it prints one line a word and the medians and quartiles.
# Usage: bench.sh <game executable> <folder of the delivered data> letters|arrows [WORDS [LIST]]
# LIST: which of the delivered lists to play, from 0 in alphabetical order.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../atspi/session.sh"
. "$here/speech.sh"
# A measurement keeps Orca for minutes: rather than hold the tests' lock that long, it waits
# until no test holds it and no Orca runs, so that a test started meanwhile is skipped, not failed.
while ! flock -n "${TMPDIR:-/tmp}/vellumora-orca-test.lock" true || pgrep -u "$(id -u)" -x orca >/dev/null; do
  sleep 2
done
cp "$data"/*.vlm "$work/play/"
run_client 3600 /usr/bin/python3 "$here/bench.py" "$game" "$work/play" "$work" "$3" "${4:-22}" \
  "${5:-0}"
