// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

#include "platform/accessible.h"
#include "platform/form.h"

namespace platform {

QMenu* addMenu(Form& form, const std::string& caption) {
  return form.menuBar()->addMenu(QString::fromStdString(caption));
}

MenuItem::MenuItem(Form& form, QMenu* menu, const std::string& caption) : form_(form) {
  if (caption == "-") {
    action_ = menu->addSeparator();
    return;
  }
  action_ = menu->addAction(QString::fromStdString(caption));
  QObject::connect(action_, &QAction::triggered, [this] {
    // Qt toggles a checkable entry by itself; the mark stays as the program last set it.
    setChecked(checked_);
    click();
  });
}

KeyCommand::KeyCommand(Form& form, int key) : form_(form) {
  shortcut_ = new QShortcut(QKeySequence(key), form.window());
  shortcut_->setContext(Qt::WindowShortcut);
  shortcut_->setAutoRepeat(false);
  QObject::connect(shortcut_, &QShortcut::activated, [this] { press(); });
}

KeyCommand::~KeyCommand() {
  delete shortcut_.data();
}

void KeyCommand::press() {
  if (onPress) form_.desktop().dispatch(onPress);
}

void MenuItem::setChecked(bool checked) {
  checked_ = checked;
  // An entry with a check mark, set or not, tells a screen reader its state.
  accessibility::markSwitch(action_);
  // Only a marked entry is checkable, so an unmarked one shows no empty box.
  action_->setCheckable(checked);
  action_->setChecked(checked);
}

void MenuItem::click() {
  if (onClick && action_->isEnabled()) form_.desktop().dispatch(onClick);
}

}  // namespace platform
