#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 The Vellumora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes po/vellumora.pot anew from every text the sources mark (tr, trc, trn, N_), the desktop
# entry and the metainfo, and merges it into each po/<language>.po of po/LINGUAS: new texts come
# in untranslated, changed ones as fuzzy, for a translator to finish.
set -euo pipefail
cd "$(dirname "$0")/.."

sources=$(find src -name '*.cpp' -o -name '*.h' | LC_ALL=C sort)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# shellcheck disable=SC2086
xgettext --from-code=UTF-8 --language=C++ --keyword= --keyword=tr --keyword=trc:1c,2 \
  --keyword=trn:1,2 --keyword=N_ --add-comments=TRANSLATORS: --sort-by-file --add-location=file \
  --package-name=vellumora --msgid-bugs-address=https://vellumora.org -o "$work/code.pot" $sources
xgettext --language=Desktop --sort-by-file --add-location=file -o "$work/desktop.pot" \
  packaging/org.vellumora.Vellumora.desktop
xgettext --its=/usr/share/gettext/its/metainfo.its --sort-by-file --add-location=file -o "$work/metainfo.pot" \
  packaging/org.vellumora.Vellumora.metainfo.xml.in
msgcat --use-first -o "$work/all.pot" "$work/code.pot" "$work/desktop.pot" "$work/metainfo.pot"
# The header's date would change the template on every run.
sed -e '/^"POT-Creation-Date:/d' -e 's/^# SOME DESCRIPTIVE TITLE./# The texts of Vellumora./' \
  -e 's/^# Copyright (C) YEAR THE PACKAGE.S COPYRIGHT HOLDER/# SPDX-FileCopyrightText: 2027 The Vellumora developers/' \
  -e "s/^# This file is distributed under the same license as the .* package./# SPDX-License-Identifier: GPL-3.0-or-later/" \
  -e '/^# FIRST AUTHOR/d' -e 's/charset=CHARSET/charset=UTF-8/' "$work/all.pot" >po/vellumora.pot

grep -v '^#' po/LINGUAS | while read -r language; do
  [ -n "$language" ] || continue
  if [ -f "po/$language.po" ]; then
    msgmerge --quiet --update --backup=none --no-fuzzy-matching "po/$language.po" po/vellumora.pot
  else
    msginit --no-translator --locale="$language" -i po/vellumora.pot -o "po/$language.po"
  fi
done
