#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vellumora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A monkey against the sanitizer build under Xvfb: random clicks on the game's windows, typed
# text, keys, menus and dialogs, for a number of events (default 20,000). The game is started
# again whenever it ends. Fails on a sanitizer report, a crash or a hang (the game not back to
# waiting for events within 30 seconds).
#
# At the first start, and at the first start after every SOAK_SCORE_EVERY events (default 2,000),
# the game starts in a fresh copy of the delivered files with a table of low scores, and is first
# played to a high-score save: a list chosen, two words found, File, Exit, a name given; the soak
# fails unless scores.dat then holds the table with that name in its place. The monkey then goes
# on with that game.
#
#   scripts/soak.sh [EVENTS] [SEED]
set -euo pipefail
cd "$(dirname "$0")/.."
events=${1:-20000}
seed=${2:-$$}
RANDOM=$seed

./scripts/deps.sh --soak
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$(nproc)" --target vellumora vellumora_data
game="$(pwd)/build/asan/vellumora"

work=$(mktemp -d)
play="$work/play"
logs="$work/logs"
mkdir "$play" "$logs"
delivered="$(pwd)/build/asan/data"
cp "$delivered"/* "$play/"

pid=""
xvfb=""
cleanup() {
  [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT

. scripts/xvfb.sh
start_xvfb "$work"
export QT_QPA_PLATFORM=xcb
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1:log_path=$logs/asan"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:log_path=$logs/ubsan"

fail() {
  echo "soak: FAILED after $count events ($starts games, seed $seed): $1" >&2
  for report in "$logs"/asan.* "$logs"/ubsan.*; do [ -e "$report" ] && head -n 60 "$report" >&2; done
  echo "soak: last events:" >&2
  tail -n 20 "$work/events" >&2
  echo "soak: play folder and logs kept in $work" >&2
  trap - EXIT
  cleanup
  exit 1
}

reports() {
  compgen -G "$logs/asan.*" >/dev/null || compgen -G "$logs/ubsan.*" >/dev/null
}

# Starts the game in the play folder, or in FOLDER.
start() {
  (cd "${1:-$play}" && exec "$game" >>"$logs/game.out" 2>&1) &
  pid=$!
  starts=$((starts + 1))
  # The sanitizer build takes a moment before its first window shows.
  for _ in $(seq 600); do
    xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1 && return
    kill -0 "$pid" 2>/dev/null || return
    sleep 0.1
  done
  fail "no window within 60 s of starting"
}

# Waits until the game's thread is back waiting for events: blocked in poll.
idle() {
  for _ in $(seq 300); do
    kill -0 "$pid" 2>/dev/null || return 0
    [[ "$(cat "/proc/$pid/wchan" 2>/dev/null)" == *poll* ]] && return 0
    sleep 0.1
  done
  command -v gdb >/dev/null && gdb -p "$pid" -batch -ex "thread apply all bt" >&2 2>/dev/null
  fail "hang: the game did not wait for events again within 30 s"
}

# Whether the game that ran has ended cleanly.
ended() {
  local status=0
  wait "$pid" || status=$?
  reports && fail "sanitizer report"
  [ "$status" -eq 0 ] || fail "the game ended with status $status"
}

# The id of the game's visible window with this exact title, waiting up to 30 s for it.
window_named() {
  local id
  for _ in $(seq 300); do
    id=$(xdotool search --all --onlyvisible --pid "$pid" --name "^$1\$" 2>/dev/null | head -n1) || true
    [ -n "$id" ] && echo "$id" && return 0
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  return 1
}

# Gives a window the keyboard focus, as a window manager would; this X server has none.
focus() {
  timeout 10 xdotool windowfocus --sync "$1" 2>/dev/null || true
  idle
}

# Presses keys in the focused window, then waits until the game has handled them.
keys() {
  xdotool key --delay 5 "$@" 2>/dev/null || true
  idle
}

# The table each high-score game starts with: low scores, so that a score of 2 or more lands
# within it, equal scores that it must be put below, and names the file format quotes.
printf '"%s",%s\r\n' "Ng, Ada" 5 "O'Hara" 4 Lin 2 "Ruiz Two" 2 Ben 1 Cy 1 Di 1 Ed 1 Flo 1 Gus 1 \
  >"$work/scores.dat"

# Whether scores.dat is that table with "NAME",SCORE put in before the first entry it beats and
# the last entry dropped, byte for byte: ten records, each ended by CR LF.
table_holds() {
  local name=$1 score=$2 expected="" line n=0 placed=0
  while IFS= read -r line && [ "$n" -lt 10 ]; do
    line=${line%$'\r'}
    if [ "$placed" -eq 0 ] && [ "$score" -gt "${line##*,}" ]; then
      expected+="\"$name\",$score"$'\r\n'
      placed=1
      n=$((n + 1))
      [ "$n" -eq 10 ] && break
    fi
    expected+="$line"$'\r\n'
    n=$((n + 1))
  done <"$work/scores.dat"
  [ "$placed" -eq 1 ] && [ "$(cat "$round/scores.dat"; echo .)" = "$expected." ]
}

# Starts the game in a fresh copy of the delivered files and the table above, and plays it to a
# high-score save. The delivered lists have more than two words. Space on every cell of the grid
# in turn clicks every letter of the word in play, so each such sweep finds at least one word:
# two give a score of at least 2, which earns a place.
score_round() {
  rounds=$((rounds + 1))
  local name="Soak $rounds" main dialog box score
  echo "$count high-score round $rounds" >>"$work/events"
  rm -rf "$round"
  mkdir "$round"
  cp "$delivered"/* "$round/"
  cp "$work/scores.dat" "$round/"
  start "$round"
  main=$(window_named Vellumora) || fail "high-score round $rounds: no window \"Vellumora\""
  focus "$main"
  # File, Word Lists; in the dialog, the first list, and OK.
  keys alt+f
  keys Return
  dialog=$(window_named "Word Lists") || fail "high-score round $rounds: no window \"Word Lists\""
  focus "$dialog"
  keys Down
  keys Return
  focus "$main"
  local row=()
  for _ in $(seq 15); do row+=(space Right); done
  for _ in 1 2; do
    keys ctrl+Home
    for _ in $(seq 12); do keys "${row[@]}" Down Home; done
  done
  # File, Exit; the box asks for the name.
  keys alt+f
  keys Down Down Return
  box=$(window_named lumenquill) || fail "high-score round $rounds: no window \"lumenquill\""
  focus "$box"
  xdotool type --delay 5 -- "$name" 2>/dev/null || true
  keys Return
  for _ in $(seq 300); do
    score=$(grep -a -o "^\"$name\",[0-9]*" "$round/scores.dat" 2>/dev/null | head -n1) || true
    [ -n "$score" ] && break
    sleep 0.1
  done
  [ -n "$score" ] || fail "high-score round $rounds: \"$name\" was not saved in scores.dat"
  score=${score##*,}
  [ "$score" -ge 2 ] || fail "high-score round $rounds: a score of $score after two sweeps"
  table_holds "$name" "$score" ||
    fail "high-score round $rounds: scores.dat is not the table with \"$name\",$score in its place:
$(cat -A "$round/scores.dat")"
}

texts=(a e x cat HORSE "ice cream" "caf\u00e9" "\u043f\u0440\u0438\u0432\u0435\u0442" "stra\u00dfe"
  "\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9" 12345 "a.b" "../x"
  "\"q\"" "Birds" "zz_top-1")
keys=(Return Return Escape Tab space BackSpace Up Down Left Right Home End alt+f alt+o alt+s alt+h
  Delete y n)

count=0
starts=0
rounds=0
round="$work/round"
score_every=${SOAK_SCORE_EVERY:-2000}
next_round=0
began=$(date +%s)
: >"$work/events"
# Starts the game, played to a high-score save first when one is due.
begin() {
  if [ "$count" -ge "$next_round" ]; then
    score_round
    next_round=$((count + score_every))
  else
    start
  fi
}
begin
while [ "$count" -lt "$events" ]; do
  if ! kill -0 "$pid" 2>/dev/null; then
    ended
    begin
    continue
  fi
  mapfile -t windows < <(xdotool search --onlyvisible --pid "$pid" 2>/dev/null || true)
  if [ "${#windows[@]}" -eq 0 ]; then
    sleep 0.05
    continue
  fi
  win=${windows[RANDOM % ${#windows[@]}]}
  geometry=$(xdotool getwindowgeometry --shell "$win" 2>/dev/null) || continue
  eval "$geometry"
  [ "$WIDTH" -gt 1 ] && [ "$HEIGHT" -gt 1 ] || continue
  x=$((X + RANDOM % WIDTH))
  y=$((Y + RANDOM % HEIGHT))
  roll=$((RANDOM % 100))
  if [ "$roll" -lt 45 ]; then
    event="click $x,$y"
    xdotool mousemove "$x" "$y" click --delay 1 1 2>/dev/null || true
  elif [ "$roll" -lt 50 ]; then
    event="double click $x,$y"
    xdotool mousemove "$x" "$y" click --repeat 2 --delay 40 1 2>/dev/null || true
  elif [ "$roll" -lt 62 ]; then
    text=$(printf '%b' "${texts[RANDOM % ${#texts[@]}]}")
    event="type $text"
    xdotool windowfocus "$win" type --delay 2 -- "$text" 2>/dev/null || true
  elif [ "$roll" -lt 80 ]; then
    key=${keys[RANDOM % ${#keys[@]}]}
    event="key $key"
    xdotool windowfocus "$win" key "$key" 2>/dev/null || true
  elif [ "$roll" -lt 92 ]; then
    # The menu bar of a window, then an entry below it.
    mx=$((X + RANDOM % (WIDTH < 260 ? WIDTH : 260)))
    event="menu $mx,$((Y + 8)) then $((Y + 30 + RANDOM % 200))"
    xdotool mousemove "$mx" "$((Y + 8))" click --delay 1 1 sleep 0.05 \
      mousemove "$mx" "$((Y + 30 + RANDOM % 200))" click --delay 1 1 2>/dev/null || true
  else
    event="move $x,$y"
    xdotool mousemove "$x" "$y" 2>/dev/null || true
  fi
  count=$((count + 1))
  echo "$count $event" >>"$work/events"
  if [ $((count % 250)) -eq 0 ]; then
    idle
    reports && fail "sanitizer report"
  fi
done
idle
reports && fail "sanitizer report"
kill -0 "$pid" 2>/dev/null || ended
seconds=$(($(date +%s) - began))
echo "soak: $count events, $starts games started, $rounds high scores saved and checked, $seconds s," \
  "seed $seed: no sanitizer report, crash or hang"
if [ -n "${SOAK_KEEP:-}" ]; then echo "soak: play folder and logs kept in $work"; else rm -rf "$work"; fi
