// SPDX-FileCopyrightText: 2027 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard given back to the open modal window. A window blocked by a modal one ignores the
// keyboard; on X11 Qt hands the keyboard on to the modal window whenever a window it blocks takes
// it, but its Wayland plugin does not. A compositor that lets a modal box be minimised from its
// own title bar (kwin) then gives the keyboard to the main window, which ignores it, with the box
// out of sight and nothing to bring it back.
#pragma once

#include <QObject>

class QWindow;

namespace platform {

// The modal window that blocks the window, or nullptr where none does: no modal window is open,
// the window is the modal one or one of its own (a box over it, a menu), or a popup.
QWindow* blockingModal(const QWindow& window);

// While it lives: a window blocked by an open modal window that takes the keyboard asks for the
// modal window to be activated, which a compositor that lets a program activate its own windows
// (xdg-activation) does, from minimised too.
class ModalKeyboardRelay final : public QObject {
 public:
  explicit ModalKeyboardRelay(QObject* parent = nullptr);
};

// A relay for as long as the application runs, on Wayland; elsewhere the window system or Qt
// does it.
void relayKeyboardToModal();

}  // namespace platform
