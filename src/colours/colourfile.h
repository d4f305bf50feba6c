// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The colour settings file "color.cfg": the font colour and the back colour, each a colour value
// as decimal text in a quoted field on a line of its own.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace colourfile {

// The colour settings file, in the working directory.
constexpr const char* kFileName = "color.cfg";

// 0x80000012, the system's button-text colour, and 0x00FF8080.
constexpr std::int32_t kDefaultFont = static_cast<std::int32_t>(0x80000012u);
constexpr std::int32_t kDefaultBack = 0x00FF8080;

struct Colours {
  std::int32_t font = kDefaultFont;
  std::int32_t back = kDefaultBack;
  bool operator==(const Colours&) const = default;
};

// The settings in a file's bytes: each field's leading number (a field without one reads as 0),
// taken to the nearest 32-bit value. A missing file, or a missing field, gives the defaults.
Colours decode(std::optional<std::string_view> bytes);

// Two lines, each one quoted text field holding the given text.
std::string encode(std::string_view fontText, std::string_view backText);
// The same for two colour values, each as its plain decimal text.
std::string encode(const Colours& colours);

}  // namespace colourfile
