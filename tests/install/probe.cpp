// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A Qt plugin that looks inside a running game for the install tests. Qt loads it into the real
// game when QT_QPA_GENERIC_PLUGINS names "vellumoraprobe"; it then waits for the main window,
// chooses Help, Contents as the player does, and writes what it saw, one fact a line, to the
// file VELLUMORA_PROBE_REPORT names:
//   window <title of the main window>
//   folder <working directory>
//   help <title of the help viewer>
//   faces <the faces the help page is drawn in, in order of name, separated by ", ">
// and ends the game. It gives up after a while, so a game that never opens is reported too.
// A message box up instead of the main window (the launcher's notice) is reported as
//   message <title>: <text>
// and closed.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGenericPlugin>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QStringList>
#include <QTextBrowser>
#include <QTimer>
#include <QWidget>

#include "drawnfaces.h"

namespace {

constexpr int kStepMs = 50;
constexpr int kGiveUpMs = 30000;

QString plain(QString caption) {
  return caption.remove(QLatin1Char('&'));
}

QWidget* mainWindow() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->isVisible() && w->windowTitle() == QLatin1String("Vellumora") &&
        w->findChild<QMenuBar*>())
      return w;
  }
  return nullptr;
}

QMessageBox* messageBox() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) return box;
  }
  return nullptr;
}

QAction* helpContents(QWidget* window) {
  for (QAction* top : window->findChild<QMenuBar*>()->actions()) {
    if (!top->menu() || plain(top->text()) != QLatin1String("Help")) continue;
    for (QAction* entry : top->menu()->actions()) {
      if (plain(entry->text()) == QLatin1String("Contents")) return entry;
    }
  }
  return nullptr;
}

QTextBrowser* helpViewer() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (auto* browser = qobject_cast<QTextBrowser*>(w); browser && browser->isVisible())
      return browser;
  }
  return nullptr;
}

class Probe final : public QObject {
 public:
  Probe() {
    timer_.setInterval(kStepMs);
    connect(&timer_, &QTimer::timeout, this, [this] { step(); });
    timer_.start();
  }

 private:
  void step() {
    waited_ += kStepMs;
    if (!asked_) {
      if (QMessageBox* box = messageBox()) {
        report("message " + box->windowTitle() + ": " + box->text());
        box->accept();
        return finish("closed");
      }
      QWidget* window = mainWindow();
      if (!window) return giveUpLate();
      report("window " + window->windowTitle());
      report("folder " + QDir::currentPath());
      QAction* contents = helpContents(window);
      if (!contents) return finish("no Help, Contents");
      asked_ = true;
      contents->trigger();
      return;
    }
    QTextBrowser* viewer = helpViewer();
    if (!viewer) return giveUpLate();
    report("help " + viewer->windowTitle());
    QStringList faces;
    for (const QString& face : drawnFaces(*viewer->document())) faces << face;
    finish("faces " + faces.join(QLatin1String(", ")));
  }
  void giveUpLate() {
    if (waited_ >= kGiveUpMs) finish("gave up");
  }
  void report(const QString& line) {
    QFile out(qEnvironmentVariable("VELLUMORA_PROBE_REPORT"));
    if (out.open(QIODevice::Append | QIODevice::Text)) out.write((line + '\n').toUtf8());
  }
  void finish(const QString& line) {
    timer_.stop();
    report(line);
    QCoreApplication::exit(0);
  }

  QTimer timer_;
  int waited_ = 0;
  bool asked_ = false;
};

class ProbePlugin final : public QGenericPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "probe.json")

 public:
  QObject* create(const QString& key, const QString&) override {
    return key.compare(QLatin1String("vellumoraprobe"), Qt::CaseInsensitive) == 0 ? new Probe
                                                                                  : nullptr;
  }
};

}  // namespace

#include "probe.moc"
