// Export of the data table editor's sheet: the lines of a text export with and without "Use Exfor
// Rules", the refusals of the export dialog, replacing an existing file, a write that fails (through
// the FileSystem seam and a failing document or workbook writer), and every DATA table of the real
// entries exported with the rules and read back with the same cells.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "core/faulty_file_system.h"
#include "core/memory_lines.h"
#include "core/records.h"
#include "core/structure.h"
#include "core/text_file.h"
#include "fake_office_files.h"
#include "shared_data.h"
#include "tables/data_section.h"
#include "tables/table_export.h"

namespace quillet {
namespace {

using testing_support::FakeOfficeFiles;

// Row and column indices are 1-based, so rows[0][0] lands in cell (1,1).
TDataSheet Sheet(const std::vector<std::vector<std::string>>& rows) {
  TDataSheet sheet;
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (std::size_t c = 0; c < rows[r].size(); ++c)
      sheet.SetCell(static_cast<int>(r + 1), static_cast<int>(c + 1), rows[r][c]);
  return sheet;
}

// Collects the shown message texts in order.
std::vector<std::string> Texts(const ScriptedPrompter& prompter) {
  std::vector<std::string> out;
  for (const auto& m : prompter.Messages()) out.push_back(m.text);
  return out;
}

TEST(ExportTextLinesTest, WithoutTheRulesOneLeftJustifiedLinePerSheetRow) {
  const TDataSheet sheet = Sheet({{"EN", "DATA"}, {"MEV", "B"}, {"1.5", "2.25E-3"}, {"12345.678901", ""}});
  EXPECT_EQ(ExportTextLines(sheet, false),
            (std::vector<std::string>{"EN         DATA       ", "MEV        B          ", "1.5        2.25E-3    ",
                                      "12345.678901           "}));
}

// With the rules a DATA record comes first and ENDDATA last. Each sheet row is split into lines of
// at most six cells, so 8 columns take 2 lines a row, and 4 rows give 1 + 8 + 1 = 10 lines.
// lines[5] opens row 3 and lines[8] closes row 4.
TEST(ExportTextLinesTest, WithTheRulesEightColumnsTakeTwoLinesPerRow) {
  TDataSheet sheet;
  for (int c = 1; c <= 8; ++c) {
    sheet.SetCell(1, c, "H" + std::to_string(c));
    sheet.SetCell(2, c, "U");
    sheet.SetCell(3, c, std::to_string(c) + ".");
    sheet.SetCell(4, c, std::to_string(10 * c) + ".");
  }
  const std::vector<std::string> lines = ExportTextLines(sheet, true);
  ASSERT_EQ(lines.size(), 1u + 4 * 2 + 1);
  // The record gets the column count, 8, and the number of data rows, 2, which are rows 3 and 4.
  EXPECT_EQ(lines.front(), MakeDataRecord(8, 2));
  EXPECT_EQ(lines[1], "H1         H2         H3         H4         H5         H6         ");
  EXPECT_EQ(lines[2], "H7         H8         ");
  EXPECT_EQ(lines[5], "1.         2.         3.         4.         5.         6.         ");
  EXPECT_EQ(lines[8], "70.        80.        ");
  EXPECT_EQ(lines.back(), "ENDDATA");
}

TEST(ExportTextLinesTest, SixColumnsTakeOneLinePerRow) {
  TDataSheet sheet;
  for (int c = 1; c <= 6; ++c) sheet.SetCell(3, c, "1.");
  // Only row 3 is set, so the sheet has three rows of six cells, one line each, between the two
  // framing lines.
  EXPECT_EQ(ExportTextLines(sheet, true).size(), 1u + 3 + 1);
}

struct OptionsCase {
  const char* name;
  TableFileFormat format;
  std::string file;
  std::string sheet;
  // The expected refusal text, or nullptr when the options are accepted.
  const char* refusal;  // nullptr: accepted
};

class ExportOptionsTest : public ::testing::TestWithParam<OptionsCase> {};

TEST_P(ExportOptionsTest, RefusesWhatIsMissing) {
  const OptionsCase& c = GetParam();
  ExportOptions options;
  options.format = c.format;
  options.fileName = c.file;
  options.sheetName = c.sheet;
  const std::optional<std::string> refusal = ExportOptionsError(options);
  if (c.refusal == nullptr) {
    EXPECT_FALSE(refusal.has_value());
  } else {
    EXPECT_EQ(refusal.value_or(""), c.refusal);
  }
}

// Blank names count as missing, and a sheet name is required only for Excel.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExportOptionsTest,
    ::testing::Values(OptionsCase{"NoName", TableFileFormat::Text, "", "", "Name of exported file is not determined"},
                      OptionsCase{"BlankName", TableFileFormat::Word, "  ", "", "Name of exported file is not determined"},
                      OptionsCase{"TextNeedsNoSheet", TableFileFormat::Text, "/t/a.txt", "", nullptr},
                      OptionsCase{"ExcelNeedsASheet", TableFileFormat::Excel, "/t/a.xlsx", " ",
                                  "Name of EXCEL sheet is not determined"},
                      OptionsCase{"ExcelWithSheet", TableFileFormat::Excel, "/t/a.xlsx", "Sheet 1", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CanExportTest, TableWithoutColumnsIsEmpty) {
  ScriptedPrompter prompter;
  EXPECT_FALSE(CanExport(TDataSheet{}, prompter));
  EXPECT_EQ(Texts(prompter), std::vector<std::string>{"Data Table is empty"});
  EXPECT_TRUE(CanExport(Sheet({{"EN"}, {"MEV"}}), prompter));
  // Only the refusal showed a message; the accepted call added none.
  EXPECT_EQ(prompter.Messages().size(), 1u);
}

// Each test gets its own temporary directory named after it, cleared before and after. fs_ can be
// given limited disk space, and office_ records what a document or workbook writer received.
class ExportFileTest : public ::testing::Test {
 protected:
  std::filesystem::path dir_;
  FakeOfficeFiles office_;
  FaultyFileSystem fs_;
  ScriptedPrompter prompter_;
  TDataSheet sheet_ = Sheet({{"EN", "DATA"}, {"MEV", "B"}, {"1.5", "2."}});

  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("quillet-export-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  static std::string Read(const std::string& path) {
    // Reads raw bytes so the written line ends are compared exactly.
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  ExportOptions Options(TableFileFormat format, const std::string& name) {
    ExportOptions options;
    options.format = format;
    options.fileName = (dir_ / name).string();
    return options;
  }
};

TEST_F(ExportFileTest, TextIsWrittenWithCarriageReturnLineFeed) {
  const ExportOptions options = Options(TableFileFormat::Text, "t.txt");
  EXPECT_TRUE(ExportTable(sheet_, options, fs_, office_, prompter_));
  EXPECT_EQ(Read(options.fileName), "EN         DATA       \r\nMEV        B          \r\n1.5        2.         \r\n");
  EXPECT_TRUE(prompter_.Messages().empty());
}

TEST_F(ExportFileTest, ExistingFileIsReplacedOnlyOnYes) {
  const ExportOptions options = Options(TableFileFormat::Text, "old.txt");
  std::ofstream(options.fileName, std::ios::binary) << "old";
  // With no Yes given the export stops and the old bytes stay; after Answer(Yes) the same call
  // replaces the file.
  EXPECT_FALSE(ExportTable(sheet_, options, fs_, office_, prompter_));
  EXPECT_EQ(Texts(prompter_), std::vector<std::string>{"File " + options.fileName + " exists. Replase it?"});
  EXPECT_EQ(Read(options.fileName), "old");
  prompter_.Answer(DialogResult::Yes);
  EXPECT_TRUE(ExportTable(sheet_, options, fs_, office_, prompter_));
  EXPECT_EQ(Read(options.fileName).substr(0, 2), "EN");
}

TEST_F(ExportFileTest, FailedWriteSaysFileSavingErrorAndKeepsTheOldFile) {
  const ExportOptions options = Options(TableFileFormat::Text, "full.txt");
  std::ofstream(options.fileName, std::ios::binary) << "old";
  prompter_.Answer(DialogResult::Yes);
  // Ten bytes of space cannot hold the three export lines, so the write fails after the replace
  // question. The old file is still intact.
  fs_.SetDiskSpace(10);
  EXPECT_FALSE(ExportTable(sheet_, options, fs_, office_, prompter_));
  EXPECT_EQ(Texts(prompter_).back(), "File Saving Error");
  EXPECT_EQ(Read(options.fileName), "old");
}

TEST_F(ExportFileTest, DocumentTextGetsTheLinesOfTheTextExport) {
  ExportOptions options = Options(TableFileFormat::Word, "t.docx");
  options.exforRules = true;
  EXPECT_TRUE(ExportTable(sheet_, options, fs_, office_, prompter_));
  // Without wordMode set, the document gets plain text: the same lines as a text export with the
  // rules.
  EXPECT_EQ(office_.written.kind, FakeOfficeFiles::Written::Kind::DocumentText);
  EXPECT_EQ(office_.written.lines, ExportTextLines(sheet_, true));
}

// The table mode and the workbook both get every cell row by row; the workbook also gets the sheet
// name.
TEST_F(ExportFileTest, DocumentTableAndWorkbookGetEveryCell) {
  ExportOptions options = Options(TableFileFormat::Word, "t.docx");
  options.wordMode = WordExportMode::Table;
  EXPECT_TRUE(ExportTable(sheet_, options, fs_, office_, prompter_));
  const CellBlock cells{{"EN", "DATA"}, {"MEV", "B"}, {"1.5", "2."}};
  EXPECT_EQ(office_.written.kind, FakeOfficeFiles::Written::Kind::DocumentTable);
  EXPECT_EQ(office_.written.cells, cells);
  options = Options(TableFileFormat::Excel, "t.xlsx");
  options.sheetName = "Cross sections";
  EXPECT_TRUE(ExportTable(sheet_, options, fs_, office_, prompter_));
  EXPECT_EQ(office_.written.kind, FakeOfficeFiles::Written::Kind::Workbook);
  EXPECT_EQ(office_.written.sheetName, "Cross sections");
  EXPECT_EQ(office_.written.cells, cells);
}

TEST_F(ExportFileTest, FailingWriterSaysFileSavingError) {
  // Only "File Saving Error" is shown, not the writer's own error text.
  office_.writeError = "No space left on device";
  EXPECT_FALSE(ExportTable(sheet_, Options(TableFileFormat::Excel, "t.xlsx"), fs_, office_, prompter_));
  EXPECT_EQ(Texts(prompter_), std::vector<std::string>{"File Saving Error"});
}

// Every DATA table of the real entries (and of every eighth corpus file), exported with "Use Exfor
// Rules" and put in place of its section, reads back with the same cells.
TEST(ExportRoundTripTest, RealTablesReadBackWithTheSameCells) {
  std::vector<std::filesystem::path> files = testing_support::EntryFiles("entries");
  const std::vector<std::filesystem::path> corpus = testing_support::EntryFiles("corpus");
  // Every entry file is used, plus every eighth corpus file (i += 8).
  for (std::size_t i = 0; i < corpus.size(); i += 8) files.push_back(corpus[i]);
  ASSERT_FALSE(files.empty());
  int tables = 0;
  int wideTables = 0;
  for (const auto& path : files) {
    const TextFileResult file = ReadTextFile(path.string());
    ASSERT_TRUE(file.ok) << file.error;
    const MemoryLines page = MemoryLines::FromText(file.bytes);
    const std::vector<TSubent> structure = ParseStructure(page, KeywordCodes());
    for (std::size_t s = 0; s < structure.size(); ++s) {
      const TSubent& subent = structure[s];
      // Skips subentries without a data section, marked as no subentry, whose scan stopped, or
      // whose data span is empty.
      if (!subent.HasData || subent.IsNoSubent || subent.ScanStopped || subent.EndDataLine <= subent.DataLine) continue;
      TDataSheet sheet;
      LoadDataTable(page, subent, sheet);
      if (sheet.Empty()) continue;
      const std::vector<std::string> lines = ExportTextLines(sheet, true);
      std::vector<std::string> text(page.Lines().begin(), page.Lines().begin() + (subent.DataLine - 1));
      text.insert(text.end(), lines.begin(), lines.end());
      text.insert(text.end(), page.Lines().begin() + subent.EndDataLine, page.Lines().end());
      const MemoryLines written(std::move(text));
      const std::vector<TSubent> again = ParseStructure(written, KeywordCodes());
      // An equal subentry count lets index s name the same subentry in the rewritten page.
      ASSERT_EQ(again.size(), structure.size()) << path.filename();
      TDataSheet back;
      LoadDataTable(written, again[s], back);
      EXPECT_EQ(back, sheet) << path.filename() << " subentry " << subent.Number;
      ++tables;
      // Tables wider than six columns export two or more lines per row.
      if (sheet.ColumnCount() > 6) ++wideTables;
    }
  }
  std::cout << "[ figures  ] " << files.size() << " files, " << tables << " DATA tables exported and read back ("
            << wideTables << " of more than six columns)\n";
  // At least 101 tables must have been checked, so an almost empty corpus cannot pass.
  EXPECT_GT(tables, 100);
}

}  // namespace
}  // namespace quillet
