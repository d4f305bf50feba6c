// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Preloaded into a program the start-up benchmark starts: once the program's first window has
// been painted whole, it writes the time (steady clock, microseconds) and the number of shared
// objects mapped to stdout and ends the process.
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

namespace {

int sharedObjects() {
  QFile maps(QStringLiteral("/proc/self/maps"));
  if (!maps.open(QIODevice::ReadOnly)) return -1;
  std::set<QByteArray> names;
  for (const QByteArray& line : maps.readAll().split('\n')) {
    const qsizetype at = line.indexOf('/');
    if (at >= 0 && line.contains(".so")) names.insert(line.mid(at));
  }
  return static_cast<int>(names.size());
}

class FirstPaint final : public QObject {
 public:
  bool eventFilter(QObject* receiver, QEvent* event) override {
    if (!done_ && event->type() == QEvent::Paint && receiver->isWidgetType()) {
      done_ = true;
      // Every widget of one flush paints before the event loop turns again.
      QTimer::singleShot(0, [] {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::printf("%lld %d\n",
                    static_cast<long long>(
                        std::chrono::duration_cast<std::chrono::microseconds>(now).count()),
                    sharedObjects());
        std::fflush(stdout);
        std::_Exit(0);
      });
    }
    return false;
  }

 private:
  bool done_ = false;
};

void install() {
  qApp->installEventFilter(new FirstPaint);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(install)
