// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up of the whole game process against a floor program: from starting the executable to
// the end of its window's first paint, and the peak resident memory, each in a fresh process on
// Qt's offscreen platform. The floor (bench_floor_window) links Qt Widgets alone and opens a plain
// window drawing what the main window's first paint draws (floorwindow.h). A probe preloaded into
// both (bench_paint_probe) reports the end of the first paint and the shared objects mapped then.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "spawn.h"
#include "timing.h"

namespace {

struct Sample {
  double ms = 0;
  double mib = 0;
  int objects = 0;
};

// Starts the program with the probe preloaded, in an empty working folder, and waits for it.
Sample runOnce(const std::string& program) {
  const Spawned run = spawnAndWait(
      program, runFolder(),
      {"QT_QPA_PLATFORM=offscreen", std::string("LD_PRELOAD=") + VELLUMORA_PAINT_PROBE});
  long long endUs = 0;
  int objects = 0;
  if (!run.ok || std::sscanf(run.out.c_str(), "%lld %d", &endUs, &objects) != 2) return {};
  return {static_cast<double>(endUs - run.startUs) / 1000.0, run.peakMib, objects};
}

// Pairs of start-ups, the two programs taking turns (and turns at going first) so that both meet
// the same machine state; the ratios are the medians of the pairs' ratios.
void BM_ProcessStartAgainstFloor(benchmark::State& state) {
  const int pairs = static_cast<int>(state.range(0));
  StartupPairs runs;
  Sample game, bare;
  for (auto _ : state) {
    for (int i = 0; i < pairs; ++i) {
      if (i % 2 == 0) {
        game = runOnce(VELLUMORA_GAME);
        bare = runOnce(VELLUMORA_FLOOR);
      } else {
        bare = runOnce(VELLUMORA_FLOOR);
        game = runOnce(VELLUMORA_GAME);
      }
      if (game.ms <= 0 || bare.ms <= 0) {
        state.SkipWithError("a start-up failed");
        return;
      }
      runs.add(game.ms, game.mib, bare.ms, bare.mib);
    }
  }
  runs.report(state, "game");
  state.counters["game_objects"] = game.objects;
  state.counters["floor_objects"] = bare.objects;
}
BENCHMARK(BM_ProcessStartAgainstFloor)
    ->Arg(41)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
