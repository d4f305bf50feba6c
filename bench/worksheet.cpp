// A worksheet for a list of 125 to 2,000 words (1,000 the case of interest): dealing the boards
// alone, and dealing them and drawing the PDF with its answer key. Each is fitted to a growth
// curve, and the time per board is a counter.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <string>
#include <vector>

#include "fulllist.h"
#include "lists/worksheet.h"
#include "lists/worksheetpdf.h"

namespace {

std::vector<std::string> firstWords(std::int64_t n) {
  std::vector<std::string> words = fullList();
  words.resize(static_cast<std::size_t>(n));
  return words;
}

void listSizes(benchmark::internal::Benchmark* b) {
  for (const int n : {125, 250, 500, 1000, 2000}) b->Arg(n);
}

void perBoard(benchmark::State& state) {
  state.SetComplexityN(state.range(0));
  state.counters["time/board"] =
      benchmark::Counter(static_cast<double>(state.iterations() * state.range(0)),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_WorksheetDeal(benchmark::State& state) {
  const auto words = firstWords(state.range(0));
  for (auto _ : state) {
    worksheet::Sheet sheet = worksheet::deal("Bench", words, 4, 1);
    benchmark::DoNotOptimize(sheet.boards.data());
  }
  perBoard(state);
}
BENCHMARK(BM_WorksheetDeal)->Apply(listSizes)->Unit(benchmark::kMillisecond)->Complexity();

void BM_WorksheetPdf(benchmark::State& state) {
  const auto words = firstWords(state.range(0));
  std::size_t bytes = 0;
  for (auto _ : state) {
    const worksheet::Sheet sheet = worksheet::deal("Bench", words, 4, 1);
    const std::string pdf = worksheet::renderPdf(sheet, worksheet::Paper::A4);
    bytes = pdf.size();
    benchmark::DoNotOptimize(pdf.data());
  }
  perBoard(state);
  state.counters["PDF bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_WorksheetPdf)->Apply(listSizes)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
