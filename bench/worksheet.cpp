// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Puzzle worksheets: hiding a 20-word list of 3 to 12 letters in a 15 x 15 grid for 1,000 seeds
// (how many hide every word, and the time per puzzle); the whole sheet and key for lists of 125
// to 2,000 words, fitted to a growth curve; and the real vellumora-lists on 1,000 and 32,767
// words in fresh processes, its time and peak memory beside a plain QPdfWriter loop writing as
// many pages, the two taking turns. The one-word boards of 32,767 words run in the same turns.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fulllist.h"
#include "lists/pdfoutput.h"
#include "lists/puzzle.h"
#include "lists/puzzlepdf.h"
#include "lists/puzzlesheet.h"
#include "spawn.h"
#include "timing.h"
#include "wordlists/textlist.h"

namespace {

constexpr const char* kFloorOption = "--floor-pages=";

// 20 words of 3 to 12 capital letters, a list of its own for each seed.
std::vector<std::string> classList(std::uint64_t seed) {
  rnd::Generator random(seed * 7919 + 1);
  std::vector<std::string> words(20);
  for (auto& word : words) {
    word.resize(static_cast<std::size_t>(3 + rnd::below(random, 10)));
    for (char& c : word) c = static_cast<char>('A' + rnd::below(random, 26));
  }
  return words;
}

void BM_TwentyWordsInFifteenByFifteen(benchmark::State& state) {
  const int seeds = static_cast<int>(state.range(0));
  std::vector<double> ms;
  int hidden = 0, readsTwice = 0, doesNotFit = 0;
  for (auto _ : state) {
    for (int seed = 0; seed < seeds; ++seed) {
      const auto words = classList(static_cast<std::uint64_t>(seed));
      rnd::Generator random(static_cast<std::uint64_t>(seed));
      const auto start = std::chrono::steady_clock::now();
      const puzzle::Result r = puzzle::place(words, {15, 15}, puzzle::kMedium, random);
      ms.push_back(1000 * seconds(start, std::chrono::steady_clock::now()));
      if (r.puzzle) {
        ++hidden;
      } else if (r.failure.why == puzzle::Failure::Why::ReadsTwice) {
        ++readsTwice;  // no grid can: a word reads twice inside another
      } else {
        ++doesNotFit;
      }
    }
  }
  state.SetIterationTime(median(ms) / 1000);
  state.counters["seeds"] = seeds;
  state.counters["all_hidden"] = hidden;
  state.counters["reads_twice"] = readsTwice;
  state.counters["did_not_fit"] = doesNotFit;
  state.counters["ms_median"] = median(ms);
  state.counters["ms_q1"] = quantile(ms, 0.25);
  state.counters["ms_q3"] = quantile(ms, 0.75);
}
BENCHMARK(BM_TwentyWordsInFifteenByFifteen)
    ->Arg(1000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Takes the bytes and keeps none, so the run measures the drawing alone.
class Discard final : public QIODevice {
 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char*, qint64 length) override { return length; }
};

class Sink final : public worksheet::PdfTarget {
 public:
  bool open() override { return device_.open(QIODevice::WriteOnly); }
  QIODevice& device() override { return device_; }
  bool commit() override { return true; }
  std::optional<atomicfile::Unwritable> failure() const override { return std::nullopt; }

 private:
  Discard device_;
};

void BM_PuzzleSheetAndKey(benchmark::State& state) {
  std::vector<std::string> list = fullList();
  list.resize(static_cast<std::size_t>(state.range(0)));
  const puzzlesheet::Words words = puzzlesheet::fromList(list);
  const worksheet::PuzzleLook look;
  const puzzlesheet::Options options{.size = look.size,
                                     .wordsPerPuzzle = puzzlesheet::defaultWordsPerPuzzle(
                                         look.size, worksheet::wordsPerPage(look)),
                                     .seed = 1};
  std::size_t puzzles = 0;
  for (auto _ : state) {
    const puzzlesheet::Plan plan = puzzlesheet::plan(words.words, options);
    Sink sheet, key;
    sheet.open();
    key.open();
    worksheet::PuzzleWriter writer(
        sheet, &key, look,
        {.name = "Bench", .title = "Bench", .directions = puzzle::kMedium, .seed = 1},
        static_cast<int>(plan.parts.size()));
    for (const auto& part : plan.parts) writer.add(puzzlesheet::hide(words.words, part, options));
    writer.finish();
    puzzles = plan.parts.size();
  }
  state.SetComplexityN(state.range(0));
  state.counters["puzzles"] = static_cast<double>(puzzles);
  state.counters["time/puzzle"] =
      benchmark::Counter(static_cast<double>(state.iterations() * puzzles),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PuzzleSheetAndKey)
    ->Arg(125)
    ->Arg(250)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

struct Run {
  double ms = 0;
  double mib = 0;
  bool ok = false;
};

// Runs the command in the current folder on Qt's offscreen platform: its time from start to end.
Run runCommand(const std::vector<std::string>& args) {
  const Spawned s = spawnAndWait(args.front(), std::filesystem::current_path(),
                                 {"QT_QPA_PLATFORM=offscreen"}, {}, {args.begin() + 1, args.end()});
  return {static_cast<double>(steadyUs() - s.startUs) / 1000.0, s.peakMib, s.ok && s.status == 0};
}

// Linux counts a process's peak memory from the memory of the process it was started from, so
// the runs are started by a small process of their own, forked before the benchmark has grown.
class Launcher {
 public:
  void start() {
    int request[2], reply[2];
    if (pipe(request) != 0 || pipe(reply) != 0) return;
    if ((pid_ = fork()) == 0) {
      close(request[1]);
      close(reply[0]);
      serve(request[0], reply[1]);
      _exit(0);
    }
    close(request[0]);
    close(reply[1]);
    to_ = request[1];
    from_ = reply[0];
  }

  Run run(const std::vector<std::string>& args) const {
    std::string message;
    for (const auto& a : args) message += a + '\0';
    const auto size = static_cast<std::uint32_t>(message.size());
    Run r;
    if (write(to_, &size, sizeof size) != sizeof size ||
        write(to_, message.data(), size) != static_cast<ssize_t>(size) ||
        read(from_, &r, sizeof r) != sizeof r)
      return {};
    return r;
  }

 private:
  static void serve(int in, int out) {
    for (std::uint32_t size = 0; read(in, &size, sizeof size) == sizeof size;) {
      std::string message(size, '\0');
      if (read(in, message.data(), size) != static_cast<ssize_t>(size)) return;
      std::vector<std::string> args;
      for (std::size_t at = 0; at < message.size();) {
        const std::size_t end = message.find('\0', at);
        args.push_back(message.substr(at, end - at));
        at = end + 1;
      }
      const Run r = runCommand(args);
      if (write(out, &r, sizeof r) != sizeof r) return;
    }
  }

  pid_t pid_ = -1;
  int to_ = -1, from_ = -1;
};

Launcher launcher;

// The floor: a plain loop over a QPdfWriter that writes to a file as many pages, each a title, a
// grid of 15 rows of 15 letters and a bank of 20 words, as text.
int floorPages(int pages, const char* file) {
  int argc = 1;
  char name[] = "floor";
  char* argv[] = {name, nullptr};
  QGuiApplication app(argc, argv);
  QFile out(QString::fromLocal8Bit(file));
  if (!out.open(QIODevice::WriteOnly)) return 1;
  QPdfWriter writer(&out);
  writer.setResolution(72);
  QPainter p(&writer);
  p.setFont(QFont(QStringLiteral("Liberation Sans"), 12));
  for (int page = 0; page < pages; ++page) {
    if (page > 0) writer.newPage();
    p.drawText(QPointF(36, 50), QStringLiteral("Puzzle %1").arg(page + 1));
    for (int row = 0; row < 15; ++row)
      p.drawText(QPointF(36, 100 + row * 30), QStringLiteral("A B C D E F G H I J K L M N O"));
    for (int word = 0; word < 20; ++word)
      p.drawText(QPointF(36 + (word % 4) * 130, 600 + (word / 4) * 17), QStringLiteral("WORD"));
  }
  p.end();
  return 0;
}

std::string wordFile(std::size_t n) {
  const auto path = std::filesystem::temp_directory_path() /
                    ("vellumora-bench-worksheet-" + std::to_string(n) + ".txt");
  std::vector<std::string> words = fullList();
  words.resize(n);
  std::ofstream(path) << textlist::writeText(words);
  return path.string();
}

int pagesOf(const std::string& pdf) {
  std::ifstream in(pdf, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), {});
  int pages = 0;
  for (std::size_t at = 0; (at = bytes.find("/Type /Page\n", at)) != std::string::npos; ++at)
    ++pages;
  return pages;
}

// The command and the floor in turns (and turns at going first); each side's medians of time
// and peak memory, and the medians of the pairs' ratios.
void BM_CommandAgainstPdfLoop(benchmark::State& state) {
  const auto n = static_cast<std::size_t>(state.range(0));
  const bool boards = state.range(1) == 1;
  const int pairs = static_cast<int>(state.range(2));
  const std::string words = wordFile(n);
  const std::string sheet = words + ".pdf";
  std::vector<std::string> command = {VELLUMORA_LISTS, "worksheet", words, "-o",
                                      sheet,           "--seed",    "1"};
  if (boards) command.insert(command.end(), {"--layout", "boards"});
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  StartupPairs runs;
  int pages = 0;
  for (auto _ : state) {
    for (int i = 0; i < pairs; ++i) {
      Run ours, plain;
      const auto floor = [&] {
        return launcher.run({self, kFloorOption + std::to_string(pages), sheet + ".floor.pdf"});
      };
      if (i % 2 == 0) {
        ours = launcher.run(command);
        if (pages == 0) pages = pagesOf(sheet) + (boards ? 0 : pagesOf(words + "-key.pdf"));
        plain = floor();
      } else {
        plain = floor();
        ours = launcher.run(command);
      }
      if (!ours.ok || !plain.ok) {
        state.SkipWithError("a run failed");
        return;
      }
      runs.add(ours.ms, ours.mib, plain.ms, plain.mib);
    }
  }
  runs.report(state, "lists");
  state.counters["pages"] = pages;
  for (const auto& f : {words, sheet, words + "-key.pdf", sheet + ".floor.pdf"})
    std::filesystem::remove(f);
}
BENCHMARK(BM_CommandAgainstPdfLoop)
    ->ArgNames({"words", "boards", "pairs"})
    ->Args({1000, 0, 5})
    ->Args({32767, 0, 3})
    ->Args({32767, 1, 3})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strncmp(argv[1], kFloorOption, std::strlen(kFloorOption)) == 0)
    return floorPages(std::atoi(argv[1] + std::strlen(kFloorOption)), argv[2]);
  launcher.start();
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
