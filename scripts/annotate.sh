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

mapfile -t missing < <(reuse lint | sed -n '/^# MISSING COPYRIGHT AND LICENSING/,/^# SUMMARY/s/^\* //p')
pages=() html=() hash=() known=()
for file in "${missing[@]}"; do
  case $file in
    *.6) pages+=("$file") ;;
    *.Hlp) html+=("$file") ;;
    # Scripts without an extension, templates of scripts, desktop entries and YAML take '#'.
    check | play | */run | *.in | *.desktop | .clang-format) hash+=("$file") ;;
    *) known+=("$file") ;;
  esac
done

# annotate STYLE FILE...: in the given comment style, or the one the tool knows for the file.
annotate() {
  local style=$1
  shift
  [ $# -gt 0 ] || return 0
  reuse annotate --template vellumora --copyright "$copyright" --year "$year" \
    --license "$licence" ${style:+--style "$style"} "$@"
}
annotate html "${html[@]}"
annotate python "${hash[@]}"
annotate "" "${known[@]}"
# The lines follow a script's first line directly, as in the project's other scripts.
for file in "${hash[@]}" "${known[@]}"; do
  sed -i '1{/^#!/{N;N;s/^\(#![^\n]*\)\n\n\(# SPDX-FileCopyrightText\)/\1\n\2/}}' "$file"
done
# Manual pages take roff comments, which the REUSE tool does not write.
# REUSE-IgnoreStart
for page in "${pages[@]}"; do
  sed -i "1i .\\\\\" SPDX-FileCopyrightText: $year $copyright\n.\\\\\" SPDX-License-Identifier: $licence" "$page"
done
# REUSE-IgnoreEnd
