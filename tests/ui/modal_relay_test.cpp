// SPDX-FileCopyrightText: 2027 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard handed on to the open modal window when a window it blocks takes it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <memory>

#include "platform/modalrelay.h"

namespace {

class ModalRelay : public testing::Test {
 protected:
  ModalRelay() {
    main.resize(200, 100);
    main.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&main));
  }
  // A box over the window, shown with that modality.
  static std::unique_ptr<QDialog> boxOver(QWidget& window, Qt::WindowModality modality) {
    auto box = std::make_unique<QDialog>();
    box->resize(100, 50);
    box->winId();
    box->windowHandle()->setTransientParent(window.windowHandle());
    box->setWindowModality(modality);
    box->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(box.get()));
    return box;
  }
  // The compositor gives the window the keyboard, as it does on a click there or when the window
  // that had it is minimised.
  static void giveKeyboard(QWidget& window) {
    window.windowHandle()->requestActivate();
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
  }
  QWidget main;
};

TEST_F(ModalRelay, TheWindowThatAModalBoxBlocksHandsTheKeyboardOnToTheBox) {
  QWidget other;
  other.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
  {
    // Without the relay this platform, like Wayland's, leaves the keyboard with a blocked window.
    std::unique_ptr<QDialog> box = boxOver(main, Qt::ApplicationModal);
    giveKeyboard(main);
    ASSERT_EQ(QGuiApplication::focusWindow(), main.windowHandle());
  }
  platform::ModalKeyboardRelay relay;

  // No modal box open: the keyboard stays where it is given.
  giveKeyboard(other);
  EXPECT_EQ(QGuiApplication::focusWindow(), other.windowHandle());

  std::unique_ptr<QDialog> box = boxOver(main, Qt::ApplicationModal);
  std::unique_ptr<QDialog> question = boxOver(*box, Qt::ApplicationModal);
  main.setWindowTitle(QStringLiteral("main"));
  other.setWindowTitle(QStringLiteral("other"));
  box->setWindowTitle(QStringLiteral("box"));
  for (QWidget* blocked : {&main, &other, static_cast<QWidget*>(box.get())}) {
    giveKeyboard(*blocked);
    EXPECT_EQ(QGuiApplication::focusWindow(), question->windowHandle())
        << blocked->windowTitle().toStdString();
  }

  {
    // A menu open keeps the keyboard it holds.
    QMenu menu(question.get());
    menu.addAction(QStringLiteral("Copy"));
    menu.popup(question->geometry().center());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    giveKeyboard(main);
    EXPECT_NE(QGuiApplication::focusWindow(), question->windowHandle());
  }

  // Answered, the boxes block nothing.
  question.reset();
  box.reset();
  giveKeyboard(main);
  EXPECT_EQ(QGuiApplication::focusWindow(), main.windowHandle());
}

TEST_F(ModalRelay, OnlyTheWindowsAModalBoxBlocksAreHandedOn) {
  QWidget other;
  other.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
  EXPECT_EQ(platform::blockingModal(*main.windowHandle()), nullptr);  // no box open

  std::unique_ptr<QDialog> box = boxOver(main, Qt::WindowModal);
  QMenu menu(box.get());
  menu.addAction(QStringLiteral("Copy"));
  menu.popup(box->geometry().center());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
  EXPECT_EQ(platform::blockingModal(*main.windowHandle()), box->windowHandle());
  // A window-modal box blocks only the windows it belongs to; its own menu it does not block.
  EXPECT_EQ(platform::blockingModal(*other.windowHandle()), nullptr);
  EXPECT_EQ(platform::blockingModal(*box->windowHandle()), nullptr);
  EXPECT_EQ(platform::blockingModal(*menu.windowHandle()), nullptr);
}

}  // namespace
