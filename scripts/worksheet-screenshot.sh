#!/usr/bin/env bash
# Saves the first answer-key page of a worksheet for the delivered Animals list, drawn by the real
# vellumora-lists and rendered with poppler's pdftoppm, as docs/screenshots/worksheet.png.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh
cmake --preset default >/dev/null
cmake --build --preset default --target vellumora-lists vellumora_data
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
build/default/vellumora-lists worksheet build/default/data/Animals.vlm -o "$work/Animals.pdf" \
  --level 4 --seed 2026
pages=$(pdfinfo "$work/Animals.pdf" | awk '/^Pages:/ {print $2}')
key=$((pages / 2 + 1))
pdftoppm -png -r 96 -f "$key" -l "$key" -singlefile "$work/Animals.pdf" "$work/worksheet"
mkdir -p docs/screenshots
cp "$work/worksheet.png" docs/screenshots/worksheet.png
ls -l docs/screenshots/worksheet.png
