// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Plain-text files dropped on the word-list dialog: each one's words, one a line, become a new
// list file, read by the same rule as the companion command's import.
#include <algorithm>
#include <filesystem>

#include "common/atomicfile.h"
#include "common/translate.h"
#include "game/program.h"
#include "wordlists/formwordlist.h"
#include "wordlists/listname.h"
#include "wordlists/textlist.h"

using platform::Answer;
using platform::Buttons;
using platform::Icon;

namespace {

// A message box stays readable: the first refused lines, then how many more there are.
constexpr std::size_t kRefusalsShown = 10;

std::string refusedLines(const textlist::Read& read) {
  std::string lines;
  const std::size_t shown = std::min(read.refused.size(), kRefusalsShown);
  for (std::size_t i = 0; i < shown; ++i) lines += "\n" + textlist::describe(read.refused[i]);
  if (read.refusedLines > shown)
    lines += "\n" + i18n::format(i18n::tr("... and %1 more."),
                                 {std::to_string(read.refusedLines - shown)});
  return lines;
}

}  // namespace

void FormWordList::Form_DropFiles(const std::vector<std::string>& paths) {
  for (const auto& path : paths) {
    if (desktop().ended()) return;
    importTextFile(path);
  }
}

void FormWordList::importTextFile(const std::string& path) {
  const std::string shown = quoted(std::filesystem::path(path).filename().string());
  atomicfile::Unreadable unreadable{};
  auto bytes = atomicfile::read(path, unreadable);
  if (!bytes) {
    desktop().msgBox(i18n::format(i18n::tr("The file %1 cannot be read: %2."),
                                  {shown, atomicfile::reason(unreadable)}),
                     Buttons::Ok, Icon::Exclamation);
    return;
  }
  // Text an editor saved as "Unicode" is read as the text it is, as the companion command does.
  std::string problem;
  bytes = textlist::withoutUtf16Mark(std::move(*bytes), shown, problem);
  if (!bytes) {
    desktop().msgBox(problem, Buttons::Ok, Icon::Exclamation);
    return;
  }
  if (bytes->find('\0') != std::string::npos) {
    desktop().msgBox(
        i18n::format(i18n::tr("%1 is not a plain-text file with one word a line."), {shown}),
        Buttons::Ok, Icon::Exclamation);
    return;
  }
  const textlist::Read read = textlist::readText(*bytes);
  if (!read.ok()) {
    desktop().msgBox(
        i18n::format(
            i18n::tr("No list was made from %1, because a list cannot keep these lines:\n%2"),
            {shown, refusedLines(read)}),
        Buttons::Ok, Icon::Exclamation);
    return;
  }
  if (read.words.empty()) {
    desktop().msgBox(
        i18n::format(i18n::tr("No list was made from %1, because it holds no words."), {shown}),
        Buttons::Ok, Icon::Exclamation);
    return;
  }

  // Named as New Word List names a list: the same check, the same message, nothing made for an
  // empty or cancelled name.
  const std::string name = desktop().inputBox(
      i18n::format(i18n::tr("Enter Name For List\n(from %1)"), {shown}), i18n::tr("New List"));
  if (!listname::valid(name)) {
    desktop().msgBox(i18n::tr("Not A Valid File Name"));
    return;
  }
  if (name.empty()) return;
  const std::string file = name + std::string(listname::kExtension);
  if (atomicfile::exists(file) &&
      desktop().msgBox(
          i18n::format(
              i18n::tr("A word list named %1 already exists. Replace its words with those of %2?"),
              {quoted(file), shown}),
          Buttons::YesNoDefaultNo, Icon::Exclamation, i18n::tr("New List")) != Answer::Yes) {
    return;
  }
  atomicfile::Unwritable unwritable{};
  if (!atomicfile::write(file, textlist::listFileBytes(read.words), unwritable)) {
    desktop().msgBox(i18n::format(i18n::tr("Word list %1 could not be created: %2."),
                                  {quoted(file), atomicfile::reason(unwritable)}),
                     Buttons::Ok, Icon::Exclamation);
    return;
  }
  // The new list is chosen and shown, as a click on its name does, ready for OK.
  FormWordListControls& c = controls();
  c.File1.refresh();
  c.File1.clickFile(file);
}
