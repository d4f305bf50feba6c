#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 The Vellumora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Compares two builds of the game played by ear, as bench.sh measures them, in one interleaved
# run: each round plays the next list on one build and then on the other, so that both meet the
# same lists under the same conditions. Prints each build's medians and quartiles.
# Usage: compare.sh <game before> <game after> <folder of the delivered data> [ROUNDS [WORDS]]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
before=$1 after=$2 data=$3 rounds=${4:-6} words=${5:-10}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
lists=$(find "$data" -maxdepth 1 -name '*.vlm' | wc -l)
for round in $(seq 0 $((rounds - 1))); do
  list=$((round % lists))
  for build in before after; do
    game=$before
    [ "$build" = after ] && game=$after
    VELLUMORA_BENCH_OUT="$out/$build-$round.json" \
      "$here/bench.sh" "$game" "$data" letters "$words" "$list" >/dev/null 2>&1 ||
      echo "round $round, $build: the run ended early; its words so far are counted" >&2
  done
done
for build in before after; do
  echo "== $build"
  /usr/bin/python3 "$here/bench.py" summary letters "$out/$build"-*.json
done
