// What the benchmarks that compare two things in one run share: seconds between two clock
// readings and the median of a run's values.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

inline double seconds(std::chrono::steady_clock::time_point from,
                      std::chrono::steady_clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

inline double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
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
    state.counters["time_ratio"] = median(timeRatios);
    state.counters[program + "_MiB"] = median(mib[0]);
    state.counters["floor_MiB"] = median(mib[1]);
    state.counters["mem_ratio"] = median(memRatios);
  }
};
