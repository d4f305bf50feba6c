// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window system's own activations on the real path: a click on another of the game's
// windows raises Activate; a return from another application and a closing message box do not.
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include "fixture.h"
#include "platform/qtservices.h"

namespace {

class WindowActivation : public WindowTest {
 protected:
  WindowActivation() {
    services.followWindows = true;
    countDeals();
  }
  // Lets the window system's events arrive.
  static void settle() {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
  }
  static void activate(QWidget* window) {
    window->activateWindow();
    settle();
  }
  // A list in play, with the deal flag set.
  void play() {
    program->formwordlist->List1.setItems({"ANT", "BEE"});
    program->form1->Label4.setCaption("True");
    program->start();
    settle();
    ASSERT_EQ(program->desktop.active(), &program->form1);
    ASSERT_EQ(dealCounter.deals, 1);
  }
};

TEST_F(WindowActivation, AClickOnTheMainWindowFromTheHighScoresDealsAndTheWayBackDoesNot) {
  play();
  program->formscore.show();
  settle();
  ASSERT_EQ(program->desktop.active(), &program->formscore);
  activate(program->form1.window());
  EXPECT_EQ(program->desktop.active(), &program->form1);
  EXPECT_EQ(dealCounter.deals, 2);  // the flag is still set: the list starts again

  // The high-score window raises no deal of its own.
  activate(program->formscore.window());
  EXPECT_EQ(program->desktop.active(), &program->formscore);
  EXPECT_EQ(dealCounter.deals, 2);
}

TEST_F(WindowActivation, HighScoresChosenWhileBehindTheMainWindowBecomesTheActiveWindow) {
  play();
  program->formscore.show();
  settle();
  activate(program->form1.window());  // the main window comes over it
  ASSERT_EQ(QApplication::activeWindow(), program->form1.window());
  program->form1->mnuhighscores.click();
  settle();
  EXPECT_EQ(QApplication::activeWindow(), program->formscore.window());
  EXPECT_EQ(program->desktop.active(), &program->formscore);
}

// Right after a box closes the window system may not yet have given the activation back; the
// next box still belongs to the form the player is in.
TEST_F(WindowActivation, ABoxBelongsToTheActiveFormWhileTheWindowSystemNamesNone) {
  platform::QtServices real;
  Program game(real);
  game.start();
  game.formscore.show();
  settle();
  QWidget gone;  // a window that had the activation and is no more
  gone.show();
  activate(&gone);
  gone.hide();
  settle();
  ASSERT_EQ(game.desktop.active(), &game.formscore);
  ASSERT_NE(QApplication::activeWindow(), game.formscore.window());

  std::vector<QWidget*> owners;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* box = QApplication::activeModalWidget();
    if (!box) return;
    owners.push_back(box->parentWidget());
    box->close();
  });
  poll.start(5);
  real.messageBox("Edit Word?", platform::Buttons::YesNo, platform::Icon::None, "Word Edit");
  real.inputBox("Enter Word", "New Word");
  poll.stop();
  EXPECT_EQ(owners, std::vector<QWidget*>(2, game.formscore.window()));
}

TEST_F(WindowActivation, AReturnFromAnotherApplicationDealsNothing) {
  play();
  QWidget other;  // stands for another application's window
  other.show();
  activate(&other);
  ASSERT_EQ(QApplication::activeWindow(), &other);
  activate(program->form1.window());
  ASSERT_EQ(QApplication::activeWindow(), program->form1.window());
  EXPECT_EQ(program->desktop.active(), &program->form1);
  EXPECT_EQ(dealCounter.deals, 1);
}

TEST_F(WindowActivation, AClosingMessageBoxDealsNothing) {
  play();
  platform::QtServices real;
  bool shown = false;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* box = QApplication::activeModalWidget();
    if (!qobject_cast<QMessageBox*>(box) || QApplication::activeWindow() != box) return;
    shown = true;  // the box took the activation from the main window
    box->close();
  });
  poll.start(1);
  real.messageBox("Where's Your Word?", platform::Buttons::Ok, platform::Icon::None, "lumenquill");
  poll.stop();
  EXPECT_TRUE(shown);
  settle();
  activate(program->form1.window());  // whether or not the window system does it itself
  EXPECT_EQ(program->desktop.active(), &program->form1);
  EXPECT_EQ(dealCounter.deals, 1);
}

// A box shown while the window system still names as active a hidden window about to be deleted,
// as the windows of unloaded forms are, must not go down with that window.
TEST_F(WindowActivation, ABoxOutlivesTheHiddenWindowOfAnUnloadedForm) {
  program->start();
  program->formscore.show();
  program->formscore->Command1.click();
  program.reset();  // every window hidden, to be deleted
  QCoreApplication::processEvents();
  ASSERT_NE(QApplication::activeWindow(), nullptr);
  ASSERT_FALSE(QApplication::activeWindow()->isVisible());

  platform::QtServices real;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (QWidget* box = QApplication::activeModalWidget()) box->close();
  });
  poll.start(5);
  EXPECT_EQ(real.inputBox("Enter Word", "New Word"), "");
  EXPECT_EQ(
      real.messageBox("Edit Word?", platform::Buttons::YesNo, platform::Icon::None, "Word Edit"),
      platform::Answer::No);
}

}  // namespace
