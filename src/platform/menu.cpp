#include "platform/menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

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

void MenuItem::setChecked(bool checked) {
  checked_ = checked;
  // Only a marked entry is checkable, so an unmarked one shows no empty box.
  action_->setCheckable(checked);
  action_->setChecked(checked);
}

void MenuItem::click() {
  if (onClick && action_->isEnabled()) form_.desktop().dispatch(onClick);
}

}  // namespace platform
