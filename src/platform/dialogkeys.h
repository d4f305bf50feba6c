// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Enter and Escape in a form: Enter presses the focused button, or else the form's default
// button; Escape presses its cancel button. A button takes a key only where the player could
// click it: shown, enabled and not covered by another control. A covered control also leaves the
// Tab order, so that the keyboard reaches nothing the mouse cannot.
#pragma once

class QKeyEvent;
class QWidget;

namespace platform {

// Marks a push button as a default (Enter) or cancel (Escape) button of its form.
void markDefault(QWidget* button, bool on);
void markCancel(QWidget* button, bool on);

// Presses the button that Enter or Escape stands for in `window`; false when the key is not one
// of them or no such button can be reached.
bool pressDialogKey(QWidget* window, const QKeyEvent& event);

// Takes every child of `canvas` that another child covers out of the Tab order, and gives back
// their place to those that are uncovered again. Focus on a control that becomes covered moves
// to the control that covers it.
void updateCovered(QWidget* canvas);

}  // namespace platform
