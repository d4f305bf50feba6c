// SPDX-FileCopyrightText: 2027 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every window in every language: each caption within the room its control gives, measured with
// the control's font at the scales desktops use; the controls themselves stay where they are.
#include <QAbstractButton>
#include <QFontMetricsF>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>
#include <algorithm>
#include <map>

#include "common/translate.h"
#include "fixture.h"
#include "platform/canvas.h"
#include "platform/twips.h"

namespace {

constexpr const char* kLanguages[] = {"en", "de", "fr", "es"};
constexpr qreal kScales[] = {1.0, 1.5};

// A font as it is drawn at `scale` device pixels per logical pixel.
QFont scaled(QFont font, qreal scale) {
  if (font.pixelSize() > 0) {
    font.setPixelSize(qRound(font.pixelSize() * scale));
  } else {
    font.setPointSizeF(font.pointSizeF() * scale);
  }
  return font;
}

QRectF scaled(const QRectF& box, qreal scale) {
  return {box.topLeft() * scale, box.size() * scale};
}

class TranslatedLayout : public WindowTest {
 protected:
  // What a text needs measured against the room its control gives: it fits where it needs no
  // more than the room, or no more than the English text of the control needs (a style's room
  // for text can be a pixel short of what an English caption already takes, hinted at 1.5).
  void expectRoom(const std::string& what, qreal scale, double needs, double room,
                  const std::string& text) {
    const std::string key = what + "@" + std::to_string(scale);
    if (language_ == "en") english_[key] = needs;
    const double allowed = std::max(room, english_.count(key) ? english_[key] : 0.0);
    EXPECT_LE(needs, allowed) << what << " at " << scale << ": \"" << text << "\" in " << language_;
  }

  ~TranslatedLayout() override {
    program.reset();
    i18n::useDesktopLanguage();
  }

  // A fresh program whose every text is in the language.
  void startIn(const char* language) {
    language_ = language;
    program.reset();
    i18n::useLanguage(language);
    program = std::make_unique<Program>(services);
    program->start();
  }

  // The caption, wrapped as the label wraps it, lies within its text box.
  void labelFits(const std::string& what, const platform::Label& label) {
    for (const qreal scale : kScales) {
      const QRectF box = scaled(label.textBox(), scale);
      const QFontMetricsF metrics(scaled(label.font(), scale));
      const QRectF taken =
          metrics.boundingRect(QRectF(box.topLeft(), QSizeF(box.width(), 1e6)), label.textFlags(),
                               QString::fromStdString(label.caption()));
      expectRoom(what + " width", scale, taken.width(), box.width(), label.caption());
      expectRoom(what + " height", scale, taken.height(), box.height(), label.caption());
    }
  }

  // A label that sizes itself to its caption: its caption is no wider than `room` twips allow.
  void autoSizedFits(const std::string& what, const platform::Label& label, int room) {
    for (const qreal scale : kScales) {
      const QFontMetricsF metrics(scaled(label.font(), scale));
      expectRoom(what, scale, metrics.horizontalAdvance(QString::fromStdString(label.caption())),
                 platform::px(room) * scale, label.caption());
    }
  }

  // A button's or option button's text within the part of it the style leaves for the text.
  void buttonFits(const std::string& what, QWidget* widget) {
    auto* button = qobject_cast<QAbstractButton*>(widget);
    ASSERT_NE(button, nullptr) << what;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const bool radio = qobject_cast<QRadioButton*>(button) != nullptr;
    QRect room = button->style()->subElementRect(
        radio ? QStyle::SE_RadioButtonContents : QStyle::SE_PushButtonContents, &option, button);
    // A push button draws its text inside its frame's margin as well.
    if (!radio) {
      const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, button);
      room.adjust(margin / 2, 0, -margin / 2, 0);
    }
    QString text = button->text();
    text.remove(QLatin1Char('&'));
    for (const qreal scale : kScales) {
      const QFontMetricsF metrics(scaled(button->font(), scale));
      expectRoom(what + " width", scale, metrics.horizontalAdvance(text), room.width() * scale,
                 text.toStdString());
      expectRoom(what + " height", scale, metrics.height(), room.height() * scale,
                 text.toStdString());
    }
  }

  // The window's title fits its title bar beside the window's icon and its three buttons.
  void titleFits(const std::string& what, platform::Form& form) {
    QWidget* window = form.window();
    const QString title = window->windowTitle();
    QFont font = window->font();
    font.setBold(true);
    constexpr int kIconAndButtons = 4 * 28;
    expectRoom(what, 1, QFontMetricsF(font).horizontalAdvance(title),
               window->width() - kIconAndButtons, title.toStdString());
  }

 private:
  std::string language_;
  std::map<std::string, double> english_;
};

TEST_F(TranslatedLayout, EveryCaptionFitsItsControlInEveryLanguage) {
  for (const char* language : kLanguages) {
    SCOPED_TRACE(language);
    startIn(language);

    Form1& main = program->form1;
    autoSizedFits("Label5", main->Label5, 960);
    buttonFits("Command2", main->Command2.widget());
    // Every tip the tip line shows.
    const std::pair<const char*, platform::Label*> tipped[] = {
        {"lblscore", &main->lblscore},     {"tip", &main->tip},
        {"THEWORD", &main->THEWORD},       {"lettersfound", &main->lettersfound},
        {"wordlength", &main->wordlength}, {"Label2", &main->Label2}};
    for (const auto& [name, control] : tipped) {
      control->mouseMove();
      labelFits(std::string("the tip of ") + name, main->tip);
    }
    main->Command2.onMouseMove();
    labelFits("the tip of Command2", main->tip);
    main->Text1.onMouseMove();
    labelFits("the tip of Text1", main->tip);
    main->Label1.onMouseMove(0);
    labelFits("the tip of Label1", main->tip);
    // The menu bar keeps its titles on one line.
    QMenuBar* bar = main.menuBar();
    const QList<QAction*> menus = bar->actions();
    const QRect first = bar->actionGeometry(menus.front());
    for (QAction* menu : menus) {
      const QRect at = bar->actionGeometry(menu);
      EXPECT_EQ(at.top(), first.top()) << menu->text().toStdString();
      EXPECT_LE(at.right(), bar->width()) << menu->text().toStdString();
    }
    titleFits("Form1", main);

    FormWordList& lists = program->formwordlist;
    // The two captions size themselves: the first up to the second list's edge, the second up to
    // the buttons' column.
    autoSizedFits("formwordlist.Label1", lists->Label1, 2280 - 120);
    autoSizedFits("formwordlist.Label2", lists->Label2, 4560 - 2280);
    buttonFits("formwordlist.Command1", lists->Command1.widget());
    buttonFits("formwordlist.Command2", lists->Command2.widget());
    buttonFits("formwordlist.Command3", lists->Command3.widget());
    buttonFits("formwordlist.Command4", lists->Command4.widget());
    titleFits("formwordlist", lists);

    FormScore& scores = program->formscore;
    buttonFits("formscore.Command1", scores->Command1.widget());
    buttonFits("formscore.Command2", scores->Command2.widget());
    titleFits("formscore", scores);

    FormFont& colours = program->formfont;
    buttonFits("formfont.Option1", colours->Option1.widget());
    buttonFits("formfont.Option2", colours->Option2.widget());
    buttonFits("formfont.Option3", colours->Option3.widget());
    buttonFits("formfont.Command1", colours->Command1.widget());
    buttonFits("formfont.Command2", colours->Command2.widget());
    buttonFits("formfont.Command3", colours->Command3.widget());
    titleFits("formfont", colours);
  }
}

// The controls stay where the English window has them, whatever their captions' length.
TEST_F(TranslatedLayout, NoControlMovesOrGrows) {
  const auto geometry = [this] {
    std::vector<QRect> out;
    for (platform::Form* form : std::initializer_list<platform::Form*>{
             &program->form1, &program->formwordlist, &program->formscore, &program->formfont}) {
      out.push_back(QRect(QPoint(), form->window()->size()));
      for (const QWidget* child : form->canvas().findChildren<QWidget*>())
        out.push_back(child->geometry());
    }
    out.push_back(program->form1->Label5.bounds().toAlignedRect());
    return out;
  };
  startIn("en");
  program->formwordlist.load();
  program->formscore.load();
  program->formfont.load();
  const std::vector<QRect> english = geometry();
  for (const char* language : {"de", "fr", "es"}) {
    startIn(language);
    program->formwordlist.load();
    program->formscore.load();
    program->formfont.load();
    const std::vector<QRect> translated = geometry();
    ASSERT_EQ(translated.size(), english.size()) << language;
    for (std::size_t i = 0; i + 1 < english.size(); ++i)
      EXPECT_EQ(translated[i], english[i]) << language << " control " << i;
    // "Score" sizes itself to its caption, and may only stay within its room.
    EXPECT_LE(translated.back().width(), qCeil(platform::px(960))) << language;
  }
}

}  // namespace
