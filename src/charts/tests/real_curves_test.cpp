// Curves of every DATA table of the real entries and of the corpus, the first column as abscissa
// and the second as ordinate (the third, when there is one, as ordinate error): every table with
// two columns plots without a message, a row gives a point exactly when both its fields are
// numbers, and the index's reading of the fields agrees with the data table editor's sheet
// wherever the two hold the same text. The figures are printed.
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>

#include "charts/chart_commands.h"
#include "charts/curve_source.h"
#include "core/keyword_codes.h"
#include "core/memory_lines.h"
#include "core/prompter.h"
#include "core/structure.h"
#include "core/text_file.h"
#include "recording_sink.h"
#include "shared_data.h"
#include "tables/data_index.h"
#include "tables/data_section.h"

namespace quillet {
namespace {

using testing_support::EntryFiles;

// A sink that only counts, so that the biggest tables cost no strings.
class CountingSink : public testing_support::RecordingSink {
 public:
  void AddLinePoint(double x, double y) override {
    ++points;
    if (!std::isfinite(x) || !std::isfinite(y)) ++notFinite;
  }
  void AddYErrorBar(double x, double low, double high) override {
    ++yBars;
    if (!std::isfinite(x) || !(low <= high)) ++badBars;
  }
  void AddCurveSeries(const std::string&) override { ++curves; }
  long points = 0, yBars = 0, notFinite = 0, badBars = 0, curves = 0;
};

struct Totals {
  int files = 0;
  int tables = 0;
  int narrow = 0;  // fewer than two columns (NOSUBENT included)
  long rows = 0;
  long points = 0;
  long yBars = 0;
  int percentTables = 0;
  int emptyCurves = 0;
  long comparedFields = 0;
  long fieldsTheSheetWritesOtherwise = 0;
};

// The sheet of the subentry whose DATA record is on that line.
bool SheetOf(const MemoryLines& page, const std::vector<TSubent>& structure, int dataLine, TDataSheet& sheet) {
  for (const TSubent& subent : structure)
    if (subent.HasData && subent.DataLine == dataLine) {
      LoadDataTable(page, subent, sheet);
      return true;
    }
  return false;
}

void CheckFile(const std::filesystem::path& path, Totals& totals) {
  SCOPED_TRACE(path.filename().string());
  const TextFileResult file = ReadTextFile(path.string());
  ASSERT_TRUE(file.ok) << file.error;
  const MemoryLines page = MemoryLines::FromText(file.bytes);
  const std::vector<TSubent> structure = ParseStructure(page, KeywordCodes());
  ++totals.files;
  for (const TSubInfRec& table : BuildDataIndex(page)) {
    ++totals.tables;
    const IndexCurveSource source(page, table);
    if (source.ColumnCount() < 2) {
      ++totals.narrow;
      continue;
    }
    SCOPED_TRACE("subentry " + table.SubentNo);
    CurveChoice choice;
    choice.XColumn = 1;
    choice.YColumn = 2;
    if (source.ColumnCount() >= 3) choice.YErrorColumn = 3;
    long expected = 0;
    for (int row = 1; row <= table.Rows; ++row)
      if (source.Value(row, 1) && source.Value(row, 2)) ++expected;
    CountingSink sink;
    ScriptedPrompter prompter;
    ASSERT_TRUE(AddCurvesFromSubentry(page, table, choice, sink, prompter));
    EXPECT_TRUE(prompter.Messages().empty());
    EXPECT_EQ(sink.curves, 1);
    EXPECT_EQ(sink.points, expected);
    EXPECT_EQ(sink.notFinite, 0);
    EXPECT_EQ(sink.badBars, 0);
    EXPECT_LE(sink.yBars, sink.points);
    totals.rows += table.Rows;
    totals.points += sink.points;
    totals.yBars += sink.yBars;
    if (sink.points == 0) ++totals.emptyCurves;
    if (choice.YErrorColumn > 0 && IsPercentUnits(source.Units(3))) ++totals.percentTables;

    // The same fields read through the data table editor's sheet.
    TDataSheet sheet;
    ASSERT_TRUE(SheetOf(page, structure, table.DataLine, sheet));
    const SheetCurveSource sheetSource(sheet);
    EXPECT_EQ(sheetSource.Headings(), source.Headings());
    ASSERT_EQ(sheetSource.LastRow() - sheetSource.FirstRow() + 1, table.Rows);
    for (int row = 1; row <= table.Rows; ++row)
      for (int column = 1; column <= 2; ++column) {
        ++totals.comparedFields;
        if (source.Text(row, column) != sheetSource.Text(row + 2, column)) {
          ++totals.fieldsTheSheetWritesOtherwise;
          continue;
        }
        EXPECT_EQ(source.Value(row, column), sheetSource.Value(row + 2, column)) << "row " << row << " column " << column;
      }
  }
}

void CheckFolder(const std::string& folder) {
  Totals totals;
  const auto files = EntryFiles(folder);
  ASSERT_FALSE(files.empty()) << "no entries in " << folder;
  for (const auto& path : files) CheckFile(path, totals);
  std::cout << folder << ": " << totals.files << " files, " << totals.tables << " tables (" << totals.narrow
            << " with fewer than two columns), " << totals.rows << " rows, " << totals.points << " points, "
            << totals.rows - totals.points << " rows without a point, " << totals.emptyCurves
            << " tables without any point, " << totals.yBars << " ordinate error bars from column 3 ("
            << totals.percentTables << " tables in PER-CENT); " << totals.comparedFields << " fields of columns 1-2 "
            << "compared with the sheet, " << totals.fieldsTheSheetWritesOtherwise << " written otherwise there\n";
  EXPECT_GT(totals.points, 0);
}

TEST(RealCurves, Entries) { CheckFolder("entries"); }
TEST(RealCurves, Corpus) { CheckFolder("corpus"); }

}  // namespace
}  // namespace quillet
