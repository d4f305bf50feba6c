// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Loading the largest list a file can hold, 32,767 words, into the word-list dialog's List1 by a
// click on its file, against the floor of decoding the same bytes and sorting the words in a
// plain vector, the two taking turns in the same run; the load reports its time as a ratio to the
// floor.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/collation.h"
#include "common/random.h"
#include "fulllist.h"
#include "game/program.h"
#include "timing.h"
#include "wordlists/listfile.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const char* const kFile = "Full.vlm";

// Services that no prompt should reach: a message means the load failed.
class QuietServices final : public platform::Services {
 public:
  int prompts = 0;
  platform::Answer messageBox(const std::string&, platform::Buttons, platform::Icon,
                              const std::string&) override {
    ++prompts;
    return platform::Answer::Ok;
  }
  std::string inputBox(const std::string&, const std::string&) override {
    ++prompts;
    return {};
  }
  std::optional<std::int32_t> chooseColour(std::int32_t) override { return std::nullopt; }
  void playSound(const std::string&) override {}
  void showHelp(platform::Form*, const std::string&, int, int) override {}
  double secondsSinceMidnight() override { return 0; }
  std::string executableFolder() override { return "."; }
  void endNow() override {}
  void runModal(platform::Form&) override {}
  bool followWindowSystem() const override { return false; }
};

// A working folder holding the full list file, for the length of the run.
struct Folder {
  fs::path previous = fs::current_path();
  fs::path path = fs::temp_directory_path() / ("vellumora-bench-" + std::to_string(::getpid()));
  std::string bytes = listfile::encodeListFile(fullList());
  Folder() {
    fs::create_directories(path);
    fs::current_path(path);
    std::ofstream(kFile, std::ios::binary) << bytes;
  }
  ~Folder() {
    fs::current_path(previous);
    fs::remove_all(path);
  }
};

Folder* folder = nullptr;

// The floor: decoding the same bytes and sorting the words in a plain vector.
void decodeAndSort() {
  listfile::Decoded decoded = listfile::decodeListFile(folder->bytes);
  std::stable_sort(decoded.words.begin(), decoded.words.end(), collation::less);
  benchmark::DoNotOptimize(decoded.words.data());
}

void BM_DecodeAndSortVector(benchmark::State& state) {
  for (auto _ : state) decodeAndSort();
}
BENCHMARK(BM_DecodeAndSortVector)->Unit(benchmark::kMillisecond);

// The File1 click path: read the file, decode it, hand the words to List1 in one batch; with the
// dialog on screen, so that the list view's relayout and painting are counted too. Each iteration
// also runs the floor, the two taking turns so that they meet the same machine state; the ratio
// is the median of the iterations' ratios.
void BM_ClickFileIntoList1(benchmark::State& state) {
  QuietServices services;
  Program program(services);
  FormWordList& dialog = program.formwordlist;
  dialog.show();
  QCoreApplication::processEvents();
  std::vector<double> ratios;
  for (auto _ : state) {
    const Clock::time_point t0 = Clock::now();
    dialog->File1.clickFile(kFile);
    QCoreApplication::processEvents();
    const Clock::time_point t1 = Clock::now();
    decodeAndSort();
    const Clock::time_point t2 = Clock::now();
    ratios.push_back(seconds(t0, t1) / seconds(t1, t2));
    state.SetIterationTime(seconds(t0, t1));
  }
  if (services.prompts != 0 || dialog->List1.count() != listfile::kMaxWords) {
    state.SkipWithError("the list did not load");
  }
  reportRatio(state, "ratio", ratios);
  dialog.hide();
}
BENCHMARK(BM_ClickFileIntoList1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The offscreen platform cannot raise windows and says so each time; that is no news.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.contains(QLatin1String("does not support raise"))) return;
  qt_message_output(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(quietHandler);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  Folder files;
  folder = &files;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
