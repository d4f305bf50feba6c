// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/boxlifetime.h"

#include <xcb/xproto.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>
#include <chrono>

namespace platform {

namespace {

// A window manager that takes a window over reparents it, which unmaps and maps it again at
// once; a window that is still unmapped this long after is gone.
constexpr std::chrono::milliseconds kRemapTime{100};

class GoneWatch final : public QObject, public QAbstractNativeEventFilter {
 public:
  explicit GoneWatch(QDialog& box) : QObject(&box), box_(box) {
    box.installEventFilter(this);
    QObject::connect(&box, &QDialog::finished, this, [this] {
      answered_ = true;
      deleteLater();
    });
    // Qt learns of neither from X11: the widget stays visible on a window that is not there.
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
      window_ = static_cast<std::uint32_t>(box.winId());
      QCoreApplication::instance()->installNativeEventFilter(this);
    }
  }
  ~GoneWatch() override {
    if (window_) QCoreApplication::instance()->removeNativeEventFilter(this);
  }

  bool eventFilter(QObject*, QEvent* event) override {
    // Not at once: a box shown anew is hidden and shown again in one go.
    if (event->type() == QEvent::Hide) QTimer::singleShot(0, this, [this] { endIfHidden(); });
    return false;
  }

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    switch (event->response_type & 0x7F) {
      case XCB_DESTROY_NOTIFY:
        if (reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window == window_) {
          QTimer::singleShot(0, this, [this] { end(); });
        }
        break;
      case XCB_UNMAP_NOTIFY:
        if (reinterpret_cast<const xcb_unmap_notify_event_t*>(event)->window == window_)
          QTimer::singleShot(kRemapTime, this, [this] { endIfUnmapped(); });
        break;
      case XCB_REPARENT_NOTIFY:
        if (const auto* moved = reinterpret_cast<const xcb_reparent_notify_event_t*>(event);
            moved->window == window_) {
          if (!frame_)
            frame_ = moved->parent;
          else if (moved->parent != frame_)
            released_ = true;
        }
        break;
      default:
        break;
    }
    return false;
  }

 private:
  void end() {
    if (!answered_) box_.reject();
  }
  void endIfHidden() {
    if (!box_.isVisible()) end();
  }
  // Unmapped while the game still shows it; the game's own hiding is left to endIfHidden. A window
  // manager hides a window it keeps in its frame (minimised, on another desktop); one unmapped by
  // another program it lets go of, out of its frame.
  void endIfUnmapped() {
    const QWindow* handle = box_.windowHandle();
    if (!box_.isVisible() || !handle || handle->isExposed() ||
        (handle->windowStates() & Qt::WindowMinimized) || (frame_ && !released_))
      return;
    end();
  }

  QDialog& box_;
  std::uint32_t window_ = 0;
  std::uint32_t frame_ = 0;  // the window manager's frame, once it has put the window in one
  bool released_ = false;    // taken out of that frame again
  bool answered_ = false;
};

}  // namespace

void endWhenGone(QDialog& box) {
  new GoneWatch(box);
}

}  // namespace platform
