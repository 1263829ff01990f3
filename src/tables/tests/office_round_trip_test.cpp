// Real DATA tables through the files of the export and the import: the sheet's cell texts written
// as a workbook and read back, and written as a document table and read back. A compiler needs
// every cell to come back as it was ("1.50" stays "1.50"). The figures are printed.
#include <gtest/gtest.h>

#include <iostream>

#include "core/memory_lines.h"
#include "core/structure.h"
#include "core/text_file.h"
#include "office_test_support.h"
#include "shared_data.h"
#include "tables/data_section.h"
#include "tables/docx_reader.h"
#include "tables/docx_writer.h"
#include "tables/sheet_numbers.h"
#include "tables/xlsx_reader.h"
#include "tables/xlsx_writer.h"

namespace quillet {
namespace {

using office_test::CellAt;
using office_test::SameCells;
using testing_support::EntryFiles;

// The cell texts of every DATA table of the file, as the export hands them on.
std::vector<CellBlock> DataTables(const std::filesystem::path& path) {
  std::vector<CellBlock> tables;
  const TextFileResult file = ReadTextFile(path.string());
  if (!file.ok) return tables;
  const MemoryLines page = MemoryLines::FromText(file.bytes);
  for (const TSubent& s : ParseStructure(page, KeywordCodes())) {
    if (s.IsNoSubent || s.ScanStopped || !s.HasData) continue;
    TDataSheet sheet;
    LoadDataTable(page, s, sheet);
    if (sheet.Empty()) continue;
    CellBlock block(static_cast<std::size_t>(sheet.RowCount()));
    for (int r = 1; r <= sheet.RowCount(); ++r)
      for (int c = 1; c <= sheet.ColumnCount(); ++c) block[static_cast<std::size_t>(r - 1)].push_back(sheet.Cell(r, c));
    tables.push_back(std::move(block));
  }
  return tables;
}

struct Totals {
  int tables = 0;
  int sameTables = 0;
  long cells = 0;
  long sameCells = 0;
  long numberCells = 0;  // cells stored as numbers (workbooks only)
  std::string firstDifference;
};

void Count(const CellBlock& before, const CellBlock& after, Totals& totals) {
  ++totals.tables;
  totals.sameTables += SameCells(before, after);
  for (std::size_t r = 0; r < before.size(); ++r)
    for (std::size_t c = 0; c < before[r].size(); ++c) {
      ++totals.cells;
      const bool same = before[r][c] == CellAt(after, r, c);
      totals.sameCells += same;
      if (!same && totals.firstDifference.empty())
        totals.firstDifference = "\"" + before[r][c] + "\" came back as \"" + CellAt(after, r, c) + "\"";
    }
}

void Report(const char* what, const Totals& totals) {
  std::cout << "[ figures  ] " << what << ": " << totals.sameTables << " of " << totals.tables
            << " tables and " << totals.sameCells << " of " << totals.cells << " cells came back the same";
  if (totals.numberCells > 0) std::cout << "; " << totals.numberCells << " cells stored as numbers";
  std::cout << "\n";
}

// The entries, and every 32nd file of the corpus (QUILLET_FULL_CORPUS: all of it), so that
// the test stays quick under the sanitizers.
std::vector<std::filesystem::path> Files() {
  auto files = EntryFiles("entries");
  const auto corpus = EntryFiles("corpus");
  const bool full = std::getenv("QUILLET_FULL_CORPUS") != nullptr;
  for (std::size_t i = 0; i < corpus.size(); ++i)
    if (full || i % 32 == 0) files.push_back(corpus[i]);
  return files;
}

TEST(OfficeRoundTripTest, RealTablesComeBackFromAWorkbook) {
  Totals totals;
  for (const auto& path : Files())
    for (const CellBlock& table : DataTables(path)) {
      std::string error;
      const std::string bytes = BuildXlsx("Sheet 1", table, error);
      ASSERT_EQ(error, "") << path;
      const auto package = ZipPackage::OpenBytes(bytes, error);
      ASSERT_TRUE(package) << error;
      CellBlock back;
      ASSERT_EQ(XlsxReadSheet(*package, "Sheet 1", back, error), OfficeReadStatus::Ok) << error;
      Count(table, back, totals);
      for (const auto& row : table)
        for (const auto& text : row) totals.numberCells += NumberForCellText(text).has_value();
    }
  Report("workbook", totals);
  ASSERT_GT(totals.tables, 0) << "no real tables under " << testing_support::ExforDir();
  EXPECT_EQ(totals.sameCells, totals.cells) << totals.firstDifference;
  EXPECT_EQ(totals.sameTables, totals.tables);
}

TEST(OfficeRoundTripTest, RealTablesComeBackFromADocumentTable) {
  Totals totals;
  for (const auto& path : Files())
    for (const CellBlock& table : DataTables(path)) {
      std::string error;
      const std::string bytes = BuildDocxTable(table, error);
      ASSERT_EQ(error, "") << path;
      const auto package = ZipPackage::OpenBytes(bytes, error);
      ASSERT_TRUE(package) << error;
      DocumentContent content;
      ASSERT_EQ(DocxReadDocument(*package, content, error), OfficeReadStatus::Ok) << error;
      ASSERT_EQ(content.tables.size(), 1u);
      Count(table, content.tables[0], totals);
    }
  Report("document table", totals);
  ASSERT_GT(totals.tables, 0) << "no real tables under " << testing_support::ExforDir();
  EXPECT_EQ(totals.sameCells, totals.cells) << totals.firstDifference;
  EXPECT_EQ(totals.sameTables, totals.tables);
}

}  // namespace
}  // namespace quillet
