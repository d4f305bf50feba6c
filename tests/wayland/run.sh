#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vellumora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The game as a Wayland desktop shows it: weston on its X11 back end inside an X server of its
# own (Xvfb), so that a click can be made on the compositor's screen.
#   run.sh dialogs <game> <delivered files folder>
#     plays dialogs.py against the game on Qt's Wayland platform
#   run.sh fallback <build folder> <Qt's X11 platform plugin> <probe plugin folder> <commands folder>
#     installs the build and starts its launcher for a session that asks for Wayland alone, on a
#     system whose Qt has no Wayland plugin, and checks that the main window opens all the same
# Everything started here is stopped when it ends, however it ends.
set -euo pipefail
mode=$1
shift
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
xvfb="" weston=""

cleanup() {
  for pid in $weston $xvfb; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

. "$here/../../scripts/xvfb.sh"
start_xvfb "$work"

# The compositor: no panel, a plain background, no on-screen keyboard, and a screen small
# enough that any two of the game's windows overlap wherever weston places them. Its debug
# protocol lets weston-debug tell where each window is on the screen.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
cat >"$work/weston.ini" <<'EOF'
[core]
idle-time=0
[shell]
panel-position=none
background-color=0xff202020
[input-method]
path=/bin/true
EOF
weston --debug --config="$work/weston.ini" --backend=x11-backend.so --use-pixman --width=700 \
  --height=560 --socket=wayland-vellumora --log="$work/weston.log" 2>"$work/weston.err" &
weston=$!
for _ in $(seq 200); do
  [ -S "$XDG_RUNTIME_DIR/wayland-vellumora" ] && break
  kill -0 "$weston" 2>/dev/null ||
    { cat "$work/weston.err" "$work/weston.log" >&2; fail "weston did not start"; }
  sleep 0.05
done
[ -S "$XDG_RUNTIME_DIR/wayland-vellumora" ] || fail "weston did not start"
export WAYLAND_DISPLAY=wayland-vellumora
unset QT_QPA_PLATFORM

case $mode in
  dialogs)
    game=$(realpath "$1") data=$(realpath "$2")
    mkdir "$work/play"
    cp "$data"/*.vlm "$data/scores.dat" "$data/color.cfg" "$work/play/"
    timeout --kill-after=5 120 /usr/bin/python3 "$here/dialogs.py" "$game" "$work/play"
    ;;
  fallback)
    build=$1 xcb=$2 probe=$3 bindir=$4
    # An installed tree whose Qt finds its X11 plugin and no other.
    prefix=$work/prefix
    cmake --install "$build" --prefix "$prefix" >/dev/null
    mkdir -p "$work/plugins/platforms"
    ln -s "$xcb" "$work/plugins/platforms/"
    printf '[Paths]\nPlugins=%s\n' "$work/plugins" >"$prefix/libexec/vellumora/qt.conf"
    mkdir "$work/home"
    report=$work/report status=0
    (cd "$work" && env -u XDG_DATA_HOME HOME="$work/home" QT_QPA_PLATFORM=wayland \
      XDG_SESSION_TYPE=wayland QT_PLUGIN_PATH="$probe" QT_QPA_GENERIC_PLUGINS=vellumoraprobe \
      VELLUMORA_PROBE_REPORT="$report" timeout 60 "$prefix/$bindir/vellumora" 2>"$work/stderr") ||
      status=$?
    [ "$status" -eq 0 ] || { cat "$work/stderr" >&2; fail "the launcher ended with status $status"; }
    grep -q 'platform plugin "wayland"' "$work/stderr" ||
      fail "Qt found a Wayland plugin, so this shows nothing: $(cat "$work/stderr")"
    [ "$(head -n 1 "$report" 2>/dev/null)" = "window Vellumora" ] ||
      fail "no main window opened: $(cat "$report" 2>/dev/null)"
    echo "without Qt's Wayland plugin the launcher opens the main window on X11"
    ;;
  *) fail "unknown mode $mode" ;;
esac
