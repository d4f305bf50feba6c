// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// What holding the play folder adds to every start of the game: taking the lock on its lock file
// and listening for later starts, then letting both go, once an iteration in a folder of its own.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QCoreApplication>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/playfolder.h"
#include "timing.h"

namespace {

// Each hold is timed alone; the median and quartiles of the holds are reported in microseconds.
void BM_HoldPlayFolder(benchmark::State& state) {
  std::vector<double> micros;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    {
      const platform::PlayFolder folder;
      if (folder.heldElsewhere()) {
        state.SkipWithError("the folder is held elsewhere");
        return;
      }
    }
    micros.push_back(seconds(start, std::chrono::steady_clock::now()) * 1e6);
  }
  state.counters["hold_us"] = median(micros);
  state.counters["hold_us_q1"] = quantile(micros, 0.25);
  state.counters["hold_us_q3"] = quantile(micros, 0.75);
}
BENCHMARK(BM_HoldPlayFolder)->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  std::string folder = (std::filesystem::temp_directory_path() / "vellumora-bench-XXXXXX").string();
  if (!::mkdtemp(folder.data())) return 1;
  std::filesystem::current_path(folder);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::current_path("/");
  std::filesystem::remove_all(folder);
  return 0;
}
