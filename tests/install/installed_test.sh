#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vellumora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the build into a temporary prefix, checks the desktop's files there, and starts the
# installed launcher as a new user would.
#   installed_test.sh <build folder> <probe plugin folder> <commands folder, relative to the prefix>
set -euo pipefail
build=$1 probe=$2 bindir=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix=$tmp/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
id=org.vellumora.Vellumora

report=$(desktop-file-validate "$prefix/share/applications/$id.desktop" 2>&1) &&
  [ -z "$report" ] || fail "the desktop entry is not clean: $report"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >"$tmp/appstream" ||
  { cat "$tmp/appstream"; fail "the metainfo does not validate"; }
grep -Eq '^(E|W):' "$tmp/appstream" && { cat "$tmp/appstream"; fail "the metainfo has warnings"; }

icons=$prefix/share/icons/hicolor
grep -q '<svg' "$icons/scalable/apps/$id.svg" || fail "no scalable icon"
for side in 16 22 24 32 48 64 128 256; do
  png=$icons/${side}x${side}/apps/$id.png
  file -b "$png" | grep -q "PNG image data, $side x $side," || fail "$png is not a $side px PNG"
done

# The installed tree still works once moved elsewhere.
moved=$tmp/moved/somewhere
mkdir -p "$(dirname "$moved")"
mv "$prefix" "$moved"
"$(dirname "$0")/launch.sh" "$moved/$bindir/vellumora" "$moved/share/vellumora" \
  "$moved/libexec/vellumora/Help.Hlp" "$probe"

# Started from the menu, a launcher that cannot make the play folder says why in a window of its
# own, and on standard error; the game does not start.
report=$tmp/notice
(cd "$tmp" && env -u XDG_DATA_HOME HOME=/proc/none DISPLAY=:0 QT_QPA_PLATFORM=offscreen \
  QT_PLUGIN_PATH="$probe" QT_QPA_GENERIC_PLUGINS=vellumoraprobe VELLUMORA_PROBE_REPORT="$report" \
  timeout 60 "$moved/$bindir/vellumora" 2>"$tmp/stderr") && fail "the launcher did not fail"
why="The play folder /proc/none/.local/share/vellumora cannot be made: No such file or directory."
expected="message Vellumora: $why
closed"
[ "$(cat "$report" 2>/dev/null)" = "$expected" ] ||
  fail "the notice showed:
$(cat "$report" 2>/dev/null)
expected:
$expected"
[ "$(cat "$tmp/stderr")" = "vellumora: $why" ] || fail "standard error held: $(cat "$tmp/stderr")"
echo "the installed launcher shows why it cannot start"

# The launcher's help and messages are in the player's language, and as written where no
# catalogue has it.
launcher=$moved/$bindir/vellumora
usage="Usage: vellumora [--help] [--version] [QT-OPTION...]"
[ "$(LC_ALL=C "$launcher" --help | head -n 1)" = "$usage" ] || fail "the help in C is not as written"
[ "$(LANGUAGE=de LC_ALL=C.UTF-8 "$launcher" --help | head -n 1)" = \
  "Aufruf: vellumora [--help] [--version] [QT-OPTION...]" ] || fail "the help in German is not German"
said=$(cd "$tmp" && env -u XDG_DATA_HOME -u DISPLAY -u WAYLAND_DISPLAY HOME= LANGUAGE=fr \
  LC_ALL=C.UTF-8 "$launcher" 2>&1 >/dev/null) && fail "the launcher without HOME did not fail"
[ "$said" = "vellumora: HOME n’est pas défini : il n’y a donc pas de dossier de jeu où démarrer." ] ||
  fail "without HOME, in French, standard error held: $said"
echo "the installed launcher speaks the player's language"
