// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows that stay on screen at their own size. On Wayland, where no compositor draws the title
// bar (weston, GNOME), Qt draws its own, and it offers minimise and maximise on every window,
// whatever the window's flags say. A minimised window cannot be brought back by its program,
// and weston has no task bar to bring it back either, so a modal dialog minimised leaves the
// game deaf; a window whose size is bounded, in one direction or both, cannot take the size the
// compositor gives it when maximised, and weston ends the program for that. Elsewhere the window
// system offers no such button and nothing is done.
#pragma once

#include <Qt>

class QDialog;
class QSize;
class QWidget;

namespace platform {

// Whether the windows are Wayland's, through Qt's Wayland plugin.
bool onWayland();

// Whether a window of that largest size, once in that state, must be shown anew as it was:
// minimised, as it could not come back; maximised or full screen while its size is bounded in
// either direction, as it could not take the compositor's size.
bool mustShowAnew(const QSize& maximum, Qt::WindowState state);

// A window minimised, or maximised while its size is bounded, is shown again at once as it was,
// as a new window of the compositor's, together with the windows that belong to it.
void keepNormal(QWidget& window);

// Brings an open window to the front and gives it the keyboard, from minimised too, where the
// window system lets a program do so (X11) and, on Wayland, which has no such request, by
// showing it anew, which makes it the compositor's newest window, in front and with the keyboard.
void bringToFront(QWidget& window);

// Shows a dialog modally and returns its result once it is answered, as QDialog::exec does, but
// in an event loop that only the answer ends, so the dialog may be shown again meanwhile.
int answerOf(QDialog& dialog);

}  // namespace platform
