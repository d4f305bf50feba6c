// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/twips.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStringList>

namespace platform {

namespace {

const QString kFormsFace = QStringLiteral("MS Sans Serif");

// The face to use for a named one: itself where the machine has it, else a sans-serif face of
// similar widths, else the system's own sans-serif.
QString resolve(const QString& family) {
  static const QStringList installed = QFontDatabase::families();
  for (const QString& candidate :
       {family, QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")}) {
    if (installed.contains(candidate)) return candidate;
  }
  return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

}  // namespace

QFont font(const QString& family, double points, bool bold) {
  QFont f;
  f.setFamily(resolve(family));
  // Latin text is drawn glyph by glyph without the optional ligatures and contextual forms of
  // full shaping, which costs a window's first paint more than all its drawing; scripts that
  // need shaping still get it.
  f.setStyleHint(QFont::SansSerif, QFont::PreferNoShaping);
  f.setHintingPreference(QFont::PreferNoHinting);
  // Pixel sizes keep text in proportion to the twips layout whatever the screen's dpi.
  f.setPixelSize(static_cast<int>(points * 96.0 / 72.0 + 0.5));
  f.setBold(bold);
  return f;
}

QFont formsFont(double points, bool bold) {
  return font(kFormsFace, points, bold);
}

QFont standardFont() {
  return formsFont(8.25);
}

void useStandardFontForApplication() {
  // Menus, message boxes and input boxes in the forms' standard font, as on the desktop the forms
  // were laid out for; a window's menu bar and standard controls then share one font engine.
  QApplication::setFont(standardFont());
}

}  // namespace platform
