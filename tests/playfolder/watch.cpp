// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// A Qt plugin that watches a running game for the play-folder test. Qt loads it into the real
// game when QT_QPA_GENERIC_PLUGINS names "vellumorawatch"; it writes what it sees, one fact a
// line, to the file VELLUMORA_WATCH_REPORT names. VELLUMORA_WATCH_MODE says what it does:
//   holder  once the main window is active ("shown"), makes a window of its own active instead,
//           and then notes each time the main window stops being active ("away") or becomes
//           active again ("forward")
//   start   notes "shown" once the main window is on screen
//   answer  notes each message box ("message <text>") and presses its OK
// It never ends the game; the test does.
#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QGenericPlugin>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <memory>

namespace {

constexpr int kStepMs = 20;

QWidget* mainWindow() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->isVisible() && w->windowTitle() == QLatin1String("Vellumora") &&
        w->findChild<QMenuBar*>())
      return w;
  }
  return nullptr;
}

class Watch final : public QObject {
 public:
  Watch() : mode_(qEnvironmentVariable("VELLUMORA_WATCH_MODE")) {
    timer_.setInterval(kStepMs);
    connect(&timer_, &QTimer::timeout, this, [this] { step(); });
    timer_.start();
  }

 private:
  void step() {
    if (mode_ == QLatin1String("answer")) {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        report("message " + box->text());
        box->button(QMessageBox::Ok)->click();
      }
      return;
    }
    QWidget* window = mainWindow();
    if (!window) return;
    const bool active = window->isActiveWindow();
    if (!shown_) {
      if (mode_ == QLatin1String("start") || active) {
        shown_ = true;
        report("shown");
      }
      return;
    }
    if (mode_ != QLatin1String("holder")) return;
    if (!elsewhere_) {
      // Another window of the program takes the focus, as another application's would.
      elsewhere_ = std::make_unique<QWidget>();
      elsewhere_->setWindowTitle(QStringLiteral("elsewhere"));
      elsewhere_->show();
      elsewhere_->activateWindow();
      wasActive_ = true;
      return;
    }
    if (active != wasActive_) report(active ? "forward" : "away");
    wasActive_ = active;
  }
  void report(const QString& line) {
    QFile out(qEnvironmentVariable("VELLUMORA_WATCH_REPORT"));
    if (out.open(QIODevice::Append | QIODevice::Text)) out.write((line + '\n').toUtf8());
  }

  QString mode_;
  QTimer timer_;
  bool shown_ = false;
  bool wasActive_ = false;
  std::unique_ptr<QWidget> elsewhere_;
};

class WatchPlugin final : public QGenericPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "watch.json")

 public:
  QObject* create(const QString& key, const QString&) override {
    return key.compare(QLatin1String("vellumorawatch"), Qt::CaseInsensitive) == 0 ? new Watch
                                                                                  : nullptr;
  }
};

}  // namespace

#include "watch.moc"
