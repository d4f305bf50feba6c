// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How labels draw their captions: where the text lands, in which colour, at which pixel ratio.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <algorithm>

#include "platform/canvas.h"
#include "platform/colour.h"
#include "platform/desktop.h"
#include "platform/form.h"
#include "platform/graphic.h"
#include "platform/twips.h"
#include "scripted.h"
#include "whiteform.h"

namespace {

// Draws a form with one label into an in-memory image and judges the result by its pixels. The
// fixture places the label at a known box in black; each test then sets font, alignment, caption,
// colour or border, calls drawn() and hands the image to ink(), whose bounding box stands for
// where the drawing landed. Expected positions come from Qt's own text layout, from the same label
// drawn at another ratio, or from the box worked out by hand. The auto-size test paints nothing
// and compares the label's size with font metrics.
struct LabelControls {
  explicit LabelControls(platform::Form& form) : Caption(form) {}
  platform::Label Caption;
};

// The smallest rectangle holding every dark grey or black pixel.
QRect ink(const QImage& image) {
  // A null rectangle united with a pixel gives just that pixel, so an image without ink returns
  // QRect().
  QRect box;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb c = image.pixel(x, y);
      // The brightest channel decides, so pure green (0, 255, 0) is not ink although two of its
      // channels are zero. The colour test relies on this. Faint antialiased edges of 160 and
      // above are left out too.
      if (std::max({qRed(c), qGreen(c), qBlue(c)}) < 160) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

class LabelDrawing : public testing::Test {
 protected:
  LabelDrawing() {
    form.show();
    label().move(300, 300, 3900, 600);  // 20, 20, 260 x 40 pixels
    label().setForeColour(0);
    label().setTransparent(true);
  }
  platform::Label& label() { return form->Caption; }

  // The canvas drawn at `ratio` device pixels per logical pixel.
  QImage drawn(qreal ratio = 1) {
    // At ratio 2 this is 600 x 200 device pixels for the same 300 x 100 logical ones. The ratio
    // must be set before rendering, because a painter takes its scale from the image when it
    // begins.
    QImage image(QSize(300, 100) * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    form.canvas().render(&image);
    return image;
  }

  // Declared in order of dependence: the form uses the desktop and the desktop the services, so
  // destruction in reverse order keeps each alive for its user.
  ScriptedServices services;
  platform::Desktop desktop{services, "lumenquill"};
  // 4500 x 1500 twips at 15 to the pixel is 300 x 100 pixels, the size of the image in drawn().
  WhiteForm<LabelControls> form{desktop, 4500, 1500};
};

// Whatever way a caption is drawn, it lands where a full text layout in the same box puts it.
TEST_F(LabelDrawing, CaptionsLandWhereTheirAlignmentPutsThem) {
  struct Case {
    const char* text;
    QFont font;
  } cases[] = {
      {"X", platform::formsFont(13.5, true)},
      {"Score", platform::formsFont(18)},
      {"Words left: 12", platform::standardFont()},
      // Descenders and accented capitals, at the edges of the line.
      {"jig \u00c5\u00ca\u00cf", platform::formsFont(24)},
      {"Caf\u00e9 NA\u00cfVE", platform::formsFont(15, true)},
      // A combining mark needs full shaping.
      {"Cafe\u0301", platform::formsFont(18)},
  };
  const std::pair<platform::Align, int> alignments[] = {
      {platform::Align::Left, Qt::AlignLeft},
      {platform::Align::Centre, Qt::AlignHCenter},
      {platform::Align::Right, Qt::AlignRight},
  };
  for (const Case& c : cases) {
    for (const auto& [align, flag] : alignments) {
      label().setFont(c.font);
      label().setAlignment(align);
      label().setCaption(c.text);
      QImage expected(300, 100, QImage::Format_RGB32);
      expected.fill(Qt::white);
      {
        // Scoped so that painting has ended before ink() reads the image.
        QPainter p(&expected);
        p.setFont(c.font);
        p.setPen(Qt::black);
        // The label's own box in pixels, as the fixture's constructor sets it.
        p.drawText(QRectF(20, 20, 260, 40), flag | Qt::AlignTop | Qt::TextWordWrap,
                   QString::fromUtf8(c.text));
      }
      const QRect want = ink(expected), got = ink(drawn());
      // Two blank images would agree on every edge, so the reference must hold some ink first.
      ASSERT_FALSE(want.isEmpty()) << c.text;
      const auto near = [](int a, int b) { return std::abs(a - b) <= 1; };
      EXPECT_TRUE(near(got.left(), want.left()) && near(got.right(), want.right()) &&
                  near(got.top(), want.top()) && near(got.bottom(), want.bottom()))
          << c.text << " aligned " << flag << ": drawn " << got.x() << "," << got.y() << " "
          << got.width() << "x" << got.height() << ", laid out " << want.x() << "," << want.y()
          << " " << want.width() << "x" << want.height();
    }
  }
}

TEST_F(LabelDrawing, ANewColourOrCaptionIsWhatTheNextPaintShows) {
  label().setFont(platform::formsFont(13.5, true));
  label().setAlignment(platform::Align::Centre);
  label().setCaption("W");
  const QRect wide = ink(drawn());
  label().setForeColour(0x0000FF00);  // green
  const QImage green = drawn();
  // Any black left from the earlier paint would show up here as ink.
  EXPECT_EQ(ink(green), QRect()) << "no dark ink left once the letter is green";
  bool anyGreen = false;
  for (int y = 0; y < green.height(); ++y) {
    for (int x = 0; x < green.width(); ++x) {
      const QColor c = green.pixelColor(x, y);
      // Looks for pixels the letter covers almost fully; at its edges green blends with white,
      // which raises red and blue.
      anyGreen |= c.green() > 200 && c.red() < 60 && c.blue() < 60;
    }
  }
  EXPECT_TRUE(anyGreen);
  // Back to black first, or ink() would not see the new letter.
  label().setForeColour(0);
  label().setCaption("I");
  const QRect narrow = ink(drawn());
  EXPECT_LT(narrow.width(), wide.width() / 2);
  EXPECT_EQ(ink(drawn()), narrow) << "the same caption twice draws the same";
}

TEST_F(LabelDrawing, DrawsInPlaceAtTwiceThePixelRatio) {
  label().setFont(platform::formsFont(13.5, true));
  label().setAlignment(platform::Align::Centre);
  label().setCaption("X");
  const QRect single = ink(drawn(1));
  const QRect twice = ink(drawn(2));
  ASSERT_FALSE(single.isEmpty());
  // Positions at ratio 2 are in device pixels, so halving them gives logical ones to compare with
  // the first drawing.
  EXPECT_NEAR(twice.center().x() / 2.0, single.center().x(), 1.0);
  EXPECT_NEAR(twice.center().y() / 2.0, single.center().y(), 1.0);
  EXPECT_NEAR(twice.width() / 2.0, single.width(), 1.5);
}

TEST_F(LabelDrawing, BordersHaveSquareCornersAtEveryPixelRatio) {
  label().setBorder(true);
  // Without a caption, the border is all the ink there is.
  label().setCaption("");
  for (const qreal ratio : {1.0, 2.0}) {
    const QImage image = drawn(ratio);
    const int l = static_cast<int>(20 * ratio), t = static_cast<int>(20 * ratio);
    // The box ends before pixel 280 x 60, so its last column and row are 279 and 59 at ratio 1,
    // 559 and 119 at ratio 2.
    const int r = static_cast<int>(280 * ratio) - 1, b = static_cast<int>(60 * ratio) - 1;
    for (const QPoint corner : {QPoint(l, t), QPoint(r, t), QPoint(l, b), QPoint(r, b)}) {
      EXPECT_EQ(image.pixelColor(corner), Qt::black)
          << ratio << " " << corner.x() << "," << corner.y();
    }
    EXPECT_EQ(image.pixelColor(l - 1, t - 1), Qt::white) << ratio;
    // At ratio 2 the border is two device pixels thick: 41 is still black and 42 is white.
    const int edge = static_cast<int>(ratio);  // one logical pixel
    EXPECT_EQ(image.pixelColor(l + edge - 1, t + edge - 1), Qt::black) << ratio;
    EXPECT_EQ(image.pixelColor(l + edge, t + edge), Qt::white) << ratio << ": one pixel wide";
    EXPECT_EQ(ink(image), QRect(QPoint(l, t), QPoint(r, b))) << ratio;
  }
}

TEST_F(LabelDrawing, AutoSizeFitsTheCaptionInItsFont) {
  const QFont font = platform::formsFont(18);
  label().setFont(font);
  label().setAutoSize(true);
  for (const char* caption : {"Score", "", "Cafe\u0301"}) {
    label().setCaption(caption);
    const QFontMetricsF metrics(font);
    // The expected width is the text's advance plus one pixel, give or take a pixel. The empty
    // caption has no advance, so about 15 twips are expected, while its height stays that of a
    // full line.
    EXPECT_NEAR(
        label().width(),
        (metrics.horizontalAdvance(QString::fromUtf8(caption)) + 1) * platform::kTwipsPerPixel,
        platform::kTwipsPerPixel)
        << caption;
    EXPECT_NEAR(label().height(), metrics.height() * platform::kTwipsPerPixel,
                platform::kTwipsPerPixel)
        << caption;
  }
}

}  // namespace
