// The largest table of the corpus (corpus/23067.txt, about 49 000 rows of three columns) exported
// as a workbook and a document table, and imported from them again: the time of each step and the
// size of the files. Goal: each under a few seconds, so the editor never seems to hang.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "core/memory_lines.h"
#include "core/structure.h"
#include "core/text_file.h"
#include "tables/data_section.h"
#include "tables/docx_reader.h"
#include "tables/docx_writer.h"
#include "tables/xlsx_reader.h"
#include "tables/xlsx_writer.h"
#include "tables/zip_package.h"

namespace {

using quillet::CellBlock;

// A non-empty QUILLET_SHARED_DIR in the environment wins; an unset or empty one falls back to the
// compile-time QUILLET_SHARED_DIR, and "exfor" is appended in both cases.
std::filesystem::path ExforDir() {
  const char* env = std::getenv("QUILLET_SHARED_DIR");
  return std::filesystem::path(env != nullptr && *env != '\0' ? env : QUILLET_SHARED_DIR) / "exfor";
}

// The cells of the table with the most data records in corpus/23067.txt.
const CellBlock& LargestTable() {
  // The block is built once, on the first call, by a function-local static filled from a lambda,
  // so all four benchmarks share it and its cost stays outside every timed loop; an unreadable
  // file or a page without a data subentry leaves it empty.
  static const CellBlock cells = [] {
    CellBlock block;
    const quillet::TextFileResult file = quillet::ReadTextFile((ExforDir() / "corpus" / "23067.txt").string());
    if (!file.ok) return block;
    const quillet::MemoryLines page = quillet::MemoryLines::FromText(file.bytes);
    const quillet::TSubent* best = nullptr;
    const auto subentries = quillet::ParseStructure(page, quillet::KeywordCodes());
    // The largest subentry is the one with the greatest DataRows * LinesPerRow: 100 rows of 2
    // lines (200) beat 150 rows of 1 line (150), and the strict > keeps the first one on a tie.
    for (const auto& s : subentries)
      if (s.HasData && (best == nullptr || s.DataRows * s.LinesPerRow > best->DataRows * best->LinesPerRow)) best = &s;
    if (best == nullptr) return block;
    quillet::TDataSheet sheet;
    quillet::LoadDataTable(page, *best, sheet);
    // Sheet rows and columns count from 1, so sheet.Cell(r, c) lands in block[r - 1][c - 1], one
    // inner vector per row in column order.
    for (int r = 1; r <= sheet.RowCount(); ++r) {
      block.emplace_back();
      for (int c = 1; c <= sheet.ColumnCount(); ++c) block.back().push_back(sheet.Cell(r, c));
    }
    return block;
  }();
  return cells;
}

void BM_WriteWorkbook(benchmark::State& state) {
  // An empty table means the corpus file or its table could not be read; the benchmark returns
  // before its loop and is reported as skipped with this reason instead of timing an empty export.
  if (LargestTable().empty()) return state.SkipWithError("no table in corpus/23067.txt");
  // bytes lives outside the loop so the last build is still there for the kB counter; error is
  // reused by every build and not inspected.
  std::string bytes, error;
  for (auto _ : state) {
    bytes = quillet::BuildXlsx("Sheet 1", LargestTable(), error);
    benchmark::DoNotOptimize(bytes);
  }
  // Counters are set after the loop from the final build, with kB as bytes / 1024, so 2 097 152
  // bytes report 2048.
  state.counters["rows"] = static_cast<double>(LargestTable().size());
  state.counters["kB"] = static_cast<double>(bytes.size()) / 1024;
}

void BM_ReadWorkbook(benchmark::State& state) {
  if (LargestTable().empty()) return state.SkipWithError("no table in corpus/23067.txt");
  std::string error;
  // The workbook is built once before the loop, so only opening the package and reading the sheet
  // are timed.
  const std::string bytes = quillet::BuildXlsx("Sheet 1", LargestTable(), error);
  for (auto _ : state) {
    const auto package = quillet::ZipPackage::OpenBytes(bytes, error);
    CellBlock cells;
    // A package that fails to open or a read that is not Ok ends the run as skipped, reporting
    // whatever text error then holds.
    if (!package || quillet::XlsxReadSheet(*package, "Sheet 1", cells, error) != quillet::OfficeReadStatus::Ok)
      return state.SkipWithError(error.c_str());
    benchmark::DoNotOptimize(cells);
  }
}

void BM_WriteDocumentTable(benchmark::State& state) {
  if (LargestTable().empty()) return state.SkipWithError("no table in corpus/23067.txt");
  std::string bytes, error;
  for (auto _ : state) {
    bytes = quillet::BuildDocxTable(LargestTable(), error);
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["kB"] = static_cast<double>(bytes.size()) / 1024;
}

void BM_ReadDocumentTable(benchmark::State& state) {
  if (LargestTable().empty()) return state.SkipWithError("no table in corpus/23067.txt");
  std::string error;
  // As for the workbook, the bytes are produced before the loop so the loop times only the reading
  // side.
  const std::string bytes = quillet::BuildDocxTable(LargestTable(), error);
  for (auto _ : state) {
    const auto package = quillet::ZipPackage::OpenBytes(bytes, error);
    quillet::DocumentContent content;
    if (!package || quillet::DocxReadDocument(*package, content, error) != quillet::OfficeReadStatus::Ok)
      return state.SkipWithError(error.c_str());
    benchmark::DoNotOptimize(content);
  }
}

}  // namespace

// Millisecond units match the scale of the goal of a few seconds per step.
BENCHMARK(BM_WriteWorkbook)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadWorkbook)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteDocumentTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadDocumentTable)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
