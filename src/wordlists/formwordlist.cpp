// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wordlists/formwordlist.h"

#include "common/atomicfile.h"
#include "common/translate.h"
#include "common/utf8.h"
#include "game/program.h"
#include "platform/colour.h"
#include "platform/filedrop.h"
#include "wordlists/keptword.h"
#include "wordlists/listfile.h"
#include "wordlists/listname.h"

using platform::Answer;
using platform::Buttons;
using platform::Icon;
using platform::ShapeKind;

std::string FormWordList::quoted(const std::string& name) {
  return "\"" + name + "\"";
}

FormWordListControls::FormWordListControls(platform::Form& form)
    : Shape1(form),
      Shape2(form),
      Shape3(form),
      Label1(form),
      Label2(form),
      File1(form, "*.vlm"),
      List1(form),
      Command3(form),
      Command2(form),
      Command4(form),
      Command1(form) {
  // The shapes lie under the buttons on the right, Shape3 on top of the other two.
  Shape1.place(ShapeKind::Rectangle, 4560, 1440, 1215, 255, 0x00FF0000);
  Shape2.place(ShapeKind::Circle, 5400, 1320, 855, 735, 0x000000FF);
  Shape3.place(ShapeKind::Square, 5160, 1560, 375, 495, 0x0080FFFF);

  Label1.move(120, 120, 750, 195);
  Label1.setAutoSize(true);
  Label1.setCaption(i18n::tr("Word Lists"));
  Label2.move(2280, 120, 1485, 195);
  Label2.setAutoSize(true);
  Label2.setCaption(i18n::tr("Words In Current List"));

  File1.move(120, 360, 1935, 1035);
  List1.move(2280, 360, 1935, 1035);

  Command3.move(4560, 360, 1935, 375);
  Command3.setCaption(i18n::tr("OK"));
  Command2.move(4560, 840, 1935, 375);
  Command2.setCaption(i18n::tr("Exit"));
  Command4.move(120, 1560, 1935, 375);
  Command4.setCaption(i18n::tr("New Word List"));
  Command1.move(2280, 1560, 1935, 375);
  Command1.setCaption(i18n::tr("Add Word"));
  Command1.setEnabled(false);
  Command3.setDefault(true);
  // The two captions above the lists name them.
  File1.setAccessibleName(Label1.caption());
  List1.setAccessibleName(Label2.caption());
}

FormWordList::FormWordList(Program& program)
    : FormOf(program.desktop, "formwordlist"), program_(program) {}

platform::WindowStyle FormWordList::style() const {
  return {.caption = i18n::tr("Word Lists"),
          .clientWidth = 6690,
          .clientHeight = 2145,
          .left = 1500,
          .top = 1860,
          .border = platform::Border::FixedDialog,
          .controlBox = false};
}

void FormWordList::wire() {
  FormWordListControls& c = controls();
  c.File1.onClick = [this] { File1_Click(); };
  c.List1.onClick = [this] { List1_Click(); };
  c.Command1.onClick = [this] { Command1_Click(); };
  c.Command2.onClick = [this] { Command2_Click(); };
  c.Command3.onClick = [this] { Command3_Click(); };
  c.Command4.onClick = [this] { Command4_Click(); };
  platform::acceptFileDrops(*this, [this](const auto& paths) { Form_DropFiles(paths); });
}

// Clears the words and the name of their file together. loadedFile_ either names the file whose
// words List1 holds or is empty, and while it is empty SaveWordList refuses to write.
void FormWordList::dropList() {
  controls().List1.clear();
  loadedFile_.clear();
}

void FormWordList::SaveWordList() {
  FormWordListControls& c = controls();
  const std::string name = c.File1.fileName();
  if (loadedFile_.empty() || name != loadedFile_) {
    desktop().msgBox(
        i18n::tr("The words were not saved, because no word list is loaded. Choose a list first."),
        Buttons::Ok, Icon::Exclamation);
    return;
  }
  // Add Word keeps a list within the count's limit; a longer file could not be read back.
  if (c.List1.count() > listfile::kMaxWords) {
    desktop().msgBox(
        i18n::format(i18n::tr("Word list %1 was not saved: a list can hold at most %2 words."),
                     {quoted(name), std::to_string(listfile::kMaxWords)}),
        Buttons::Ok, Icon::Exclamation);
    return;
  }
  atomicfile::Unwritable why{};
  if (!atomicfile::write(name, listfile::encodeListFile(c.List1.items()), why)) {
    desktop().msgBox(
        i18n::format(
            i18n::tr(
                "Word list %1 could not be saved: %2. The file keeps the words it held before."),
            {quoted(name), atomicfile::reason(why)}),
        Buttons::Ok, Icon::Exclamation);
  }
}

void FormWordList::File1_Click() {
  FormWordListControls& c = controls();
  c.Command1.setEnabled(true);
  const std::string name = c.File1.fileName();
  dropList();

  std::string problem;
  atomicfile::Unreadable why{};
  if (const auto bytes = atomicfile::read(name, why); !bytes) {
    problem = i18n::format(i18n::tr("Word list %1 cannot be read: %2."),
                           {quoted(name), atomicfile::reason(why)});
  } else {
    listfile::Decoded decoded = listfile::decodeListFile(*bytes);
    if (decoded.ok()) {
      // One batch, sorted once: a full list is not sorted word by word.
      c.List1.setItems(std::move(decoded.words));
      loadedFile_ = name;
      // A count below 0 loads no words; the player is told why the list is empty.
      if (const std::string warning = listfile::countWarning(decoded); !warning.empty()) {
        desktop().msgBox(
            i18n::format(i18n::tr("Word list %1 loads with no words. %2"), {quoted(name), warning}),
            Buttons::Ok, Icon::Exclamation);
      }
      sayChosen();
      return;
    }
    problem =
        i18n::format(i18n::tr("Word list %1 cannot be loaded. %2 The file has been left as it is."),
                     {quoted(name), listfile::describe(decoded)});
  }
  // Nothing names the file any more, so no later click can overwrite it with an empty list.
  c.Command1.setEnabled(false);
  c.File1.setSelected(-1);
  desktop().msgBox(problem, Buttons::Ok, Icon::Exclamation);
}

std::string FormWordList::enterWord(const std::string& prompt) {
  for (;;) {
    std::string word = utf8::toUpper(desktop().inputBox(prompt, i18n::tr("New Word")));
    if (utf8::length(word) > listfile::kLongestWord) {
      desktop().msgBox(i18n::tr("Sorry, Word Must Be Shorter (12 Characters)"));
      continue;
    }
    // The file drops what it cannot keep: the player says first whether that will do, and No
    // asks for the word again.
    const std::string question = keptword::question(word);
    if (question.empty() || desktop().msgBox(question, Buttons::YesNo, Icon::Exclamation,
                                             i18n::tr("New Word")) == Answer::Yes)
      return word;
  }
}

void FormWordList::List1_Click() {
  FormWordListControls& c = controls();
  const int selected = c.List1.selected();
  // The question names no word: a screen reader reads the word with it.
  if (selected >= 0) desktop().services().describeNextBox(c.List1.item(selected));
  if (desktop().msgBox(i18n::tr("Edit Word?"), Buttons::YesNo, Icon::None, i18n::tr("Word Edit")) ==
      Answer::Yes) {
    c.List1.remove(c.List1.selected());
    const std::string word = enterWord(i18n::tr("Enter The New Word Or Leave Blank To Delete"));
    if (!word.empty()) {
      c.List1.add(word);
      sayAdded(word);
    }
  }
  SaveWordList();
}

void FormWordList::Command1_Click() {
  FormWordListControls& c = controls();
  if (c.List1.count() >= listfile::kMaxWords) {
    desktop().msgBox(
        i18n::format(i18n::tr("This list already holds %1 words, the most a list can hold."),
                     {std::to_string(listfile::kMaxWords)}),
        Buttons::Ok, Icon::Exclamation);
    return;
  }
  const std::string word = enterWord(i18n::tr("Enter Word"));
  if (!word.empty()) {
    c.List1.add(word);
    sayAdded(word);
  }
  SaveWordList();
}

// EndGame may return with the program still running: when the score earns a place, or when the
// player declines to end without saving it.
void FormWordList::Command2_Click() {
  EndGame(program_);
}

void FormWordList::Command3_Click() {
  FormWordListControls& c = controls();
  if (c.List1.count() == 0) {
    desktop().msgBox(i18n::tr("Please Select A Word List"), Buttons::Ok, Icon::Exclamation,
                     i18n::tr("WordList"));
    return;
  }
  program_.form1.setDealFlag(true);
  hide();
  program_.form1.show();
}

void FormWordList::Command4_Click() {
  FormWordListControls& c = controls();
  if (desktop().msgBox(i18n::tr("Are You Sure You Want To Create A New Word List?"), Buttons::YesNo,
                       Icon::None, i18n::tr("Create New Word List")) != Answer::Yes) {
    return;
  }
  dropList();
  // List1 no longer holds the selected file's words: nothing is selected until the next click.
  c.File1.setSelected(-1);
  c.Command1.setEnabled(false);

  const std::string name =
      desktop().inputBox(i18n::tr("Enter Name For List"), i18n::tr("New List"));
  const bool valid = listname::valid(name);
  if (!valid) desktop().msgBox(i18n::tr("Not A Valid File Name"));
  const std::string file = name + std::string(listname::kExtension);
  bool made = false;
  if (valid && !name.empty()) {
    // Writing an empty list over an existing one would lose its words: ask first, and let
    // Enter keep them.
    const bool replace =
        !atomicfile::exists(file) ||
        desktop().msgBox(
            i18n::format(
                i18n::tr("A word list named %1 already exists. Replace it with an empty list?"),
                {quoted(file)}),
            Buttons::YesNoDefaultNo, Icon::Exclamation, i18n::tr("New List")) == Answer::Yes;
    atomicfile::Unwritable why{};
    if (replace && !atomicfile::write(file, listfile::emptyListFile(), why)) {
      desktop().msgBox(i18n::format(i18n::tr("Word list %1 could not be created: %2."),
                                    {quoted(file), atomicfile::reason(why)}),
                       Buttons::Ok, Icon::Exclamation);
    } else {
      made = replace;
    }
  }
  c.File1.refresh();
  // The list that was chosen is no longer: a player who cannot see the lists learns it now, not
  // at OK.
  announce(
      made ? i18n::format(i18n::tr("Word list %1 made, with no words. No list is chosen."), {name})
           : std::string(i18n::tr("No list is chosen.")));
}

void FormWordList::sayChosen() {
  const FormWordListControls& c = controls();
  std::string name = loadedFile_;
  if (name.ends_with(listname::kExtension)) name.resize(name.size() - listname::kExtension.size());
  const auto count = static_cast<unsigned long>(c.List1.count());
  announce(i18n::format(i18n::trn("%1 chosen, %2 word", "%1 chosen, %2 words", count),
                        {name, std::to_string(count)}));
}

void FormWordList::sayAdded(const std::string& word) {
  const auto count = static_cast<unsigned long>(controls().List1.count());
  announce(i18n::format(
      i18n::trn("%1 added, the list has %2 word.", "%1 added, the list has %2 words.", count),
      {word, std::to_string(count)}));
}
