// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Starting a program for a benchmark: in a folder of the run's own, with some variables of the
// environment set or dropped, its standard output read whole and its standard error discarded;
// and the folder itself, one for each run so that benchmarks run side by side never meet in one
// play folder (the game lets one copy play in a folder at a time).
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

struct Spawned {
  bool ok = false;        // started, and ended by itself
  int status = -1;        // its exit status, where it ended by itself
  long long startUs = 0;  // steadyUs() just before the start
  std::string out;        // what it wrote to standard output
  double peakMib = 0;     // its peak resident memory
};

// The steady clock in microseconds.
inline long long steadyUs() {
  return std::chrono::duration_cast<std::chrono::microseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// Runs program with the arguments in folder and waits for it. Each "NAME=VALUE" of set replaces
// NAME in this process's environment; each NAME of drop is left out.
inline Spawned spawnAndWait(const std::string& program, const std::filesystem::path& folder,
                            const std::vector<std::string>& set,
                            const std::vector<std::string>& drop = {},
                            std::vector<std::string> arguments = {}) {
  std::vector<std::string> env = set;
  const auto named = [](const std::string& entry, const std::string& name) {
    return entry.size() > name.size() && entry.compare(0, name.size(), name) == 0 &&
           entry[name.size()] == '=';
  };
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    bool kept = true;
    for (const std::string& s : set) kept = kept && !named(entry, s.substr(0, s.find('=')));
    for (const std::string& d : drop) kept = kept && !named(entry, d);
    if (kept) env.push_back(entry);
  }
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string path = program;
  std::vector<char*> argv = {path.data()};
  for (auto& a : arguments) argv.push_back(a.data());
  argv.push_back(nullptr);

  Spawned run;
  int out[2];
  if (pipe(out) != 0) return run;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  run.startUs = steadyUs();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (spawned == 0) {
    char buffer[256];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) run.out.append(buffer, n);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    run.ok = WIFEXITED(status);
    if (run.ok) run.status = WEXITSTATUS(status);
    run.peakMib = static_cast<double>(usage.ru_maxrss) / 1024.0;
  }
  close(out[0]);
  return run;
}

// An empty folder of this run's own under the system's temporary folder, removed at exit. It is
// never destroyed, so that it is still there when the folder is removed.
inline const std::filesystem::path& runFolder() {
  static const std::filesystem::path* folder = [] {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "vellumora-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(runFolder(), ignored);
    });
    return new std::filesystem::path(pattern);
  }();
  return *folder;
}
