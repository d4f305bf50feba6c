// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Dealing one board into the main window's grid and repainting the window, beside a repaint with
// nothing changed and beside a plain widget that draws 180 letters with QPainter::drawText, on
// Qt's offscreen platform. The pure deal on plain memory cells is bench_deal's.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPainter>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <vector>

#include "board/cells.h"
#include "common/random.h"
#include "game/program.h"
#include "platform/canvas.h"
#include "platform/qtservices.h"
#include "platform/twips.h"
#include "timing.h"

namespace {

using Clock = std::chrono::steady_clock;

void waitUntilExposed(QWidget& widget) {
  // Repaints reach the screen only once the window system has exposed the window.
  QWindow* window = widget.window()->windowHandle();
  for (int i = 0; i < 1000 && !(window && window->isExposed()); ++i) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  QCoreApplication::processEvents();
}

// The plainest way to show a board: a widget the size of the main window's client area that
// fills its background and draws each of 180 letters with drawText in its cell, in the grid's
// font and layout.
class PlainBoard final : public QWidget {
 public:
  PlainBoard() {
    setFixedSize(621, 417);
    setAttribute(Qt::WA_OpaquePaintEvent);
    font_ = platform::formsFont(13.5, true);
    letters_.fill(QStringLiteral("X"));
  }
  void deal(rnd::RandomSource& random) {
    for (QString& letter : letters_) letter = QChar(u'A' + rnd::below(random, 26));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(128, 128, 255));
    painter.setFont(font_);
    painter.setPen(Qt::black);
    for (int i = 0; i < board::kCells; ++i) {
      const QRectF box =
          platform::rectF(120 + 600 * board::columnOf(i), 480 + 360 * board::rowOf(i), 615, 375);
      painter.drawText(box, Qt::AlignHCenter | Qt::AlignTop, letters_[static_cast<std::size_t>(i)]);
    }
  }

 private:
  QFont font_;
  std::array<QString, board::kCells> letters_;
};

// One program with its main window open, a list word on the board, and the plain board beside.
struct Game {
  platform::QtServices services;
  Program program{services};
  PlainBoard plain;
  rnd::Generator random;
  Game() {
    program.start();
    waitUntilExposed(*program.form1.window());
    plain.show();
    waitUntilExposed(plain);
    program.form1->THEWORD.setCaption("vellumora");
    program.formfont->color2.setCaption("0");
    program.form1.DealBoard();
    repaint();
  }
  void repaint() { program.form1.canvas().repaint(); }
  void deal() { program.form1.DealBoard(); }
  void plainDealAndRepaint() {
    plain.deal(random);
    plain.repaint();
  }
};

// Made after the application and destroyed before it, in main().
Game* game = nullptr;

void BM_BareRepaint(benchmark::State& state) {
  for (auto _ : state) game->repaint();
}
BENCHMARK(BM_BareRepaint)->Unit(benchmark::kMicrosecond);

void BM_DealIntoTheGrid(benchmark::State& state) {
  for (auto _ : state) game->deal();
  game->repaint();
}
BENCHMARK(BM_DealIntoTheGrid)->Unit(benchmark::kMicrosecond);

void BM_DealAndRepaint(benchmark::State& state) {
  for (auto _ : state) {
    game->deal();
    game->repaint();
  }
}
BENCHMARK(BM_DealAndRepaint)->Unit(benchmark::kMicrosecond);

void BM_PlainBoardDealAndRepaint(benchmark::State& state) {
  for (auto _ : state) game->plainDealAndRepaint();
}
BENCHMARK(BM_PlainBoardDealAndRepaint)->Unit(benchmark::kMicrosecond);

// The three taking turns within each iteration, so that they meet the same machine state; the
// time is the deal and repaint, the ratios are the medians (with quartiles) of each iteration's
// ratios to the bare repaint and to the plain board.
void BM_DealAndRepaintAgainstBareAndPlain(benchmark::State& state) {
  std::vector<double> toBare, toPlain, bare, plain;
  for (auto _ : state) {
    const Clock::time_point t0 = Clock::now();
    game->repaint();
    const Clock::time_point t1 = Clock::now();
    game->deal();
    game->repaint();
    const Clock::time_point t2 = Clock::now();
    game->plainDealAndRepaint();
    const Clock::time_point t3 = Clock::now();
    const double dealt = seconds(t1, t2);
    bare.push_back(seconds(t0, t1));
    plain.push_back(seconds(t2, t3));
    toBare.push_back(dealt / bare.back());
    toPlain.push_back(dealt / plain.back());
    state.SetIterationTime(dealt);
  }
  state.counters["bare_us"] = 1e6 * median(bare);
  state.counters["plain_us"] = 1e6 * median(plain);
  reportRatio(state, "ratio_to_bare", toBare);
  reportRatio(state, "ratio_to_plain", toPlain);
}
BENCHMARK(BM_DealAndRepaintAgainstBareAndPlain)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  platform::useStandardFontForApplication();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  {
    auto instance = std::make_unique<Game>();
    game = instance.get();
    benchmark::RunSpecifiedBenchmarks();
    game = nullptr;
  }
  benchmark::Shutdown();
  return 0;
}
