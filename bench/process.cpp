// Start-up of the whole game process against a floor program: from starting the executable to
// the end of its window's first paint, and the peak resident memory, each in a fresh process on
// Qt's offscreen platform. The floor (bench_floor_window) links Qt Widgets alone and opens a plain
// window drawing what the main window's first paint draws (floorwindow.h). A probe preloaded into
// both (bench_paint_probe) reports the end of the first paint and the shared objects mapped then.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "timing.h"

extern char** environ;

namespace {

struct Sample {
  double ms = 0;
  double mib = 0;
  int objects = 0;
};

// Starts the program with the probe preloaded, in an empty working folder, and waits for it.
Sample runOnce(const std::string& program) {
  static const std::filesystem::path folder = [] {
    auto path = std::filesystem::temp_directory_path() / "vellumora-bench-process";
    std::filesystem::create_directories(path);
    return path;
  }();
  std::vector<std::string> env = {"QT_QPA_PLATFORM=offscreen",
                                  std::string("LD_PRELOAD=") + VELLUMORA_PAINT_PROBE};
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    if (entry.rfind("QT_QPA_PLATFORM=", 0) != 0 && entry.rfind("LD_PRELOAD=", 0) != 0)
      env.push_back(entry);
  }
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string path = program;
  char* argv[] = {path.data(), nullptr};

  int out[2];
  if (pipe(out) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  const auto start = std::chrono::steady_clock::now().time_since_epoch();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  Sample sample;
  if (spawned == 0) {
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, n);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    long long endUs = 0;
    int objects = 0;
    if (WIFEXITED(status) && std::sscanf(text.c_str(), "%lld %d", &endUs, &objects) == 2) {
      const long long startUs =
          std::chrono::duration_cast<std::chrono::microseconds>(start).count();
      sample = {static_cast<double>(endUs - startUs) / 1000.0,
                static_cast<double>(usage.ru_maxrss) / 1024.0, objects};
    }
  }
  close(out[0]);
  return sample;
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
