// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Shared by the word-list dialog's tests: the dialog, its prompts and list files by their words.
#pragma once

#include <string>
#include <vector>

#include "fixture.h"
#include "wordlists/listfile.h"

using Words = std::vector<std::string>;

class WordListTest : public WindowTest {
 protected:
  FormWordList& dialog() { return program->formwordlist; }
  FormWordListControls& c() { return program->formwordlist.controls(); }

  // A list file holding exactly these words, in this order.
  void writeList(const std::string& name, const Words& words) {
    writeFile(name, listfile::encodeListFile(words));
  }
  // The bytes SaveWordList writes for these words.
  static std::string bytesOf(const Words& words) { return listfile::encodeListFile(words); }

  void expectEditWord(platform::Answer answer) {
    services.expectMessage("Edit Word?", "Word Edit", platform::Buttons::YesNo,
                           platform::Icon::None, answer);
  }
  void expectNewWord(const std::string& answer) {
    services.expectInput("Enter The New Word Or Leave Blank To Delete", "New Word", answer);
  }
  void expectAddWord(const std::string& answer) {
    services.expectInput("Enter Word", "New Word", answer);
  }
  // The question about characters a list file cannot keep.
  void expectUnkept(const std::string& question, platform::Answer answer) {
    services.expectMessage(question, "New Word", platform::Buttons::YesNo,
                           platform::Icon::Exclamation, answer);
  }
  void expectTooLong() {
    services.expectMessage("Sorry, Word Must Be Shorter (12 Characters)", "lumenquill");
  }
  void expectAreYouSure(platform::Answer answer) {
    services.expectMessage("Are You Sure You Want To Create A New Word List?",
                           "Create New Word List", platform::Buttons::YesNo, platform::Icon::None,
                           answer);
  }
  void expectListName(const std::string& answer) {
    services.expectInput("Enter Name For List", "New List", answer);
  }
  // One of the dialog's own warnings, which carry the application's title.
  void expectWarning(const std::string& text) {
    services.expectMessage(text, "lumenquill", platform::Buttons::Ok, platform::Icon::Exclamation);
  }

  std::vector<std::string> fileNames() {
    std::vector<std::string> names;
    for (int i = 0; i < c().File1.count(); ++i) names.push_back(c().File1.name(i));
    return names;
  }
};
