#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vellumora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Plays the game as a screen-reader user does: the game runs on its own X server (Xvfb) with its
# own D-Bus session, which starts the AT-SPI bus; play.py reads the game through AT-SPI and plays
# it with key presses alone. Everything started here is stopped when it ends, however it ends.
# Usage: run.sh <game executable> <folder of the delivered data>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/session.sh"

# Qt talks to AT-SPI whether or not a desktop has asked for assistive technology.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export NO_AT_BRIDGE=0
export XDG_RUNTIME_DIR="$work"
run_client 150 /usr/bin/python3 "$here/play.py" "$game" "$work/play"
