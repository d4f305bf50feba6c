// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real boxes of the game's services: a box that goes away unanswered ends as its Cancel or
// No does, so the game goes on; and a box is wide enough for its title on every platform.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QFontMetrics>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <functional>

#include "platform/qtservices.h"

namespace {

using platform::Answer;
using platform::Buttons;
using platform::Icon;

// Runs `ask` and, once its box is up, does `toBox` to it. A box still up two seconds later is
// answered with something no cancelled box gives, so that a box that waits for ever fails the
// test instead of holding it.
std::string withBox(const std::function<std::string()>& ask,
                    const std::function<void(QDialog&)>& toBox) {
  // Windows of earlier tests still waiting to be deleted must not become the box's parent.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QPointer<QDialog> shown;
  bool seen = false;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!box || seen) return;
    shown = box;
    seen = true;
    toBox(*box);
  });
  poll.start(1);
  QTimer watchdog;
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, [&] {
    QDialog* box = shown;
    if (!box) return;
    if (auto* message = qobject_cast<QMessageBox*>(box)) {
      QAbstractButton* yes = message->button(QMessageBox::Yes);
      (yes ? yes : message->button(QMessageBox::Ok))->click();
      return;
    }
    if (auto* input = qobject_cast<QInputDialog*>(box)) input->setTextValue("STILL WAITING");
    box->accept();
  });
  watchdog.start(2000);
  const std::string answer = ask();
  EXPECT_TRUE(seen) << "no box was shown";
  return answer;
}

struct Box {
  const char* kind;
  std::function<std::string(platform::QtServices&)> ask;
  std::string cancelled;  // what its Cancel or No gives
};

std::vector<Box> boxes() {
  return {
      {"question",
       [](platform::QtServices& s) {
         return s.messageBox("Edit Word?", Buttons::YesNo, Icon::None, "Word Edit") == Answer::Yes
                    ? "Yes"
                    : "No";
       },
       "No"},
      {"input box", [](platform::QtServices& s) { return s.inputBox("Enter Word", "New Word"); },
       ""},
      {"colour dialog",
       [](platform::QtServices& s) {
         const auto colour = s.chooseColour(0x00FF8080);
         return colour ? std::to_string(*colour) : std::string("none");
       },
       "none"},
  };
}

TEST(UnansweredBox, HiddenByAnyoneButItsAnswerEndsAsItsCancelAndTheGameGoesOn) {
  platform::QtServices services;
  for (const Box& box : boxes()) {
    EXPECT_EQ(withBox([&] { return box.ask(services); }, [](QDialog& d) { d.hide(); }),
              box.cancelled)
        << box.kind;
    // The game goes on: the next box is answered as usual.
    EXPECT_EQ(withBox([&] { return box.ask(services); }, [](QDialog& d) { d.reject(); }),
              box.cancelled)
        << box.kind << ", the next one";
  }
}

// The title bar centres the title between its icon and its buttons; a box as narrow as its text
// had its title cut short. The window manager's font is not known: the application's font and a
// common title font of 14 pixels, with room for three buttons of 20 pixels on each side.
TEST(BoxTitle, ABoxAsNarrowAsItsTextIsWideEnoughForItsTitle) {
  const auto titleRoom = [](const QString& title) {
    QFont titleFont = QApplication::font();
    titleFont.setPixelSize(14);
    return std::max(QFontMetrics(QApplication::font()).horizontalAdvance(title),
                    QFontMetrics(titleFont).horizontalAdvance(title)) +
           2 * 3 * 20;
  };
  platform::QtServices services;
  std::vector<std::pair<QString, int>> shown;
  const auto measure = [&](QDialog& box) {
    shown.emplace_back(box.windowTitle(), box.width());
    box.reject();
  };
  withBox(
      [&] {
        services.messageBox("Where's Your Word?", Buttons::Ok, Icon::None, "lumenquill");
        return "";
      },
      measure);
  withBox([&] { return services.inputBox("Enter Name For List", "New List"); }, measure);
  ASSERT_EQ(shown.size(), 2u);
  for (const auto& [title, width] : shown)
    EXPECT_GE(width, titleRoom(title)) << title.toStdString();
}

}  // namespace
