// SPDX-FileCopyrightText: 2027 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the dialogs and menus tell a screen reader of where the player is: each case a few
// steps in the word-list dialog, the menus or the colours dialog, and the messages said.
#include <QAccessible>
#include <QApplication>
#include <QListView>
#include <QMenu>
#include <QTest>
#include <functional>

#include "platform/accessible.h"
#include "wordlist_test.h"

using platform::Answer;

namespace {

std::vector<std::string>* heard = nullptr;

void listen(QAccessibleEvent* event) {
  QAccessibleInterface* iface = event->accessibleInterface();
  if (heard && iface && event->type() == QAccessible::ObjectShow &&
      iface->role() == QAccessible::Notification)
    heard->push_back(iface->text(QAccessible::Name).toStdString());
}

class DialogSpeech : public WordListTest {
 protected:
  DialogSpeech() {
    heard = &said_;
    platform::accessibility::setListener(listen);
    writeList("Small.vlm", {"CAT", "DOG", "EMU"});
    writeList("One.vlm", {"GNU"});
  }
  ~DialogSpeech() override {
    platform::accessibility::setListener(nullptr);
    heard = nullptr;
  }
  // Shows a form as the active window, so that what it says is said at once.
  void showActive(platform::Form& form) {
    form.show();
    form.window()->activateWindow();
    settle();
  }
  void settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
  }
  std::vector<std::string> said() {
    settle();
    return std::exchange(said_, {});
  }
  std::vector<std::string> said_;
};

using Said = std::vector<std::string>;

TEST_F(DialogSpeech, TheWordListDialogConfirmsWhatIsChosenMadeAndLost) {
  struct Case {
    const char* what;
    std::function<void()> steps;
    Said expected;
  };
  const Case cases[] = {
      {"a chosen list with its count",
       [this] { c().File1.clickFile("Small.vlm"); },
       {"Small chosen, 3 words"}},
      {"a list of one word", [this] { c().File1.clickFile("One.vlm"); }, {"One chosen, 1 word"}},
      {"a word added",
       [this] {
         c().File1.clickFile("Small.vlm");
         said();
         expectAddWord("gnu");
         c().Command1.click();
       },
       {"GNU added, the list has 4 words."}},
      {"a word changed is a word added",
       [this] {
         c().File1.clickFile("Small.vlm");
         said();
         expectEditWord(Answer::Yes);
         expectNewWord("cow");
         c().List1.clickItem(1);
       },
       {"COW added, the list has 3 words."}},
      {"a new list",
       [this] {
         c().File1.clickFile("Small.vlm");
         said();
         expectAreYouSure(Answer::Yes);
         expectListName("Birds");
         c().Command4.click();
       },
       {"Word list Birds made, with no words. No list is chosen."}},
      {"a refused name",
       [this] {
         c().File1.clickFile("Small.vlm");
         said();
         expectAreYouSure(Answer::Yes);
         expectListName("a.b");
         services.expectMessage("Not A Valid File Name", "lumenquill");
         c().Command4.click();
       },
       {"No list is chosen."}},
      {"no name given",
       [this] {
         expectAreYouSure(Answer::Yes);
         expectListName("");
         c().Command4.click();
       },
       {"No list is chosen."}},
      {"a new list not wanted after all",
       [this] {
         expectAreYouSure(Answer::No);
         c().Command4.click();
       },
       {}},
  };
  showActive(dialog());
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    writeList("Small.vlm", {"CAT", "DOG", "EMU"});  // as the case before may have left it
    c().File1.refresh();
    said();
    k.steps();
    EXPECT_EQ(said(), k.expected);
    services.verify();
  }
}

TEST_F(DialogSpeech, EditWordTellsTheWordItIsAbout) {
  showActive(dialog());
  c().File1.clickFile("Small.vlm");
  expectEditWord(Answer::No);
  c().List1.clickItem(1);
  ASSERT_FALSE(services.boxDescriptions().empty());
  EXPECT_EQ(services.boxDescriptions().back(), "DOG");
}

// A list names the item the focus rests on as the focus arrives, and again where a key leaves
// it in place: in a list of one, Up and Down would say nothing.
TEST_F(DialogSpeech, AListSaysTheItemTheFocusRestsOn) {
  showActive(dialog());
  c().File1.clickFile("One.vlm");
  said();
  QWidget* words = c().List1.widget();
  words->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(said(), Said{"GNU, 1 of 1"});
  QTest::keyClick(words, Qt::Key_Down);
  EXPECT_EQ(said(), Said{"GNU, 1 of 1"});
  QTest::keyClick(words, Qt::Key_Up);
  EXPECT_EQ(said(), Said{"GNU, 1 of 1"});
}

TEST_F(DialogSpeech, MenuSwitchesSayTheirStateAndConfirmAChange) {
  showActive(program->form1);
  said();
  Form1Controls& f = program->form1.controls();
  QAccessibleInterface* options = QAccessible::queryAccessibleInterface(f.mnuoptions);
  ASSERT_NE(options, nullptr);
  const auto nameOf = [&](int entry) {
    return options->child(entry)->text(QAccessible::Name).toStdString();
  };
  EXPECT_EQ(nameOf(0), "Shapes");
  EXPECT_TRUE(options->child(0)->state().checked);
  EXPECT_EQ(nameOf(2), "Direction, not checked");
  EXPECT_EQ(options->indexOfChild(options->child(2)), 2);
  f.mnudirection.click();
  EXPECT_EQ(said(), Said{"Direction checked"});
  EXPECT_EQ(nameOf(2), "Direction");
  f.mnushapes.click();
  EXPECT_EQ(said(), Said{"Shapes not checked"});
  f.mnulevel2.click();
  EXPECT_EQ(said(), Said{"Level 2 chosen: from the next word on, words run in 4 directions."});
  QAccessibleInterface* levels = QAccessible::queryAccessibleInterface(f.mnuskill);
  EXPECT_EQ(levels->child(3)->text(QAccessible::Name).toStdString(), "Level 4, not checked");
}

TEST_F(DialogSpeech, SetDefaultSaysWhatItDid) {
  bool ran = false;
  services.whenModal([&](platform::Form& form) {
    FormFont& colours = program->formfont;
    form.window()->activateWindow();
    settle();
    said();
    colours->Option3.click();
    EXPECT_EQ(said(), Said{"The standard colours are set: letters in the system's text colour "
                           "on the standard blue background. OK keeps them."});
    ran = true;
    colours->Command2.click();
  });
  program->form1->mnufontcolor.click();
  EXPECT_TRUE(ran);
}

}  // namespace
