// SPDX-FileCopyrightText: 2027 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "wordlists/textbytes.h"

#include <unicode/ustring.h>

namespace textbytes {

Utf16 fromUtf16(std::string_view bytes) {
  Utf16 out;
  if (bytes.size() < 2) return out;
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  const bool little = byte(0) == 0xFF && byte(1) == 0xFE;
  const bool big = byte(0) == 0xFE && byte(1) == 0xFF;
  if (!little && !big) return out;
  out.marked = true;
  // An odd byte at the end is half a character.
  if (bytes.size() % 2 != 0) return out;
  std::u16string wide;
  wide.reserve(bytes.size() / 2 - 1);
  for (std::size_t i = 2; i < bytes.size(); i += 2) {
    const unsigned first = byte(i);
    const unsigned second = byte(i + 1);
    wide += static_cast<char16_t>(little ? first | (second << 8) : (first << 8) | second);
  }
  // A surrogate without its partner is no character: ICU refuses it.
  UErrorCode status = U_ZERO_ERROR;
  int32_t length = 0;
  u_strToUTF8(nullptr, 0, &length, wide.data(), static_cast<int32_t>(wide.size()), &status);
  if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) return out;
  status = U_ZERO_ERROR;
  std::string text(static_cast<std::size_t>(length), '\0');
  u_strToUTF8(text.data(), length, nullptr, wide.data(), static_cast<int32_t>(wide.size()),
              &status);
  if (U_FAILURE(status)) return out;
  out.text = std::move(text);
  return out;
}

}  // namespace textbytes
