#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vellumora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Starts an installed launcher offscreen for a new user (an empty home, no XDG_DATA_HOME) from a
# folder that has nothing to do with the game, and checks that the play folder is seeded with
# the delivered files, the main window opens there and Help, Contents finds the help file and
# draws all of it in the forms' face, Liberation Sans.
#   launch.sh <launcher> <delivered files folder> <installed help file> <probe plugin folder>
set -euo pipefail
launcher=$1 delivered=$2 help=$3 probe=$4
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

home=$tmp/home elsewhere=$tmp/elsewhere report=$tmp/report
mkdir -p "$home" "$elsewhere"
(cd "$elsewhere" && env -u XDG_DATA_HOME HOME="$home" QT_QPA_PLATFORM=offscreen \
  QT_PLUGIN_PATH="$probe" QT_QPA_GENERIC_PLUGINS=vellumoraprobe VELLUMORA_PROBE_REPORT="$report" \
  timeout 60 "$launcher") || fail "$launcher did not end cleanly"

# The help viewer takes its title from the file it shows.
title=$(sed -n 's:.*<title>\(.*\)</title>.*:\1:p' "$help" | head -n 1)
[ -n "$title" ] || fail "$help has no title"
playdir=$home/.local/share/vellumora
expected="window Vellumora
folder $playdir
help $title
faces Liberation Sans"
[ "$(cat "$report" 2>/dev/null)" = "$expected" ] ||
  fail "the game reported:
$(cat "$report" 2>/dev/null)
expected:
$expected"
for file in "$delivered"/*; do
  cmp -s "$file" "$playdir/${file##*/}" || fail "${file##*/} was not seeded into the play folder"
done
[ -z "$(ls -A "$elsewhere")" ] || fail "the game wrote into the folder it was started from"
echo "$launcher starts the game in the play folder and finds its help"
