// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/colour.h"

#include <QApplication>
#include <QPalette>
#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Takes only the low byte of a colour value. Roles are read from the palette's current colour
// group, except indexes 3 and 17, which name the inactive and disabled groups themselves.
QColor systemColour(unsigned index, const QPalette& palette) {
  switch (index) {
    case 0:
      return palette.color(QPalette::Dark);  // scroll bar
    case 1:
      return palette.color(QPalette::Window);  // desktop
    case 2:
      return palette.color(QPalette::Highlight);  // active caption
    case 3:
      return palette.color(QPalette::Inactive, QPalette::Highlight);
    case 4:
      return palette.color(QPalette::Window);  // menu
    case 5:
      return palette.color(QPalette::Base);  // window
    case 6:
      return palette.color(QPalette::Shadow);  // window frame
    case 7:
      return palette.color(QPalette::WindowText);  // menu text
    case 8:
      return palette.color(QPalette::WindowText);  // window text
    case 9:
      return palette.color(QPalette::HighlightedText);  // caption text
    case 13:
      return palette.color(QPalette::Highlight);
    case 14:
      return palette.color(QPalette::HighlightedText);
    case 15:
      return palette.color(QPalette::Button);  // button face
    case 16:
      return palette.color(QPalette::Dark);  // button shadow
    case 17:
      return palette.color(QPalette::Disabled, QPalette::Text);
    case 18:
      return palette.color(QPalette::ButtonText);  // button text
    case 20:
      return palette.color(QPalette::Light);  // button highlight
    case 21:
      return palette.color(QPalette::Shadow);  // dark shadow
    case 22:
      return palette.color(QPalette::Midlight);  // light
    case 23:
      return palette.color(QPalette::ToolTipText);
    case 24:
      return palette.color(QPalette::ToolTipBase);
    // Indexes without a case of their own, such as 10 to 12 and 19, also end here, so every index
    // gives a colour.
    default:
      return palette.color(QPalette::Window);
  }
}

// Undoes the sRGB gamma of each channel before weighting it. The weights add up to 1, so black
// gives 0 and white gives 1.
double luminance(const QColor& colour) {
  auto channel = [](double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
         0.0722 * channel(colour.blueF());
}

}  // namespace

bool isSystemColour(std::int32_t value) {
  return (static_cast<std::uint32_t>(value) & 0x80000000u) != 0;
}

const QPalette& lightPalette() {
  // Qt's own light theme (Fusion's standard palette), kept for the whole process.
  static const QPalette* palette = [] {
    // Light, dark and mid shades are derived from this grey: darker(150) divides its brightness by
    // 1.5, taking 239 to about 159.
    const QColor window(239, 239, 239);
    auto* p = new QPalette(Qt::black, window, window.lighter(150), window.darker(150),
                           window.darker(130), Qt::black, Qt::white, Qt::white, window);
    p->setColor(QPalette::Highlight, QColor(48, 140, 198));
    p->setColor(QPalette::HighlightedText, Qt::white);
    // The constructor gives all groups the same black text, so index 17 would look like ordinary
    // text without this.
    p->setColor(QPalette::Disabled, QPalette::Text, QColor(190, 190, 190));
    return p;
  }();
  return *palette;
}

double contrast(const QColor& a, const QColor& b) {
  const double la = luminance(a), lb = luminance(b);
  // Brighter over darker, so the order of the arguments does not matter. The 0.05 keeps the
  // divisor above zero: white on black is 1.05 / 0.05 = 21.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor colourOn(std::int32_t value, std::span<const std::int32_t> backdrop) {
  const QColor own = toQColor(value);
  if (!isSystemColour(value)) return own;
  const QColor light = toQColor(value, lightPalette());
  // Where the desktop agrees with the light theme there is nothing to choose between.
  if (own == light) return own;
  // The first fixed colour on which the desktop's colour is the weaker settles the choice; a tie
  // or an empty backdrop keeps the desktop's. White window text over 0x00FFFFFF has contrast 1
  // against black's 21, so black is returned.
  for (const std::int32_t under : backdrop) {
    if (isSystemColour(under)) continue;
    const QColor fixed = toQColor(under);
    if (contrast(own, fixed) < contrast(light, fixed)) return light;
  }
  return own;
}

// Must stay in step with the early returns of colourOn: Canvas::colourOn gathers no backdrop when
// this is false.
bool dependsOnBackdrop(std::int32_t value) {
  return isSystemColour(value) && toQColor(value) != toQColor(value, lightPalette());
}

QColor toQColor(std::int32_t value) {
  // Read afresh on each call, so a changed application palette takes effect at the next lookup.
  return toQColor(value, QApplication::palette());
}

QColor toQColor(std::int32_t value, const QPalette& palette) {
  const auto bits = static_cast<std::uint32_t>(value);
  // 0x80000012 leaves index 18, the button text.
  if (bits & 0x80000000u) return systemColour(bits & 0xFFu, palette);
  // Red is the lowest byte: 0x00FF8000 gives red 0, green 128, blue 255.
  return QColor(static_cast<int>(bits & 0xFF), static_cast<int>((bits >> 8) & 0xFF),
                static_cast<int>((bits >> 16) & 0xFF));
}

// Alpha is dropped and the top byte stays zero, so the result never reads as a system colour. Red
// 48, green 140, blue 198 becomes 0x00C68C30.
std::int32_t fromQColor(const QColor& colour) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(colour.red()) |
                                   (static_cast<std::uint32_t>(colour.green()) << 8) |
                                   (static_cast<std::uint32_t>(colour.blue()) << 16));
}

}  // namespace platform
