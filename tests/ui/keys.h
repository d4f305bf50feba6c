// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Key presses as the player makes them: to the control that has the focus in a form's window,
// or to the window itself when none has.
#pragma once

#include <QTest>
#include <QWidget>

#include "platform/form.h"

namespace keys {

inline void press(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget* target = window->focusWidget() ? window->focusWidget() : window;
  QTest::keyClick(target, key, modifiers);
}

inline void press(platform::Form& form, Qt::Key key,
                  Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  press(form.window(), key, modifiers);
}

}  // namespace keys
