#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 The Vellumora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes po/vellumora.pot anew from every text the sources mark (tr, trc, trn, N_), the
# launcher's messages (tell), the desktop entry and the metainfo, and merges it into each po/<language>.po of po/LINGUAS: new texts come
# in untranslated, changed ones as fuzzy, for a translator to finish.
#   scripts/translations.sh            update the template and the translations
#   scripts/translations.sh --check    fail where the template is not current, or a translation
#                                      lacks a text of it or has a fuzzy one
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The template, written to $1.
make_template() {
  local sources
  sources=$(find src -name '*.cpp' -o -name '*.h' | LC_ALL=C sort)
  # shellcheck disable=SC2086
  xgettext --from-code=UTF-8 --language=C++ --keyword= --keyword=tr --keyword=trc:1c,2 \
    --keyword=trn:1,2 --keyword=N_ --add-comments=TRANSLATORS: --sort-by-file \
    --add-location=file --package-name=vellumora --msgid-bugs-address=https://vellumora.org \
    -o "$work/code.pot" $sources
  xgettext --language=Shell --keyword= --keyword=tell --keyword=said --sort-by-file --add-location=file \
    -o "$work/launcher.pot" packaging/vellumora.in
  xgettext --language=Desktop --sort-by-file --add-location=file -o "$work/desktop.pot" \
    packaging/org.vellumora.Vellumora.desktop
  # Named as a metainfo file, so that xgettext finds the rules for its texts itself.
  cp packaging/org.vellumora.Vellumora.metainfo.xml.in "$work/org.vellumora.Vellumora.metainfo.xml"
  (cd "$work" && xgettext --sort-by-file --add-location=file -o metainfo.pot \
    org.vellumora.Vellumora.metainfo.xml)
  sed -i 's|^#: org\.vellumora|#: packaging/org.vellumora|' "$work/metainfo.pot"
  msgcat --use-first -o "$work/all.pot" "$work/code.pot" "$work/launcher.pot" "$work/desktop.pot" \
    "$work/metainfo.pot"
  # The header's date would change the template on every run. The template's own licence lines
  # are written here, and the REUSE tool is told they are not this script's.
  # REUSE-IgnoreStart
  sed -e '/^"POT-Creation-Date:/d' -e 's/^# SOME DESCRIPTIVE TITLE./# The texts of Vellumora./' \
    -e 's/^# Copyright (C) YEAR THE PACKAGE.S COPYRIGHT HOLDER/# SPDX-FileCopyrightText: 2027 The Vellumora developers/' \
    -e "s/^# This file is distributed under the same license as the .* package./# SPDX-License-Identifier: GPL-3.0-or-later/" \
    -e '/^# FIRST AUTHOR/d' -e 's/charset=CHARSET/charset=UTF-8/' "$work/all.pot" >"$1"
  # REUSE-IgnoreEnd
}

languages=$(grep -v '^#' po/LINGUAS)

if [ "${1:-}" = --check ]; then
  make_template "$work/current.pot"
  status=0
  # The same texts both ways: none missing from po/vellumora.pot, none left over in it.
  if ! msgcmp --use-untranslated "$work/current.pot" po/vellumora.pot 2>"$work/report" ||
    ! msgcmp --use-untranslated po/vellumora.pot "$work/current.pot" 2>>"$work/report"; then
    sed 's/^/  /' "$work/report" >&2
    echo "po/vellumora.pot is not current: run scripts/translations.sh" >&2
    status=1
  fi
  for language in $languages; do
    # Every text of the template translated, none of them fuzzy.
    if ! msgcmp "po/$language.po" po/vellumora.pot 2>"$work/report"; then
      sed 's/^/  /' "$work/report" >&2
      echo "po/$language.po lacks translations of the template's texts" >&2
      status=1
    fi
  done
  exit $status
fi

make_template po/vellumora.pot
for language in $languages; do
  if [ -f "po/$language.po" ]; then
    msgmerge --quiet --update --backup=none --no-fuzzy-matching "po/$language.po" po/vellumora.pot
  else
    msginit --no-translator --locale="$language" -i po/vellumora.pot -o "po/$language.po"
  fi
done
