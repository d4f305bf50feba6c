#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vellumora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The game as a Wayland desktop shows it: a compositor (weston, GNOME's mutter or KDE's kwin) on
# its X11 back end inside an X server of its own (Xvfb), so that a click can be made on the
# compositor's screen.
#   run.sh dialogs <compositor> <game> <delivered files folder>
#     plays dialogs.py against the game on Qt's Wayland platform
#   run.sh fallback <compositor> <build folder> <Qt's X11 platform plugin> <probe plugin folder>
#          <commands folder>
#     installs the build and starts its launcher for a session that asks for Wayland alone, on a
#     system whose Qt has no Wayland plugin, and checks that the main window opens all the same
# A compositor that is not installed skips the test (status 77). Everything started here is
# stopped when it ends, however it ends.
set -euo pipefail
mode=$1 compositor=$2
shift 2
here=$(cd "$(dirname "$0")" && pwd)
case $compositor in
  weston) command=weston ;;
  mutter) command=mutter ;;
  kwin) command=kwin_wayland ;;
  *)
    echo "FAIL: unknown compositor $compositor" >&2
    exit 1
    ;;
esac
if ! command -v "$command" >/dev/null; then
  echo "SKIP: $command is not installed, so the game is not tried under $compositor"
  exit 77
fi
work=$(mktemp -d)
xvfb="" server="" bus=""

cleanup() {
  for pid in $server $bus $xvfb; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

. "$here/../../scripts/xvfb.sh"
start_xvfb "$work"

# The compositor's screen is small enough that any two of the game's windows overlap wherever
# it places them. mutter and kwin talk to a session bus of their own.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
socket=wayland-vellumora
if [ "$compositor" != weston ]; then
  dbus-daemon --session --address="unix:path=$work/bus" --nofork --nopidfile 2>"$work/bus.err" &
  bus=$!
  export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/bus
  for _ in $(seq 100); do
    [ -S "$work/bus" ] && break
    sleep 0.05
  done
fi
case $compositor in
  weston)
    # No panel, a plain background, no on-screen keyboard.
    cat >"$work/weston.ini" <<'EOF'
[core]
idle-time=0
[shell]
panel-position=none
background-color=0xff202020
[input-method]
path=/bin/true
EOF
    weston --config="$work/weston.ini" --backend=x11-backend.so --use-pixman --width=700 \
      --height=560 --socket=$socket --log="$work/compositor.log" 2>"$work/compositor.err" &
    ;;
  mutter)
    MUTTER_DEBUG_DUMMY_MODE_SPECS=700x560 mutter --nested --wayland --no-x11 \
      --wayland-display=$socket >"$work/compositor.log" 2>"$work/compositor.err" &
    ;;
  kwin)
    # kwin_wayland is installed with a file capability that a container's bounding set may not
    # hold, and then it cannot be started at all; a copy of it, without, can.
    kwin=$(command -v kwin_wayland)
    if ! "$kwin" --version >/dev/null 2>&1; then
      cp "$kwin" "$work/kwin_wayland"
      kwin=$work/kwin_wayland
    fi
    mkdir "$work/kwin-home"
    # What its scripts print goes to its log, where dialogs.py reads it.
    export KWIN_LOG=$work/compositor.err
    HOME=$work/kwin-home QT_QPA_PLATFORM=xcb QT_LOGGING_RULES="kwin_scripting=true" \
      "$kwin" --x11-display "$DISPLAY" --width 700 --height 560 --socket $socket \
      >"$work/compositor.log" 2>"$work/compositor.err" &
    ;;
esac
server=$!
for _ in $(seq 200); do
  [ -S "$XDG_RUNTIME_DIR/$socket" ] && break
  kill -0 "$server" 2>/dev/null ||
    {
      cat "$work/compositor.err" "$work/compositor.log" >&2
      fail "$compositor did not start"
    }
  sleep 0.05
done
[ -S "$XDG_RUNTIME_DIR/$socket" ] || fail "$compositor did not start"
export WAYLAND_DISPLAY=$socket
unset QT_QPA_PLATFORM

case $mode in
  dialogs)
    game=$(realpath "$1") data=$(realpath "$2")
    mkdir "$work/play"
    cp "$data"/*.vlm "$data/scores.dat" "$data/color.cfg" "$work/play/"
    timeout --kill-after=5 240 /usr/bin/python3 "$here/dialogs.py" "$game" "$work/play" \
      "$compositor"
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
    [ "$status" -eq 0 ] || {
      cat "$work/stderr" >&2
      fail "the launcher ended with status $status"
    }
    grep -q 'platform plugin "wayland"' "$work/stderr" ||
      fail "Qt found a Wayland plugin, so this shows nothing: $(cat "$work/stderr")"
    [ "$(head -n 1 "$report" 2>/dev/null)" = "window Vellumora" ] ||
      fail "no main window opened: $(cat "$report" 2>/dev/null)"
    echo "without Qt's Wayland plugin the launcher opens the main window on X11"
    ;;
  *) fail "unknown mode $mode" ;;
esac
