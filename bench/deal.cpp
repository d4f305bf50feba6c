// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Dealing a board on plain memory cells with the game's generator.
#include <benchmark/benchmark.h>

#include "board/deal.h"

namespace {

void BM_DealBoard(benchmark::State& state) {
  board::MemoryCells cells;
  rnd::Generator random;
  std::uint64_t seed = 0;
  for (auto _ : state) {
    const board::Deal deal = board::dealBoard(cells, "vellumora", 8, 0, random, ++seed);
    benchmark::DoNotOptimize(deal);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_DealBoard);

}  // namespace

BENCHMARK_MAIN();
