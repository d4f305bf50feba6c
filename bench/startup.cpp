// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up of the main window against a floor: from creating the QApplication to the end of the
// window's first paint, and the peak resident memory, each measured in a fresh child process of
// this executable on Qt's offscreen platform (a QApplication can be made once per process). The
// game's child starts as main() does. The floor is a plain top-level window drawing what the main
// window's first paint draws (floorwindow.h), in the same application font. Both children are this
// executable, with the same libraries: the whole process is bench_process's.
//
//   bench_startup                  runs the comparison
//   bench_startup --child=form1    one start-up of the game's main window, printed
//   bench_startup --child=floor    one start-up of the floor window, printed
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "floorwindow.h"
#include "game/program.h"
#include "platform/qtservices.h"
#include "platform/twips.h"
#include "timing.h"

namespace {

using Clock = std::chrono::steady_clock;

// Peak resident memory of this process in KiB.
long peakKiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
  }
  return -1;
}

// Notes the end of every paint of the watched window's widgets and quits once the first flush
// of the window has been painted whole.
class PaintWatch final : public QApplication {
 public:
  using QApplication::QApplication;
  void watch(QWidget* window) { window_ = window; }
  Clock::time_point lastPaint() const { return lastPaint_; }

  bool notify(QObject* receiver, QEvent* event) override {
    const bool paint = event->type() == QEvent::Paint && window_ && receiver->isWidgetType() &&
                       static_cast<QWidget*>(receiver)->window() == window_;
    const bool result = QApplication::notify(receiver, event);
    if (paint) {
      lastPaint_ = Clock::now();
      // Every widget of one flush paints before the event loop turns again.
      if (!quitting_) {
        quitting_ = true;
        // exit(), not quit(): quit() first asks every window to close.
        QTimer::singleShot(0, this, [] { QCoreApplication::exit(0); });
      }
    }
    return result;
  }

 private:
  QWidget* window_ = nullptr;
  Clock::time_point lastPaint_;
  bool quitting_ = false;
};

int runChild(const std::string& kind) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const Clock::time_point start = Clock::now();
  int argc = 1;
  char name[] = "bench_startup";
  char* argv[] = {name, nullptr};
  PaintWatch app(argc, argv);
  app.setQuitOnLastWindowClosed(false);
  // Both sides open in the game's application font, set before any widget exists as main() and
  // the floor program set it: a window made earlier lays out its menu bar in the default font
  // first and loads that font for nothing.
  platform::useStandardFontForApplication();
  platform::QtServices services;
  std::unique_ptr<Program> program;
  std::unique_ptr<QWidget> floor;
  if (kind == "form1") {
    program = std::make_unique<Program>(services);
    app.watch(program->form1.window());
    program->start();
  } else {
    floor = std::make_unique<QWidget>();
    buildFloor(*floor);
    app.watch(floor.get());
    floor->show();
  }
  app.exec();
  const auto micros =
      std::chrono::duration_cast<std::chrono::microseconds>(app.lastPaint() - start).count();
  std::printf("%lld %ld\n", static_cast<long long>(micros), peakKiB());
  std::fflush(stdout);
  // The measurement is taken; skip tearing the windows down.
  std::_Exit(0);
}

struct Sample {
  double ms = 0;
  double kib = 0;
};

Sample runOnce(const std::string& kind) {
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  const std::string command =
      "QT_QPA_PLATFORM=offscreen '" + self + "' --child=" + kind + " 2>/dev/null";
  Sample sample;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    long long micros = -1;
    long kib = -1;
    if (std::fscanf(pipe, "%lld %ld", &micros, &kib) == 2) {
      sample.ms = static_cast<double>(micros) / 1000.0;
      sample.kib = static_cast<double>(kib);
    }
    pclose(pipe);
  }
  return sample;
}

// Pairs of start-ups, the two kinds taking turns (and turns at going first) so that both meet the
// same machine state. The medians of each kind are reported, and as ratios the medians of the
// pairs' ratios, which the machine's drift from one pair to the next does not move.
void BM_StartupAgainstFloor(benchmark::State& state) {
  const int pairs = static_cast<int>(state.range(0));
  StartupPairs runs;
  for (auto _ : state) {
    for (int i = 0; i < pairs; ++i) {
      Sample form, bare;
      if (i % 2 == 0) {
        form = runOnce("form1");
        bare = runOnce("floor");
      } else {
        bare = runOnce("floor");
        form = runOnce("form1");
      }
      if (form.ms <= 0 || bare.ms <= 0) {
        state.SkipWithError("a child start-up failed");
        return;
      }
      runs.add(form.ms, form.kib / 1024.0, bare.ms, bare.kib / 1024.0);
    }
  }
  runs.report(state, "form1");
}
BENCHMARK(BM_StartupAgainstFloor)
    ->Arg(41)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.rfind("--child=", 0) == 0) return runChild(arg.substr(8));
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
