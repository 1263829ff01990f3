// Sorting every table of the real entries (and a quarter of the corpus; QUILLET_FULL_CORPUS=1 takes
// all of it) by its first column, and the equal-abscissa check on the same tables: the number of
// lines stays, every row keeps its text, lines outside the tables do not change, and a second sort
// writes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "core/memory_lines.h"
#include "core/text_file.h"
#include "datachecks/data_sort.h"
#include "datachecks/equal_abscissa.h"
#include "shared_data.h"

namespace quillet {
namespace {

using testing_support::EntryFiles;

// Counts summed over every file of one run and printed by Report.
struct Totals {
  int files = 0;
  int tables = 0;
  int rows = 0;
  int tablesAlreadySorted = 0;
  int tablesReordered = 0;
  int linesWritten = 0;
  int tablesWithEqualX = 0;
  int groupsOfEqualX = 0;
};

// Sorting both sides by text compares the rows as a multiset, so a sort passes only if it moves
// rows without changing or losing any.
std::vector<std::vector<std::string>> SortedTexts(std::vector<std::vector<std::string>> rows) {
  std::sort(rows.begin(), rows.end());
  return rows;
}

void CheckFile(const std::filesystem::path& path, Totals& totals) {
  SCOPED_TRACE(path.filename().string());
  const TextFileResult file = ReadTextFile(path.string());
  ASSERT_TRUE(file.ok) << file.error;
  const MemoryLines original = MemoryLines::FromText(file.bytes);
  MemoryLines page = original;
  const DataIndex index = BuildDataIndex(page);
  // Indexed by line number from 1, hence the extra slot; it marks the lines that a table's values
  // occupy.
  std::vector<bool> inTable(static_cast<std::size_t>(page.LineCount()) + 1, false);
  for (const TSubInfRec& table : index) {
    // Index records with IsNoSubent set, and tables without rows, are neither counted nor sorted.
    if (table.IsNoSubent || table.Rows == 0) continue;
    ++totals.tables;
    totals.rows += table.Rows;
    // These lines may be rewritten by the save; every other line is compared with the original at
    // the end.
    for (int n = table.FirstDataLine; n < table.FirstDataLine + table.Rows * table.LinesPerRow; ++n)
      inTable[static_cast<std::size_t>(n)] = true;
    TableRows rows = LoadTableRows(page, table);
    const std::vector<std::vector<std::string>> before = RowTexts(rows.rows);
    // Runs on the unsorted texts, with flags so that each group counts once. It only feeds the
    // totals, and nothing from it is written.
    const AbscissaCheck check = CheckEqualAbscissa(before, {1, 0, 0}, true);
    if (check.groups > 0) ++totals.tablesWithEqualX;
    totals.groupsOfEqualX += check.groups;
    SortRows(rows.rows, {1, 0, 0}, NonNumberKey::Empty);
    const int written = SaveSortedTable(page, table, rows.rows);
    totals.linesWritten += written;
    (written == 0 ? totals.tablesAlreadySorted : totals.tablesReordered)++;
    const std::vector<std::vector<std::string>> after = RowTexts(LoadTableRows(page, table).rows);
    EXPECT_EQ(SortedTexts(after), SortedTexts(before)) << "table at line " << table.DataLine;
    TableRows again = LoadTableRows(page, table);
    SortRows(again.rows, {1, 0, 0}, NonNumberKey::Empty);
    // Reloading and sorting the saved table must find it in order and write nothing.
    EXPECT_EQ(SaveSortedTable(page, table, again.rows), 0) << "table at line " << table.DataLine;
  }
  // A sorted save only replaces lines, so the line count stays the same, and no line outside a
  // table may differ from what was read.
  ASSERT_EQ(page.LineCount(), original.LineCount());
  for (int n = 1; n <= page.LineCount(); ++n)
    if (!inTable[static_cast<std::size_t>(n)]) {
      ASSERT_EQ(page.Line(n), original.Line(n)) << "line " << n;
    }
  ++totals.files;
}

void Report(const std::string& folder, const Totals& t) {
  std::cout << folder << ": " << t.files << " files, " << t.tables << " tables, " << t.rows << " rows; by the first column "
            << t.tablesAlreadySorted << " tables already in order, " << t.tablesReordered << " reordered ("
            << t.linesWritten << " lines written); " << t.tablesWithEqualX << " tables repeat a first-column value ("
            << t.groupsOfEqualX << " groups)\n";
}

TEST(RealSortTest, EntriesSortedByTheFirstColumnKeepEveryRow) {
  Totals totals;
  for (const auto& path : EntryFiles("entries")) CheckFile(path, totals);
  Report("entries", totals);
  EXPECT_GT(totals.tables, 0);
}

TEST(RealSortTest, CorpusSortedByTheFirstColumnKeepsEveryRow) {
  const auto all = EntryFiles("corpus");
  // Only whether the variable is set counts, not its value.
  const bool full = std::getenv("QUILLET_FULL_CORPUS") != nullptr;
  Totals totals;
  for (std::size_t i = 0; i < all.size(); ++i)
    if (full || i % 4 == 0) CheckFile(all[i], totals);
  Report(full ? "corpus" : "corpus sample", totals);
  EXPECT_GT(totals.tables, 0);
}

}  // namespace
}  // namespace quillet
