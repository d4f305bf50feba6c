#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vellumora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Gives every file that the REUSE tool finds without copyright or licence the project's two
# lines, in a comment of the file's kind. Files that can hold no comment (data read byte by byte,
# pictures, JSON) get theirs from .reuse/dep5 instead.
set -euo pipefail
cd "$(dirname "$0")/.."
copyright="The Vellumora developers"
licence=GPL-3.0-or-later
year=$(date +%Y)
annotate=(reuse annotate --template vellumora --copyright "$copyright" --year "$year"
  --license "$licence")

mapfile -t missing < <(reuse lint | sed -n '/^# MISSING COPYRIGHT AND LICENSING/,/^# SUMMARY/s/^\* //p')
for file in "${missing[@]}"; do
  case $file in
    # Manual pages: reuse knows no roff comment.
    *.6) sed -i "1i .\\\\\" SPDX-FileCopyrightText: $year $copyright\n.\\\\\" SPDX-License-Identifier: $licence" "$file" ;;
    *.Hlp) "${annotate[@]}" --style html "$file" ;;
    # Scripts without an extension, templates of scripts, desktop entries and YAML take '#'.
    check | play | */run | *.in | *.desktop | .clang-format) "${annotate[@]}" --style python "$file" ;;
    *) "${annotate[@]}" "$file" ;;
  esac
done
