// The values of every DATA and COMMON section of the real entries and of the corpus, read by the
// one reader of EXFOR numbers as every tool of the data table reads them: how many are numbers and
// in which notation, that the sheet keeps each value's number and its field, what the value check
// would question, what an unchanged "Set Precision" would change, and the sections no sheet can
// hold. The figures are printed; the properties are asserted.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>

#include "core/exfor_number.h"
#include "core/memory_lines.h"
#include "core/records.h"
#include "core/structure.h"
#include "core/text_file.h"
#include "shared_data.h"
#include "tables/common_section.h"
#include "tables/data_section.h"
#include "tables/precision.h"
#include "tables/value_checks.h"
#include "tables/value_field.h"

namespace quillet {
namespace {

struct Figures {
  int files = 0;
  int dataSections = 0;
  int commonSections = 0;
  int tooWideData = 0;
  int tooWideCommon = 0;
  long values = 0;
  long numbers = 0;
  long withE = 0;             // 1.4E-1
  long signExponent = 0;      // 1.4-1, .4746+00
  long blankExponent = 0;     // 1.40    E-01, 3.66   +00
  long noPoint = 0;           // 7
  long plainReaderMisses = 0; // numbers that a plain decimal reader (C's) would not read
  std::map<std::string, int> notNumbers;
  long checkQuestions = 0;    // "Wrong  Value" dialogs of "Check" with the default rules
  long checkFormatQuestions = 0;
  long precisionColumns = 0;
  long precisionColumnsChanged = 0;
  long precisionCellsChanged = 0;
  long oldPrecisionColumnsChanged = 0;  // with the lower and upper limit of the settings kept
  long oldPrecisionCellsChanged = 0;
  long unchangedDialogCells = 0;  // OK on the unchanged dialog
};

void CountValue(const std::string& field, Figures& figures) {
  if (field.empty()) return;
  ++figures.values;
  const std::optional<ExforNumber> number = ReadExforNumberForm(field);
  if (!number) {
    ++figures.notNumbers[field];
    return;
  }
  ++figures.numbers;
  if (number->blankExponent) ++figures.blankExponent;
  else if (field.find_first_of("EeDd") != std::string::npos) ++figures.withE;
  else if (number->exponent) ++figures.signExponent;
  if (!number->decimalPoint) ++figures.noPoint;
  if (!ParseNumber(field)) ++figures.plainReaderMisses;
}

// "Set Precision" on every column, OK without a change in the dialog: the cells whose text changes.
void CountPrecision(const TDataSheet& sheet, Figures& figures) {
  for (int column = 1; column <= sheet.ColumnCount(); ++column) {
    TPrecision p = AnalyseColumn(sheet, column, TPrecision{});
    TPrecision old = p;
    old.MinFixed = TPrecision{}.MinFixed;
    old.MaxFixed = TPrecision{}.MaxFixed;
    for (const bool before : {false, true}) {
      TDataSheet rewritten = sheet;
      ApplyColumnPrecision(rewritten, column, before ? old : p);
      long changed = 0;
      for (int row = kFirstDataRow; row <= sheet.RowCount(); ++row)
        if (rewritten.Cell(row, column) != sheet.Cell(row, column)) ++changed;
      (before ? figures.oldPrecisionCellsChanged : figures.precisionCellsChanged) += changed;
      if (changed > 0) ++(before ? figures.oldPrecisionColumnsChanged : figures.precisionColumnsChanged);
    }
    TDataSheet unchanged = sheet;
    ApplyChosenColumnPrecision(unchanged, column, p, p);
    for (int row = kFirstDataRow; row <= sheet.RowCount(); ++row)
      if (unchanged.Cell(row, column) != sheet.Cell(row, column)) ++figures.unchangedDialogCells;
    ++figures.precisionColumns;
  }
}

void CountCheck(const TDataSheet& sheet, Figures& figures) {
  TableEditor editor(sheet);
  SetUpRules(editor);
  ScriptedCorrector corrector;  // Cancel every dialog
  ScriptedPrompter prompter;    // and go on
  RunCheck(editor, editor.Rules, corrector, prompter);
  for (const CorrectionRequest& request : corrector.Requests()) {
    ++figures.checkQuestions;
    if (request.mode == kModeNumberFormat) ++figures.checkFormatQuestions;
  }
}

void CheckSheet(const TDataSheet& sheet, const std::string& where) {
  for (int row = kFirstDataRow; row <= sheet.RowCount(); ++row)
    for (int column = 1; column <= sheet.ColumnCount(); ++column) {
      const std::string& cell = sheet.Cell(row, column);
      // Every loaded value fits its field as it stands: writing it back rounds nothing.
      ASSERT_EQ(FitValue(cell), Trim(cell)) << where << " row " << row << " column " << column;
    }
}

void CountFile(const std::filesystem::path& path, Figures& figures) {
  const TextFileResult file = ReadTextFile(path.string());
  ASSERT_TRUE(file.ok) << file.error;
  const MemoryLines page = MemoryLines::FromText(file.bytes);
  ++figures.files;
  for (const TSubent& s : ParseStructure(page, KeywordCodes())) {
    if (s.IsNoSubent) continue;
    if (s.CommonFields > kMaxTableColumns) ++figures.tooWideCommon;
    if (DataSectionTooWide(s)) ++figures.tooWideData;
    if (s.ScanStopped) continue;
    if (s.HasCommon && s.EndCommonLine > s.CommonLine) {
      TCommonTable table;
      if (ReadCommonSection(page, s, table)) {
        ++figures.commonSections;
        for (int i = 0; i < table.Count; ++i) CountValue(table.Columns[static_cast<std::size_t>(i)].Value, figures);
      }
    }
    if (!s.HasData || s.EndDataLine <= s.DataLine) continue;
    TDataSheet sheet;
    LoadDataTable(page, s, sheet);
    if (sheet.Empty()) continue;
    ++figures.dataSections;
    const int perRow = std::max(s.LinesPerRow, 1);
    for (int n = s.FirstDataLine; n < s.EndDataLine; ++n) {
      const int onRecord = std::min(6, s.DataFields - 6 * ((n - s.FirstDataLine) % perRow));
      for (int f = 1; f <= onRecord; ++f) {
        const std::string field = TableField(page.Line(n), f);
        CountValue(field, figures);
      }
    }
    // The sheet holds the same number as the file for every value.
    for (int row = kFirstDataRow; row <= sheet.RowCount(); ++row)
      for (int column = 1; column <= sheet.ColumnCount(); ++column) {
        const int line = s.FirstDataLine + (row - kFirstDataRow) * perRow + (column - 1) / 6;
        if (line >= s.EndDataLine) continue;
        const std::string field = TableField(page.Line(line), (column - 1) % 6 + 1);
        const std::optional<double> inFile = ReadExforNumber(field);
        if (!inFile) continue;
        ASSERT_EQ(ReadExforNumber(sheet.Cell(row, column)), inFile) << path.filename() << " line " << line;
      }
    CheckSheet(sheet, path.filename().string());
    CountCheck(sheet, figures);
    CountPrecision(sheet, figures);
  }
}

void Report(const std::string& folder, const Figures& f) {
  long notNumbers = 0;
  for (const auto& [text, count] : f.notNumbers) notNumbers += count;
  std::cout << "[ figures  ] " << folder << ": " << f.files << " files, " << f.dataSections << " DATA and "
            << f.commonSections << " COMMON sections, " << f.tooWideData << " DATA and " << f.tooWideCommon
            << " COMMON sections of more than 18 columns\n"
            << "[ figures  ]   " << f.values << " values: " << f.numbers << " numbers (" << f.withE << " with E, "
            << f.signExponent << " with the exponent's sign alone, " << f.blankExponent
            << " with the exponent after blanks, " << f.noPoint << " without a point; " << f.plainReaderMisses
            << " that a plain decimal reader misses), " << notNumbers << " no number\n"
            << "[ figures  ]   Check with the default rules: " << f.checkQuestions << " questions, "
            << f.checkFormatQuestions << " of them \"Error digital format\"\n"
            << "[ figures  ]   Set Precision on " << f.precisionColumns
            << " columns with the analysed record rewritten: " << f.precisionColumnsChanged << " columns ("
            << f.precisionCellsChanged << " cells) change; with the limits of the settings kept "
            << f.oldPrecisionColumnsChanged << " columns (" << f.oldPrecisionCellsChanged
            << " cells); OK on the unchanged dialog: " << f.unchangedDialogCells << " cells\n";
  int shown = 0;
  for (const auto& [text, count] : f.notNumbers) {
    if (shown++ == 12) break;
    std::cout << "[ figures  ]   no number: \"" << text << "\" x" << count << "\n";
  }
}

TEST(RealNumbersTest, EntriesAndCorpus) {
  for (const char* folder : {"entries", "corpus"}) {
    Figures figures;
    for (const auto& path : testing_support::EntryFiles(folder)) {
      CountFile(path, figures);
      if (::testing::Test::HasFatalFailure()) return;
    }
    Report(folder, figures);
    EXPECT_GT(figures.files, 0);
    // Every number in EXFOR's notation is a number to the check: it questions no such value.
    long notNumbers = 0;
    for (const auto& [text, count] : figures.notNumbers) notNumbers += count;
    EXPECT_LE(figures.checkFormatQuestions, notNumbers) << folder;
    EXPECT_EQ(figures.unchangedDialogCells, 0) << folder;
  }
}

}  // namespace
}  // namespace quillet
