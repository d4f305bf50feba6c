#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vellumora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays the game by ear with a real screen reader: Orca speaks through speech-dispatcher, whose
# one output module writes each utterance as a line of a file instead of sounding it; listen.py
# plays with key presses alone and checks what was spoken. Everything runs on an X server of its
# own (Xvfb) with a window manager and its own D-Bus session, which starts the AT-SPI bus, for a
# fresh home folder; everything started here is stopped when it ends, however it ends.
# Usage: run.sh <game executable> <folder of the delivered data> [dialogs]
# With "dialogs", dialogs.py goes through the dialogs by ear, with a second list in the folder.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../atspi/session.sh"

. "$here/speech.sh"

# Orca runs once for a user: it does not start beside another, and --replace would stop every
# other, a player's own screen reader too. Runs of this test on one machine take turns; a run
# that finds an Orca of someone else's running is skipped.
exec 9>"${TMPDIR:-/tmp}/vellumora-orca-test.lock"
flock -w 120 9 || { echo "FAIL: another run of this test kept Orca for two minutes" >&2; exit 1; }
if pgrep -u "$(id -u)" -x orca >/dev/null; then
  echo "SKIPPED: Orca is already running for this user" >&2
  exit 77
fi
client=listen.py
if [ "${3:-}" = dialogs ]; then
  client=dialogs.py
  cp "$data/Animals.vlm" "$work/play/"
fi
run_client 330 /usr/bin/python3 "$here/$client" "$game" "$work/play" "$work"
