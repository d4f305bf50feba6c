// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Layout in twips: 15 twips to a logical pixel, so layouts scale with the screen's pixel ratio.
#pragma once

#include <QFont>
#include <QRect>
#include <QRectF>
#include <QString>

namespace platform {

constexpr double kTwipsPerPixel = 15.0;
constexpr double px(int twips) {
  return twips / kTwipsPerPixel;
}
inline QRectF rectF(int left, int top, int width, int height) {
  return QRectF(px(left), px(top), px(width), px(height));
}
inline QRect rect(int left, int top, int width, int height) {
  return rectF(left, top, width, height).toRect();
}

// A font by face and point size at 96 dpi; a face the machine lacks falls back to its sans-serif.
QFont font(const QString& family, double points, bool bold = false);
// The forms' face at a point size.
QFont formsFont(double points, bool bold = false);
// The forms' standard font.
QFont standardFont();
// Gives the application's own font (menu bars, message and input boxes) the forms' standard
// font. Call once, before the first window.
void useStandardFontForApplication();

}  // namespace platform
