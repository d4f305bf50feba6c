// SPDX-FileCopyrightText: 2027 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Text that an editor saved as UTF-16 with a byte-order mark ("Unicode" to some editors), read as
// the UTF-8 text it is. Without the mark UTF-16 is not told apart from other bytes and is left as
// it is, for the reader to refuse.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace textbytes {

struct Utf16 {
  bool marked = false;              // the bytes begin with a UTF-16 byte-order mark
  std::optional<std::string> text;  // as UTF-8, without the mark; nullopt when not well-formed
};

Utf16 fromUtf16(std::string_view bytes);

}  // namespace textbytes
