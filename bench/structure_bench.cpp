// The structure scan runs again after every change of the line count, so it must stay well
// below a frame on the largest real entries (about 4 MB).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "core/memory_lines.h"
#include "core/structure.h"
#include "core/text_file.h"

namespace {

std::filesystem::path ExforDir() {
  const char* env = std::getenv("QUILLET_SHARED_DIR");
  return std::filesystem::path(env != nullptr && *env != '\0' ? env : QUILLET_SHARED_DIR) / "exfor";
}

// A read failure returns an empty MemoryLines, which ScanEntry treats as "cannot read" through its
// zero line count.
quillet::MemoryLines Load(const std::filesystem::path& path) {
  const quillet::TextFileResult file = quillet::ReadTextFile(path.string());
  if (!file.ok) return {};
  return quillet::MemoryLines::FromText(file.bytes);
}

const quillet::KeywordCodes& Codes() {
  // Unlike the other benchmarks' default-constructed KeywordCodes, the codes here come from the
  // archive dictionary file, read once and shared by all three benchmarks so loading stays
  // untimed.
  static const quillet::KeywordCodes codes = [] {
    const auto file =
        quillet::ReadTextFile((ExforDir() / "dictionaries" / "archive-9129" / "DICT_ARC_NEW.002").string());
    return quillet::ReadArchiveDictionaryCodes(file.bytes);
  }();
  return codes;
}

void ScanEntry(benchmark::State& state, const std::filesystem::path& path) {
  const quillet::MemoryLines lines = Load(path);
  if (lines.LineCount() == 0) {
    state.SkipWithError(("cannot read " + path.string()).c_str());
    return;
  }
  // Kept from the last iteration for the subentries counter.
  std::size_t subentries = 0;
  for (auto _ : state) {
    auto structure = quillet::ParseStructure(lines, Codes());
    subentries = structure.size();
    benchmark::DoNotOptimize(structure);
  }
  // The byte total counts each line plus one for its line break, so lines "AB" and "C" give 3 + 2
  // = 5 bytes; SetBytesProcessed multiplies it by the iteration count to report a throughput.
  std::size_t bytes = 0;
  for (const auto& line : lines.Lines()) bytes += line.size() + 1;
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
  state.counters["lines"] = lines.LineCount();
  state.counters["subentries"] = static_cast<double>(subentries);
}

// The largest corpus entry, about 4 MB.
void BM_ParseStructureLargest(benchmark::State& state) { ScanEntry(state, ExforDir() / "corpus" / "23067.txt"); }
// 542 subentries in 1.5 MB.
void BM_ParseStructureManySubentries(benchmark::State& state) {
  ScanEntry(state, ExforDir() / "entries" / "A0510.txt");
}
// One table of 1.5 MB.
void BM_ParseStructureLargeTable(benchmark::State& state) { ScanEntry(state, ExforDir() / "entries" / "13731.txt"); }

// Each entry is registered separately so large single tables and many small subentries show as
// separate timings.
BENCHMARK(BM_ParseStructureLargest)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseStructureManySubentries)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseStructureLargeTable)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
