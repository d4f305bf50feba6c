#!/usr/bin/env bash
# The launcher's seeding of the play folder, case by case, with a stand-in for the game that
# records the folder it was started in.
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
printf '#!/bin/sh\npwd > "$GAME_STARTED_IN"\n' >"$tree/libexec/vellumora/vellumora"
chmod +x "$tree/libexec/vellumora/vellumora"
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

# A play folder that cannot be made stops the launcher with a message, and the game is not run.
rm -f "$tmp/started"
if (cd "$tmp" && env HOME=/nonexistent XDG_DATA_HOME=/proc/none GAME_STARTED_IN="$tmp/started" \
  "$tree/bin/vellumora" 2>"$tmp/err"); then
  echo "FAIL: an impossible play folder was not reported"; failures=$((failures + 1))
elif ! grep -q "cannot open the play folder" "$tmp/err" || [ -e "$tmp/started" ]; then
  echo "FAIL: an impossible play folder: $(cat "$tmp/err")"; failures=$((failures + 1))
fi

[ "$failures" -eq 0 ] || exit 1
echo "seeding rules hold"
