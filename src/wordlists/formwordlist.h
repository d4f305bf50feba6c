// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The word-list dialog: choose, create and edit word lists; OK hands the list to the main window.
#pragma once

#include <string>
#include <vector>

#include "platform/form.h"
#include "platform/graphic.h"
#include "platform/widgets.h"

class Program;

// Controls are created in stacking order, the lowest first.
struct FormWordListControls {
  explicit FormWordListControls(platform::Form& form);

  platform::Shape Shape1, Shape2, Shape3;
  platform::Label Label1, Label2;
  platform::FileList File1;
  platform::SortedList List1;
  platform::Button Command3, Command2, Command4, Command1;
};

class FormWordList final : public platform::FormOf<FormWordListControls> {
 public:
  explicit FormWordList(Program& program);

  // Writes every item of List1 to the list file selected in File1, replacing it atomically. It
  // writes only to the file List1's words were loaded from, so a list that failed to load, or a
  // cleared list, can never overwrite a file with fewer words.
  void SaveWordList();

  void File1_Click();
  void List1_Click();
  void Command1_Click();  // Add Word
  void Command2_Click();  // Exit
  void Command3_Click();  // OK
  void Command4_Click();  // New Word List
  // Plain-text files dropped on the dialog, each made into a list (formwordlist_drop.cpp).
  void Form_DropFiles(const std::vector<std::string>& paths);

 protected:
  platform::WindowStyle style() const override;
  void wire() override;

 private:
  // Asks for a word until it has at most 12 characters and the player accepts what its file will
  // keep of it; upper case, possibly empty.
  std::string enterWord(const std::string& prompt);
  // Makes a list of a text file's words, one word a line, under a name the player gives.
  void importTextFile(const std::string& path);
  // A file name as the dialog's messages quote it.
  static std::string quoted(const std::string& name);
  // Empties List1 and forgets which file it came from.
  void dropList();
  // Tell a screen reader the list just chosen with its count, and a word just added.
  void sayChosen();
  void sayAdded(const std::string& word);

  Program& program_;
  // The file whose words List1 holds; empty when List1 holds no file's words.
  std::string loadedFile_;
};
