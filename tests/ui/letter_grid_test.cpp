// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The letter grid: each cell drawn as Qt draws its caption in the cell's box, later cells over
// earlier ones, the pointer going to the topmost cell, and a change repainting only the cells it
// touches.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>
#include <algorithm>
#include <set>

#include "platform/canvas.h"
#include "platform/colour.h"
#include "platform/desktop.h"
#include "platform/form.h"
#include "platform/lettergrid.h"
#include "platform/twips.h"
#include "scripted.h"
#include "whiteform.h"

namespace {

constexpr int kColumns = 4, kRows = 3;

struct GridControls {
  explicit GridControls(platform::Form& form) : Cells(form, kColumns, kRows) {
    // 40 x 24 pixels apart, 41 x 25 pixels each: neighbours share a pixel row and column.
    Cells.layOut(150, 150, 600, 360, 615, 375);
    Cells.setFont(platform::formsFont(13.5, true));
  }
  platform::LetterGrid Cells;
};

class LetterGrid : public testing::Test {
 protected:
  LetterGrid() { form.show(); }
  platform::LetterGrid& grid() { return form->Cells; }

  // A white client area at `ratio` device pixels per logical pixel.
  static QImage blank(qreal ratio) {
    QImage image(QSize(200, 100) * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    return image;
  }
  // The client area drawn at `ratio`, from `offset` on.
  QImage drawn(qreal ratio, QPointF offset = {}) {
    QImage image = blank(ratio);
    QPainter painter(&image);
    painter.translate(offset);
    form.canvas().render(&painter);
    return image;
  }
  // The same cells drawn one by one with Qt's own text drawing.
  QImage expected(qreal ratio, QPointF offset = {}) {
    QImage image = blank(ratio);
    QPainter painter(&image);
    painter.translate(offset);
    painter.setFont(grid().font());
    for (int i = 0; i < grid().count(); ++i) {
      const platform::GridCell& cell = grid()(i);
      const QRectF box = grid().cellBounds(i);
      if (!cell.transparent()) painter.fillRect(box, platform::toQColor(cell.backColour()));
      painter.setPen(platform::toQColor(cell.foreColour()));
      painter.drawText(box, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                       QString::fromStdString(cell.caption()));
    }
    return image;
  }

  // Sends a press and a release of the left button at two points of the canvas.
  void clickBetween(QPointF press, QPointF release) {
    QWidget* canvas = &form.canvas();
    for (const auto& [type, at] : {std::pair{QEvent::MouseButtonPress, press},
                                   std::pair{QEvent::MouseButtonRelease, release}}) {
      QMouseEvent event(type, at, canvas->mapToGlobal(at), Qt::LeftButton,
                        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                        Qt::NoModifier);
      QCoreApplication::sendEvent(canvas, &event);
    }
  }

  ScriptedServices services;
  platform::Desktop desktop{services, "lumenquill"};
  WhiteForm<GridControls> form{desktop, 3000, 1500};
};

TEST_F(LetterGrid, DrawsEachCellAsQtDrawsItsCaption) {
  const char* captions[] = {"X", "W", "I", "Q", "\u00c5", "j", "", "MM", "Q", "X", "\u00c9", "g"};
  for (int i = 0; i < grid().count(); ++i) {
    grid()(i).setCaption(captions[i]);
    grid()(i).setForeColour(i % 3 == 0 ? 0x0000FF00 : i % 3 == 1 ? 0 : platform::kButtonText);
  }
  grid()(5).setTransparent(false);
  grid()(5).setBackColour(0x00C0C000);
  for (const qreal ratio : {1.0, 2.0}) {
    EXPECT_TRUE(drawn(ratio) == expected(ratio)) << "at ratio " << ratio;
    // Off the device's pixels the letters are drawn, not copied, and still land the same.
    EXPECT_TRUE(drawn(ratio, {0.3, 0.6}) == expected(ratio, {0.3, 0.6})) << "offset at " << ratio;
  }
  // A new colour or caption is what the next paint shows.
  grid()(0).setForeColour(0x000000FF);
  grid()(7).setCaption("A");
  EXPECT_TRUE(drawn(1) == expected(1));
}

TEST_F(LetterGrid, TheLaterCellLiesOnTopAndTakesThePointer) {
  // Cells 0 and 1 share the pixel column 50; cells 1 and 5 the pixel row 34.
  for (int i = 0; i < grid().count(); ++i) {
    grid()(i).setTransparent(false);
    grid()(i).setBackColour(i % 2 ? 0x000000FF : 0x00FF0000);
  }
  const QImage image = drawn(1);
  EXPECT_EQ(image.pixelColor(50, 20), platform::toQColor(0x000000FF)) << "cell 1 over cell 0";
  EXPECT_EQ(image.pixelColor(60, 34), platform::toQColor(0x000000FF)) << "cell 5 over cell 1";
  EXPECT_EQ(image.pixelColor(49, 20), platform::toQColor(0x00FF0000)) << "cell 0";

  struct Case {
    QPointF at;
    int cell;
  } cases[] = {{{10.5, 10.5}, 0}, {{50.5, 20}, 1}, {{49.5, 20}, 0},   {{60, 34.5}, 5},
               {{60, 33.5}, 1},   {{170, 82}, 11}, {{171.5, 82}, -1}, {{5, 5}, -1}};
  for (const Case& c : cases) {
    EXPECT_EQ(grid().cellAt(c.at), c.cell) << c.at.x() << "," << c.at.y();
  }

  std::vector<int> clicks, moves;
  grid().onClick = [&](int i) { clicks.push_back(i); };
  grid().onMouseMove = [&](int i) { moves.push_back(i); };
  clickBetween({50.5, 20}, {50.5, 30});
  clickBetween({20, 20}, {60, 20});  // pressed on one cell, released on another: no click
  grid()(11).click();
  grid()(3).mouseMove();
  QMouseEvent move(QEvent::MouseMove, QPointF(60, 34.5), QPointF(60, 34.5), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&form.canvas(), &move);
  EXPECT_EQ(clicks, (std::vector<int>{1, 11}));
  EXPECT_EQ(moves, (std::vector<int>{3, 5}));
}

TEST_F(LetterGrid, AChangeRepaintsOnlyTheCellsItTouches) {
  QWindow* window = form.window()->windowHandle();
  QElapsedTimer waited;
  waited.start();
  while (!(window && window->isExposed()) && waited.elapsed() < 2000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  std::set<int> painted;
  grid().onCellPainted = [&](QPainter&, int i, const QRectF&) { painted.insert(i); };
  std::vector<int> changed;
  grid().onCellChanged = [&](int i) { changed.push_back(i); };

  grid()(0).setCaption("A");
  grid()(0).setTag("1");
  grid()(0).setCaption("A");  // the same again changes nothing
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  EXPECT_EQ(changed, (std::vector<int>{0, 0}));
  // The cell and the neighbours whose edges meet it.
  EXPECT_EQ(painted, (std::set<int>{0, 1, 4, 5}));

  // Two changes far apart in one paint repaint each one's cells, not all those between them.
  painted.clear();
  grid()(0).setForeColour(0x000000FF);
  grid()(11).setCaption("B");
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  EXPECT_EQ(painted, (std::set<int>{0, 1, 4, 5, 6, 7, 10, 11}));
}

}  // namespace
