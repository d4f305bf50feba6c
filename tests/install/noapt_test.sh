#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vellumora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# On a system without apt-get (and without dpkg), ./play and ./check name what to install and
# stop before they build anything.
#   noapt_test.sh <source folder>
set -euo pipefail
source=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# Only what the scripts need to reach their first step.
mkdir "$tmp/bin"
for tool in bash dirname grep id; do ln -s "$(command -v "$tool")" "$tmp/bin/$tool"; done
failures=0
for script in play check; do
  if PATH=$tmp/bin "$source/$script" >"$tmp/out" 2>&1; then
    echo "FAIL: ./$script went on without apt-get"; failures=$((failures + 1)); continue
  fi
  for needed in "no apt-get" "Qt 6.4 or newer: Widgets and Svg" "PulseAudio client library" \
    CMake GoogleTest "Google Benchmark" fonts; do
    grep -qF "$needed" "$tmp/out" || {
      echo "FAIL: ./$script does not say \"$needed\":"; cat "$tmp/out"; failures=$((failures + 1))
    }
  done
  if grep -q "command not found\|No such file" "$tmp/out"; then
    echo "FAIL: ./$script ran on:"; cat "$tmp/out"; failures=$((failures + 1))
  fi
done
[ "$failures" -eq 0 ] || exit 1
echo "./play and ./check name what to install"
