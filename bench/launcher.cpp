// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the launcher adds to a start: from starting the launcher (build/bin/vellumora) to the end
// of the game's first paint, against the game started directly in the same play folder, each in
// a fresh process on Qt's offscreen platform. The play folder is seeded already, as on every
// start after the first. The paint probe reports the end of the first paint; a preloaded shim
// (bench_game_preload) loads it into the game alone, not into the launcher's shell.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "timing.h"

extern char** environ;

namespace {

const std::filesystem::path& home() {
  static const std::filesystem::path path = [] {
    auto folder = std::filesystem::temp_directory_path() / "vellumora-bench-launcher";
    std::filesystem::create_directories(folder);
    return folder;
  }();
  return path;
}

// Milliseconds from the start of the program to the end of the game's first paint; 0 when it
// failed.
double startOnce(const std::string& program, const std::filesystem::path& folder) {
  std::vector<std::string> env = {"QT_QPA_PLATFORM=offscreen",
                                  std::string("LD_PRELOAD=") + VELLUMORA_GAME_PRELOAD,
                                  "HOME=" + home().string()};
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    if (entry.rfind("QT_QPA_PLATFORM=", 0) != 0 && entry.rfind("LD_PRELOAD=", 0) != 0 &&
        entry.rfind("HOME=", 0) != 0 && entry.rfind("XDG_DATA_HOME=", 0) != 0)
      env.push_back(entry);
  }
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string path = program;
  char* argv[] = {path.data(), nullptr};

  int out[2];
  if (pipe(out) != 0) return 0;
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
  double ms = 0;
  if (spawned == 0) {
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, n);
    int status = 0;
    waitpid(pid, &status, 0);
    long long endUs = 0;
    if (WIFEXITED(status) && std::sscanf(text.c_str(), "%lld", &endUs) == 1) {
      const long long startUs =
          std::chrono::duration_cast<std::chrono::microseconds>(start).count();
      ms = static_cast<double>(endUs - startUs) / 1000.0;
    }
  }
  close(out[0]);
  return ms;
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
