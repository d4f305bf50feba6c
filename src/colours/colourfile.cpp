// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "colours/colourfile.h"

#include "common/numtext.h"
#include "common/records.h"

namespace colourfile {

Colours decode(std::optional<std::string_view> bytes) {
  Colours colours;
  if (!bytes) return colours;
  records::Reader in(*bytes);
  // Each read consumes one field, so font must come before back. Out-of-range values clamp, not
  // wrap: 2147483666, the unsigned form of kDefaultFont, becomes 2147483647.
  if (const auto font = in.number()) colours.font = numtext::clamp32(*font);
  if (const auto back = in.number()) colours.back = numtext::clamp32(*back);
  return colours;
}

std::string encode(std::string_view fontText, std::string_view backText) {
  records::Writer out;
  out.text(fontText).endLine().text(backText).endLine();
  return out.bytes();
}

std::string encode(const Colours& colours) {
  // The values are signed, so kDefaultFont, with its top bit set, is written as -2147483630.
  return encode(numtext::write(colours.font), numtext::write(colours.back));
}

}  // namespace colourfile
