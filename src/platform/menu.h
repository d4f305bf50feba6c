// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Menus of a form's menu bar: entries with captions (an ampersand marks the access key),
// separators and check marks. A check mark is a value of the program's: choosing an entry only
// raises Click, and the handler sets the mark.
#pragma once

#include <QPointer>
#include <functional>
#include <string>

class QAction;
class QShortcut;
class QMenu;

namespace platform {

class Form;

class MenuItem {
 public:
  // An entry of `menu`; an empty caption "-" makes a separator.
  MenuItem(Form& form, QMenu* menu, const std::string& caption);
  bool checked() const { return checked_; }
  void setChecked(bool checked);
  // Chooses the entry as the player does: raises Click.
  void click();
  std::function<void()> onClick;

 private:
  Form& form_;
  QAction* action_;
  bool checked_ = false;
};

// A key that runs a handler wherever the focus is in the form's window, with no menu entry.
class KeyCommand {
 public:
  // `key` is a Qt::Key.
  KeyCommand(Form& form, int key);
  ~KeyCommand();
  KeyCommand(const KeyCommand&) = delete;
  KeyCommand& operator=(const KeyCommand&) = delete;
  // Runs the handler as the key does.
  void press();
  std::function<void()> onPress;

 private:
  Form& form_;
  QPointer<QShortcut> shortcut_;
};

// A top-level menu of the form's menu bar.
QMenu* addMenu(Form& form, const std::string& caption);

}  // namespace platform
