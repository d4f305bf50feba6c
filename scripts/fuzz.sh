#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vellumora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds every fuzz target, fuzz/fuzz_NAME.cpp as fuzz_NAME, and runs each for the given number
# of seconds (60 by default), seeded with the checked-in fixtures and the delivered data files.
# Fails at the first target that finds a crash, a sanitizer report or a broken round trip.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
./scripts/deps.sh --fuzz
cmake --preset fuzz >/dev/null
targets=()
for source in fuzz/fuzz_*.cpp; do targets+=("$(basename "$source" .cpp)"); done
cmake --build --preset fuzz -j "$(nproc)" --target "${targets[@]}" vellumora_data
for target in "${targets[@]}"; do
  corpus="build/fuzz/corpus/$target"
  artifacts="build/fuzz/artifacts"
  mkdir -p "$corpus" "$artifacts"
  log="$artifacts/$target.log"
  echo "fuzz: $target for $seconds s"
  status=0
  "build/fuzz/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$artifacts/$target-" "$corpus" tests/fixtures build/fuzz/data >"$log" 2>&1 ||
    status=$?
  grep -E "^stat::(number_of_executed_units|peak_rss_mb)" "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -n 40 "$log" >&2
    echo "fuzz: $target failed; its input and log are in $artifacts" >&2
    exit 1
  fi
done
echo "fuzz: ${#targets[@]} targets, $seconds s each: nothing found"
