// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary bytes, as text a player may type or a file may hold, to the text operations:
// splitting into characters, upper case, and what a list file keeps of a word. Besides crashes
// and undefined behaviour it checks that upper case keeps every character one character.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/utf8.h"
#include "wordlists/keptword.h"
#include "wordlists/listfile.h"
#include "wordlists/listname.h"

namespace {

void require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Words and names are short; long inputs would only slow the search down.
  if (size > 256) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string joined;
  for (const std::string& character : utf8::characters(text)) joined += character;
  require(joined == text);

  const std::string upper = utf8::toUpper(text);
  require(utf8::length(upper) == utf8::length(text));

  const std::string kept = keptword::kept(text);
  require(listfile::unkeptCharacters(kept).empty());
  require(keptword::question(text).empty() == (kept == text));
  listname::valid(text);
  return 0;
}
