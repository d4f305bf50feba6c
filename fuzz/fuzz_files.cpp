// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary bytes to every reader of the game's data files and of its click sound. Besides
// crashes and undefined behaviour it checks that whatever a reader accepts is written back and read
// again unchanged.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "colours/colourfile.h"
#include "common/records.h"
#include "common/wavefile.h"
#include "scores/scorefile.h"
#include "wordlists/listfile.h"
#include "wordlists/textlist.h"

namespace {

void require(bool condition) {
  if (!condition) std::abort();
}

void readAllFields(std::string_view bytes) {
  // Alternate the three ways of reading a field so each meets every kind of input.
  records::Reader in(bytes);
  for (unsigned i = 0;; ++i) {
    const bool before = in.atEnd();
    bool more = false;
    switch (i % 3) {
      case 0:
        more = in.text().has_value();
        break;
      case 1:
        more = in.number().has_value();
        break;
      default: {
        bool wasField = false;
        in.strictNumber(&wasField);
        more = wasField;
      }
    }
    require(more != before);
    if (!more) break;
  }
}

void listFile(std::string_view bytes) {
  const auto decoded = listfile::decodeListFile(bytes);
  if (!decoded.ok()) {
    require(decoded.words.empty() && !listfile::describe(decoded).empty());
    return;
  }
  require(static_cast<std::int64_t>(decoded.words.size()) ==
          std::max<std::int64_t>(0, decoded.count));
  const std::string written = listfile::encodeListFile(decoded.words);
  const auto again = listfile::decodeListFile(written);
  require(again.ok() && again.words == decoded.words);
  require(listfile::encodeListFile(again.words) == written);
}

void scoreFile(std::string_view bytes) {
  scorefile::Table table = scorefile::decode(bytes);
  // The format cannot hold a double quote in a name: it is written as an apostrophe.
  for (auto& entry : table)
    for (char& c : entry.name)
      if (c == '"') c = '\'';
  require(scorefile::decode(scorefile::encode(table)) == table);
}

void colourFile(std::string_view bytes) {
  const auto colours = colourfile::decode(bytes);
  require(colourfile::decode(colourfile::encode(colours)) == colours);
}

void waveFile(std::string_view bytes) {
  const auto wave = wavefile::decode(bytes);
  if (!wave) return;
  // The samples are whole frames of the file's own bytes.
  require(!wave->samples.empty() && wave->samples.data() >= bytes.data() &&
          wave->samples.data() + wave->samples.size() <= bytes.data() + bytes.size());
  require(wave->samples.size() % static_cast<std::size_t>(wave->format.bytesPerFrame()) == 0);
  require(wave->format.channels >= 1 && wave->format.channels <= 8);
  require(wave->format.durationUs(wave->samples.size()) >= 0);
}

// A plain-text list: what is accepted goes into a list file and back out as text unchanged, in the
// list box's order.
void textList(std::string_view bytes) {
  const textlist::Read read = textlist::readText(bytes);
  if (!read.ok()) {
    for (const auto& refusal : read.refused) require(!textlist::describe(refusal).empty());
    return;
  }
  const auto decoded = listfile::decodeListFile(textlist::listFileBytes(read.words));
  require(decoded.ok() && decoded.words.size() == read.words.size());
  const textlist::Read again = textlist::readText(textlist::writeText(decoded.words));
  require(again.ok() && again.words == decoded.words);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  readAllFields(bytes);
  listFile(bytes);
  scoreFile(bytes);
  colourFile(bytes);
  waveFile(bytes);
  textList(bytes);
  return 0;
}
