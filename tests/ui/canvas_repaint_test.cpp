// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Changes reach the screen: whatever controls change between two paints, the next paint the event
// loop makes shows them all.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QScreen>
#include <QWindow>

#include "platform/canvas.h"
#include "platform/desktop.h"
#include "platform/form.h"
#include "platform/graphic.h"
#include "platform/lettergrid.h"
#include "scripted.h"
#include "whiteform.h"

namespace {

constexpr int kColumns = 10, kRows = 6;

struct GridControls {
  explicit GridControls(platform::Form& form) : Cell(form, kColumns, kRows), Caption(form) {
    Cell.layOut(150, 150, 600, 450, 615, 465);
    for (int i = 0; i < Cell.count(); ++i) {
      Cell(i).setCaption("X");
      Cell(i).setForeColour(0);
    }
    Caption.move(150, 2900, 3000, 300);
  }
  platform::LetterGrid Cell;
  platform::Label Caption;
};

class CanvasRepaint : public testing::Test {
 protected:
  CanvasRepaint() {
    form.show();
    QWindow* window = form.window()->windowHandle();
    QElapsedTimer waited;
    waited.start();
    while (!(window && window->isExposed()) && waited.elapsed() < 2000) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    settle();
  }
  // Lets the event loop make the paints asked for.
  void settle() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  }
  // What the window shows, against what drawing it whole gives.
  void expectScreenShowsEverything(const char* what) {
    QWidget& canvas = form.canvas();
    const QPoint at = canvas.mapTo(form.window(), QPoint(0, 0));
    const QImage shown =
        form.window()
            ->screen()
            ->grabWindow(form.window()->winId(), at.x(), at.y(), canvas.width(), canvas.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    const QImage whole = canvas.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), whole.size()) << what;
    EXPECT_TRUE(shown == whole) << what;
  }

  ScriptedServices services;
  platform::Desktop desktop{services, "lumenquill"};
  WhiteForm<GridControls> form{desktop, 6300, 3300};
};

TEST_F(CanvasRepaint, EveryChangedControlIsRepainted) {
  expectScreenShowsEverything("first paint");
  // A few changes, each its own area.
  for (int i : {0, 17, 59}) form->Cell(i).setCaption("W");
  form->Caption.setCaption("Words");
  settle();
  expectScreenShowsEverything("a few changes");
  // Every cell, in an order that grows the box of changes in every direction.
  for (int n = 0; n < kColumns * kRows; ++n) {
    const int i = (n * 37) % (kColumns * kRows);
    form->Cell(i).setCaption(std::string(1, static_cast<char>('A' + n % 26)));
    if (n % 7 == 0) form->Cell(i).setForeColour(0x000000FF);
  }
  settle();
  expectScreenShowsEverything("every cell");
  // Changes again after that paint, inside the area painted last.
  form->Cell(33).setCaption("M");
  form->Cell(34).setTransparent(false);
  form->Caption.setCaption("Left");
  for (int i = 0; i < 12; ++i) form->Cell(i).setForeColour(0x00FF0000);
  settle();
  expectScreenShowsEverything("after a full repaint");
}

}  // namespace
