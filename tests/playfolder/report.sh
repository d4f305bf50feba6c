# SPDX-FileCopyrightText: 2027 The Vellumora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the play-folder tests, after their fail(): the watch plugin's report of a game.

# Waits until the report holds the line given.
waitFor() { # report line
  for _ in $(seq 600); do
    grep -qxF "$2" "$1" 2>/dev/null && return 0
    sleep 0.05
  done
  fail "the game never reported \"$2\"; it reported: $(cat "$1" 2>/dev/null)"
}
