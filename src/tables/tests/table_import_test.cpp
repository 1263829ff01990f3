// Import and paste into the data table editor's sheet: cutting a line into cells at each
// separator, the line ends of the clipboard, the rows and columns taken of a source, the
// destination, the value check with its stop, and the messages of a source that cannot be read.
// Documents and workbooks come from a FakeOfficeFiles; text files from a temporary folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "fake_office_files.h"
#include "tables/cell_input.h"
#include "tables/table_export.h"
#include "tables/table_import.h"
#include "tables/table_paste.h"

namespace quillet {
namespace {

using testing_support::FakeOfficeFiles;

// Builds a sheet whose first vector becomes row 1 and whose later vectors follow it down, with
// columns counted from 1. For example, {{"EN"},{"MEV"},{"1."}} puts the headings in row 1, the
// units in row 2 and the value in row 3.
TDataSheet Sheet(const std::vector<std::vector<std::string>>& rows) {
  TDataSheet sheet;
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (std::size_t c = 0; c < rows[r].size(); ++c)
      sheet.SetCell(static_cast<int>(r + 1), static_cast<int>(c + 1), rows[r][c]);
  return sheet;
}

// The rows of the sheet from row `first` on.
std::vector<std::vector<std::string>> Rows(const TDataSheet& sheet, int first = kFirstDataRow) {
  std::vector<std::vector<std::string>> rows;
  // Every column up to ColumnCount is read, so a short row comes back padded with empty strings.
  // Expected rows in the tests therefore list trailing empty cells.
  for (int r = first; r <= sheet.RowCount(); ++r) {
    auto& row = rows.emplace_back();
    for (int c = 1; c <= sheet.ColumnCount(); ++c) row.push_back(sheet.Cell(r, c));
  }
  return rows;
}

// Keeps only each message's text, in the order shown, so a test can compare the whole dialog
// sequence with one vector.
std::vector<std::string> Texts(const ScriptedPrompter& prompter) {
  std::vector<std::string> out;
  for (const auto& m : prompter.Messages()) out.push_back(m.text);
  return out;
}

// ---- SplitLineIntoCells ----

struct SplitCase {
  // Used as the test's suffix by the naming lambda of the instantiation, so it must be a valid
  // test-name fragment.
  const char* name;
  std::string line;
  std::string separator;
  std::vector<std::string> cells;  // row 3 from column 1; empty: the line adds nothing
};

class SplitLineTest : public ::testing::TestWithParam<SplitCase> {};

// Each case splits one line into row 3 of a sheet with two title rows and two columns. An empty
// expectation means the call must still succeed but add no row.
TEST_P(SplitLineTest, FillsTheRowFromTheStartColumn) {
  const SplitCase& c = GetParam();
  TDataSheet sheet = Sheet({{"EN", "DATA"}, {"MEV", "B"}});
  ScriptedCorrector corrector;
  ScriptedPrompter prompter;
  CellInput input(sheet, corrector, prompter);
  EXPECT_TRUE(SplitLineIntoCells(c.line, 3, 1, c.separator, input));
  if (c.cells.empty()) {
    EXPECT_EQ(sheet.RowCount(), 2);
  } else {
    ASSERT_EQ(sheet.RowCount(), 3);
    std::vector<std::string> row;
    for (int col = 1; col <= sheet.ColumnCount(); ++col) row.push_back(sheet.Cell(3, col));
    std::vector<std::string> expected = c.cells;
    // The sheet already has two columns, so a shorter expectation is padded with empty cells. For
    // example, {"1.5"} from the empty-separator case becomes {"1.5",""}. A wider one such as four
    // cells is left as is.
    expected.resize(std::max<std::size_t>(expected.size(), 2));
    EXPECT_EQ(row, expected);
  }
  // No case holds a value that the column check questions, so the corrector is never asked.
  EXPECT_TRUE(corrector.Requests().empty());
}

// A blank separator takes tabs and collapses runs of blanks, so it never yields an empty field,
// while a tab or comma separator does. "1.||2.||||4." cuts at each "||" into 1., 2., an empty
// field and 4. A bare integer such as "5" gains a point.
INSTANTIATE_TEST_SUITE_P(
    Cases, SplitLineTest,
    ::testing::Values(
        SplitCase{"CommaLeavesTheEmptyFieldEmpty", "1.0,2.0,,4.0", ",", {"1.0", "2.0", "", "4.0"}},
        SplitCase{"TrailingCommaAddsNoColumn", "1.0,2.0,,4.0,", ",", {"1.0", "2.0", "", "4.0"}},
        SplitCase{"FieldsAreTrimmed", " 1.0 , 2.0 ", ",", {"1.0", "2.0"}},
        SplitCase{"BlankTakesTabsAndRunsOfBlanks", "  1.5\t\t2.5    3.5 \t", " ", {"1.5", "2.5", "3.5"}},
        SplitCase{"TabKeepsEmptyFields", "1.\t\t3.", "\t", {"1.", "", "3."}},
        SplitCase{"Semicolon", "1.;2.;3.", ";", {"1.", "2.", "3."}},
        SplitCase{"AnotherString", "1.||2.||||4.", "||", {"1.", "2.", "", "4."}},
        SplitCase{"IntegerGetsItsPoint", "5 17", " ", {"5.", "17."}},
        SplitCase{"ExponentKeptAsTyped", "1.5E-3 2.E+02", " ", {"1.5E-3", "2.E+02"}},
        SplitCase{"EmptyLineAddsNothing", "", " ", {}},
        SplitCase{"BlanksAndControlsAddNothing", " \t\r\n", ",", {}},
        SplitCase{"LeadingLineFeedOfAPieceIsTrimmed", "\n7.,8.", ",", {"7.", "8."}},
        SplitCase{"EmptySeparatorTakesTheLine", "1.5", "", {"1.5"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SplitLineTest, StartsAtTheStartColumnAndAddsColumnsOnTheRight) {
  TDataSheet sheet = Sheet({{"EN", "DATA"}, {"MEV", "B"}, {"1.", "2."}});
  ScriptedCorrector corrector;
  ScriptedPrompter prompter;
  CellInput input(sheet, corrector, prompter);
  // Starts at row 4, column 2 of a two-column sheet. The values 7., 8. and 9. land in columns 2, 3
  // and 4, so the sheet widens from 2 to 4 columns.
  EXPECT_TRUE(SplitLineIntoCells("7. 8. 9.", 4, 2, " ", input));
  EXPECT_EQ(sheet.ColumnCount(), 4);
  EXPECT_EQ(sheet.Cell(4, 2), "7.");
  EXPECT_EQ(sheet.Cell(4, 4), "9.");
  EXPECT_EQ(sheet.Cell(1, 4), "");  // a new column's heading and units stay empty
  EXPECT_EQ(sheet.Cell(2, 4), "");
}

// Starting at column 16, the values 1., 2. and 3. fill columns 16 to 18. The fourth value would
// fall in column 19, beyond MaxTableColumns, so it is dropped and counted instead of widening the
// sheet.
TEST(SplitLineTest, TextsRightOfColumn18AreDroppedAndCounted) {
  TDataSheet sheet = Sheet({{"EN"}, {"MEV"}});
  ScriptedCorrector corrector;
  ScriptedPrompter prompter;
  CellInput input(sheet, corrector, prompter);
  EXPECT_TRUE(SplitLineIntoCells("1. 2. 3. 4.", 3, 16, " ", input));
  EXPECT_EQ(sheet.ColumnCount(), MaxTableColumns);
  EXPECT_EQ(sheet.Cell(3, 18), "3.");
  EXPECT_EQ(input.DroppedCells(), 1);
}

TEST(SplitLineTest, ValuesAreCheckedAgainstTheirColumnsKind) {
  TDataSheet sheet = Sheet({{"EN", "DATA"}, {"MEV", "B"}});
  // The corrector is scripted to answer "2.5" to its first request. That answer replaces the
  // questioned text in the sheet.
  ScriptedCorrector corrector({std::string("2.5")});
  ScriptedPrompter prompter;
  CellInput input(sheet, corrector, prompter);
  // "0." under the EN heading is sent to the corrector and replaced. "1." under DATA passes
  // unasked.
  EXPECT_TRUE(SplitLineIntoCells("0. 1.", 3, 1, " ", input));
  ASSERT_EQ(corrector.Requests().size(), 1u);
  EXPECT_EQ(corrector.Requests()[0].mode, 1);  // energy
  EXPECT_EQ(sheet.Cell(3, 1), "2.5");
  EXPECT_EQ(sheet.Cell(3, 2), "1.");
}

TEST(SplitLineTest, StopEndsTheLineAfterTheCellBeingCorrected) {
  TDataSheet sheet = Sheet({{"EN", "DATA", "DATA-ERR"}, {"MEV", "B", "B"}});
  ScriptedCorrector corrector;  // Cancel
  // With a corrector that has no script, the request is cancelled. The prompter then answers Yes
  // to the stop question.
  ScriptedPrompter prompter({DialogResult::Yes});
  CellInput input(sheet, corrector, prompter);
  // "007" has no decimal point and is questioned. Stopping makes the call return false, and "3."
  // is never stored.
  EXPECT_FALSE(SplitLineIntoCells("1. 007 3.", 3, 1, " ", input));
  EXPECT_TRUE(input.Stopped());
  EXPECT_EQ(corrector.Requests().at(0).message, "ATTENTION! Decimal point is absent");
  EXPECT_EQ(Texts(prompter), std::vector<std::string>{"Stop input data?"});
  EXPECT_EQ(sheet.Cell(3, 1), "1.");
  EXPECT_EQ(sheet.Cell(3, 3), "");
  // The stop stays on the CellInput, so every later Put is refused, even in another row.
  EXPECT_FALSE(input.Put(4, 1, "9.", true));
}

// ---- Text files ----

class TextFileImportTest : public ::testing::Test {
 protected:
  // One folder per test, removed in TearDown, so files of different tests never collide.
  std::filesystem::path dir_;
  FakeOfficeFiles office_;
  ScriptedCorrector corrector_;
  ScriptedPrompter prompter_;

  void SetUp() override {
    // The random seed and the test name make the folder name differ between tests and between
    // shuffled runs.
    dir_ = std::filesystem::temp_directory_path() /
           ("quillet-import-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string Write(const std::string& name, const std::string& bytes) {
    const std::filesystem::path path = dir_ / name;
    // Binary mode keeps "\r", "\n" and "\r\n" exactly as given, which the line-end tests depend
    // on. The temporary stream closes at the end of the statement, so the bytes are on disk before
    // the path is returned.
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
  }

  // Only the file name is set. Rows, columns, separator, format and destination keep their
  // defaults.
  ImportOptions TextOptions(const std::string& file) {
    ImportOptions options;
    options.fileName = file;
    return options;
  }
};

TEST_F(TextFileImportTest, StartThreeToTheEndOfFileOfTenLinesFillsEightRows) {
  std::string text;
  for (int i = 1; i <= 10; ++i) text += std::to_string(i) + ". " + std::to_string(10 * i) + ".\r\n";
  ImportOptions options = TextOptions(Write("ten.txt", text));
  options.rows = {3, 1, true};
  TableEditor editor;
  const ImportResult result = ImportTable(editor, options, office_, corrector_, prompter_);
  EXPECT_TRUE(result.changed);
  EXPECT_EQ(editor.Sheet().DataRowCount(), 8);
  EXPECT_EQ(editor.Sheet().ColumnCount(), 2);
  EXPECT_EQ(editor.Sheet().Cell(3, 1), "3.");
  EXPECT_EQ(editor.Sheet().Cell(10, 2), "100.");
  EXPECT_TRUE(editor.Modified());
  EXPECT_TRUE(editor.CanUndo());
  EXPECT_TRUE(prompter_.Messages().empty());
}

TEST_F(TextFileImportTest, EveryLineEndCountsAndAnEmptyLineLeavesItsRowEmpty) {
  // CR, LF and CRLF each end a line. The line between "\n" and "\r\n" is empty, and the final "\n"
  // opens no fifth line, so rows {1,4,false} take exactly four lines.
  ImportOptions options = TextOptions(Write("ends.txt", "1. 2.\r3. 4.\n\r\n5. 6.\n"));
  options.rows = {1, 4, false};
  TableEditor editor;
  ImportTable(editor, options, office_, corrector_, prompter_);
  EXPECT_EQ(Rows(editor.Sheet()),
            (std::vector<std::vector<std::string>>{{"1.", "2."}, {"3.", "4."}, {"", ""}, {"5.", "6."}}));
}

TEST_F(TextFileImportTest, NumberOfRowsLimitsTheLinesTaken) {
  ImportOptions options = TextOptions(Write("rows.txt", "1.\n2.\n3.\n4.\n5.\n"));
  options.rows = {2, 2, false};
  TableEditor editor;
  ImportTable(editor, options, office_, corrector_, prompter_);
  EXPECT_EQ(Rows(editor.Sheet()), (std::vector<std::vector<std::string>>{{"2."}, {"3."}}));
}

TEST_F(TextFileImportTest, ImportingFiveStoresFiveWithThePoint) {
  // "5" is stored as "5." without asking the corrector, the same as the "5." on the next line.
  ImportOptions options = TextOptions(Write("five.txt", "5\n5.\n"));
  options.rows = {1, 1, true};
  TableEditor editor;
  ImportTable(editor, options, office_, corrector_, prompter_);
  EXPECT_EQ(Rows(editor.Sheet()), (std::vector<std::vector<std::string>>{{"5."}, {"5."}}));
  EXPECT_TRUE(corrector_.Requests().empty());
}

TEST_F(TextFileImportTest, ImportingZeroZeroSevenStopsAtTheDecimalPointQuestion) {
  ImportOptions options = TextOptions(Write("seven.txt", "1.\n007\n3.\n"));
  options.rows = {1, 1, true};
  // One Yes is queued for the stop question that follows the corrector's cancel.
  prompter_.Answer(DialogResult::Yes);
  TableEditor editor;
  ImportTable(editor, options, office_, corrector_, prompter_);
  ASSERT_EQ(corrector_.Requests().size(), 1u);
  // The request carries mode -2 and the wrong text, so the dialog can show what was read.
  EXPECT_EQ(corrector_.Requests()[0].mode, -2);
  EXPECT_EQ(corrector_.Requests()[0].wrongText, "007");
  EXPECT_EQ(Texts(prompter_), std::vector<std::string>{"Stop input data?"});
  EXPECT_EQ(editor.Sheet().RowCount(), 4);  // the third line was not read
  EXPECT_EQ(editor.Sheet().Cell(3, 1), "1.");
}

TEST_F(TextFileImportTest, MissingFileSaysSoAndLeavesTheSheet) {
  // The editor starts with a sheet, so leaving it unchanged is visible in row 3.
  TableEditor editor(Sheet({{"EN"}, {"MEV"}, {"1."}}));
  const std::string missing = (dir_ / "none.txt").string();
  const ImportResult result = ImportTable(editor, TextOptions(missing), office_, corrector_, prompter_);
  EXPECT_FALSE(result.changed);
  // The message holds the full path as given in the options.
  EXPECT_EQ(Texts(prompter_), std::vector<std::string>{"File " + missing + " does not exist"});
  EXPECT_EQ(editor.Sheet().Cell(3, 1), "1.");
  EXPECT_FALSE(editor.CanUndo());
  EXPECT_FALSE(editor.Modified());
}

TEST_F(TextFileImportTest, NewTableReplacesTheSheetAndUndoBringsItBack) {
  // The sheet is kept so that the undone editor can be compared with it as a whole.
  const TDataSheet before = Sheet({{"EN", "DATA"}, {"MEV", "B"}, {"1.", "2."}});
  TableEditor editor(before);
  ImportOptions options = TextOptions(Write("new.txt", "7.\n"));
  options.destination.newTable = true;
  // Three rows are asked from a one-line file. The new table is sized by the request, so data rows
  // 4 and 5 exist but stay empty.
  options.rows = {1, 3, false};
  ImportTable(editor, options, office_, corrector_, prompter_);
  EXPECT_EQ(editor.Sheet().ColumnCount(), 1);
  EXPECT_EQ(editor.Sheet().Cell(1, 1), "");
  EXPECT_EQ(Rows(editor.Sheet()), (std::vector<std::vector<std::string>>{{"7."}, {""}, {""}}));
  editor.Undo();
  // Undo brings back the entire earlier sheet, titles and values included, not just the imported
  // cells.
  EXPECT_EQ(editor.Sheet(), before);
}

// ---- Destination ----

struct DestinationCase {
  const char* name;
  // Braced as {newTable, column, row, addToEnd}, as the StartCell case shows by giving column 2,
  // row 6.
  Destination destination;
  int row;
  int column;
};

class DestinationTest : public ::testing::TestWithParam<DestinationCase> {};

// The sheet has 4 rows and the source is 2 columns by 5 rows. A start cell gives (6,2) as asked,
// add-to-end gives the row after row 4 in column 1, and a new table gives the first data row, row
// 3.
TEST_P(DestinationTest, GivesTheFirstCell) {
  TDataSheet sheet = Sheet({{"EN", "DATA"}, {"MEV", "B"}, {"1.", "2."}, {"3.", "4."}});
  const CellPosition start = PrepareDestination(sheet, GetParam().destination, 2, 5);
  EXPECT_EQ(start.row, GetParam().row);
  EXPECT_EQ(start.column, GetParam().column);
}

INSTANTIATE_TEST_SUITE_P(Cases, DestinationTest,
                         ::testing::Values(DestinationCase{"StartCell", {false, 2, 6, false}, 6, 2},
                                           DestinationCase{"AddToEnd", {false, 2, 6, true}, 5, 1},
                                           DestinationCase{"NewTable", {true, 2, 6, true}, 3, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DestinationTest, NewTableGetsTheColumnsAndRowsAsked) {
  TDataSheet sheet = Sheet({{"EN"}, {"MEV"}, {"1."}});
  // Three columns and four data rows give 3 columns and 6 rows, since the two title rows are
  // added. Every old cell, "EN" and "MEV" included, is cleared.
  PrepareDestination(sheet, {true, 1, 3, false}, 3, 4);
  EXPECT_EQ(sheet.ColumnCount(), 3);
  EXPECT_EQ(sheet.RowCount(), 6);
  EXPECT_TRUE(Rows(sheet, 1) == std::vector<std::vector<std::string>>(6, std::vector<std::string>(3)));
  TDataSheet empty;
  PrepareDestination(empty, {false, 4, 9, false}, 1, 0);  // an empty sheet always becomes a new table
  EXPECT_EQ(empty.ColumnCount(), 1);
  EXPECT_EQ(empty.RowCount(), 2);
}

// ---- Word-processor documents and workbooks ----

class OfficeImportTest : public TextFileImportTest {
 protected:
  // Paths of files written into the test folder. The import's existence check needs them on disk,
  // while office_ supplies their content under the same path.
  std::string document_;
  std::string workbook_;

  void SetUp() override {
    TextFileImportTest::SetUp();
    // What the document reads as comes from office_.documents below, not from these bytes.
    document_ = Write("table.docx", "stand-in");
    workbook_ = Write("table.xlsx", "stand-in");
    DocumentContent content;
    content.lines = {"Table 1", "", "1.0\t2.0", "  ", "", "3\t4"};
    // Table 2 has a cell-end mark and a leading blank in " 1.\a", a value without a point in
    // "007", and a last row one cell short.
    content.tables = {{{"EN", "DATA"}, {"1.0", "2.0"}}, {{"A", "B", "C"}, {" 1.\a", "007", "3."}, {"4.", "5."}}};
    office_.documents[document_] = content;
    FakeOfficeFiles::Workbook workbook;
    workbook.sheetNames = {"Data", "Notes"};
    // The Data sheet holds integers without a point and a last row one cell short. "Notes" is
    // listed but has no rows.
    workbook.sheets["Data"] = {{"EN", "DATA", "ERR"}, {"1", "2.5", "0.1"}, {"3", "4.5"}};
    office_.workbooks[workbook_] = workbook;
  }

  ImportOptions Word(WordImportMode mode) {
    ImportOptions options = TextOptions(document_);
    options.format = TableFileFormat::Word;
    options.wordMode = mode;
    return options;
  }
  ImportOptions Excel(const std::string& sheet) {
    ImportOptions options = TextOptions(workbook_);
    options.format = TableFileFormat::Excel;
    options.sheetName = sheet;
    return options;
  }
};

TEST_F(OfficeImportTest, DocumentTextSkipsEmptyLinesAndSplitsAtTheSeparator) {
  ImportOptions options = Word(WordImportMode::Text);
  options.rows = {3, 1, true};
  options.separator = "\t";
  TableEditor editor;
  ImportTable(editor, options, office_, corrector_, prompter_);
  EXPECT_EQ(Rows(editor.Sheet(), 3),
            (std::vector<std::vector<std::string>>{{"1.0", "2.0"}, {"3.", "4."}}));
}

TEST_F(OfficeImportTest, TableNumberBeyondTheDocumentImportsNothingAndSaysNothing) {
  ImportOptions options = Word(WordImportMode::Table);
  // The document has two tables, so number 3 finds none. The import then returns unchanged,
  // without a message and without an undo step.
  options.tableNumber = 3;
  const TDataSheet before = Sheet({{"EN"}, {"MEV"}, {"1."}});
  TableEditor editor(before);
  const ImportResult result = ImportTable(editor, options, office_, corrector_, prompter_);
  EXPECT_FALSE(result.changed);
  EXPECT_TRUE(prompter_.Messages().empty());
  EXPECT_EQ(editor.Sheet(), before);
  EXPECT_FALSE(editor.CanUndo());
}

TEST_F(OfficeImportTest, DocumentTableTakesTheRowsAndColumnsAskedAndChecksEachCell) {
  ImportOptions options = Word(WordImportMode::Table);
  options.tableNumber = 2;
  // Rows 2 to 3 and columns 1 to the end of table 2. Only "007" is questioned, and the corrector's
  // scripted "0.07" takes its place.
  options.rows = {2, 2, false};
  options.columns = {1, 1, true};
  corrector_ = ScriptedCorrector({std::string("0.07")});
  TableEditor editor;
  ImportTable(editor, options, office_, corrector_, prompter_);
  ASSERT_EQ(corrector_.Requests().size(), 1u);
  EXPECT_EQ(corrector_.Requests()[0].wrongText, "007");
  // The cell-end mark goes with the trimming; a short row leaves its last cell empty.
  EXPECT_EQ(Rows(editor.Sheet()), (std::vector<std::vector<std::string>>{{"1.", "0.07", "3."}, {"4.", "5.", ""}}));
}

TEST_F(OfficeImportTest, NewTableGetsTheColumnsOfTheSpan) {
  ImportOptions options = Word(WordImportMode::Table);
  options.tableNumber = 1;
  // Columns {2,4,false} ask for four columns from column 2, but table 1 has only two. The new
  // table still gets four columns, with "2.0" from row 2 in cell (3,1).
  options.columns = {2, 4, false};
  options.rows = {2, 1, false};
  TableEditor editor;
  ImportTable(editor, options, office_, corrector_, prompter_);
  EXPECT_EQ(editor.Sheet().ColumnCount(), 4);
  EXPECT_EQ(editor.Sheet().Cell(3, 1), "2.0");
  EXPECT_TRUE(corrector_.Requests().empty());
}

TEST_F(OfficeImportTest, SpreadsheetValuesAreNotCheckedButGetTheirPoint) {
  ImportOptions options = Excel("Data");
  // Rows 2 to the end of the Data sheet skip its heading row. addToEnd appends them after the
  // existing data row, so rows 3, 4 and 5 result.
  options.rows = {2, 1, true};
  options.columns = {1, 1, true};
  const TDataSheet before = Sheet({{"EN", "DATA", "ERR"}, {"MEV", "B", "B"}, {"0.5", "1.", "0.2"}});
  TableEditor editor(before);
  options.destination.addToEnd = true;
  ImportTable(editor, options, office_, corrector_, prompter_);
  EXPECT_TRUE(corrector_.Requests().empty());
  // "1" and "3" gain their points without the corrector, and the short last row leaves its ERR
  // cell empty.
  EXPECT_EQ(Rows(editor.Sheet()),
            (std::vector<std::vector<std::string>>{{"0.5", "1.", "0.2"}, {"1.", "2.5", "0.1"}, {"3.", "4.5", ""}}));
}

TEST_F(OfficeImportTest, MissingSheetSaysPageDoesNotExist) {
  TableEditor editor;
  // The workbook lists only Data and Notes, so Sheet9 gives the page message and the empty sheet
  // stays empty.
  const ImportResult result = ImportTable(editor, Excel("Sheet9"), office_, corrector_, prompter_);
  EXPECT_FALSE(result.changed);
  EXPECT_EQ(Texts(prompter_), std::vector<std::string>{"Page Sheet9 does not exist"});
  EXPECT_TRUE(editor.Sheet().Empty());
}

struct ReadFailureCase {
  const char* name;
  TableFileFormat format;
  OfficeReadStatus status;
  const char* message;
};

// Reuses OfficeImportTest's SetUp, so the document and workbook exist, and only the read status
// differs per case.
class ReadFailureTest : public OfficeImportTest, public ::testing::WithParamInterface<ReadFailureCase> {};

TEST_P(ReadFailureTest, SaysWhyAndChangesNothing) {
  const ReadFailureCase& c = GetParam();
  // The read status applies to any read, so it decides the outcome for both Word and Excel.
  office_.readStatus = c.status;
  ImportOptions options = c.format == TableFileFormat::Excel ? Excel("Data") : Word(WordImportMode::Table);
  TableEditor editor(Sheet({{"EN"}, {"MEV"}, {"1."}}));
  const ImportResult result = ImportTable(editor, options, office_, corrector_, prompter_);
  EXPECT_FALSE(result.changed);
  EXPECT_EQ(Texts(prompter_), std::vector<std::string>{c.message});
  EXPECT_FALSE(editor.CanUndo());
}

// A missing reader names the program in its message, while an unreadable file gives only the
// message listed. So a damaged document is never reported as a missing reader.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadFailureTest,
    ::testing::Values(ReadFailureCase{"WordReaderMissing", TableFileFormat::Word, OfficeReadStatus::ReaderMissing,
                                      "WORD is not set on this computer. Import is impossible."},
                      ReadFailureCase{"ExcelReaderMissing", TableFileFormat::Excel, OfficeReadStatus::ReaderMissing,
                                      "EXCEL is not set on this computer. Import is impossible."},
                      ReadFailureCase{"DamagedDocumentIsNoMissingReader", TableFileFormat::Word,
                                      OfficeReadStatus::Unreadable, "damaged"},
                      ReadFailureCase{"DamagedWorkbook", TableFileFormat::Excel, OfficeReadStatus::Unreadable,
                                      "damaged"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OfficeImportTest, MissingDocumentIsNotOpened) {
  TableEditor editor;
  ImportOptions options = Word(WordImportMode::Text);
  // The path points into the test folder, where nothing was written under that name.
  options.fileName = (dir_ / "gone.docx").string();
  ImportTable(editor, options, office_, corrector_, prompter_);
  EXPECT_EQ(Texts(prompter_), std::vector<std::string>{"File " + options.fileName + " does not exist"});
  // Existence is checked before office_ is asked, so a missing file costs no read.
  EXPECT_EQ(office_.reads, 0);
}

// ---- Title rows ----

// A text written by "Export Data Table" comes back as the same table through the import's defaults,
// with or without the EXFOR rules, its headings and units in rows 1 and 2 and never questioned.
// (An empty cell does not: with the blank as separator the blanks of an empty field are one blank.)
TEST_F(TextFileImportTest, AnExportedTextComesBackAsTheSameTable) {
  // Four columns with headings in row 1, units in row 2 and two data rows below. No cell is empty,
  // since an empty field would not survive the blank separator.
  const TDataSheet table = Sheet({{"EN", "EN-ERR", "DATA", "ERR-T"},
                                  {"MEV", "MEV", "MB", "PER-CENT"},
                                  {"1.4-1", "0.01", "52.0", "5."},
                                  {"2.5", "0.02", "48.5", "6."}});
  // A fresh editor is made for each setting, but the corrector and prompter are shared. Their
  // empty checks in the second pass therefore cover both exports.
  for (const bool exforRules : {false, true}) {
    std::string text;
    // Each exported line gets CRLF, which the text import cuts like any other line end.
    for (const std::string& line : ExportTextLines(table, exforRules)) text += line + "\r\n";
    ImportOptions options = TextOptions(Write("exported.txt", text));
    TableEditor editor;
    ImportTable(editor, options, office_, corrector_, prompter_);
    EXPECT_EQ(editor.Sheet(), table) << exforRules;
    EXPECT_TRUE(corrector_.Requests().empty());
    EXPECT_TRUE(prompter_.Messages().empty());
  }
}

TEST_F(OfficeImportTest, AWorkbookWithTitleRowsFillsTheTitlesOfANewTable) {
  FakeOfficeFiles::Workbook workbook;
  workbook.sheetNames = {"Sheet 1"};
  // Two title rows, then values. TitleRowCount gives 2 here, so headings and units fill rows 1 and
  // 2, and "1." stays as written.
  workbook.sheets["Sheet 1"] = {{"EN", "DATA"}, {"MEV", "MB"}, {"1.", "2.5"}, {"3.", "4.5"}};
  office_.workbooks[workbook_] = workbook;
  TableEditor editor;
  ImportTable(editor, Excel("Sheet 1"), office_, corrector_, prompter_);
  EXPECT_EQ(editor.Sheet(), Sheet({{"EN", "DATA"}, {"MEV", "MB"}, {"1.", "2.5"}, {"3.", "4.5"}}));
  // Headings alone: the units stay empty, the values start at row 3.
  workbook.sheets["Sheet 1"] = {{"EN", "DATA"}, {"1.", "2.5"}};
  // The map holds its own copy of the workbook, so the changed sheet must be stored again.
  office_.workbooks[workbook_] = workbook;
  TableEditor headingsOnly;
  ImportTable(headingsOnly, Excel("Sheet 1"), office_, corrector_, prompter_);
  EXPECT_EQ(headingsOnly.Sheet(), Sheet({{"EN", "DATA"}, {"", ""}, {"1.", "2.5"}}));
}

// A document table's heading row asks nothing; below an existing table's titles it is no title row.
TEST_F(OfficeImportTest, ADocumentTablesHeadingRowIsNoValueToCorrect) {
  ImportOptions options = Word(WordImportMode::Table);
  TableEditor editor;
  // Default options take table 1. Its heading row followed by values counts as one title row, so
  // units stay empty and "1.0" and "2.0" start row 3.
  ImportTable(editor, options, office_, corrector_, prompter_);
  EXPECT_TRUE(corrector_.Requests().empty());
  EXPECT_EQ(editor.Sheet(), Sheet({{"EN", "DATA"}, {"", ""}, {"1.0", "2.0"}}));
  TableEditor existing(Sheet({{"EN", "DATA"}, {"MEV", "B"}}));
  options.destination.addToEnd = true;
  // With addToEnd onto a sheet that already has titles, the table's heading row is imported as a
  // data row and goes through the value check.
  ImportTable(existing, options, office_, corrector_, prompter_);
  EXPECT_EQ(corrector_.Requests().size(), 2u);  // "EN" and "DATA" as values: no numbers
}

struct TitleRowCase {
  const char* name;
  std::vector<std::string> first;
  std::vector<std::string> second;
  int titles;
};

class TitleRowCountTest : public ::testing::TestWithParam<TitleRowCase> {};

// Compares the first two source rows. Both all text gives 2, text over numbers gives 1, and a
// number or an all-empty first row gives 0.
TEST_P(TitleRowCountTest, CountsTheTitleRows) {
  EXPECT_EQ(TitleRowCount(GetParam().first, GetParam().second), GetParam().titles);
}

// ".4746+00" reads as a value, so a first row holding it is no title. One number beside a text
// also rules out the title row.
INSTANTIATE_TEST_SUITE_P(
    Cases, TitleRowCountTest,
    ::testing::Values(TitleRowCase{"HeadingsAndUnits", {"EN", "DATA"}, {"MEV", "MB"}, 2},
                      TitleRowCase{"HeadingsThenValues", {"EN", "DATA"}, {"1.", "2."}, 1},
                      TitleRowCase{"ValuesOnly", {"1.", "2."}, {"3.", "4."}, 0},
                      TitleRowCase{"ExforNotationIsAValue", {".4746+00"}, {"MEV"}, 0},
                      TitleRowCase{"AnEmptyCellAmongTitles", {"EN", "", "DATA"}, {"MEV", "", "B"}, 2},
                      TitleRowCase{"EmptyRowIsNoTitle", {"", ""}, {"MEV"}, 0},
                      TitleRowCase{"ATextBesideANumberIsNoTitle", {"EN", "1."}, {"MEV"}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Paste ----

TEST(PasteTest, CarriageReturnAloneGivesTheSameCellsAsCarriageReturnLineFeed) {
  // The clipboard uses CRLF and has no final line end, so three pieces result whichever line end
  // is chosen.
  const std::string clipboard = "1.0 2.0\r\n3.0 4.0\r\n5.0 6.0";
  TableEditor withCr(Sheet({{"EN", "DATA"}, {"MEV", "B"}}));
  TableEditor withCrLf(withCr.Sheet());
  TableEditor withLf(withCr.Sheet());
  ScriptedCorrector corrector;
  ScriptedPrompter prompter;
  // Options are braced as {destination, separator, line end}, and a default destination is used
  // here.
  PasteTable(withCr, clipboard, {{}, " ", LineEnd::CR}, corrector, prompter);
  PasteTable(withCrLf, clipboard, {{}, " ", LineEnd::CRLF}, corrector, prompter);
  PasteTable(withLf, clipboard, {{}, " ", LineEnd::LF}, corrector, prompter);
  const std::vector<std::vector<std::string>> expected{{"1.0", "2.0"}, {"3.0", "4.0"}, {"5.0", "6.0"}};
  EXPECT_EQ(Rows(withCr.Sheet()), expected);
  EXPECT_EQ(Rows(withCrLf.Sheet()), expected);
  EXPECT_EQ(Rows(withLf.Sheet()), expected);
}

TEST(PasteTest, CommaSeparatedLineFillsColumnsOneTwoAndFour) {
  TableEditor editor;
  ScriptedCorrector corrector;
  ScriptedPrompter prompter;
  // An empty editor takes the line as data row 3 with four columns. The empty field leaves column
  // 3 empty, the trailing comma adds nothing, and title row 1 stays empty.
  PasteTable(editor, "1.0,2.0,,4.0,", {{}, ",", LineEnd::CRLF}, corrector, prompter);
  EXPECT_EQ(Rows(editor.Sheet()), (std::vector<std::vector<std::string>>{{"1.0", "2.0", "", "4.0"}}));
  EXPECT_EQ(editor.Sheet().Cell(1, 1), "");
}

struct CutCase {
  const char* name;
  const char* text;
  std::vector<std::string> pieces;
};

class CutAtLineEndsTest : public ::testing::TestWithParam<CutCase> {};

// Each CR, LF or CRLF ends a piece. "\n\r" counts as two ends with an empty piece between, a
// trailing end leaves an empty last piece, and empty text yields one empty piece.
TEST_P(CutAtLineEndsTest, EveryLineEndEndsAPiece) { EXPECT_EQ(CutAtLineEnds(GetParam().text), GetParam().pieces); }

INSTANTIATE_TEST_SUITE_P(
    Cases, CutAtLineEndsTest,
    ::testing::Values(CutCase{"CrLf", "a\r\nb\r\n", {"a", "b", ""}}, CutCase{"LfAlone", "a\nb\nc", {"a", "b", "c"}},
                      CutCase{"CrAlone", "a\rb", {"a", "b"}}, CutCase{"Mixed", "a\r\nb\nc\rd", {"a", "b", "c", "d"}},
                      CutCase{"EmptyLineBetween", "a\n\nb", {"a", "", "b"}},
                      CutCase{"LfCrIsTwoEnds", "a\n\rb", {"a", "", "b"}}, CutCase{"Empty", "", {""}}),
    [](const auto& info) { return std::string(info.param.name); });

// What a Linux program puts on the clipboard: LF alone. With the default "<LF><CR>" every line is
// a row of its own, and no correction dialog opens.
TEST(PasteTest, LineFeedAloneWithTheDefaultLineEndGivesOneRowALine) {
  TableEditor editor(Sheet({{"EN", "DATA"}, {"MEV", "B"}}));
  ScriptedCorrector corrector;
  ScriptedPrompter prompter;
  // The final LF leaves an empty last piece, yet the sheet shows only two data rows.
  PasteTable(editor, "31.2 52.0\n33.4 51.0\n", {{}, " ", LineEnd::CRLF}, corrector, prompter);
  EXPECT_EQ(Rows(editor.Sheet()), (std::vector<std::vector<std::string>>{{"31.2", "52.0"}, {"33.4", "51.0"}}));
  EXPECT_TRUE(corrector.Requests().empty());
}

TEST(PasteTest, EmptyPieceLeavesItsRowAndTheStartRowFollowsTheLastPiece) {
  TableEditor editor(Sheet({{"EN", "DATA"}, {"MEV", "B"}, {"1.", "2."}}));
  ScriptedCorrector corrector;
  ScriptedPrompter prompter;
  // Before any paste the proposal is row 3, the first data row of this sheet.
  EXPECT_EQ(ProposedPasteRow(editor), 3);
  Destination at5;
  at5.startRow = 5;
  // Pasting at row 5 puts the pieces in rows 5, 6 and 7. Row 4 is filled with empty cells and row
  // 6 stays empty, and the next start row becomes 8.
  PasteTable(editor, "3. 4.\r\n\r\n5. 6.", {at5, " ", LineEnd::CRLF}, corrector, prompter);
  EXPECT_EQ(Rows(editor.Sheet()),
            (std::vector<std::vector<std::string>>{{"1.", "2."}, {"", ""}, {"3.", "4."}, {"", ""}, {"5.", "6."}}));
  EXPECT_EQ(editor.PasteStartRow, 8);
  EXPECT_EQ(ProposedPasteRow(editor), 8);
  // A clipboard ending in a line end has an empty last piece: the start row is after it, and the
  // proposal is the row after the last row of the sheet.
  PasteTable(editor, "7. 8.\r\n", {{false, 1, 8, false}, " ", LineEnd::CRLF}, corrector, prompter);
  EXPECT_EQ(editor.Sheet().RowCount(), 8);
  EXPECT_EQ(editor.PasteStartRow, 10);
  // The proposal is the row after the last sheet row (8 + 1 = 9), not the remembered start row of
  // 10.
  EXPECT_EQ(ProposedPasteRow(editor), 9);
  editor.Undo();
  // Undo removes only the last paste, leaving rows 1 to 7.
  EXPECT_EQ(editor.Sheet().RowCount(), 7);
}

TEST(PasteTest, NewTableStartsWithOneColumnAndTheTitleRows) {
  TableEditor editor(Sheet({{"EN", "DATA"}, {"MEV", "B"}, {"1.", "2."}}));
  // Set so that the test can show that a new table clears it.
  editor.RulesSetUp = true;
  ScriptedCorrector corrector;
  ScriptedPrompter prompter;
  Destination fresh;
  fresh.newTable = true;
  PasteTable(editor, "0.", {fresh, " ", LineEnd::CRLF}, corrector, prompter);
  // A new table has one column, empty heading and unit rows, and the value in row 3.
  EXPECT_EQ(Rows(editor.Sheet(), 1), (std::vector<std::vector<std::string>>{{""}, {""}, {"0."}}));
  EXPECT_TRUE(corrector.Requests().empty());  // no heading, no kind
  EXPECT_FALSE(editor.RulesSetUp);
}

TEST(PasteTest, StopEndsThePasteKeepingWhatWasStored) {
  TableEditor editor(Sheet({{"EN"}, {"MEV"}}));
  ScriptedCorrector corrector;
  ScriptedPrompter prompter({DialogResult::Yes});
  // The pieces go to rows 3, 4 and 5. "-2." is questioned, the cancel leads to the stop question,
  // and Yes stops after it.
  PasteTable(editor, "1.\r\n-2.\r\n3.", {{false, 1, 3, false}, " ", LineEnd::CRLF}, corrector, prompter);
  EXPECT_EQ(corrector.Requests().size(), 1u);
  // "-2." stays as typed, since the cancelled correction keeps it, and "3." is never stored.
  EXPECT_EQ(Rows(editor.Sheet()), (std::vector<std::vector<std::string>>{{"1."}, {"-2."}}));
  // The start row follows the last stored piece in row 4, not the unread third piece.
  EXPECT_EQ(editor.PasteStartRow, 5);
}

TEST(TakenRangeTest, ClipsToTheSource) {
  // Each case clips a request {first, count, toEnd} against a source of 10. {3,1,true} covers 3 to
  // 10, {3,20,false} stops at 10 and {3,2,false} covers 3 to 4.
  EXPECT_EQ(TakenRange({3, 1, true}, 10).first, 3);
  EXPECT_EQ(TakenRange({3, 1, true}, 10).last, 10);
  EXPECT_EQ(TakenRange({3, 20, false}, 10).last, 10);
  EXPECT_EQ(TakenRange({3, 2, false}, 10).last, 4);
  // A start beyond the source gives last below first, so the range takes nothing.
  EXPECT_LT(TakenRange({12, 2, false}, 10).last, TakenRange({12, 2, false}, 10).first);
}

// Unlike CutAtLineEnds, a trailing line end adds no empty line, and empty text gives no lines at
// all.
TEST(SplitTextLinesTest, EachLineEndOnce) {
  EXPECT_EQ(SplitTextLines("a\r\nb\rc\nd"), (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_EQ(SplitTextLines("a\n\nb\r\n"), (std::vector<std::string>{"a", "", "b"}));
  EXPECT_TRUE(SplitTextLines("").empty());
}

}  // namespace
}  // namespace quillet
