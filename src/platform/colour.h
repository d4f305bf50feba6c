// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Colour values: 0x00BBGGRR, or with the top bit set a reference to a system colour
// (0x80000012 is the button-text colour), mapped to the matching colour of Qt's palette.
#pragma once

#include <QColor>
#include <cstdint>
#include <span>

class QPalette;

namespace platform {

constexpr std::int32_t kButtonText = static_cast<std::int32_t>(0x80000012u);
constexpr std::int32_t kButtonFace = static_cast<std::int32_t>(0x8000000Fu);
constexpr std::int32_t kWindowText = static_cast<std::int32_t>(0x80000008u);

QColor toQColor(std::int32_t value);
// The colour a value names in a given palette.
QColor toQColor(std::int32_t value, const QPalette& palette);
bool isSystemColour(std::int32_t value);

// The palette of the default light theme, against which the game's fixed colours were chosen.
const QPalette& lightPalette();
// The contrast ratio of two colours, from 1 (alike) to 21 (black and white), as WCAG defines it.
double contrast(const QColor& a, const QColor& b);
// The colour to draw a value in over a backdrop of these colour values. A system colour drawn on
// one of the fixed colours keeps at least the contrast that the light theme gives it there: where
// the desktop's own colour gives less (a dark theme's light text on a light fixed colour), the
// light theme's colour is drawn. Over system colours only, the desktop's colours pair up as they
// are, and plain colours are always drawn as they are.
QColor colourOn(std::int32_t value, std::span<const std::int32_t> backdrop);
// Whether colourOn can answer anything but the value's own colour: only for a system colour that
// the desktop gives otherwise than the light theme does.
bool dependsOnBackdrop(std::int32_t value);
// The colour value of a plain RGB colour.
std::int32_t fromQColor(const QColor& colour);

}  // namespace platform
