// SPDX-FileCopyrightText: 2027 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/modalrelay.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include "platform/windowstate.h"

namespace platform {

namespace {

// Whether the window is the ancestor or the window itself, through the windows each belongs to.
bool isOrBelongsTo(const QWindow* window, const QWindow* ancestor) {
  for (; window; window = window->transientParent()) {
    if (window == ancestor) return true;
  }
  return false;
}

// How often, and how long apart, the modal window is asked for again while the blocked window
// keeps the keyboard: a compositor restoring both windows at once may give the keyboard to the
// blocked one before the modal one is back, and refuse a request made before then.
constexpr int kTries = 6;
constexpr int kApartMs = 400;

void relay(QWindow* focused, int triesLeft = kTries) {
  // A menu open holds the keyboard on purpose, and closing it gives the keyboard back where it
  // was; neither is taken from it.
  if (!focused || QApplication::activePopupWidget()) return;
  QWindow* modal = blockingModal(*focused);
  if (!modal) return;
  // A modal window not yet shown on screen gets the keyboard from the compositor as it shows;
  // asked for it as well, a compositor may refuse the request as outdated by then and show the
  // window without the keyboard.
  if (modal->isExposed()) modal->requestActivate();
  if (triesLeft <= 1) return;
  QTimer::singleShot(kApartMs, modal, [focused = QPointer<QWindow>(focused), triesLeft] {
    if (focused && QGuiApplication::focusWindow() == focused) relay(focused, triesLeft - 1);
  });
}

}  // namespace

QWindow* blockingModal(const QWindow& window) {
  if (window.type() == Qt::Popup || window.type() == Qt::ToolTip) return nullptr;
  QWindow* modal = QGuiApplication::modalWindow();
  if (!modal || !modal->isVisible() || isOrBelongsTo(&window, modal)) return nullptr;
  // A window-modal window blocks only the windows it belongs to.
  if (modal->modality() == Qt::WindowModal && !isOrBelongsTo(modal, &window)) return nullptr;
  return modal;
}

ModalKeyboardRelay::ModalKeyboardRelay(QObject* parent) : QObject(parent) {
  connect(qGuiApp, &QGuiApplication::focusWindowChanged, this,
          [](QWindow* focused) { relay(focused); });
}

void relayKeyboardToModal() {
  if (onWayland()) new ModalKeyboardRelay(qGuiApp);
}

}  // namespace platform
