// Opening the data table editor on a table: the page is scanned again and the sheet filled by
// LoadDataTable. Goal: under 300 ms for the largest table of the corpus (48 913 records of three
// columns in corpus/23067.txt), and writing it back (Replace) in the same order.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "core/memory_lines.h"
#include "core/structure.h"
#include "core/text_file.h"
#include "tables/data_section.h"

namespace {

std::filesystem::path ExforDir() {
  const char* env = std::getenv("QUILLET_SHARED_DIR");
  return std::filesystem::path(env != nullptr && *env != '\0' ? env : QUILLET_SHARED_DIR) / "exfor";
}

quillet::MemoryLines LargestTableEntry() {
  const quillet::TextFileResult file = quillet::ReadTextFile((ExforDir() / "corpus" / "23067.txt").string());
  if (!file.ok) return {};
  return quillet::MemoryLines::FromText(file.bytes);
}

// The subentry with the most data records.
const quillet::TSubent* Largest(const std::vector<quillet::TSubent>& subentries) {
  const quillet::TSubent* best = nullptr;
  for (const auto& s : subentries)
    if (s.HasData && (best == nullptr || s.DataRows * s.LinesPerRow > best->DataRows * best->LinesPerRow)) best = &s;
  return best;
}

void BM_LoadLargestTable(benchmark::State& state) {
  const quillet::MemoryLines page = LargestTableEntry();
  int rows = 0;
  for (auto _ : state) {
    const auto subentries = quillet::ParseStructure(page, quillet::KeywordCodes());
    const quillet::TSubent* subent = Largest(subentries);
    if (subent == nullptr) {
      state.SkipWithError("no table in corpus/23067.txt");
      return;
    }
    quillet::TDataSheet sheet;
    quillet::LoadDataTable(page, *subent, sheet);
    rows = sheet.DataRowCount();
    benchmark::DoNotOptimize(sheet);
  }
  state.counters["rows"] = rows;
}

void BM_ReplaceLargestTable(benchmark::State& state) {
  const quillet::MemoryLines original = LargestTableEntry();
  const auto subentries = quillet::ParseStructure(original, quillet::KeywordCodes());
  const quillet::TSubent* subent = Largest(subentries);
  if (subent == nullptr) {
    state.SkipWithError("no table in corpus/23067.txt");
    return;
  }
  quillet::TDataSheet sheet;
  quillet::LoadDataTable(original, *subent, sheet);
  for (auto _ : state) {
    state.PauseTiming();
    quillet::MemoryLines page = original;
    state.ResumeTiming();
    quillet::WriteDataSection(page, sheet, quillet::DataInputMode::Replace, *subent);
    benchmark::DoNotOptimize(page);
  }
}

}  // namespace

BENCHMARK(BM_LoadLargestTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplaceLargestTable)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
