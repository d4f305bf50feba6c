// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Enter and Escape in the dialogs, the high-score window, the help viewer and the About box.
#include <QApplication>
#include <QMessageBox>
#include <QTextBrowser>
#include <QTimer>

#include "keys.h"
#include "platform/helpviewer.h"
#include "platform/qtservices.h"
#include "wordlist_test.h"

using platform::Answer;
using platform::Buttons;

using DialogKeys = WordListTest;

// Return is pressed while the file list has the focus, so no button takes the key for itself and
// it has to reach the dialog's OK. The whole exchange runs inside the menu click, which comes back
// only when the dialog has closed.
TEST_F(DialogKeys, EnterInTheWordListDialogPressesOkAndEscapeDoesNothing) {
  copyData("Animals.vlm");
  copyData("color.cfg");
  program->start();
  services.whenModal([&](platform::Form&) {
    c().File1.clickFile("Animals.vlm");
    c().File1.widget()->setFocus();
    keys::press(dialog(), Qt::Key_Escape);
    EXPECT_TRUE(dialog().visible());
    // Cleared just before Return, so that the "True" found afterwards can only have been set by
    // OK.
    program->form1->Label4.setCaption("False");
    keys::press(dialog(), Qt::Key_Return);
  });
  program->form1->mnuwordlist.click();
  EXPECT_FALSE(dialog().visible());
  EXPECT_EQ(program->form1->Label4.caption(), "True");
  EXPECT_EQ(program->form1->THEWORD.caption(), "BADGER");
  EXPECT_FALSE(services.ended());
}

// Focus alone does not choose a list, so Space has to do it even where there is no other list to
// move to. Its effect is read from the file name, the words loaded and the enabled Command1.
TEST_F(DialogKeys, SpaceChoosesTheListTheFocusRestsOnEvenALoneOne) {
  copyData("Animals.vlm");
  program->start();
  services.whenModal([&](platform::Form& shown) {
    // The window is made active and the pending events are handled before the key is sent, so that
    // the focus has settled on the list by then.
    shown.window()->activateWindow();
    c().File1.widget()->setFocus();
    QApplication::processEvents();
    keys::press(shown, Qt::Key_Space);
    EXPECT_EQ(c().File1.fileName(), "Animals.vlm");
    EXPECT_EQ(c().List1.count(), 24);
    EXPECT_TRUE(c().Command1.enabled());
    keys::press(shown, Qt::Key_Return);
  });
  program->form1->mnuwordlist.click();
  EXPECT_FALSE(dialog().visible());
  EXPECT_EQ(program->form1->THEWORD.caption(), "BADGER");
}

// Down moves from CAT to DOG, and Space then asks about DOG. The empty new word deletes it, which
// leaves CAT and EMU both in the list and in the file.
TEST_F(DialogKeys, SpaceOnAWordOfTheListDoesWhatAClickOnItDoes) {
  writeList("Small.vlm", {"CAT", "DOG", "EMU"});
  program->start();
  services.whenModal([&](platform::Form& shown) {
    c().File1.clickFile("Small.vlm");
    shown.window()->activateWindow();
    c().List1.widget()->setFocus();
    QApplication::processEvents();
    // The arrows move without a question; Space asks about the word the focus rests on.
    keys::press(shown, Qt::Key_Down);
    // Scripted only after the arrow key: a question raised by the move itself would come before
    // any answer was prepared for it.
    expectEditWord(Answer::Yes);
    expectNewWord("");
    keys::press(shown, Qt::Key_Space);
    EXPECT_EQ(c().List1.items(), (Words{"CAT", "EMU"}));
    EXPECT_EQ(readFile("Small.vlm"), bytesOf({"CAT", "EMU"}));
    keys::press(shown, Qt::Key_Return);
  });
  program->form1->mnuwordlist.click();
  EXPECT_FALSE(dialog().visible());
}

// A focused button takes Enter ahead of the dialog's OK. Qt has separate codes for the two keys,
// Key_Return for the main one and Key_Enter for the keypad's, and this test covers the second.
TEST_F(DialogKeys, EnterOnAFocusedButtonPressesThatButton) {
  program->start();
  services.whenModal([&](platform::Form&) {
    c().Command4.widget()->setFocus();
    ASSERT_EQ(dialog().window()->focusWidget(), c().Command4.widget());
    // No is answered so that no list is created and the dialog stays open, ready for the rest of
    // the callback.
    services.expectMessage("Are You Sure You Want To Create A New Word List?",
                           "Create New Word List", Buttons::YesNo, platform::Icon::None,
                           Answer::No);
    keys::press(dialog(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(dialog().visible());
    copyData("Animals.vlm");
    // The file was copied in after the dialog had opened, so the file list must be read again
    // before the new name can be clicked. A list has to be chosen, because OK refuses to close the
    // dialog without one.
    c().File1.refresh();
    c().File1.clickFile("Animals.vlm");
    c().Command3.click();
  });
  program->form1->mnuwordlist.click();
}

// No color.cfg is copied in for this test, so the file's absence after Escape shows that the
// changed option was not saved, and its presence after Return shows that OK wrote it.
TEST_F(DialogKeys, EnterInTheColoursDialogIsOkAndEscapeIsCancel) {
  program->start();
  services.whenModal([&](platform::Form& shown) {
    program->formfont->Option3.click();  // Set Default
    keys::press(shown, Qt::Key_Escape);
  });
  program->form1->mnufontcolor.click();
  EXPECT_FALSE(program->formfont.visible());
  EXPECT_FALSE(fileExists("color.cfg"));

  services.whenModal([&](platform::Form& shown) {
    // The focus rests on an option, not on OK, so Return has to find the OK button by itself.
    program->formfont->Option1.widget()->setFocus();
    keys::press(shown, Qt::Key_Return);
  });
  program->form1->mnubackcolor.click();
  EXPECT_FALSE(program->formfont.visible());
  EXPECT_EQ(readFile("color.cfg"), "\"-2147483630\"\r\n\"16744576\"\r\n");
}

TEST_F(DialogKeys, TheHighScoreWindowsKeysPressOnlyTheButtonThePlayerSees) {
  copyData("scores.dat");
  program->start();
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
    program->form1->mnuhighscores.click();
    ASSERT_TRUE(program->formscore.visible());
    keys::press(program->formscore, key);
    // Checking loaded() is stricter than checking visible(): a window that was merely hidden would
    // fail here. The next turn of the loop opens it again from the menu.
    EXPECT_FALSE(program->formscore.loaded()) << "Close unloads the window";
  }

  // Once OK shows over Close, Escape does nothing, Close leaves the Tab order and Enter is OK.
  program->form1->mnuhighscores.click();
  FormScore& window = program->formscore;
  // Close gets the focus before OK is shown, so that the checks below see the focus being taken
  // away from a button that held it.
  window->Command1.widget()->setFocus();
  window->Command2.setVisible(true);
  // Without a focus policy the button is skipped by Tab and cannot take the focus by a click
  // either.
  EXPECT_EQ(window->Command1.widget()->focusPolicy(), Qt::NoFocus);
  EXPECT_NE(window.window()->focusWidget(), window->Command1.widget());
  keys::press(window, Qt::Key_Escape);
  EXPECT_TRUE(window.visible());
  EXPECT_FALSE(services.ended());
  keys::press(window, Qt::Key_Return);
  EXPECT_TRUE(services.ended());
}

TEST(HelpViewerKeys, EscapeClosesTheViewer) {
  platform::HelpViewer viewer;
  viewer.open(VELLUMORA_DATA "/Help.Hlp");
  ASSERT_TRUE(viewer.window()->isVisible());
  QTest::keyClick(viewer.window(), Qt::Key_Escape);
  EXPECT_FALSE(viewer.window()->isVisible());
}

namespace {

// Shows a message box of the game's own services and presses the key as soon as it is up.
Answer pressInMessageBox(Qt::Key key, const std::string& text, Buttons buttons) {
  // Windows of earlier tests still waiting to be deleted must not become the box's parent.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // The real services, not the scripted ones of the window tests, so that an actual message box
  // opens and its own key handling is tested.
  platform::QtServices services;
  bool pressed = false;
  QTimer poll;
  // messageBox() does not return until the box is closed, so the key has to come from a timer that
  // fires in the box's own event loop.
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // Until the box is up there is no modal message box and the cast gives null, so the timer
    // simply tries again. Once the key is sent, later ticks do nothing.
    if (!box || pressed) return;
    pressed = true;
    QTest::keyClick(box, key);
  });
  // Has to run before messageBox(), which blocks; started after it, the timer would never get to
  // press the key.
  poll.start(1);
  const Answer answer = services.messageBox(text, buttons, platform::Icon::None, "lumenquill");
  // Fails if the box came back without the key having been sent, in which case the answer would
  // say nothing about the key.
  EXPECT_TRUE(pressed);
  return answer;
}

}  // namespace

// With OK as the only button, Escape has no other answer to give, so both keys return Ok.
TEST(AboutBoxKeys, EscapeAndEnterCloseAMessageBoxWithOneButton) {
  for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return})
    EXPECT_EQ(pressInMessageBox(key, "Vellumora\nVersion 1.00", Buttons::Ok), Answer::Ok);
}

TEST(QuestionBoxKeys, EnterAnswersYesAndEscapeNo) {
  EXPECT_EQ(pressInMessageBox(Qt::Key_Return, "End the game?", Buttons::YesNo), Answer::Yes);
  EXPECT_EQ(pressInMessageBox(Qt::Key_Escape, "End the game?", Buttons::YesNo), Answer::No);
}

// A question whose Yes loses something: Enter, like Escape, keeps it.
TEST(QuestionBoxKeys, EnterAnswersNoWhereNoIsTheDefault) {
  const std::string question = "Replace it with an empty list?";
  EXPECT_EQ(pressInMessageBox(Qt::Key_Return, question, Buttons::YesNoDefaultNo), Answer::No);
  EXPECT_EQ(pressInMessageBox(Qt::Key_Escape, question, Buttons::YesNoDefaultNo), Answer::No);
  // Y still answers Yes, so the default changes what Enter does but leaves Yes within reach of the
  // keyboard.
  EXPECT_EQ(pressInMessageBox(Qt::Key_Y, question, Buttons::YesNoDefaultNo), Answer::Yes);
}
