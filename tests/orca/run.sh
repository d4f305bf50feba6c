#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vellumora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays the game by ear with a real screen reader: Orca speaks through speech-dispatcher, whose
# one output module writes each utterance as a line of a file instead of sounding it; listen.py
# plays with key presses alone and checks what was spoken. Everything runs on an X server of its
# own (Xvfb) with a window manager and its own D-Bus session, which starts the AT-SPI bus, for a
# fresh home folder; everything started here is stopped when it ends, however it ends.
# Usage: run.sh <game executable> <folder of the delivered data>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../atspi/session.sh"

. "$here/speech.sh"
run_client 330 /usr/bin/python3 "$here/listen.py" "$game" "$work/play" "$work"
