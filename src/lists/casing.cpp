// SPDX-FileCopyrightText: 2027 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "lists/casing.h"

#include <unicode/ucasemap.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>

#include "common/utf8.h"

namespace casing {

namespace {

constexpr char16_t kSharpS = 0x00DF;
constexpr char16_t kCapitalSharpS = 0x1E9E;

// Case mapping depends on the language alone: "tr_TR", "tr-TR" and "tr.UTF-8" all case as "tr".
std::string languageOf(std::string_view code) {
  std::string out;
  for (const char c : code) {
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) break;
    out += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  }
  return out;
}

bool upperInto(const std::u16string& run, const char* locale, std::u16string& out) {
  if (run.empty()) return true;
  UErrorCode status = U_ZERO_ERROR;
  const int32_t length = static_cast<int32_t>(run.size());
  std::u16string upper(run.size() + 8, u'\0');
  int32_t needed = u_strToUpper(upper.data(), static_cast<int32_t>(upper.size()), run.data(),
                                length, locale, &status);
  if (status == U_BUFFER_OVERFLOW_ERROR) {
    status = U_ZERO_ERROR;
    upper.assign(static_cast<std::size_t>(needed), u'\0');
    needed = u_strToUpper(upper.data(), needed, run.data(), length, locale, &status);
  }
  if (U_FAILURE(status)) return false;
  out.append(upper.data(), static_cast<std::size_t>(needed));
  return true;
}

}  // namespace

std::string upper(std::string_view text, const Rules& rules) {
  if (utf8::firstInvalid(text) != std::string_view::npos) return utf8::toUpper(text);
  UErrorCode status = U_ZERO_ERROR;
  int32_t length = 0;
  u_strFromUTF8(nullptr, 0, &length, text.data(), static_cast<int32_t>(text.size()), &status);
  status = U_ZERO_ERROR;
  std::u16string wide(static_cast<std::size_t>(length), u'\0');
  u_strFromUTF8(wide.data(), length, nullptr, text.data(), static_cast<int32_t>(text.size()),
                &status);
  if (U_FAILURE(status)) return utf8::toUpper(text);
  if (rules.capitalSharpS) {
    for (char16_t& c : wide)
      if (c == kSharpS) c = kCapitalSharpS;
  }

  // Greek letters, with the marks and punctuation after them, are cased as Greek; the rest by
  // the sheet's language, so a Greek word's rules reach no other letter.
  const std::string language = languageOf(rules.language);
  std::u16string cased;
  std::u16string run;
  bool greekRun = false;
  for (int32_t i = 0; i < length;) {
    UChar32 c = 0;
    U16_NEXT(wide.data(), i, length, c);
    UErrorCode scriptStatus = U_ZERO_ERROR;
    const UScriptCode script = uscript_getScript(c, &scriptStatus);
    const bool follows = script == USCRIPT_INHERITED || script == USCRIPT_COMMON;
    const bool greek = script == USCRIPT_GREEK;
    if (!follows && greek != greekRun) {
      if (!upperInto(run, greekRun ? "el" : language.c_str(), cased)) return utf8::toUpper(text);
      run.clear();
      greekRun = greek;
    }
    if (c > 0xFFFF) {
      run += static_cast<char16_t>(U16_LEAD(c));
      run += static_cast<char16_t>(U16_TRAIL(c));
    } else {
      run += static_cast<char16_t>(c);
    }
  }
  if (!upperInto(run, greekRun ? "el" : language.c_str(), cased)) return utf8::toUpper(text);

  std::string out;
  status = U_ZERO_ERROR;
  int32_t bytes = 0;
  u_strToUTF8(nullptr, 0, &bytes, cased.data(), static_cast<int32_t>(cased.size()), &status);
  status = U_ZERO_ERROR;
  out.assign(static_cast<std::size_t>(bytes), '\0');
  u_strToUTF8(out.data(), bytes, nullptr, cased.data(), static_cast<int32_t>(cased.size()),
              &status);
  if (U_FAILURE(status)) return utf8::toUpper(text);
  // Full mapping may leave a letter and a combining mark where one character stood (ǰ: J and a
  // caron); composed again, where Unicode has a single character for them.
  return utf8::composed(out);
}

std::string capitalised(std::string_view text, const Rules& rules) {
  if (utf8::firstInvalid(text) != std::string_view::npos) return std::string(text);
  UErrorCode status = U_ZERO_ERROR;
  // The first letter of the text alone, the others as they are.
  UCaseMap* map = ucasemap_open(languageOf(rules.language).c_str(),
                                U_TITLECASE_SENTENCES | U_TITLECASE_NO_LOWERCASE, &status);
  if (U_FAILURE(status)) return std::string(text);
  std::string titled(text.size() * 3 + 8, '\0');
  const int32_t length =
      ucasemap_utf8ToTitle(map, titled.data(), static_cast<int32_t>(titled.size()), text.data(),
                           static_cast<int32_t>(text.size()), &status);
  ucasemap_close(map);
  if (U_FAILURE(status)) return std::string(text);
  titled.resize(static_cast<std::size_t>(length));
  return titled;
}

}  // namespace casing
