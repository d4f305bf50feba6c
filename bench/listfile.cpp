// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writing and reading the largest word list a file can hold, 32,767 words, timed per word.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "common/random.h"
#include "fulllist.h"
#include "wordlists/listfile.h"

namespace {

// Both benchmarks call this after their timing loop, since iterations() gives the finished count
// only then.
void setPerWord(benchmark::State& state) {
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * listfile::kMaxWords);
  // kIsRate divides the words by the elapsed seconds and kInvert turns that round into seconds per
  // word: 10 iterations handle 327,670 words, which in 0.32767 s come out at 1 microsecond each.
  state.counters["time/word"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * listfile::kMaxWords,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_EncodeFullList(benchmark::State& state) {
  // Built ahead of the loop, so that making the list is not timed.
  const auto words = fullList();
  for (auto _ : state) {
    std::string bytes = listfile::encodeListFile(words);
    benchmark::DoNotOptimize(bytes.data());
  }
  setPerWord(state);
}
BENCHMARK(BM_EncodeFullList)->Unit(benchmark::kMillisecond);

void BM_DecodeFullList(benchmark::State& state) {
  const std::string bytes = listfile::encodeListFile(fullList());
  for (auto _ : state) {
    auto decoded = listfile::decodeListFile(bytes);
    // A decode that fails early would otherwise pass for a fast one.
    if (!decoded.ok()) state.SkipWithError("the list did not read back");
    benchmark::DoNotOptimize(decoded.words.data());
  }
  setPerWord(state);
}
BENCHMARK(BM_DecodeFullList)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
