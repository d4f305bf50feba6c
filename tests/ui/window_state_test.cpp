// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Which title-bar states a window must be shown anew from, and a window brought to the front
// from minimised or from behind another.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include "platform/windowstate.h"

namespace {

TEST(WindowState, ShownAnewFromMinimisedAlwaysAndFromMaximisedWhenBounded) {
  constexpr int kFree = QWIDGETSIZE_MAX;
  struct Case {
    QSize maximum;
    Qt::WindowState state;
    bool anew;
  };
  const Case cases[] = {
      {{300, 200}, Qt::WindowMinimized, true},
      {{300, 200}, Qt::WindowMaximized, true},
      {{300, 200}, Qt::WindowFullScreen, true},
      {{300, 200}, Qt::WindowNoState, false},
      // Fixed in height only, as an input box is.
      {{kFree, 93}, Qt::WindowMaximized, true},
      {{300, kFree}, Qt::WindowMaximized, true},
      // Free in both directions, as Help is: it may be maximised, not minimised for good.
      {{kFree, kFree}, Qt::WindowMaximized, false},
      {{kFree, kFree}, Qt::WindowFullScreen, false},
      {{kFree, kFree}, Qt::WindowMinimized, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::mustShowAnew(c.maximum, c.state), c.anew)
        << c.maximum.width() << " x " << c.maximum.height() << ", state " << c.state;
  }
}

TEST(WindowState, BringsAWindowBackFromMinimisedAndToTheFront) {
  QWidget other, window;
  other.show();
  window.show();
  window.showMinimized();
  other.activateWindow();
  QApplication::processEvents();
  ASSERT_TRUE(window.isMinimized());

  platform::bringToFront(window);
  QApplication::processEvents();
  EXPECT_FALSE(window.isMinimized());
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(QApplication::activeWindow(), &window);
}

TEST(WindowState, ShowsAHiddenWindowWithTheKeyboard) {
  QWidget other, window;
  other.show();
  other.activateWindow();
  QApplication::processEvents();

  platform::bringToFront(window);
  QApplication::processEvents();
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(QApplication::activeWindow(), &window);
}

}  // namespace
