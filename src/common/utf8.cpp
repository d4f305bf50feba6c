// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/utf8.h"

#include <unicode/uchar.h>
#include <unicode/unorm2.h>
#include <unicode/ustring.h>

namespace utf8 {
namespace {

// Length of the well-formed sequence starting at pos, or 1 for a malformed byte.
std::size_t sequenceLength(std::string_view text, std::size_t pos) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  // The lead byte's top bits give the length: 0xC3 shifted right by 5 is 6, so two bytes. A
  // continuation byte or 0xFF fits no pattern and gives 0.
  std::size_t n = lead < 0x80           ? 1
                  : (lead >> 5) == 0x6  ? 2
                  : (lead >> 4) == 0xE  ? 3
                  : (lead >> 3) == 0x1E ? 4
                                        : 0;
  // Returning 1 for a bad lead or a cut sequence keeps the result above zero, which the loops
  // below need in order to advance.
  if (n == 0 || pos + n > text.size()) return 1;
  // This tests the form of the trailing bytes, not the value they encode. Overlong forms and
  // surrogates therefore pass as whole sequences, and callers that care check the decoded value.
  for (std::size_t i = 1; i < n; ++i) {
    if ((static_cast<unsigned char>(text[pos + i]) & 0xC0) != 0x80) return 1;
  }
  return n;
}

// Expects a sequence of one to four bytes as cut by sequenceLength. The lead's length bits are
// masked off and each further byte adds six bits: C3 A9 gives (3 << 6) | 0x29 = 0xE9.
char32_t decode(std::string_view seq) {
  const auto b = [&](std::size_t i) {
    // Going through unsigned char stops a signed char from extending its sign into the upper bits.
    return static_cast<char32_t>(static_cast<unsigned char>(seq[i]));
  };
  switch (seq.size()) {
    case 2:
      return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
    case 3:
      return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
    case 4:
      return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
    default:
      // A malformed byte comes back as its own value, 0x80 or more, which no well-formed single
      // byte has; callers recognise it by that.
      return b(0);
  }
}

// Writes the shortest form for the value: 0x20AC falls in the three-byte range and becomes E2 82
// AC. The value's range is not checked here.
void encode(char32_t cp, std::string& out) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace

std::vector<std::string> characters(std::string_view text) {
  std::vector<std::string> out;
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t n = sequenceLength(text, pos);
    out.emplace_back(text.substr(pos, n));
    pos += n;
  }
  return out;
}

std::size_t length(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t pos = 0; pos < text.size(); pos += sequenceLength(text, pos)) ++count;
  return count;
}

std::vector<char32_t> codePoints(std::string_view text) {
  std::vector<char32_t> out;
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t n = sequenceLength(text, pos);
    out.push_back(decode(text.substr(pos, n)));
    pos += n;
  }
  return out;
}

std::size_t firstInvalid(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t n = sequenceLength(text, pos);
    const char32_t cp = decode(text.substr(pos, n));
    // Each length has a smallest value it may encode; anything below is overlong, as C0 80, which
    // decodes to 0. ED A0 80 has the right form but decodes to the surrogate 0xD800.
    const bool bad = (n == 1 && cp >= 0x80) || (n == 2 && cp < 0x80) || (n == 3 && cp < 0x800) ||
                     (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)) || (cp >= 0xD800 && cp <= 0xDFFF);
    if (bad) return pos;
    pos += n;
  }
  return std::string_view::npos;
}

std::string composed(std::string_view text) {
  if (firstInvalid(text) != std::string_view::npos) return std::string(text);
  // ICU calls return at once when status already holds a failure, so the single check after the
  // last conversion covers all three.
  UErrorCode status = U_ZERO_ERROR;
  const UNormalizer2* nfc = unorm2_getNFCInstance(&status);
  if (U_FAILURE(status)) return std::string(text);
  // UTF-8 to UTF-16 never takes more units than bytes; NFC of it stays within three times that.
  std::u16string in(text.size() + 1, u'\0');
  int32_t inLength = 0;
  u_strFromUTF8(in.data(), static_cast<int32_t>(in.size()), &inLength, text.data(),
                static_cast<int32_t>(text.size()), &status);
  std::u16string out(3 * static_cast<std::size_t>(inLength) + 1, u'\0');
  const int32_t outLength = unorm2_normalize(nfc, in.data(), inLength, out.data(),
                                             static_cast<int32_t>(out.size()), &status);
  // A UTF-16 unit needs at most three bytes of UTF-8, so four for each leaves room.
  std::string bytes(4 * static_cast<std::size_t>(outLength) + 1, '\0');
  int32_t byteLength = 0;
  u_strToUTF8(bytes.data(), static_cast<int32_t>(bytes.size()), &byteLength, out.data(), outLength,
              &status);
  if (U_FAILURE(status)) return std::string(text);
  // Cuts off the unused zero bytes of the oversized buffer.
  bytes.resize(static_cast<std::size_t>(byteLength));
  return bytes;
}

bool isLetter(char32_t c) {
  // Unicode counts some combining marks as alphabetic, so they are taken out here to keep letters
  // and marks apart.
  return u_isUAlphabetic(static_cast<UChar32>(c)) && !isMark(c);
}

bool isMark(char32_t c) {
  // The macro turns the general category into a single bit, so one test covers nonspacing, spacing
  // and enclosing marks.
  return (U_GET_GC_MASK(static_cast<UChar32>(c)) & U_GC_M_MASK) != 0;
}

std::string toUpper(std::string_view text) {
  std::string out;
  // Just a starting size: a mapping can change the byte count, as "ı" with two bytes becomes "I"
  // with one.
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t n = sequenceLength(text, pos);
    const std::string_view seq = text.substr(pos, n);
    pos += n;
    const char32_t cp = decode(seq);
    // A stray byte or an overlong sequence is no character to map.
    const bool malformed = (n == 1 && cp >= 0x80) || (n == 2 && cp < 0x80) ||
                           (n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000);
    // Without the malformed test a stray byte E9 would be taken for "é" and rewritten as the two
    // bytes of "É".
    const auto upper = malformed ? cp : static_cast<char32_t>(u_toupper(static_cast<UChar32>(cp)));
    // Unchanged characters keep their bytes, also an overlong or otherwise odd sequence.
    if (upper == cp)
      out += seq;
    else
      encode(upper, out);
  }
  return out;
}

}  // namespace utf8
