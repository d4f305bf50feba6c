// Menus of a form's menu bar: entries with captions (an ampersand marks the access key),
// separators and check marks. A check mark is a value of the program's: choosing an entry only
// raises Click, and the handler sets the mark.
#pragma once

#include <functional>
#include <string>

class QAction;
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

// A top-level menu of the form's menu bar.
QMenu* addMenu(Form& form, const std::string& caption);

}  // namespace platform
