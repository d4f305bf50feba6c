// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Under a scale factor (QT_SCALE_FACTOR=1.5, as ctest's Scaled run sets it): every window fits
// the screen's available area, and assistive technology is told places in the screen's own
// pixels, where they are drawn. At scale 1 there is nothing to tell apart, and these skip.
#include <qpa/qplatformwindow.h>

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTextBrowser>
#include <QWindow>

#include "game_play.h"
#include "platform/canvas.h"
#include "platform/helpviewer.h"

namespace {

class Scaled : public play::PlayTest {
 protected:
  void SetUp() override {
    if (QApplication::primaryScreen()->devicePixelRatio() == 1.0)
      GTEST_SKIP() << "needs a scale factor, as the Scaled run gives (QT_SCALE_FACTOR=1.5)";
    useValues(play::manyDeals(4));
  }
};

TEST_F(Scaled, EveryWindowFitsTheScreensAvailableArea) {
  program->start();
  platform::HelpViewer help;
  help.open(std::string(VELLUMORA_DATA) + "/../Help.Hlp");
  const QRect area = QApplication::primaryScreen()->availableGeometry();
  std::vector<std::pair<std::string, QWidget*>> windows{{"Help", help.window()}};
  for (platform::Form* form : std::initializer_list<platform::Form*>{
           &program->form1, &program->formwordlist, &program->formscore, &program->formfont})
    windows.emplace_back(form->window()->windowTitle().toStdString(), form->window());
  for (const auto& [name, window] : windows) {
    const QRect frame = window->frameGeometry();
    EXPECT_TRUE(area.contains(frame.topLeft())) << name;
    // One larger than the screen in a direction cannot fit in it; it starts at its edge.
    if (frame.width() <= area.width()) {
      EXPECT_LE(frame.right(), area.right()) << name;
    }
    if (frame.height() <= area.height()) {
      EXPECT_LE(frame.bottom(), area.bottom()) << name;
    }
  }
  // Help may be resized: it is made no larger than the screen.
  EXPECT_TRUE(area.contains(help.window()->frameGeometry()));
}

// Where assistive technology is told a cell is, in the screen's pixels, against where its letter
// is drawn there: cell 1 in a colour of its own, found in the window's pixels.
TEST_F(Scaled, TheGridsCellsAreWhereTheyAreDrawnInTheScreensPixels) {
  program->start();
  form()->Label1(1).setForeColour(0x0000FF00);
  QWidget* window = form().window();
  QApplication::processEvents();
  const QImage drawn = window->grab().toImage();
  QRect ink;
  for (int y = 0; y < drawn.height(); ++y) {
    for (int x = 0; x < drawn.width(); ++x) {
      const QColor c = drawn.pixelColor(x, y);
      if (c.green() > 200 && c.red() < 60 && c.blue() < 60) ink |= QRect(x, y, 1, 1);
    }
  }
  ASSERT_FALSE(ink.isEmpty());
  // The window's own pixels begin where the window system put its client area.
  const QPoint client = window->windowHandle()->handle()->geometry().topLeft();
  ink.translate(client);

  QAccessibleInterface* table = nullptr;
  QAccessibleInterface* canvas = QAccessible::queryAccessibleInterface(&form().canvas());
  for (int i = 0; i < canvas->childCount() && !table; ++i) {
    if (canvas->child(i)->role() == QAccessible::Grouping) table = canvas->child(i);
  }
  ASSERT_NE(table, nullptr);
  const QRect cell = table->child(1)->rect();
  EXPECT_TRUE(cell.contains(ink)) << "letter drawn at " << ink.x() << "," << ink.y() << " "
                                  << ink.width() << " x " << ink.height() << ", told at "
                                  << cell.x() << "," << cell.y() << " " << cell.width() << " x "
                                  << cell.height();
  const qreal scale = window->devicePixelRatio();
  const QSizeF logical = form()->Label1.cellBounds(1).size();
  EXPECT_NEAR(cell.width(), logical.width() * scale, 1.0);
  EXPECT_NEAR(cell.height(), logical.height() * scale, 1.0);
  // And back: the point at the letter's middle is that cell.
  EXPECT_EQ(table->childAt(ink.center().x(), ink.center().y()), table->child(1));
}

}  // namespace
