// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows that stay on screen at their own size. On Wayland, where no compositor draws the title
// bar (weston, GNOME), Qt draws its own, and it offers minimise and maximise on every window,
// whatever the window's flags say. A minimised window cannot be brought back by its program,
// and weston has no task bar to bring it back either, so a modal dialog minimised leaves the
// game deaf; a window of fixed size that is maximised cannot take the size the compositor then
// gives it, and weston ends the program for that. Elsewhere the window system offers no such
// button and nothing is done.
#pragma once

class QDialog;
class QWidget;

namespace platform {

// Whether the windows are Wayland's, through Qt's Wayland plugin.
bool onWayland();

// A window minimised, or maximised while its size is fixed, is shown again at once as it was,
// as a new window of the compositor's, together with the windows that belong to it.
void keepNormal(QWidget& window);

// Shows a dialog modally and returns its result once it is answered, as QDialog::exec does, but
// in an event loop that only the answer ends, so the dialog may be shown again meanwhile.
int answerOf(QDialog& dialog);

}  // namespace platform
