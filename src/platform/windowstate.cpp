// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/windowstate.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QLayout>
#include <QPointer>
#include <QSize>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "platform/boxlifetime.h"

namespace platform {

namespace {

// The window and the visible windows that belong to it, directly or through others, each one
// after the window it belongs to.
std::vector<QPointer<QWidget>> withItsOwn(QWidget& window) {
  std::vector<QPointer<QWidget>> windows{&window};
  for (std::size_t i = 0; i < windows.size(); ++i) {
    QWindow* owner = windows[i]->windowHandle();
    for (QWidget* other : QApplication::topLevelWidgets()) {
      if (other->isVisible() && other->windowHandle() &&
          other->windowHandle()->transientParent() == owner &&
          std::find(windows.begin(), windows.end(), other) == windows.end()) {
        windows.emplace_back(other);
      }
    }
  }
  return windows;
}

// Wayland has no request that brings a minimised window back, but a window shown anew is a new
// window to the compositor, at its normal size. The windows that belong to it are shown anew
// after it, so that each names its new window as its parent again.
void showAnew(QWidget& window) {
  if (!window.isVisible()) return;
  const std::vector<QPointer<QWidget>> windows = withItsOwn(window);
  for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
    if (*it) (*it)->hide();
  }
  for (const QPointer<QWidget>& each : windows) {
    if (each) each->show();
  }
}

}  // namespace

bool onWayland() {
  return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

bool mustShowAnew(const QSize& maximum, Qt::WindowState state) {
  if (state == Qt::WindowMinimized) return true;
  const bool bounded = maximum.width() < QWIDGETSIZE_MAX || maximum.height() < QWIDGETSIZE_MAX;
  return bounded && (state == Qt::WindowMaximized || state == Qt::WindowFullScreen);
}

void keepNormal(QWidget& window) {
  if (!onWayland()) return;
  window.winId();
  QWindow* handle = window.windowHandle();
  if (!handle) return;
  const auto changed = [&window, handle](Qt::WindowState state) {
    if (!mustShowAnew(window.maximumSize(), state)) return;
    // The new window must not ask for the state again. Qt has only asked the compositor for it
    // so far; the answer comes to the old window, which is gone by the time it is read.
    handle->setWindowStates(Qt::WindowNoState);
    // Not at once: the title bar that asked is still handling the click, on the very window that
    // is to be taken down.
    QTimer::singleShot(0, &window, [&window] { showAnew(window); });
  };
  QObject::connect(handle, &QWindow::windowStateChanged, &window, changed);
}

void bringToFront(QWidget& window) {
  if (!window.isVisible()) {
    window.show();
    // A compositor gives a new window the keyboard; asked for it as well, mutter may find the
    // request's input event outdated by then and refuse it, and the window opens without.
    if (onWayland()) return;
  } else if (onWayland()) {
    QWindow* handle = window.windowHandle();
    // Minimised by Qt's title bar, the window says so; minimised by the compositor, or covered,
    // it has lost the keyboard. Either way only a new window comes to the front.
    const bool minimised = handle && handle->windowStates().testFlag(Qt::WindowMinimized);
    if (window.isActiveWindow() && !minimised) return;
    if (minimised) handle->setWindowStates(handle->windowStates() & ~Qt::WindowMinimized);
    showAnew(window);
    return;
  } else if (window.isMinimized()) {
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
  }
  window.raise();
  window.activateWindow();
}

int answerOf(QDialog& dialog) {
  dialog.setWindowModality(Qt::ApplicationModal);
  dialog.setResult(0);
  QEventLoop loop;
  bool answered = false;
  QObject::connect(&dialog, &QDialog::finished, &loop, [&] {
    answered = true;
    loop.quit();
  });
  endWhenGone(dialog);
  dialog.show();
  // A box keeps the size it is laid out at, so that no window system offers to resize or
  // maximise it (an input box is otherwise free in width). Its layout would set its limits
  // again each time it lays it out.
  if (dialog.minimumSize() != dialog.maximumSize()) {
    if (QLayout* layout = dialog.layout()) layout->setSizeConstraint(QLayout::SetNoConstraint);
    dialog.setFixedSize(dialog.size());
  }
  keepNormal(dialog);
  if (!answered) loop.exec(QEventLoop::DialogExec);
  return dialog.result();
}

}  // namespace platform
