// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/screenfit.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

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

}  // namespace

void fitOnScreen(QWidget& window) {
  const QScreen* screen = QGuiApplication::screenAt(window.geometry().center());
  if (!screen) screen = window.screen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  const QMargins frame = frameOf(window);
  const QSize room = area.size().shrunkBy(frame).expandedTo(QSize(1, 1));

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
