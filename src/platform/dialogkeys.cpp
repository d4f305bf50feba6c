// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/dialogkeys.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QVariant>
#include <QWidget>

namespace platform {

namespace {

constexpr const char* kDefault = "vellumoraDefault";
constexpr const char* kCancel = "vellumoraCancel";
constexpr const char* kOwnPolicy = "vellumoraFocusPolicy";

// The direct child of `parent` that lies on top at a point.
QWidget* topChildAt(QWidget* parent, QPoint point) {
  QWidget* hit = parent->childAt(point);
  while (hit && hit->parentWidget() != parent) hit = hit->parentWidget();
  return hit;
}

// Whether the widget lies on top of its siblings at its centre.
bool onTop(QWidget* widget) {
  QWidget* parent = widget->parentWidget();
  return !parent || topChildAt(parent, widget->geometry().center()) == widget;
}

bool reachable(QWidget* widget) {
  return widget->isVisible() && widget->isEnabled() && onTop(widget);
}

QPushButton* markedButton(QWidget* window, const char* mark) {
  for (QPushButton* button : window->findChildren<QPushButton*>()) {
    if (button->property(mark).toBool() && reachable(button)) return button;
  }
  return nullptr;
}

}  // namespace

void markDefault(QWidget* button, bool on) {
  button->setProperty(kDefault, on);
}

void markCancel(QWidget* button, bool on) {
  button->setProperty(kCancel, on);
}

bool pressDialogKey(QWidget* window, const QKeyEvent& event) {
  if (event.modifiers() & ~(Qt::KeypadModifier)) return false;
  QPushButton* target = nullptr;
  if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) {
    // Enter on a focused button presses it, as Space does.
    auto* focused = qobject_cast<QPushButton*>(window->focusWidget());
    target = focused && window->isAncestorOf(focused) && reachable(focused)
                 ? focused
                 : markedButton(window, kDefault);
  } else if (event.key() == Qt::Key_Escape) {
    target = markedButton(window, kCancel);
  }
  if (!target) return false;
  target->click();
  return true;
}

void updateCovered(QWidget* canvas) {
  for (QWidget* child : canvas->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    // Shown or not yet: a form may be loaded and changed before its window opens.
    const bool covered = !child->isHidden() && !onTop(child);
    const QVariant own = child->property(kOwnPolicy);
    if (covered && !own.isValid()) {
      child->setProperty(kOwnPolicy, static_cast<int>(child->focusPolicy()));
      child->setFocusPolicy(Qt::NoFocus);
      // The window's focus widget, also while the window is not the active one.
      if (canvas->window()->focusWidget() == child) {
        if (QWidget* top = topChildAt(canvas, child->geometry().center())) top->setFocus();
      }
    } else if (!covered && own.isValid()) {
      child->setFocusPolicy(static_cast<Qt::FocusPolicy>(own.toInt()));
      child->setProperty(kOwnPolicy, QVariant());
    }
  }
}

}  // namespace platform
