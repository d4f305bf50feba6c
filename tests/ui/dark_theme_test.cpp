// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Readable on any desktop theme: text in a system colour drawn on one of the game's fixed colours
// keeps at least the contrast the light theme gives it, measured on the pixels drawn.
#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QTextBlock>
#include <QTextBrowser>
#include <functional>

#include "game_play.h"
#include "platform/canvas.h"
#include "platform/colour.h"
#include "platform/helpviewer.h"

namespace {

// A dark theme: light text on dark faces.
QPalette darkPalette() {
  const QColor face(53, 53, 53), text(230, 230, 230);
  QPalette dark(text, face, face.lighter(150), face.darker(150), face.darker(120), text, Qt::white,
                QColor(42, 42, 42), face);
  dark.setColor(QPalette::ButtonText, text);
  // Dark themes give links a light blue, readable on their dark pages.
  dark.setColor(QPalette::Link, QColor(120, 170, 255));
  return dark;
}

QImage drawn(platform::Form& form) {
  QImage image(form.canvas().size(), QImage::Format_RGB32);
  form.canvas().render(&image);
  return image;
}

// The strongest contrast between what is drawn in `box` with the text and without it: the
// contrast of the text's own colour against what lies under it.
double inkContrast(const QImage& with, const QImage& without, const QRect& box) {
  double best = 1;
  for (int y = box.top(); y <= box.bottom(); ++y) {
    for (int x = box.left(); x <= box.right(); ++x) {
      const QColor a = with.pixelColor(x, y), b = without.pixelColor(x, y);
      if (a != b) best = std::max(best, platform::contrast(a, b));
    }
  }
  return best;
}

// The columns from the first to the last drawn differently in `box`: how wide the text is drawn.
int inkWidth(const QImage& with, const QImage& without, const QRect& box) {
  int left = box.right() + 1, right = box.left() - 1;
  for (int y = box.top(); y <= box.bottom(); ++y) {
    for (int x = box.left(); x <= box.right(); ++x) {
      if (with.pixel(x, y) == without.pixel(x, y)) continue;
      left = std::min(left, x);
      right = std::max(right, x);
    }
  }
  return right - left + 1;
}

class DarkTheme : public play::PlayTest {
 protected:
  DarkTheme() : light_(QApplication::palette()), style_(QApplication::style()->name()) {
    useValues(play::manyDeals(4));
  }
  ~DarkTheme() override {
    program.reset();
    QApplication::setStyle(style_);
    QApplication::setPalette(light_);
  }

  // The Colors dialog's option captions on the dialog's own grey, drawn in the style and palette
  // in force: each one whole, and readable at a contrast of at least 4.5 (WCAG's for text).
  void expectTheOptionsWholeAndReadable() {
    program->start();
    FormFont& dialog = program->formfont;
    dialog.show();
    dialog->Command1.widget()->setFocus();  // no focus mark round a caption
    const std::vector<std::pair<platform::OptionButton*, QString>> options{
        {&dialog->Option1, "Font Color"},
        {&dialog->Option2, "Back Color"},
        {&dialog->Option3, "Set Default"}};
    const auto showText = [&](bool shown) {
      for (const auto& [option, caption] : options)
        option->setCaption(shown ? caption.toStdString() : "");
    };
    showText(false);
    const QImage without = drawn(dialog);
    showText(true);
    const QImage with = drawn(dialog);
    // Up to the buttons, which the captions must not reach.
    const int buttons = dialog->Command3.widget()->x();
    for (const auto& [option, caption] : options) {
      const QWidget* widget = option->widget();
      const QRect row(widget->x(), widget->y(), buttons - widget->x(), widget->height());
      EXPECT_GE(inkContrast(with, without, row), 4.5) << caption.toStdString();
      const int textWidth = QFontMetrics(widget->font()).boundingRect(caption).width();
      EXPECT_GE(inkWidth(with, without, row), textWidth - 2) << caption.toStdString() << " is cut";
    }
    dialog.hide();
  }

  // Each text's contrast under the light theme and under the dark one, drawn as `show` and
  // `hide` show and hide the texts.
  void expectAsReadable(platform::Form& form, const std::vector<QRect>& boxes,
                        const std::function<void(bool)>& showText) {
    std::vector<double> light, dark;
    for (auto* contrasts : {&light, &dark}) {
      QApplication::setPalette(contrasts == &light ? light_ : darkPalette());
      showText(false);
      const QImage without = drawn(form);
      showText(true);
      const QImage with = drawn(form);
      for (const QRect& box : boxes) contrasts->push_back(inkContrast(with, without, box));
    }
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      // Black on the window's fixed blue is 2.4: the light theme's contrast is the measure, not a
      // bar.
      EXPECT_GT(light[i], 2.0) << "text " << i << " is drawn";
      EXPECT_GE(dark[i], light[i] * 0.99) << "text " << i;
    }
  }

 private:
  QPalette light_;
  QString style_;
};

TEST_F(DarkTheme, TheLettersKeepTheirContrastOverTheBackgroundAndEveryShape) {
  play::startList(*program, {"gnu"});
  std::vector<QRect> boxes;
  for (int i = 0; i < board::kCells; ++i)
    boxes.push_back(form()->Label1.cellBounds(i).toAlignedRect().adjusted(2, 2, -2, -2));
  expectAsReadable(form(), boxes, [&](bool shown) { form()->Label1.setVisible(shown); });
}

TEST_F(DarkTheme, TheTipLineAndTheColoursDialogsCaptionsKeepTheirContrast) {
  program->start();
  form()->tip.setCaption("This Is The Tip Window");
  expectAsReadable(form(), {form()->tip.bounds().toAlignedRect()}, [&](bool shown) {
    form()->tip.setCaption(shown ? "This Is The Tip Window" : "");
  });

  FormFont& dialog = program->formfont;
  dialog->Label1.setForeColour(platform::kButtonText);
  dialog->Label1.setBackColour(0x00FF8080);
  dialog.show();
  std::vector<QRect> boxes{dialog->Label1.bounds().toAlignedRect()};
  for (auto* option : {&dialog->Option1, &dialog->Option2, &dialog->Option3})
    boxes.push_back(option->widget()->geometry());
  expectAsReadable(dialog, boxes, [&](bool shown) {
    dialog->Label1.setCaption(shown ? "X" : "");
    dialog->Option1.setCaption(shown ? "Font Color" : "");
    dialog->Option2.setCaption(shown ? "Back Color" : "");
    dialog->Option3.setCaption(shown ? "Set Default" : "");
  });
  dialog.hide();
}

TEST_F(DarkTheme, TheColoursDialogsOptionsAreWholeAndReadableInADarkPalette) {
  QApplication::setPalette(darkPalette());
  expectTheOptionsWholeAndReadable();
}

// Debian's adwaita-qt6: a dark palette of its own, and a wider mark that cut the captions to
// "Font Colo" and "Back Colo".
TEST_F(DarkTheme, TheColoursDialogsOptionsAreWholeAndReadableUnderAdwaitaDark) {
  if (!QStyleFactory::keys().contains(QStringLiteral("Adwaita-Dark"), Qt::CaseInsensitive))
    GTEST_SKIP() << "adwaita-qt6 is not installed";
  QApplication::setStyle(QStringLiteral("Adwaita-Dark"));
  ASSERT_LT(QApplication::palette().color(QPalette::Window).lightness(), 128);
  expectTheOptionsWholeAndReadable();
}

TEST_F(DarkTheme, TextOnTheThemesOwnColoursKeepsTheThemesColours) {
  QApplication::setPalette(darkPalette());
  // Over a system face the desktop's pair holds; over a fixed colour the light theme's text.
  const std::int32_t face[] = {platform::kButtonFace};
  EXPECT_EQ(platform::colourOn(platform::kButtonText, face), QColor(230, 230, 230));
  const std::int32_t yellow[] = {platform::kButtonFace, 0x0080FFFF};
  EXPECT_EQ(platform::colourOn(platform::kButtonText, yellow), QColor(Qt::black));
  // A plain colour is drawn as chosen.
  EXPECT_EQ(platform::colourOn(0x000000FF, yellow), QColor(255, 0, 0));
}

TEST_F(DarkTheme, TheHelpPagesLinksKeepTheLightThemesContrastOnTheLightPage) {
  QApplication::setPalette(darkPalette());
  platform::HelpViewer viewer;
  viewer.open(std::string(VELLUMORA_DATA) + "/../Help.Hlp");
  const QPalette& page = viewer.window()->palette();
  const QColor back = page.color(QPalette::Base);
  const double light = platform::contrast(platform::lightPalette().color(QPalette::Link), back);
  int links = 0;
  for (QTextBlock block = viewer.window()->document()->begin(); block.isValid();
       block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat format = it.fragment().charFormat();
      if (!format.isAnchor() || format.anchorHref().isEmpty()) continue;
      ++links;
      const QColor drawn = format.hasProperty(QTextFormat::ForegroundBrush)
                               ? format.foreground().color()
                               : page.color(QPalette::Text);
      EXPECT_GE(platform::contrast(drawn, back), light) << it.fragment().text().toStdString();
    }
  }
  EXPECT_GT(links, 10);
}

}  // namespace
