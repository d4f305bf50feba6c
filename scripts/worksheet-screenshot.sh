#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vellumora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Saves a puzzle page of a worksheet for the delivered Animals list beside its answer-key page,
# drawn by the real vellumora-lists, rendered with poppler's pdftoppm and put side by side with
# ImageMagick, as docs/screenshots/worksheet.png.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh --screenshots
cmake --preset default >/dev/null
cmake --build --preset default --target vellumora-lists vellumora_data
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
build/default/vellumora-lists worksheet build/default/data/Animals.vlm -o "$work/Animals.pdf" \
  --seed 2026
pdftoppm -png -r 80 -singlefile "$work/Animals.pdf" "$work/sheet"
pdftoppm -png -r 80 -singlefile "$work/Animals-key.pdf" "$work/key"
mkdir -p docs/screenshots
convert "$work/sheet.png" "$work/key.png" -bordercolor '#b0b0b0' -border 1 +append \
  docs/screenshots/worksheet.png
ls -l docs/screenshots/worksheet.png
