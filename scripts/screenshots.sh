#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vellumora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Saves screenshots of the real game's windows in docs/screenshots, under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh --screenshots
cmake --preset default >/dev/null
cmake --build --preset default --target vellumora_screenshots vellumora_data
play=$(mktemp -d)
cp build/default/data/* "$play/"
out="$(pwd)/docs/screenshots"
mkdir -p "$out"
(cd "$play" && xvfb-run -a -s "-screen 0 1024x768x24" "$OLDPWD/build/default/vellumora_screenshots" "$out")
rm -rf "$play"
ls -l "$out"
