// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the benchmarks that compare two things in one run share: seconds between two clock
// readings, and the median and quartiles of a run's values.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <utility>
#include <vector>

inline double seconds(std::chrono::steady_clock::time_point from,
                      std::chrono::steady_clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

// The value a fraction q of the way through the sorted values: 0.5 the median, 0.25 and 0.75
// the quartiles.
inline double quantile(std::vector<double> values, double q) {
  if (values.empty()) return 0;
  const auto at = static_cast<std::size_t>(q * static_cast<double>(values.size() - 1) + 0.5);
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(at), values.end());
  return values[at];
}

inline double median(std::vector<double> values) {
  return quantile(std::move(values), 0.5);
}

// A ratio's median under its name, and its spread as the quartiles under name_q1 and name_q3.
inline void reportRatio(benchmark::State& state, const std::string& name,
                        const std::vector<double>& ratios) {
  state.counters[name] = median(ratios);
  state.counters[name + "_q1"] = quantile(ratios, 0.25);
  state.counters[name + "_q3"] = quantile(ratios, 0.75);
}

// Start-ups of a program and of its floor taken in pairs: each side's medians of time and peak
// memory, and the medians of the pairs' ratios, which the machine's drift from one pair to the
// next does not move.
struct StartupPairs {
  std::vector<double> ms[2], mib[2], timeRatios, memRatios;

  void add(double programMs, double programMiB, double floorMs, double floorMiB) {
    ms[0].push_back(programMs);
    mib[0].push_back(programMiB);
    ms[1].push_back(floorMs);
    mib[1].push_back(floorMiB);
    timeRatios.push_back(programMs / floorMs);
    memRatios.push_back(programMiB / floorMiB);
  }

  void report(benchmark::State& state, const std::string& program) const {
    state.SetIterationTime(median(ms[0]) / 1000.0);
    state.counters[program + "_ms"] = median(ms[0]);
    state.counters["floor_ms"] = median(ms[1]);
    reportRatio(state, "time_ratio", timeRatios);
    state.counters[program + "_MiB"] = median(mib[0]);
    state.counters["floor_MiB"] = median(mib[1]);
    reportRatio(state, "mem_ratio", memRatios);
  }
};
