#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vellumora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The launcher's seeding of the play folder case by case, its options, the window system it asks
# Qt for and the failures it reports, with stand-ins for the game (which records the folder it
# was started in and what it was given) and for the notice window (which records its text).
#   seeding_test.sh <installed launcher>
set -euo pipefail
export LC_ALL=C
launcher=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0

# An installed tree holding this launcher, a stand-in game and the delivered files.
tree=$tmp/tree
mkdir -p "$tree/bin" "$tree/libexec/vellumora" "$tree/share/vellumora"
cp "$launcher" "$tree/bin/vellumora"
cat >"$tree/libexec/vellumora/vellumora" <<'EOF'
#!/bin/sh
pwd > "$GAME_STARTED_IN"
[ -z "${GAME_SAW:-}" ] || printf '%s\n' "platform=${QT_QPA_PLATFORM-unset}" "$@" > "$GAME_SAW"
EOF
# The notice is given a message's pattern and its values; it records the message they make.
cat >"$tree/libexec/vellumora/vellumora-notice" <<'EOF'
#!/bin/sh
[ "$1" = --pattern ] || exit 1
text=$2
shift 2
n=1
for value; do
  text="${text%%"%$n"*}$value${text#*"%$n"}"
  n=$((n + 1))
done
printf '%s\n' "$text" > "$NOTICE_SHOWN"
EOF
chmod +x "$tree/libexec/vellumora/vellumora" "$tree/libexec/vellumora/vellumora-notice"
deliver() { for name; do echo "delivered-$name" >"$tree/share/vellumora/$name"; done; }

# Runs the launcher for a home holding the given files ("name=text" each) in its play folder and
# checks the folder afterwards against the expected files ("name=text" each, in any order).
check() {
  local case=$1 before=$2 after=$3
  local home=$tmp/home-$RANDOM$RANDOM
  local play=$home/.local/share/vellumora
  mkdir -p "$home"
  for entry in $before; do
    mkdir -p "$play"
    echo "${entry#*=}" >"$play/${entry%%=*}"
  done
  local started=$tmp/started
  rm -f "$started"
  (cd "$tmp" && env -u XDG_DATA_HOME HOME="$home" GAME_STARTED_IN="$started" \
    "$tree/bin/vellumora") || { echo "FAIL $case: the launcher failed"; failures=$((failures + 1)); return; }
  local got='' want
  for file in "$play"/* "$play"/.[!.]*; do
    [ -e "$file" ] || continue
    got+="${file##*/}=$(cat "$file") "
  done
  got="$(printf '%s\n' $got | sort | tr '\n' ' ')"
  want="$(printf '%s\n' $after | sort | tr '\n' ' ')"
  if [ "$(cat "$started" 2>/dev/null)" != "$play" ]; then
    echo "FAIL $case: the game started in '$(cat "$started" 2>/dev/null)', not $play"
    failures=$((failures + 1))
  elif [ "$got" != "$want" ]; then
    echo "FAIL $case: the play folder holds '$got', expected '$want'"
    failures=$((failures + 1))
  fi
}

d() { echo "$1=delivered-$1"; }
deliver Animals.vlm Fruit.vlm color.cfg scores.dat
all="$(d Animals.vlm) $(d Fruit.vlm) $(d color.cfg) $(d scores.dat)"

check "no play folder yet" "" "$all"
check "changed scores kept" "scores.dat=mine" \
  "$(d Animals.vlm) $(d Fruit.vlm) $(d color.cfg) scores.dat=mine"
check "own list and changed delivered list untouched" "Mine.vlm=mine Fruit.vlm=edited" \
  "$(d Animals.vlm) Fruit.vlm=edited Mine.vlm=mine $(d color.cfg) $(d scores.dat)"
deliver Space.vlm
check "new delivered list added" "$all" "$all $(d Space.vlm)"

# A killed launcher's passing copy goes; a running launcher's, and the player's own, stay.
(exit 0) &
gone=$!
wait "$gone"
check "a killed launcher's leftovers removed" \
  "$all .scores.dat.part$gone=half .Fruit.vlm.part$$=running .notes.part=mine" \
  "$all $(d Space.vlm) .Fruit.vlm.part$$=running .notes.part=mine"

# XDG_DATA_HOME moves the play folder.
xdg=$tmp/xdg
(cd "$tmp" && env HOME=/nonexistent XDG_DATA_HOME="$xdg" GAME_STARTED_IN="$tmp/started" \
  "$tree/bin/vellumora")
[ "$(cat "$tmp/started")" = "$xdg/vellumora" ] && [ -f "$xdg/vellumora/Space.vlm" ] ||
  { echo "FAIL: XDG_DATA_HOME was not used"; failures=$((failures + 1)); }

# A launcher reached through a link finds its tree all the same.
ln -s "$tree/bin/vellumora" "$tmp/link"
home=$tmp/linkhome
mkdir -p "$home"
(cd "$tmp" && env -u XDG_DATA_HOME HOME="$home" GAME_STARTED_IN="$tmp/started" "$tmp/link")
[ -f "$home/.local/share/vellumora/Animals.vlm" ] ||
  { echo "FAIL: a linked launcher did not find its files"; failures=$((failures + 1)); }

# A seeded folder starts the game without running any other program first.
home=$tmp/warmhome
mkdir -p "$home"
(cd "$tmp" && env -u XDG_DATA_HOME HOME="$home" GAME_STARTED_IN="$tmp/started" "$tree/bin/vellumora")
rm -f "$tmp/started"
(cd "$tmp" && env -u XDG_DATA_HOME PATH=/nonexistent HOME="$home" GAME_STARTED_IN="$tmp/started" \
  "$tree/bin/vellumora" 2>"$tmp/err") && [ -s "$tmp/started" ] ||
  { echo "FAIL: a warm start needs other programs: $(cat "$tmp/err")"; failures=$((failures + 1)); }

# Runs the launcher for the warm home with the given environment (NAME=value ... up to a --) and
# arguments, and checks the lines the stand-in game saw: the platform, then its arguments.
saw() {
  local case=$1 want=$2 envs=()
  shift 2
  while [ "$1" != -- ]; do envs+=("$1"); shift; done
  shift
  rm -f "$tmp/saw"
  (cd "$tmp" && env -u XDG_DATA_HOME -u QT_QPA_PLATFORM HOME="$home" GAME_STARTED_IN="$tmp/started" \
    GAME_SAW="$tmp/saw" "${envs[@]}" "$tree/bin/vellumora" "$@")
  [ "$(cat "$tmp/saw" 2>/dev/null)" = "$want" ] || {
    echo "FAIL $case: the game saw '$(cat "$tmp/saw" 2>/dev/null)', expected '$want'"
    failures=$((failures + 1))
  }
}
saw "Qt's options go to the game" $'platform=unset\n-platform\nxcb\n-style\nFusion' -- \
  -platform xcb -style Fusion
saw "Wayland alone falls back to X11" 'platform=wayland;xcb' QT_QPA_PLATFORM=wayland --
saw "Wayland's EGL plugin alone too" 'platform=wayland-egl;xcb' QT_QPA_PLATFORM=wayland-egl --
saw "a list of platforms is the player's" 'platform=xcb;wayland' 'QT_QPA_PLATFORM=xcb;wayland' --
saw "X11 is the player's" 'platform=xcb' QT_QPA_PLATFORM=xcb --

for option in --help --version; do
  rm -f "$tmp/started"
  out=$(cd "$tmp" && env HOME="$home" GAME_STARTED_IN="$tmp/started" "$tree/bin/vellumora" "$option")
  case $option in
    --help) [[ $out == "Usage: vellumora "* ]] ;;
    --version) [[ $out =~ ^vellumora\ [0-9]+\.[0-9]+$ ]] ;;
  esac || { echo "FAIL: $option printed '$out'"; failures=$((failures + 1)); }
  [ ! -e "$tmp/started" ] || { echo "FAIL: $option started the game"; failures=$((failures + 1)); }
done

# Failures: each is told on standard error, and in the notice window when standard error is no
# terminal and there is a display; the game starts only where it still can.
#   refused <case> <expected message> <whether the game starts: yes|no> <command...>
# What the stand-ins record goes to a folder that a player other than root may write too.
rec=$tmp/records
mkdir -m 1777 "$rec"
refused() {
  local case=$1 message=$2 starts=$3
  shift 3
  rm -f "$rec/started" "$rec/shown"
  (cd "$tmp" && env -u XDG_DATA_HOME -u WAYLAND_DISPLAY DISPLAY=:0 GAME_STARTED_IN="$rec/started" \
    NOTICE_SHOWN="$rec/shown" "$@" 2>"$tmp/err") || true
  local started=no
  [ -e "$rec/started" ] && started=yes
  if [ "$(cat "$tmp/err")" != "vellumora: $message" ]; then
    echo "FAIL $case: standard error held '$(cat "$tmp/err")', expected 'vellumora: $message'"
    failures=$((failures + 1))
  elif [ "$(cat "$rec/shown" 2>/dev/null)" != "$message" ]; then
    echo "FAIL $case: the notice showed '$(cat "$rec/shown" 2>/dev/null)'"
    failures=$((failures + 1))
  elif [ "$started" != "$starts" ]; then
    echo "FAIL $case: the game started: $started, expected $starts"
    failures=$((failures + 1))
  fi
}
names="Animals.vlm, Fruit.vlm, Space.vlm, color.cfg, scores.dat"

mkdir -p "$tmp/fileparent"
touch "$tmp/fileparent/vellumora"
refused "the play folder is a file" \
  "The play folder $tmp/fileparent/vellumora cannot be made: something else of that name is there." \
  no env XDG_DATA_HOME="$tmp/fileparent" "$tree/bin/vellumora"
refused "an impossible play folder" \
  "The play folder /proc/none/vellumora cannot be made: No such file or directory." \
  no env XDG_DATA_HOME=/proc/none "$tree/bin/vellumora"

# A read-only play folder, as a player: root may write anywhere.
chmod 755 "$tmp"
ro=$tmp/rohome
mkdir -p "$ro/.local/share/vellumora"
chmod 555 "$ro/.local/share/vellumora"
player=()
[ "$(id -u)" -ne 0 ] || player=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
refused "a read-only play folder" \
  "Could not copy $names into the play folder $ro/.local/share/vellumora: Permission denied." \
  yes "${player[@]}" env HOME="$ro" "$tree/bin/vellumora"

# A full disk: a small file system of our own, where one can be mounted, filled up first.
full=$tmp/fullhome
mkdir -p "$full/.local/share"
if [ "$(id -u)" -eq 0 ] && unshare -m true 2>/dev/null; then
  refused "a full disk" \
    "Could not copy $names into the play folder $full/.local/share/vellumora: No space left on device." \
    yes unshare -m sh -c 'mount -t tmpfs -o size=4k tmpfs "$1" && mkdir "$1/vellumora" &&
      { head -c 8192 /dev/zero >"$1/vellumora/.filler" 2>/dev/null; true; } &&
      HOME="$2" exec "$3"' sh "$full/.local/share" "$full" "$tree/bin/vellumora"
else
  echo "skipped the full disk: no file system of our own can be mounted here"
fi

# On a terminal the message is for the terminal alone.
rm -f "$tmp/shown"
(cd "$tmp" && env DISPLAY=:0 XDG_DATA_HOME="$tmp/fileparent" NOTICE_SHOWN="$tmp/shown" \
  GAME_STARTED_IN="$tmp/started" script -qec "$tree/bin/vellumora" /dev/null >"$tmp/tty") || true
if ! grep -q "cannot be made" "$tmp/tty" || [ -e "$tmp/shown" ]; then
  echo "FAIL: on a terminal: '$(cat "$tmp/tty")', notice '$(cat "$tmp/shown" 2>/dev/null)'"
  failures=$((failures + 1))
fi

[ "$failures" -eq 0 ] || exit 1
echo "the launcher's rules hold"
