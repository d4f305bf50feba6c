// Dealing one board into the main window's grid and repainting the window, beside a repaint with
// nothing changed, on Qt's offscreen platform. The pure deal on plain memory cells is
// bench_deal's.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWindow>
#include <chrono>

#include "game/program.h"
#include "platform/canvas.h"
#include "platform/qtservices.h"

namespace {

using Clock = std::chrono::steady_clock;

// One program with its main window open, a list word on the board, shared by every benchmark.
struct Game {
  platform::QtServices services;
  Program program{services};
  Game() {
    program.start();
    // Repaints reach the screen only once the window system has exposed the window.
    QWindow* window = program.form1.window()->windowHandle();
    for (int i = 0; i < 1000 && !(window && window->isExposed()); ++i) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    QCoreApplication::processEvents();
    program.form1->THEWORD.setCaption("vellumora");
    program.formfont->color2.setCaption("0");
    program.form1.DealBoard();
    repaint();
  }
  void repaint() { program.form1.canvas().repaint(); }
  void deal() { program.form1.DealBoard(); }
};

Game& game() {
  static Game instance;
  return instance;
}

void BM_BareRepaint(benchmark::State& state) {
  Game& g = game();
  for (auto _ : state) g.repaint();
}
BENCHMARK(BM_BareRepaint)->Unit(benchmark::kMicrosecond);

void BM_DealIntoTheGrid(benchmark::State& state) {
  Game& g = game();
  for (auto _ : state) g.deal();
  g.repaint();
}
BENCHMARK(BM_DealIntoTheGrid)->Unit(benchmark::kMicrosecond);

void BM_DealAndRepaint(benchmark::State& state) {
  Game& g = game();
  for (auto _ : state) {
    g.deal();
    g.repaint();
  }
}
BENCHMARK(BM_DealAndRepaint)->Unit(benchmark::kMicrosecond);

// Both, taking turns within one run so that they meet the same machine state; the time is the
// deal and repaint, the ratio is against the bare repaint.
void BM_DealAndRepaintAgainstBare(benchmark::State& state) {
  Game& g = game();
  double bare = 0, dealt = 0;
  for (auto _ : state) {
    const Clock::time_point t0 = Clock::now();
    g.repaint();
    const Clock::time_point t1 = Clock::now();
    g.deal();
    g.repaint();
    const Clock::time_point t2 = Clock::now();
    bare += std::chrono::duration<double>(t1 - t0).count();
    const double d = std::chrono::duration<double>(t2 - t1).count();
    dealt += d;
    state.SetIterationTime(d);
  }
  state.counters["bare_us"] = 1e6 * bare / static_cast<double>(state.iterations());
  state.counters["ratio"] = dealt / bare;
}
BENCHMARK(BM_DealAndRepaintAgainstBare)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
