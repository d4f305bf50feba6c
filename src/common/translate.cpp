// SPDX-FileCopyrightText: 2027 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/translate.h"

namespace i18n {

const char* tr(const char* english) { return english; }

const char* trc(const char*, const char* english) { return english; }

const char* trn(const char* one, const char* many, unsigned long count) {
  return count == 1 ? one : many;
}

void useLanguage(std::string_view) {}

std::string format(std::string_view pattern, std::initializer_list<std::string_view> args) {
  std::string out;
  out.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == '%' && i + 1 < pattern.size()) {
      const char next = pattern[i + 1];
      if (next == '%') {
        out += '%';
        ++i;
        continue;
      }
      if (next >= '1' && next <= '9' && static_cast<std::size_t>(next - '1') < args.size()) {
        out += *(args.begin() + (next - '1'));
        ++i;
        continue;
      }
    }
    out += c;
  }
  return out;
}

}  // namespace i18n
