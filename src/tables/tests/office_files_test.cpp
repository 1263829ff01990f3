// The spreadsheet and document files as the import and export dialogs see them through
// OfficeFiles: files made by LibreOffice, files written here and read back, damaged and foreign
// files, a missing legacy document reader and a full disk.
#include <gtest/gtest.h>

#include <unistd.h>

#include "core/faulty_file_system.h"
#include "core/windows1251.h"
#include "office_test_support.h"
#include "tables/doc_reader.h"
#include "tables/office_files.h"

namespace quillet {
namespace {

using office_test::Bytes;
using office_test::Fixture;
using office_test::TempFolder;
using office_test::WriteBytes;

// Runs the spreadsheet and document readers and writers end to end, checking each answer against
// files made by LibreOffice, files written here and read back, and files that are damaged, foreign
// or missing. Most reading tests call SystemOfficeFiles. Reads of the legacy .doc format go
// through an outside reader program, so those checks are skipped when HaveDocReader says it is
// absent. The write-failure tests build their OfficeFiles with MakeOfficeFiles over a
// FaultyFileSystem, so that a full disk or a failed rename can be made to happen. kHello is
// non-ASCII text converted to Windows-1251, which the expected cells and lines use.
const std::string kHello = Utf8ToWindows1251("Привет");

// Asks the configured reader program for a fixture. Any answer except ReaderMissing, even
// Unreadable, counts as the program being present.
bool HaveDocReader() {
  DocumentContent content;
  std::string error;
  return DocReadDocument(Fixture("table.doc").string(), kDocReaderProgram, content, error) !=
         OfficeReadStatus::ReaderMissing;
}

// --- Workbooks made by LibreOffice ---

struct WorkbookCase {
  const char* file;
  // Rows end at their last value, so the rows in this block need not be the same length.
  CellBlock zeta;  // the used range of sheet "Zeta"
};

class WorkbookFixtureTest : public ::testing::TestWithParam<WorkbookCase> {};

TEST_P(WorkbookFixtureTest, GivesTheSheetNamesInTabOrder) {
  std::vector<std::string> names;
  std::string error;
  ASSERT_EQ(SystemOfficeFiles().SheetNames(Fixture(GetParam().file).string(), names, error), OfficeReadStatus::Ok)
      << error;
  EXPECT_EQ(names, (std::vector<std::string>{"Zeta", "Alpha"}));
}

// "Used range" means the block starts at the first row and column that hold anything, not at A1.
TEST_P(WorkbookFixtureTest, ReadsTheUsedRangeFromItsFirstUsedRowAndColumn) {
  CellBlock cells;
  std::string error;
  ASSERT_EQ(SystemOfficeFiles().ReadSheet(Fixture(GetParam().file).string(), "Zeta", cells, error),
            OfficeReadStatus::Ok)
      << error;
  EXPECT_EQ(cells, GetParam().zeta);
}

TEST_P(WorkbookFixtureTest, FindsASheetWhateverTheLetterCase) {
  CellBlock cells;
  std::string error;
  ASSERT_EQ(SystemOfficeFiles().ReadSheet(Fixture(GetParam().file).string(), "ALPHA", cells, error),
            OfficeReadStatus::Ok);
  // "ALPHA" finds the sheet "Alpha", so sheet lookup ignores letter case.
  EXPECT_EQ(cells, (CellBlock{{"only"}}));
}

TEST_P(WorkbookFixtureTest, AnUnknownSheetIsNoSuchSheet) {
  // Starts non-empty so the test proves a failed read clears the output rather than leaving it as
  // it was.
  CellBlock cells{{"old"}};
  std::string error;
  EXPECT_EQ(SystemOfficeFiles().ReadSheet(Fixture(GetParam().file).string(), "Sheet1", cells, error),
            OfficeReadStatus::NoSuchSheet);
  EXPECT_TRUE(cells.empty());
  // The error text has to name the sheet that was asked for.
  EXPECT_NE(error.find("Sheet1"), std::string::npos);
}

// The test name drops the five-character "book." prefix, so the cases show up as "xlsx" and "xls".
INSTANTIATE_TEST_SUITE_P(
    LibreOffice, WorkbookFixtureTest,
    ::testing::Values(
        // .xlsx: 1.5 under "0.00" comes back as shown, "1.50"; 0.00123 under "0.0E+00" shows as
        // "1.2E-03", which would lose a digit, so it comes back in full. Formulas give their results.
        WorkbookCase{"book.xlsx",
                     {{"EN", "DATA", "FLAG"}, {"1.50", "0.00123", "1"}, {"2", "", "3"}, {kHello + " & <x>", "0.1", "AB"}}},
        // .xls: the legacy reader sees no number formats and no formula results (those cells
        // are empty, so the rows end before them).
        WorkbookCase{"book.xls", {{"EN", "DATA", "FLAG"}, {"1.5", "0.00123", "1"}, {"2"}, {kHello + " & <x>", "0.1"}}}),
    [](const auto& info) { return std::string(info.param.file).substr(5); });

// --- Documents made by LibreOffice ---

const CellBlock kFirstTable = {{"EN", "DATA", "DATA-ERR"}, {"MEV", "MB", "MB"}, {"1.50", "2.3E-03", "5."}, {"2.0", kHello, ""}};
const CellBlock kSecondTable = {{"A", "B"}, {"1.", "2."}};

struct DocumentCase {
  const char* file;
  std::vector<std::string> lines;
};

class DocumentFixtureTest : public ::testing::TestWithParam<DocumentCase> {};

TEST_P(DocumentFixtureTest, ReadsTheLinesAndTheTables) {
  // Only the .doc case needs the outside reader; the .docx case always runs.
  if (std::string(GetParam().file).ends_with(".doc") && !HaveDocReader()) GTEST_SKIP() << "antiword is not installed";
  DocumentContent content;
  std::string error;
  ASSERT_EQ(SystemOfficeFiles().ReadDocument(Fixture(GetParam().file).string(), content, error), OfficeReadStatus::Ok)
      << error;
  EXPECT_EQ(content.lines, GetParam().lines);
  // Exactly two tables. The table cells come back here as blocks and also, joined by tabs, among
  // the lines.
  ASSERT_EQ(content.tables.size(), 2u);
  EXPECT_EQ(content.tables[0], kFirstTable);
  EXPECT_EQ(content.tables[1], kSecondTable);
}

// The name drops "table.", which gives "docx" and "doc". The .docx lines end with an empty
// paragraph; the .doc lines do not.
INSTANTIATE_TEST_SUITE_P(
    LibreOffice, DocumentFixtureTest,
    ::testing::Values(DocumentCase{"table.docx",
                                   {"EN-RES 1.0 barn", "Second line with tab", "EN\tDATA\tDATA-ERR", "MEV\tMB\tMB",
                                    "1.50\t2.3E-03\t5.", "2.0\t" + kHello + "\t", "after table", "A\tB", "1.\t2.", ""}},
                      // antiword leaves out empty paragraphs.
                      DocumentCase{"table.doc",
                                   {"EN-RES 1.0 barn", "Second line with tab", "EN\tDATA\tDATA-ERR", "MEV\tMB\tMB",
                                    "1.50\t2.3E-03\t5.", "2.0\t" + kHello + "\t", "after table", "A\tB", "1.\t2."}}),
    [](const auto& info) { return std::string(info.param.file).substr(6); });

// The first check calls the reader directly with a program path that does not exist. The second
// shows MakeOfficeFiles passes that path on to .doc reads.
TEST(DocReaderTest, AMissingReaderIsReaderMissing) {
  DocumentContent content;
  std::string error;
  EXPECT_EQ(DocReadDocument(Fixture("table.doc").string(), "/nonexistent/antiword", content, error),
            OfficeReadStatus::ReaderMissing);
  FaultyFileSystem fs;
  const auto files = MakeOfficeFiles(fs, "/nonexistent/antiword");
  EXPECT_EQ(files->ReadDocument(Fixture("table.doc").string(), content, error), OfficeReadStatus::ReaderMissing);
  // A .docx needs no outside reader.
  EXPECT_EQ(files->ReadDocument(Fixture("table.docx").string(), content, error), OfficeReadStatus::Ok);
}

// book.xls is fed to the document reader, which must turn it down with a non-empty reason.
TEST(DocReaderTest, AFileTheReaderRefusesIsUnreadableWithItsReason) {
  if (!HaveDocReader()) GTEST_SKIP() << "antiword is not installed";
  // A compound file that is not a Word document: the legacy workbook.
  DocumentContent content;
  std::string error;
  EXPECT_EQ(SystemOfficeFiles().ReadDocument(Fixture("book.xls").string(), content, error),
            OfficeReadStatus::Unreadable);
  EXPECT_FALSE(error.empty());
  EXPECT_TRUE(content.lines.empty());
}

TEST(DocReaderTest, DamagedReaderOutputIsUnreadable) {
  DocumentContent content;
  std::string error;
  // An unfinished element gives Unreadable with no lines. In a finished one, the line breaks and
  // indentation inside a paragraph fold to single spaces ("one two"), and the empty paragraph adds
  // no line.
  EXPECT_EQ(ParseDocBook("<book><para>half", content, error), OfficeReadStatus::Unreadable);
  EXPECT_TRUE(content.lines.empty());
  ASSERT_EQ(ParseDocBook("<book><para>\n  one\n  two\n</para><para/></book>", content, error), OfficeReadStatus::Ok);
  EXPECT_EQ(content.lines, (std::vector<std::string>{"one two"}));
}

// --- Damaged and foreign files ---

struct DamagedCase {
  const char* name;
  std::string bytes;  // written as the file; nullptr-like "" with missing = no file at all
  bool missing;
};

// Keeps the first keep bytes. If the fixture is shorter than that, substr hands back the whole
// file.
std::string Truncated(const char* fixture, std::size_t keep) { return Bytes(Fixture(fixture)).substr(0, keep); }

// XOR with 0x5A flips bytes 64 up to three fifths of the size. For a 10,000-byte file that is
// bytes 64 to 5999, and the tail stays as it was.
std::string Corrupted(const char* fixture) {
  std::string bytes = Bytes(Fixture(fixture));
  // Damage the parts, leaving the zip directory at the end of the file intact.
  for (std::size_t i = 64; i < bytes.size() * 3 / 5; ++i) bytes[i] = static_cast<char>(bytes[i] ^ 0x5A);
  return bytes;
}

class DamagedFileTest : public ::testing::TestWithParam<DamagedCase> {};

// The file has no extension, so every reader has to judge it by its content alone.
TEST_P(DamagedFileTest, IsUnreadableWithAReasonAndGivesNothing) {
  TempFolder folder;
  const std::string path = folder.File("file");
  if (!GetParam().missing) WriteBytes(path, GetParam().bytes);
  // All three outputs start filled so the test can check that each failed read empties its own.
  std::vector<std::string> names{"old"};
  CellBlock cells{{"old"}};
  DocumentContent content{{"old"}, {}};
  std::string error;
  const OfficeReadStatus names_status = SystemOfficeFiles().SheetNames(path, names, error);
  EXPECT_EQ(names_status, OfficeReadStatus::Unreadable);
  EXPECT_FALSE(error.empty());
  EXPECT_TRUE(names.empty());
  // Cleared between calls so each call has to supply its own reason.
  error.clear();
  EXPECT_EQ(SystemOfficeFiles().ReadSheet(path, "Zeta", cells, error), OfficeReadStatus::Unreadable);
  EXPECT_FALSE(error.empty());
  EXPECT_TRUE(cells.empty());
  // Reading these bytes as a document depends on the outside reader, so that part runs only when
  // the reader is installed.
  if (GetParam().bytes.starts_with("\xD0\xCF") && !HaveDocReader()) return;
  error.clear();
  EXPECT_EQ(SystemOfficeFiles().ReadDocument(path, content, error), OfficeReadStatus::Unreadable);
  EXPECT_FALSE(error.empty());
  EXPECT_TRUE(content.lines.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedFileTest,
    ::testing::Values(DamagedCase{"Missing", "", true}, DamagedCase{"Empty", "", false},
                      DamagedCase{"PlainText", "EN DATA\r\n1.0 2.0\r\n", false},
                      DamagedCase{"ZipHeaderOnly", "PK\x03\x04 and nothing else", false},
                      DamagedCase{"TruncatedXlsx", Truncated("book.xlsx", 3000), false},
                      DamagedCase{"TruncatedDocx", Truncated("table.docx", 2500), false},
                      DamagedCase{"CorruptedXlsx", Corrupted("book.xlsx"), false},
                      DamagedCase{"TruncatedXls", Truncated("book.xls", 1500), false}),
    [](const auto& info) { return std::string(info.param.name); });

// A document package offered as a workbook, and a workbook offered as a document, are both
// Unreadable with a reason.
TEST(ForeignPackageTest, ADocumentIsNoWorkbookAndAWorkbookNoDocument) {
  std::vector<std::string> names;
  std::string error;
  EXPECT_EQ(SystemOfficeFiles().SheetNames(Fixture("table.docx").string(), names, error), OfficeReadStatus::Unreadable);
  EXPECT_FALSE(error.empty());
  DocumentContent content;
  error.clear();
  EXPECT_EQ(SystemOfficeFiles().ReadDocument(Fixture("book.xlsx").string(), content, error),
            OfficeReadStatus::Unreadable);
  EXPECT_FALSE(error.empty());
  EXPECT_TRUE(content.lines.empty());
}

// --- Writing ---

TEST(OfficeWriteTest, AWorkbookKeepsItsSheetNameAndCellTexts) {
  TempFolder folder;
  const std::string path = folder.File("out.xlsx");
  // Besides plain text, the cells include texts shaped like the format's _xHHHH_ character
  // escapes, one with a control character, one left unclosed, and "1.2+3". All of these must come
  // back exactly as written, never decoded or treated as numbers.
  const CellBlock cells = {{"EN", "DATA", kHello}, {"MEV", "MB", ""}, {"1.50", "1.2+3", "_x0041_"}, {"", "", "tab\there"},
                          {"_x0041\x10", "_x0041"}};
  // A non-ASCII sheet name in Windows-1251 must come back as the only sheet name.
  const std::string sheet = Utf8ToWindows1251("Лист 1");
  ASSERT_EQ(SystemOfficeFiles().WriteWorkbook(path, sheet, cells), "");
  std::vector<std::string> names;
  std::string error;
  ASSERT_EQ(SystemOfficeFiles().SheetNames(path, names, error), OfficeReadStatus::Ok) << error;
  EXPECT_EQ(names, std::vector<std::string>{sheet});
  CellBlock back;
  ASSERT_EQ(SystemOfficeFiles().ReadSheet(path, sheet, back, error), OfficeReadStatus::Ok) << error;
  // A row ends with its last value.
  EXPECT_EQ(back, (CellBlock{{"EN", "DATA", kHello}, {"MEV", "MB"}, {"1.50", "1.2+3", "_x0041_"}, {"", "", "tab\there"},
                              {"_x0041\x10", "_x0041"}}));
}

TEST(OfficeWriteTest, ASheetNameTheSpreadsheetRefusesIsAnErrorAndWritesNothing) {
  TempFolder folder;
  const std::string path = folder.File("out.xlsx");
  // Each of these names is rejected: an empty name, names containing ':' or brackets, a name
  // wrapped in apostrophes, and a 32-character name. A rejected name leaves no file behind.
  for (const std::string& name : std::vector<std::string>{"", "a:b", "[x]", "'quoted'", std::string(32, 'x')}) {
    EXPECT_NE(SystemOfficeFiles().WriteWorkbook(path, name, {{"1."}}), "") << name;
    EXPECT_FALSE(std::filesystem::exists(path)) << name;
  }
}

TEST(OfficeWriteTest, DocumentTextKeepsEveryLine) {
  TempFolder folder;
  const std::string path = folder.File("out.docx");
  // Runs of spaces, an empty line, leading and trailing spaces, a tab, non-ASCII text and XML
  // special characters must all survive the round trip unchanged.
  const std::vector<std::string> lines = {"EN         DATA", "", "  leading and trailing  ", "a\tb", kHello,
                                          "<&>\"'"};
  ASSERT_EQ(SystemOfficeFiles().WriteDocumentText(path, lines), "");
  DocumentContent content;
  std::string error;
  ASSERT_EQ(SystemOfficeFiles().ReadDocument(path, content, error), OfficeReadStatus::Ok) << error;
  EXPECT_EQ(content.lines, lines);
  EXPECT_TRUE(content.tables.empty());
}

TEST(OfficeWriteTest, ADocumentTableHasACellForEveryText) {
  TempFolder folder;
  const std::string path = folder.File("out.docx");
  const CellBlock cells = {{"EN", "DATA", "ERR"}, {"MEV", "MB"}, {"1.50", "", "0.1"}};
  ASSERT_EQ(SystemOfficeFiles().WriteDocumentTable(path, cells), "");
  DocumentContent content;
  std::string error;
  ASSERT_EQ(SystemOfficeFiles().ReadDocument(path, content, error), OfficeReadStatus::Ok) << error;
  ASSERT_EQ(content.tables.size(), 1u);
  // The short row gets its missing cell, empty.
  EXPECT_EQ(content.tables[0], (CellBlock{{"EN", "DATA", "ERR"}, {"MEV", "MB", ""}, {"1.50", "", "0.1"}}));
  // Each table row also reads back as a tab-joined line, the padded cell giving a trailing tab.
  // The read ends with an empty line after the table.
  EXPECT_EQ(content.lines, (std::vector<std::string>{"EN\tDATA\tERR", "MEV\tMB\t", "1.50\t\t0.1", ""}));
  const std::string xml = Bytes(path);
  // The output is a zip package, so its bytes hold the "PK" signature.
  EXPECT_NE(xml.find("PK"), std::string::npos);
}

// The failure of a write through the file-system seam: the disk fills up, a rename fails.
struct WriteFailureCase {
  const char* name;
  std::function<std::string(OfficeFiles&, const std::string&)> write;
};

class WriteFailureTest : public ::testing::TestWithParam<WriteFailureCase> {};

// The target already holds an earlier export. A failed write must leave that content and no other
// file.
TEST_P(WriteFailureTest, AFullDiskIsReportedAndTheOldFileStays) {
  TempFolder folder;
  const std::string path = folder.File("out");
  WriteBytes(path, "the previous export");
  FaultyFileSystem fs;
  // 100 bytes of space is too little for any package, so the write runs out partway through.
  fs.SetDiskSpace(100);
  const auto files = MakeOfficeFiles(fs, kDocReaderProgram);
  const std::string error = GetParam().write(*files, path);
  EXPECT_NE(error, "");
  EXPECT_NE(error.find("No space left on device"), std::string::npos) << error;
  EXPECT_EQ(Bytes(path), "the previous export");
  // Counting the folder's entries: only the original file may be left, with no temporary file.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.File("")), {}), 1) << "no temporary file stays";

  FaultyFileSystem renameFails;
  // Here the bytes are written but the final rename fails, and the old content must still be in
  // place.
  renameFails.FailAt(FileStep::Rename);
  const auto other = MakeOfficeFiles(renameFails, kDocReaderProgram);
  EXPECT_NE(GetParam().write(*other, path), "");
  EXPECT_EQ(Bytes(path), "the previous export");
}

INSTANTIATE_TEST_SUITE_P(
    Writers, WriteFailureTest,
    ::testing::Values(
        WriteFailureCase{"Workbook",
                         [](OfficeFiles& f, const std::string& p) { return f.WriteWorkbook(p, "Sheet 1", {{"EN"}, {"1.5"}}); }},
        WriteFailureCase{"DocumentText",
                         [](OfficeFiles& f, const std::string& p) { return f.WriteDocumentText(p, {"EN", "1.5"}); }},
        WriteFailureCase{"DocumentTable",
                         [](OfficeFiles& f, const std::string& p) { return f.WriteDocumentTable(p, {{"EN"}, {"1.5"}}); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillet
