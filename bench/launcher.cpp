// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the launcher adds to a start: from starting the launcher (build/bin/vellumora) to the end
// of the game's first paint, against the game started directly in the same play folder, each in
// a fresh process on Qt's offscreen platform. The play folder is seeded already, as on every
// start after the first. The paint probe reports the end of the first paint; a preloaded shim
// (bench_game_preload) loads it into the game alone, not into the launcher's shell.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "spawn.h"
#include "timing.h"

namespace {

// The home folder of every start, which holds the play folder.
const std::filesystem::path& home() {
  return runFolder();
}

// Milliseconds from the start of the program to the end of the game's first paint; 0 when it
// failed.
double startOnce(const std::string& program, const std::filesystem::path& folder) {
  const Spawned run =
      spawnAndWait(program, folder,
                   {"QT_QPA_PLATFORM=offscreen",
                    std::string("LD_PRELOAD=") + VELLUMORA_GAME_PRELOAD, "HOME=" + home().string()},
                   {"XDG_DATA_HOME"});
  long long endUs = 0;
  if (!run.ok || std::sscanf(run.out.c_str(), "%lld", &endUs) != 1) return 0;
  return static_cast<double>(endUs - run.startUs) / 1000.0;
}

// Pairs of starts, the two taking turns at going first; the added time and the ratio are the
// medians of the pairs', with their quartiles.
void BM_LauncherAgainstTheGameDirectly(benchmark::State& state) {
  const int pairs = static_cast<int>(state.range(0));
  const std::filesystem::path play = home() / ".local/share/vellumora";
  // The first start seeds the play folder; every measured one finds it seeded.
  if (startOnce(VELLUMORA_LAUNCHER, home()) <= 0) {
    state.SkipWithError("the launcher did not start the game");
    return;
  }
  std::vector<double> launched, direct, added, ratios;
  for (auto _ : state) {
    for (int i = 0; i < pairs; ++i) {
      double viaLauncher = 0, game = 0;
      if (i % 2 == 0) {
        viaLauncher = startOnce(VELLUMORA_LAUNCHER, home());
        game = startOnce(VELLUMORA_GAME, play);
      } else {
        game = startOnce(VELLUMORA_GAME, play);
        viaLauncher = startOnce(VELLUMORA_LAUNCHER, home());
      }
      if (viaLauncher <= 0 || game <= 0) {
        state.SkipWithError("a start failed");
        return;
      }
      launched.push_back(viaLauncher);
      direct.push_back(game);
      added.push_back(viaLauncher - game);
      ratios.push_back(viaLauncher / game);
    }
  }
  state.SetIterationTime(median(launched) / 1000.0);
  state.counters["launcher_ms"] = median(launched);
  state.counters["game_ms"] = median(direct);
  reportRatio(state, "added_ms", added);
  reportRatio(state, "time_ratio", ratios);
}
BENCHMARK(BM_LauncherAgainstTheGameDirectly)
    ->Arg(101)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
