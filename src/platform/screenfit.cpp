// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/screenfit.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// The frame the window system puts round a window is known only once a window has one; the
// game's other windows have the same frame.
QMargins frameOf(const QWidget& window) {
  if (window.isVisible() && window.windowHandle()) return window.windowHandle()->frameMargins();
  for (const QWidget* other : QApplication::topLevelWidgets()) {
    if (other == &window || !other->isVisible() || !other->windowHandle()) continue;
    const QMargins frame = other->windowHandle()->frameMargins();
    if (!frame.isNull()) return frame;
  }
  return {};
}

// Fits a window again once the window manager has framed and placed it: only then are its own
// frame (a resizable window's may be thicker) and the place chosen for a window the game did
// not place known.
class Refit final : public QObject {
 public:
  explicit Refit(QWidget& window) : QObject(&window) { window.installEventFilter(this); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Move && event->type() != QEvent::Resize) return false;

    auto* window = static_cast<QWidget*>(watched);
    const QWindow* handle = window->windowHandle();
    if (!window->isVisible() || !handle || handle->frameMargins().isNull()) return false;
    window->removeEventFilter(this);
    deleteLater();
    // Not inside the window's own move.
    QTimer::singleShot(0, window, [window] { fitOnScreen(*window); });
    return false;
  }
};

void fitOnceFramed(QWidget& window) {
  static const QString name = QStringLiteral("vellumoraRefit");
  if (window.findChild<QObject*>(name, Qt::FindDirectChildrenOnly)) return;
  (new Refit(window))->setObjectName(name);
}

}  // namespace

void fitOnScreen(QWidget& window) {
  if (!window.isVisible()) fitOnceFramed(window);
  const QScreen* screen = QGuiApplication::screenAt(window.geometry().center());
  if (!screen) screen = window.screen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  const QMargins frame = frameOf(window);
  QSize room = area.size().shrunkBy(frame);
  // Under a fractional scale the frame in logical pixels is rounded, and may be a pixel short.
  if (screen->devicePixelRatio() != std::floor(screen->devicePixelRatio())) room -= QSize(1, 1);
  room = room.expandedTo(QSize(1, 1));

  QSize size = window.size();
  if (window.minimumSize() != window.maximumSize())
    size = size.boundedTo(room).expandedTo(window.minimumSize());
  if (size != window.size()) window.resize(size);

  // A window's position is that of its frame.
  const QSize outer = size.grownBy(frame);
  const QPoint at = window.pos();
  const int x = std::max(area.left(), std::min(at.x(), area.right() + 1 - outer.width()));
  const int y = std::max(area.top(), std::min(at.y(), area.bottom() + 1 - outer.height()));
  if (QPoint(x, y) != at) window.move(x, y);
}

}  // namespace platform
