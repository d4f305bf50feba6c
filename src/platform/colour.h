// Colour values: 0x00BBGGRR, or with the top bit set a reference to a system colour
// (0x80000012 is the button-text colour), mapped to the matching colour of Qt's palette.
#pragma once

#include <QColor>
#include <cstdint>

namespace platform {

constexpr std::int32_t kButtonText = static_cast<std::int32_t>(0x80000012u);
constexpr std::int32_t kButtonFace = static_cast<std::int32_t>(0x8000000Fu);
constexpr std::int32_t kWindowText = static_cast<std::int32_t>(0x80000008u);

QColor toQColor(std::int32_t value);
// The colour value of a plain RGB colour.
std::int32_t fromQColor(const QColor& colour);

}  // namespace platform
