// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The play folder's cost to a start of the game:
// - BM_HoldPlayFolder: what holding the folder adds to every start: taking the lock on its lock
//   file and listening for later starts, then letting both go, once an iteration in a folder of
//   its own.
// - BM_SecondStart: a later start of the real game in a folder that a running copy holds, from
//   its start until it has ended, against a bare QApplication made and let go in a fresh process
//   (this executable's child), in pairs that take turns at going first, both on the platform
//   that QT_QPA_PLATFORM names (Qt's offscreen platform where it names none).
//
//   bench_playfolder               runs both
//   bench_playfolder --child=bare  one bare QApplication start and exit
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/playfolder.h"
#include "spawn.h"
#include "timing.h"

namespace {

namespace fs = std::filesystem;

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

// Whether another process holds the lock of the play folder.
bool held(const fs::path& folder) {
  const int fd = ::open((folder / ".vellumora.lock").c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool taken = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
  ::close(fd);
  return taken;
}

// The running copy: the real game, offscreen, in a play folder of the run's own.
class Holder {
 public:
  explicit Holder(const fs::path& folder) {
    fs::create_directories(folder);
    pid_ = ::fork();
    if (pid_ == 0) {
      if (::chdir(folder.c_str()) != 0) std::_Exit(1);
      ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
      ::execl(VELLUMORA_GAME, VELLUMORA_GAME, static_cast<char*>(nullptr));
      std::_Exit(1);
    }
    for (int i = 0; i < 200 && pid_ > 0 && !held(folder); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // Its window shown and the event loop turning.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    ready_ = pid_ > 0 && held(folder);
  }
  ~Holder() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  Holder(const Holder&) = delete;
  Holder& operator=(const Holder&) = delete;
  bool ready() const { return ready_; }

 private:
  pid_t pid_ = -1;
  bool ready_ = false;
};

// Milliseconds from the spawn to the end of the process; 0 where it failed or did not end well.
double startAndEnd(const std::string& program, const fs::path& folder,
                   std::vector<std::string> arguments = {}) {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  const std::string set = std::string("QT_QPA_PLATFORM=") + (platform ? platform : "offscreen");
  const Spawned run = spawnAndWait(program, folder, {set}, {}, std::move(arguments));
  if (!run.ok || run.status != 0) return 0;
  return static_cast<double>(steadyUs() - run.startUs) / 1000.0;
}

void BM_SecondStart(benchmark::State& state) {
  const fs::path folder = runFolder() / "second-start";
  const Holder holder(folder);
  if (!holder.ready()) {
    state.SkipWithError("the running copy did not take the folder");
    return;
  }
  const std::string self = fs::read_symlink("/proc/self/exe").string();
  const int pairs = static_cast<int>(state.range(0));
  std::vector<double> second, bare, ratios;
  // One of each first, not counted: the files they load are then in the page cache.
  startAndEnd(VELLUMORA_GAME, folder);
  startAndEnd(self, folder, {"--child=bare"});
  for (auto _ : state) {
    for (int i = 0; i < pairs; ++i) {
      double game = 0, floor = 0;
      if (i % 2 == 0) {
        game = startAndEnd(VELLUMORA_GAME, folder);
        floor = startAndEnd(self, folder, {"--child=bare"});
      } else {
        floor = startAndEnd(self, folder, {"--child=bare"});
        game = startAndEnd(VELLUMORA_GAME, folder);
      }
      if (game <= 0 || floor <= 0) {
        state.SkipWithError("a start did not end by itself with status 0");
        return;
      }
      second.push_back(game);
      bare.push_back(floor);
      ratios.push_back(game / floor);
    }
  }
  state.SetIterationTime(median(second) / 1000.0);
  state.counters["second_ms"] = median(second);
  state.counters["second_ms_q1"] = quantile(second, 0.25);
  state.counters["second_ms_q3"] = quantile(second, 0.75);
  state.counters["bare_ms"] = median(bare);
  state.counters["bare_ms_q1"] = quantile(bare, 0.25);
  state.counters["bare_ms_q3"] = quantile(bare, 0.75);
  reportRatio(state, "time_ratio", ratios);
}
BENCHMARK(BM_SecondStart)->Arg(41)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

int bareStart(int argc, char** argv) {
  QApplication app(argc, argv);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--child=bare") return bareStart(argc, argv);
  }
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
