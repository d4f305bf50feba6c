// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window as it opens: where everything lies, what lies over what, the first values,
// the tip line and the artwork.
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include "floorwindow.h"
#include "game/pictures.h"
#include "game_play.h"
#include "platform/canvas.h"
#include "platform/colour.h"
#include "platform/twips.h"

namespace {

class MainWindowLayout : public WindowTest {
 protected:
  MainWindowLayout() { program->start(); }
  Form1& form() { return program->form1; }

  // The client area as drawn, one image pixel per logical pixel.
  QImage client() { return form().canvas().grab().toImage().convertToFormat(QImage::Format_RGB32); }

  // Moves the pointer to a point of the client area given in twips, as the window system does:
  // the event goes to the windowed control there, or else to the canvas.
  void pointAt(int x, int y) {
    QWidget* canvas = &form().canvas();
    const QPoint at(static_cast<int>(platform::px(x)), static_cast<int>(platform::px(y)));
    QWidget* target = canvas->childAt(at);
    if (!target) target = canvas;
    const QPointF local = target->mapFrom(canvas, QPointF(at));
    QMouseEvent move(QEvent::MouseMove, local, target->mapToGlobal(local), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &move);
  }
};

QColor rgb(std::uint32_t bgr) {
  return platform::toQColor(static_cast<std::int32_t>(bgr));
}

TEST_F(MainWindowLayout, TheGridCellsOverlapByOneTwipRow) {
  struct Case {
    int cell, left, top;
  };
  for (const Case c :
       {Case{0, 120, 480}, {14, 8520, 480}, {15, 120, 840}, {165, 120, 4440}, {179, 8520, 4440}}) {
    const platform::GridCell& label = form()->Label1(c.cell);
    EXPECT_EQ(label.left(), c.left) << c.cell;
    EXPECT_EQ(label.top(), c.top) << c.cell;
    EXPECT_EQ(label.width(), 615) << c.cell;
    EXPECT_EQ(label.height(), 375) << c.cell;
  }
  const QSize canvas = form().canvas().size();
  EXPECT_EQ(canvas, QSize(621, 417));
  // Where two cells overlap, the later one takes the click.
  const platform::Canvas::Target overlap = form().canvas().targetAt({48.5, 40});
  EXPECT_EQ(overlap.graphic, &form()->Label1);
  EXPECT_EQ(overlap.part, 1);
}

TEST_F(MainWindowLayout, StartsWithEveryControlInItsStartingState) {
  for (int i = 0; i < board::kCells; ++i) {
    const platform::GridCell& cell = form()->Label1(i);
    const int column = board::columnOf(i);
    const char* tag = column == 0 || column >= 13 ? "0,0"
                      : column == 1               ? "0,1"
                      : column == 2               ? "0,2"
                                                  : "";
    ASSERT_EQ(cell.caption(), "X") << i;
    ASSERT_EQ(cell.tag(), tag) << i;
    ASSERT_EQ(cell.foreColour(), i >= 7 && i <= 9 ? 0 : platform::kButtonText) << i;
  }
  for (const platform::Label* value : {&form()->tip, &form()->THEWORD, &form()->wordlength,
                                       &form()->lettersfound, &form()->lblscore}) {
    EXPECT_EQ(value->caption(), "");
  }
  EXPECT_EQ(form()->Label4.caption(), "False");
  EXPECT_EQ(form()->lbldir.caption(), "8");
  EXPECT_EQ(form()->Label5.caption(), "Score");
  EXPECT_EQ(form()->Text1.text(), "XXXXXXXXXXXX");
  EXPECT_EQ(form()->Command2.caption(), "Hide Word");
  EXPECT_TRUE(form()->Command2.enabled());
  EXPECT_FALSE(form()->MAIN.visible());
  EXPECT_TRUE(form()->mnushapes.checked());
  EXPECT_TRUE(form()->mnusound.checked());
  EXPECT_FALSE(form()->mnudirection.checked());
  EXPECT_FALSE(form()->mnulevel1.checked());
  EXPECT_FALSE(form()->mnulevel2.checked());
  EXPECT_FALSE(form()->mnulevel3.checked());
  EXPECT_TRUE(form()->mnulevel4.checked());
  EXPECT_EQ(form().backColour(), 0x00FF8080);
  EXPECT_FALSE(form().window()->windowIcon().isNull());
  EXPECT_TRUE(form().visible());
  EXPECT_EQ(form().window()->windowTitle(), QStringLiteral("Vellumora"));
}

TEST_F(MainWindowLayout, DrawsShapesUnderCellsUnderTheFrame) {
  // Without letters in the way of the probes.
  for (int i = 0; i < board::kCells; ++i) form()->Label1(i).setCaption("");
  const QImage plain = client();
  EXPECT_EQ(plain.pixelColor(508, 115), rgb(0x00FF0000)) << "Shape2 over Shape5";
  EXPECT_EQ(plain.pixelColor(396, 133), rgb(0x00FF0000)) << "Shape2 over Shape3";
  EXPECT_EQ(plain.pixelColor(355, 240), rgb(0x00C0C000)) << "Shape3 over Shape4";
  EXPECT_EQ(plain.pixelColor(90, 82), rgb(0x000000FF)) << "Shape1 through a transparent cell";
  EXPECT_EQ(plain.pixelColor(300, 300), rgb(0x00FF8080)) << "the background";

  // Opaque cells show what lies over them and what under them.
  for (const int i : {32, 15, 29}) {
    form()->Label1(i).setTransparent(false);
    form()->Label1(i).setBackColour(0x00FFFFFF);
  }
  const QImage opaque = client();
  EXPECT_EQ(opaque.pixelColor(90, 82), Qt::white) << "cell 32 over Shape1";
  EXPECT_EQ(opaque.pixelColor(8, 66), Qt::black) << "Line1(0) over cell 15";
  EXPECT_EQ(opaque.pixelColor(608, 66), Qt::black) << "Line1(1) over cell 29";

  form()->mnushapes.click();
  EXPECT_EQ(client().pixelColor(508, 115), rgb(0x00FF8080)) << "shapes off";
}

TEST_F(MainWindowLayout, PanelControlsLieInTheirOrder) {
  platform::Canvas& canvas = form().canvas();
  const QPointF directionBox(platform::px(5062), platform::px(6015));
  EXPECT_EQ(canvas.hit(directionBox), &form()->Label2);
  form()->mnudirection.click();
  EXPECT_EQ(canvas.hit(directionBox), &form()->MAIN);
  EXPECT_EQ(canvas.hit({platform::px(5500), platform::px(5900)}), &form()->Label5);
  EXPECT_EQ(canvas.hit({platform::px(9000), platform::px(6000)}), &form()->lblscore);
  EXPECT_EQ(canvas.hit({platform::px(5350), platform::px(5220)}), &form()->Label3);
  // The windowed controls lie over Label3.
  EXPECT_EQ(canvas.childAt(QPoint(444, 366)), form()->Text1.widget());
  EXPECT_EQ(canvas.childAt(QPoint(568, 366)), form()->Command2.widget());
}

// lblscore reaches past the client area's right edge; its right-aligned number still shows whole,
// clear of the edge, at the scales desktops use.
TEST_F(MainWindowLayout, TheScoresDigitsLieWhollyInsideTheWindow) {
  platform::Label& score = form()->lblscore;
  EXPECT_EQ(score.left() + score.width(), 9355) << "the label stays where it is";
  // Dark pixels between "Score" and the window's edge, inside the label's border.
  const auto ink = [](const QImage& image, const QRect& within) {
    QRect box;
    for (int y = within.top(); y <= within.bottom(); ++y) {
      for (int x = within.left(); x <= within.right(); ++x) {
        const QColor c = image.pixelColor(x, y);
        if (std::max({c.red(), c.green(), c.blue()}) < 160) box |= QRect(x, y, 1, 1);
      }
    }
    return box;
  };
  const int width = form().canvas().width();
  const double textFrom = platform::px(form()->Label5.left() + form()->Label5.width());
  const double top = platform::px(score.top()), bottom = platform::px(score.top() + score.height());
  const QFontMetricsF metrics(score.font());
  for (const qreal ratio : {1.0, 1.5, 2.0}) {
    for (const char* caption : {"1", "11", "1234567890"}) {
      SCOPED_TRACE(std::to_string(ratio) + " " + caption);
      score.setCaption(caption);
      QImage image(form().canvas().size() * ratio, QImage::Format_RGB32);
      image.setDevicePixelRatio(ratio);
      form().canvas().render(&image);
      const QRect band(
          QPoint(static_cast<int>(textFrom * ratio) + 1, static_cast<int>(top * ratio) + 3),
          QPoint(image.width() - 1, static_cast<int>(bottom * ratio) - 4));
      const QRect drawn = ink(image, band);

      // The caption as it looks uncut, in the label's font at the same scale.
      QImage whole(QSize(400, 60) * ratio, QImage::Format_RGB32);
      whole.setDevicePixelRatio(ratio);
      whole.fill(Qt::white);
      {
        QPainter p(&whole);
        p.setFont(score.font());
        p.setPen(Qt::black);
        p.drawText(QPointF(10, metrics.ascent() + 5), QString::fromUtf8(caption));
      }
      const QRect uncut = ink(whole, whole.rect());
      ASSERT_FALSE(drawn.isEmpty());
      EXPECT_NEAR(drawn.width(), uncut.width(), 1);
      EXPECT_LT(drawn.right(), static_cast<int>((width - 1) * ratio)) << "clear of the edge";
    }
  }
}

TEST_F(MainWindowLayout, TipLineNamesTheControlUnderThePointer) {
  struct Case {
    const char* control;
    int x, y;  // twips
    const char* tip;
  };
  const Case cases[] = {
      {"a cell", 3300, 2500, "SEARCHING....."},
      {"lblscore", 9000, 6000, "This Is Your Score"},
      {"tip", 2647, 5467, "This Is The Tip Window"},
      {"Command2", 8527, 5490, "Click Here After Entering Your Word"},
      {"THEWORD", 1800, 6015, "This Is The Word You Are Searching For"},
      {"lettersfound", 4507, 6015, "This Is The Number Of Words In Your List"},
      {"wordlength", 3907, 6015, "This Is The Number Of Letters Left To Find"},
      {"Text1", 6667, 5490, "Enter Your Own Word Here (Maximum 12 Characters)"},
      {"Label2", 5062, 6015,
       "This Indicates The Direction The Word Is Spelled (When Turned On--See Options)"},
  };
  for (const Case& c : cases) {
    form()->tip.setCaption("");
    pointAt(c.x, c.y);
    EXPECT_EQ(form()->tip.caption(), c.tip) << c.control;
  }

  // These set no text: the tip line keeps the last one.
  form()->mnudirection.click();
  const Case silent[] = {
      {"the background", 4000, 5040, nullptr}, {"Label3", 5350, 5220, nullptr},
      {"Label5", 5500, 5900, nullptr},         {"MAIN", 5062, 6015, nullptr},
      {"Line1(0)", 105, 2000, nullptr},
  };
  pointAt(3300, 2500);
  for (const Case& c : silent) {
    pointAt(c.x, c.y);
    EXPECT_EQ(form()->tip.caption(), "SEARCHING.....") << c.control;
  }
}

// Ink along a direction: the sum, over the picture's dark pixels, of their offset from the centre
// in that direction. A block arrow's head outweighs its shaft; a triangle outline's base
// outweighs its apex.
double inkToward(const platform::Picture& picture, int direction) {
  QImage image(64, 64, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  {
    QPainter p(&image);
    p.scale(2, 2);
    (*picture)(p);
  }
  const double ux[] = {0, 0, 1, -1, 1, -1, 1, -1};
  const double uy[] = {-1, 1, 0, 0, -1, 1, 1, -1};
  const int margin = direction <= 4 ? 10 : 0;  // leave out the raised square's edges
  double sum = 0;
  for (int y = margin; y < 64 - margin; ++y) {
    for (int x = margin; x < 64 - margin; ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.alpha() < 128 || c.lightness() > 160) continue;
      sum += (x - 31.5) * ux[direction - 1] + (y - 31.5) * uy[direction - 1];
    }
  }
  return sum;
}

TEST_F(MainWindowLayout, DirectionPicturesPointTheirWay) {
  for (int d = 1; d <= 8; ++d) {
    const platform::Picture& picture = form()->directionImage(d).picture();
    ASSERT_NE(picture, nullptr) << d;
    if (d <= 4)
      EXPECT_LT(inkToward(picture, d), 0) << "triangle " << d;
    else
      EXPECT_GT(inkToward(picture, d), 0) << "arrow " << d;
  }
  const QIcon icon = pictures::eye();
  for (const int size : {16, 32, 48, 64, 128}) {
    const QImage image = icon.pixmap(size).toImage();
    EXPECT_EQ(image.width(), size);
    // The iris at the centre is blue.
    const QColor centre = image.pixelColor(size * 11 / 32, size / 2);
    EXPECT_GT(centre.blue(), 200) << size;
    EXPECT_LT(centre.red(), 60) << size;
  }
}

// The start-up benchmarks judge the game against a plain Qt window that must do the same visible
// work: were the two to differ, the figures would compare unlike things.
TEST_F(MainWindowLayout, TheStartUpBenchmarksFloorShowsWhatTheWindowFirstShows) {
  const QImage game = form().window()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  QWidget floor;
  buildFloor(floor);
  floor.show();
  const QImage plain = floor.grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(plain.size(), game.size());
  int differing = 0;
  for (int y = 0; y < game.height(); ++y) {
    for (int x = 0; x < game.width(); ++x) differing += game.pixel(x, y) != plain.pixel(x, y);
  }
  EXPECT_EQ(differing, 0);
}

TEST_F(MainWindowLayout, ShowsTheMenuBarOverTheClientArea) {
  const QImage shot = form().window()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QImage drawn = client();
  const QPoint at = form().canvas().mapTo(form().window(), QPoint(0, 0));
  ASSERT_GT(at.y(), 0) << "the menu bar lies above the client area";
  EXPECT_TRUE(shot.copy(QRect(at, drawn.size())) == drawn) << "the client area as drawn";
  // The menu bar shows its captions in dark text on a light bar.
  int dark = 0;
  for (int y = 0; y < at.y(); ++y) {
    for (int x = 0; x < shot.width(); ++x) dark += shot.pixelColor(x, y).lightness() < 100;
  }
  EXPECT_GT(dark, 50);
}

}  // namespace
