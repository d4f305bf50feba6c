// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qtservices.h"

#include <QApplication>
#include <QColorDialog>
#include <QDateTime>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/characterlimit.h"
#include "platform/colour.h"
#include "platform/desktop.h"
#include "platform/form.h"
#include "platform/helpviewer.h"
#include "platform/sound.h"
#include "platform/windowstate.h"

namespace platform {

namespace {

// A title bar centres the title between an icon and up to three buttons and cuts it short of
// them, so that a box as narrow as its text showed "lume" of its title under Qt's own bar on
// Wayland and "lu…ill" under a window manager's on X11. The box is made wide enough for its
// title to show whole there: the title in the application's font or in a title bar's usual one
// (14 pixels), whichever is wider, with room for the buttons on each side.
int widthForTitle(const QString& title) {
  QFont font = QApplication::font();
  const int ownFont = QFontMetrics(font).horizontalAdvance(title);
  font.setPixelSize(14);
  constexpr int kButtonsEachSide = 84;
  return std::max(ownFont, QFontMetrics(font).horizontalAdvance(title)) + 2 * kButtonsEachSide;
}

// Qt sizes a message box to its layout each time it lays it out: a row of the title's width is
// added to that layout.
void widenForTitle(QMessageBox& box) {
  const int wide = widthForTitle(box.windowTitle());
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (wide <= 0 || !grid) return;
  grid->addItem(new QSpacerItem(wide, 0, QSizePolicy::Fixed, QSizePolicy::Fixed), grid->rowCount(),
                0, 1, grid->columnCount());
}

}  // namespace

// The window a box is shown over: the active form's, which the desktop knows at once, while the
// window system may still be handing the activation back from a box just closed. Without one,
// the window the window system names; a hidden window may be one that is about to be deleted,
// which would take a box parented to it along while the box is still open: such a box gets no
// parent.
QWidget* QtServices::owner() const {
  if (Form* form = desktop_ ? desktop_->active() : nullptr; form && form->visible())
    return form->window();
  QWidget* window = QApplication::activeWindow();
  return window && window->isVisible() ? window : nullptr;
}

QtServices::QtServices() = default;
QtServices::~QtServices() = default;

Answer QtServices::messageBox(const std::string& text, Buttons buttons, Icon icon,
                              const std::string& title) {
  const bool question = buttons != Buttons::Ok;
  QMessageBox box(icon == Icon::Exclamation ? QMessageBox::Warning : QMessageBox::NoIcon,
                  QString::fromStdString(title), QString::fromStdString(text),
                  question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, owner());
  box.setTextFormat(Qt::PlainText);
  box.setAccessibleDescription(QString::fromStdString(std::exchange(nextDescription_, {})));
  // Enter gives the first button's answer, Yes, whatever order the platform lays them out in,
  // unless the question asks for No.
  if (question)
    box.setDefaultButton(buttons == Buttons::YesNo ? QMessageBox::Yes : QMessageBox::No);
  widenForTitle(box);
  answerOf(box);
  if (buttons == Buttons::Ok) return Answer::Ok;
  return box.clickedButton() == box.button(QMessageBox::Yes) ? Answer::Yes : Answer::No;
}

std::string QtServices::inputBox(const std::string& prompt, const std::string& title) {
  QInputDialog dialog(owner());
  dialog.setWindowTitle(QString::fromStdString(title));
  dialog.setLabelText(QString::fromStdString(prompt));
  dialog.setInputMode(QInputDialog::TextInput);
  // Qt lays an input box out anew each time it shows it, keeping a width it was given if the
  // layout allows it.
  if (const int wide = widthForTitle(dialog.windowTitle()); wide > dialog.sizeHint().width())
    dialog.resize(wide, dialog.sizeHint().height());
  if (answerOf(dialog) != QDialog::Accepted) return {};
  // Composed, so a decomposed "é" is one character like the one typed on a keyboard.
  return composed(dialog.textValue()).toStdString();
}

std::optional<std::int32_t> QtServices::chooseColour(std::int32_t initial) {
  QColorDialog dialog(owner());
  dialog.setCurrentColor(toQColor(initial));
  if (answerOf(dialog) != QDialog::Accepted) return std::nullopt;
  return fromQColor(dialog.selectedColor());
}

void QtServices::playSound(const std::string& fileName) {
  playWaveAndWait(fileName, moduleSoundOutput, [] { QApplication::beep(); });
}

void QtServices::showHelp(Form*, const std::string& path, int command, int) {
  if (command != kHelpContents) return;
  if (!help_) help_ = std::make_unique<HelpViewer>();
  help_->open(path);
}

double QtServices::secondsSinceMidnight() {
  const QTime now = QTime::currentTime();
  return now.msecsSinceStartOfDay() / 1000.0;
}

std::string QtServices::executableFolder() {
  return QCoreApplication::applicationDirPath().toStdString();
}

void QtServices::endNow() {
  std::fflush(nullptr);
  std::_Exit(0);
}

void QtServices::runModal(Form& form) {
  form.runEventLoopUntilHidden();
}

}  // namespace platform
