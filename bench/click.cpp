// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The click sound on a real sound server: how long a found letter holds the player's input, as a
// multiple of the sound's length, for the game's sound module and for the other ways of playing
// it that were weighed against it. The servers are PulseAudio's of this benchmark's own with a
// null sink (tests/ui/nullsink.h), so nothing is heard and no desktop's server is touched: one
// kept running by a silent stream, as a sound card's sink runs, and one idle, with no other
// stream, which renders seconds ahead and reports the end of a stream that late.
//
// Each sample is a fresh child process of this executable that opens one module and plays the
// click the way the game does (platform::playWaveAndWait): its first click, which loads the
// module and connects to the server, and then clicks a player's pace apart. The sinks and the
// modules take turns child by child, so that all of them meet the same machine.
//
//   bench_click [--rounds=N]       runs the comparison, N children of each module on each sink
//                                  (25) (needs pulseaudio; each benchmark says so without it)
//   bench_click --modules=A,B      only the modules named (pulse is the game's)
//   bench_click --child=MODULE     one child's clicks, printed in microseconds
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QString>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "nullsink.h"
#include "platform/sound.h"
#include "timing.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

int rounds = 25;                    // children of each module on each sink (--rounds=N)
std::string chosen;                 // the modules to run, by name, comma-separated (--modules=)
constexpr int kLaterClicks = 6;     // clicks of each child after its first
constexpr int kPlayerPaceMs = 150;  // from the end of one click to the next letter's click
constexpr double kClickMs = 90.0;   // the delivered click.wav: 1984 frames at 22050 a second

int runChild(const std::string& module) {
  int argc = 1;
  char name[] = "bench_click";
  char* argv[] = {name, nullptr};
  QCoreApplication app(argc, argv);
  platform::SoundOutput* output = nullptr;
  bool opened = false;
  bool beeped = false;
  const auto outputOf = [&] {
    if (!opened) output = platform::openSoundModule(QString::fromStdString(module));
    opened = true;
    return output;
  };
  for (int click = 0; click <= kLaterClicks; ++click) {
    if (click > 0) std::this_thread::sleep_for(std::chrono::milliseconds(kPlayerPaceMs));
    const Clock::time_point start = Clock::now();
    platform::playWaveAndWait("click.wav", outputOf, [&] { beeped = true; });
    const auto micros =
        std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count();
    std::printf("%lld ", static_cast<long long>(micros));
  }
  std::printf("%s\n", output && !beeped ? "ok" : "failed");
  std::fflush(stdout);
  std::_Exit(0);
}

struct Clicks {
  std::vector<double> first, later;  // as multiples of the sound's length
  std::vector<double> firstMs, laterMs;
  int failures = 0;  // children that did not play every click (a crash, a beep, no output)
};

// One child's clicks on the module; false where the child did not play them all.
bool runOnce(const std::string& module, const std::string& server, const fs::path& folder,
             Clicks& clicks) {
  const std::string self = fs::read_symlink("/proc/self/exe").string();
  const std::string command = "cd '" + folder.string() + "' && PULSE_SERVER='" + server + "' '" +
                              self + "' --child='" + module + "' 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return false;
  char line[512] = {};
  const bool read = std::fgets(line, sizeof line, pipe) != nullptr;
  pclose(pipe);
  if (!read) return false;
  std::istringstream in(line);
  std::vector<double> ms;
  for (long long micros; ms.size() <= kLaterClicks && in >> micros;)
    ms.push_back(static_cast<double>(micros) / 1000.0);
  std::string verdict;
  in >> verdict;
  if (ms.size() != kLaterClicks + 1 || verdict != "ok") return false;
  clicks.firstMs.push_back(ms[0]);
  clicks.first.push_back(ms[0] / kClickMs);
  for (std::size_t i = 1; i < ms.size(); ++i) {
    clicks.laterMs.push_back(ms[i]);
    clicks.later.push_back(ms[i] / kClickMs);
  }
  return true;
}

// The modules to run, name and file, as the build lists them ("name=file,name=file"): all of
// them, or those that --modules= names.
std::vector<std::pair<std::string, std::string>> modules() {
  std::vector<std::pair<std::string, std::string>> list;
  std::istringstream in(VELLUMORA_CLICK_MODULES);
  for (std::string entry; std::getline(in, entry, ',');) {
    const auto at = entry.find('=');
    if (at == std::string::npos) continue;
    const std::string name = entry.substr(0, at);
    if (chosen.empty() || ("," + chosen + ",").find("," + name + ",") != std::string::npos)
      list.emplace_back(name, entry.substr(at + 1));
  }
  return list;
}

constexpr const char* kSinks[] = {"running", "idle"};

// Every module's clicks on both sinks, "module/sink" for each, taken once for every benchmark of
// this run: the sinks in turn, and on each the modules in turn.
const std::map<std::string, Clicks>* allClicks(std::string& error) {
  static std::string problem;
  static const std::map<std::string, Clicks> taken = [] {
    std::map<std::string, Clicks> result;
    NullSink running("vellumora-bench-click");
    NullSink idle("vellumora-bench-click-idle", /*idle=*/true);
    if (!running.ready() || !idle.ready()) {
      problem = "no PulseAudio null sink (is pulseaudio installed?)";
      return result;
    }
    const NullSink* sinks[] = {&running, &idle};
    const fs::path folder =
        fs::temp_directory_path() / ("vellumora-bench-click-play-" + std::to_string(getpid()));
    fs::create_directories(folder);
    fs::copy_file(fs::path(VELLUMORA_DATA) / "click.wav", folder / "click.wav",
                  fs::copy_options::overwrite_existing);
    const auto list = modules();
    for (int round = 0; round < rounds; ++round) {
      // Each round starts from another sink and another module, so that none always follows
      // the same one.
      for (std::size_t s = 0; s < 2; ++s) {
        const std::size_t sink = (s + static_cast<std::size_t>(round)) % 2;
        for (std::size_t i = 0; i < list.size(); ++i) {
          const auto& [name, file] = list[(i + static_cast<std::size_t>(round)) % list.size()];
          Clicks& clicks = result[name + "/" + kSinks[sink]];
          if (!runOnce(file, sinks[sink]->server(), folder, clicks)) ++clicks.failures;
        }
      }
    }
    fs::remove_all(folder);
    return result;
  }();
  error = problem;
  return &taken;
}

void BM_Click(benchmark::State& state, const std::string& name) {
  std::string error;
  const std::map<std::string, Clicks>* taken = allClicks(error);
  for (auto _ : state) {
  }
  if (!error.empty()) {
    state.SkipWithError(error.c_str());
    return;
  }
  const auto found = taken->find(name);
  if (found == taken->end() || found->second.first.empty()) {
    state.SkipWithError("no child played the click");
    return;
  }
  const Clicks& clicks = found->second;
  state.counters["failed_children"] = clicks.failures;
  state.SetIterationTime(median(clicks.laterMs) / 1000.0);
  state.counters["first_ms"] = median(clicks.firstMs);
  reportRatio(state, "first_x", clicks.first);
  state.counters["found_ms"] = median(clicks.laterMs);
  reportRatio(state, "found_x", clicks.later);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<char*> args;  // what is left for Google Benchmark
  for (int i = 0; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.rfind("--child=", 0) == 0) return runChild(arg.substr(8));
    if (arg.rfind("--rounds=", 0) == 0) {
      rounds = std::max(1, std::atoi(arg.c_str() + 9));
    } else if (arg.rfind("--modules=", 0) == 0) {
      chosen = arg.substr(10);
    } else {
      args.push_back(argv[i]);
    }
  }
  for (const auto& [name, file] : modules()) {
    for (const char* sink : kSinks) {
      const std::string key = name + "/" + sink;
      benchmark::RegisterBenchmark(("BM_Click/" + key).c_str(), BM_Click, key)
          ->Iterations(1)
          ->UseManualTime()
          ->Unit(benchmark::kMillisecond);
    }
  }
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
