/*
 * Tests the import of a fixed-column dictionary archive into a read-only SQLite store, and the
 * reading side of that store. RealArchiveImportTest opens the store built from the real archive
 * once per suite and checks its tables, columns, row counts, field cuts and comment lines against
 * the archive files themselves. FixtureArchiveTest writes a small archive with deliberately
 * malformed lines before each test, imports it, and checks the reported problems, the stored rows
 * and the summary. The remaining tests build archives or store paths in temporary folders to check
 * failed imports, kinds of file, line ends and damaged stores.
 */
#include "dictionary/archive_import.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "dictionary/dictionary_store.h"
#include "dictionary/dictionary_tables.h"
#include "dictionary/keyword_store.h"
#include "testing/real_archive.h"

namespace quillet {
namespace {

using testing::CommentRecord;
using testing::MasterRecord;

// Binary mode keeps CR LF as they are; the tests compare bytes, such as "the old store\r\n".
std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The number of lines of an archive file with a code in columns 13-42.
int CountCodeRecords(const std::string& path) {
  // substr(12, 30) takes columns 13-42, clipped at the line's end, so a 20-character line is
  // checked in columns 13-20 only; CR is allowed because binary reading leaves the CR of a CR LF
  // line in place.
  std::ifstream in(path, std::ios::binary);
  std::string line;
  int count = 0;
  while (std::getline(in, line)) {
    if (line.size() > 12 && line.substr(12, 30).find_first_not_of(" \r") != std::string::npos) ++count;
  }
  return count;
}

// The dictionary numbers listed in columns 1-3 of DICT_ARC.TOP.
std::vector<int> IndexNumbers() {
  // std::stoi skips leading blanks, so "  1 System identifiers" gives 1 and " 30 Processes" gives
  // 30; lines shorter than three characters add nothing.
  std::ifstream in(testing::RealArchiveDir() + "/DICT_ARC.TOP", std::ios::binary);
  std::vector<int> numbers;
  std::string line;
  while (std::getline(in, line)) {
    if (line.size() >= 3) numbers.push_back(std::stoi(line.substr(0, 3)));
  }
  return numbers;
}

// Shares one store, opened read-only, among all its tests and those of the suites derived from it.
class RealArchiveImportTest : public ::testing::Test {
 protected:
  // Runs once before the suite. release() hands ownership to the static store_, which
  // TearDownTestSuite deletes.
  static void SetUpTestSuite() {
    const ArchiveImportReport& report = testing::RealImportReport();
    ASSERT_TRUE(report.ok) << report.error;
    std::string error;
    store_ = DictionaryStore::OpenReadOnly(testing::RealStorePath(), &error).release();
    ASSERT_NE(store_, nullptr) << error;
  }
  // Resets the pointer after deleting it, so no later use sees a freed store.
  static void TearDownTestSuite() {
    delete store_;
    store_ = nullptr;
  }

  // The row of table whose Code is code, as column -> value ("<NULL>" for NULL).
  static std::map<std::string, std::string> Row(const std::string& table, const std::string& code) {
    // The code is bound as the named parameter :Code; only the first matching row is read.
    const RowSet rows = store_->Query("SELECT * FROM " + table + " WHERE Code = :Code", {{"Code", code}});
    std::map<std::string, std::string> row;
    // An empty map means no row has that Code, which FieldCutTest reports apart from a missing
    // column.
    if (rows.RowCount() == 0) return row;
    // Each column of the row goes under its name; NULL becomes "<NULL>" so it can be told apart
    // from a stored "".
    for (std::size_t c = 0; c < rows.Columns().size(); ++c)
      row[rows.Columns()[c]] = rows.IsNull(0, c) ? "<NULL>" : std::string(rows.Value(0, c));
    return row;
  }

  // Inherited by DeclaredColumnsTest and FieldCutTest, so their parameterized tests use the same
  // open store.
  static DictionaryStore* store_;
};

DictionaryStore* RealArchiveImportTest::store_ = nullptr;

// Checks each table of StoreTables in the store, with the declared column names and types in their
// declared order.
TEST_F(RealArchiveImportTest, EveryTableIsPresentWithItsColumnsInOrder) {
  for (const TableDef& table : StoreTables()) {
    SCOPED_TRACE(table.name);
    ASSERT_TRUE(store_->HasTable(table.name));
    const auto columns = store_->TableColumns(table.name);
    ASSERT_EQ(columns.size(), table.columns.size());
    for (std::size_t i = 0; i < columns.size(); ++i) {
      EXPECT_EQ(columns[i].first, table.columns[i].name);
      // The row number column is declared INTEGER PRIMARY KEY; its type alone reads INTEGER.
      const bool rowNumber = table.columns[i].type == ColumnType::AutoNumber;
      EXPECT_EQ(columns[i].second, rowNumber ? "INTEGER" : SqlColumnType(table.columns[i]));
    }
  }
  // Compared as sets, so any extra or missing table fails, while the ORDER BY name order does not
  // matter.
  const RowSet tables = store_->Query("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
  std::set<std::string> expected;
  for (const TableDef& table : StoreTables()) expected.insert(table.name);
  std::set<std::string> found;
  for (std::size_t i = 0; i < tables.RowCount(); ++i) found.insert(std::string(tables.Value(i, 0)));
  EXPECT_EQ(found, expected);
}

// The expected (column name, declared type) pairs of one table, in the order TableColumns returns
// them.
struct DeclaredTable {
  std::string table;
  std::vector<std::pair<std::string, std::string>> columns;
};

// One DeclaredTable per instance, with the suite's shared store_.
class DeclaredColumnsTest : public RealArchiveImportTest, public ::testing::WithParamInterface<DeclaredTable> {};

// Unlike the schema test above, this one compares literal type texts written out here, so a
// changed VARCHAR width in the table definitions is caught.
TEST_P(DeclaredColumnsTest, NamesAndWidthsAreTheDeclaredOnes) {
  EXPECT_EQ(store_->TableColumns(GetParam().table), GetParam().columns);
}

// Five tables of different layouts: Dictionary227 starts with its INTEGER ID row number, and
// REACSTR has TEXT columns only.
INSTANTIATE_TEST_SUITE_P(
    Tables, DeclaredColumnsTest,
    ::testing::Values(
        DeclaredTable{"Dictionary024",
                      {{"Code", "VARCHAR(10)"}, {"DataType", "VARCHAR(1)"}, {"DataSubtype", "VARCHAR(1)"},
                       {"FamilyCode", "VARCHAR(1)"}, {"PlottingFlags", "VARCHAR(7)"}, {"UnitCode", "VARCHAR(4)"},
                       {"UseFlag", "VARCHAR(1)"}, {"Expansion", "VARCHAR(55)"}, {"statFlag", "VARCHAR(3)"},
                       {"DateUp", "VARCHAR(6)"}, {"LongNotes", "TEXT"}}},
        DeclaredTable{"Dictionary227",
                      {{"ID", "INTEGER"}, {"statFlag", "VARCHAR(3)"}, {"DateUp", "VARCHAR(6)"}, {"Code", "VARCHAR(12)"},
                       {"ASymbol", "VARCHAR(5)"}, {"NumericalEquiv", "INTEGER"}, {"UseFlag", "VARCHAR(1)"},
                       {"SpinParity", "VARCHAR(5)"}, {"HalfLifeFlag", "VARCHAR(1)"}, {"HalfLife", "VARCHAR(11)"},
                       {"HalfLifeUnits", "VARCHAR(3)"}, {"Abundance", "REAL"}, {"AtomicWeight", "REAL"},
                       {"Expansion", "VARCHAR(25)"}}},
        DeclaredTable{"Dictionary236",
                      {{"Code", "VARCHAR(80)"}, {"ReactionType", "VARCHAR(8)"}, {"statFlag", "VARCHAR(3)"},
                       {"DateUp", "VARCHAR(6)"}, {"ReactionMod", "VARCHAR(1)"}, {"UnitFamilyCode", "VARCHAR(4)"},
                       {"ResonanceFlag", "VARCHAR(1)"}, {"ShortHelp", "VARCHAR(80)"}, {"LongExpansion", "TEXT"}}},
        DeclaredTable{"Dictionary950",
                      {{"statFlag", "VARCHAR(3)"}, {"DateUp", "VARCHAR(6)"}, {"Code", "VARCHAR(3)"},
                       {"iNumber", "INTEGER"}, {"Expansion", "VARCHAR(55)"}}},
        DeclaredTable{"REACSTR",
                      {{"SF1", "TEXT"}, {"SF2", "TEXT"}, {"SF3", "TEXT"}, {"SF4", "TEXT"}, {"SF58", "TEXT"},
                       {"Code", "TEXT"}}}));

// For each dictionary number of the index that has a table, the store's row count and the report's
// row count must both equal the number of lines with a code in the dictionary's file.
TEST_F(RealArchiveImportTest, RowCountOfEveryTableEqualsTheCodeRecordsOfItsFile) {
  const ArchiveImportReport& report = testing::RealImportReport();
  int checked = 0;
  for (int number : IndexNumbers()) {
    const TableDef* table = FindDictionaryTable(number);
    // Index numbers without a store table are skipped and not counted in checked.
    if (table == nullptr) continue;
    SCOPED_TRACE(table->name);
    const int records = CountCodeRecords(testing::RealArchiveDir() + "/" + ArchiveFileName(number));
    EXPECT_GT(records, 0);
    EXPECT_EQ(store_->CountRows(table->name), records);
    // The report entry is matched by number; if none matches, only the store count is checked.
    for (const auto& result : report.dictionaries) {
      if (result.number == number) {
        EXPECT_EQ(result.rows, records);
      }
    }
    ++checked;
  }
  // Requires more than 30 tables to have been compared, so the test cannot pass with almost none
  // checked.
  EXPECT_GT(checked, 30);
}

TEST_F(RealArchiveImportTest, TheRealArchiveHasNoMalformedLine) {
  // Each problem of the real import becomes its own failure, with its formatted text, so all
  // malformed lines are listed at once.
  for (const auto& problem : testing::RealImportReport().problems) ADD_FAILURE() << FormatImportProblem(problem);
}

// Rebuilds the codes of Dictionary 227 from its file and requires the rows of ReadTable in the
// same order, with ID numbering them 1, 2, 3 and so on.
TEST_F(RealArchiveImportTest, RowsKeepTheOrderOfTheFile) {
  std::vector<std::string> fileCodes;
  std::ifstream in(testing::RealArchiveDir() + "/" + ArchiveFileName(227), std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    // Columns 13-42 hold the code; a line of 12 characters or fewer gives an empty key and is
    // skipped.
    const std::string key = line.size() > 12 ? line.substr(12, 30) : "";
    const auto first = key.find_first_not_of(' ');
    // Leading blanks and trailing blanks and CR are cut: a key "  1-H-1   " gives first 2, last 6,
    // and so "1-H-1".
    if (first != std::string::npos) fileCodes.push_back(key.substr(first, key.find_last_not_of(" \r") - first + 1));
  }
  const RowSet rows = store_->ReadTable("Dictionary227");
  const int code = rows.ColumnIndex("Code");
  const int id = rows.ColumnIndex("ID");
  // Counts are asserted equal first, so fileCodes[i] below stays in range.
  ASSERT_EQ(rows.RowCount(), fileCodes.size());
  for (std::size_t i = 0; i < rows.RowCount(); ++i) {
    ASSERT_EQ(rows.Value(i, static_cast<std::size_t>(code)), fileCodes[i]) << "row " << i;
    // Value gives text, so ID is compared with the decimal text of i + 1.
    ASSERT_EQ(rows.Value(i, static_cast<std::size_t>(id)), std::to_string(i + 1));
  }
}

// Dictionary950 must hold one row per index line, in index order.
TEST_F(RealArchiveImportTest, TheListOfDictionariesHasOneRowPerIndexLine) {
  const std::vector<int> numbers = IndexNumbers();
  const RowSet rows = store_->ReadTable("Dictionary950");
  ASSERT_EQ(rows.RowCount(), numbers.size());
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    // "%03d" pads to three digits: 2 gives "002" and 24 gives "024"; iNumber holds the plain
    // number, "24".
    char code[8];
    std::snprintf(code, sizeof code, "%03d", numbers[i]);
    EXPECT_EQ(rows.Value(i, static_cast<std::size_t>(rows.ColumnIndex("Code"))), code);
    EXPECT_EQ(rows.Value(i, static_cast<std::size_t>(rows.ColumnIndex("iNumber"))), std::to_string(numbers[i]));
  }
  // If the code has no row, Row gives an empty map and operator[] gives "", so the comparison
  // fails instead of throwing.
  EXPECT_EQ(Row("Dictionary950", "024")["Expansion"], "Data headings");
  EXPECT_EQ(Row("Dictionary950", "236")["Expansion"], "Quantities (REACTION SF 5-8)");
  EXPECT_EQ(Row("Dictionary950", "026")["Expansion"], "Unit families");
  EXPECT_EQ(Row("Dictionary950", "024")["statFlag"], "<NULL>");
  // These three tables stay empty; Dictionary027 and Dictionary036 are the two whose columns all
  // lack an archive field in ColumnsWithoutArchiveField.
  EXPECT_EQ(store_->CountRows("REACSTR"), 0);
  EXPECT_EQ(store_->CountRows("Dictionary027"), 0);
  EXPECT_EQ(store_->CountRows("Dictionary036"), 0);
}

// One expected value of a column of the row with a given code.
struct FieldCut {
  std::string table;
  std::string code;
  std::string column;
  std::string value;  // "<NULL>" for NULL
};

class FieldCutTest : public RealArchiveImportTest, public ::testing::WithParamInterface<FieldCut> {};

// The two asserts tell a missing code from a missing column; after them, at() finds the column.
TEST_P(FieldCutTest, ColumnHoldsTheFieldOfTheRecord) {
  const FieldCut& c = GetParam();
  const auto row = Row(c.table, c.code);
  ASSERT_FALSE(row.empty()) << c.code << " not found";
  ASSERT_TRUE(row.count(c.column)) << c.column;
  EXPECT_EQ(row.at(c.column), c.value);
}

// A blank fixed field is stored as "" (UseFlag, DataSubtype), while a code without comment lines
// keeps LongNotes NULL.
INSTANTIATE_TEST_SUITE_P(
    Dictionary024, FieldCutTest,
    ::testing::Values(FieldCut{"Dictionary024", "+ANG-RSL", "DataType", "6"},
                      FieldCut{"Dictionary024", "+ANG-RSL", "DataSubtype", "1"},
                      FieldCut{"Dictionary024", "+ANG-RSL", "FamilyCode", "H"},
                      FieldCut{"Dictionary024", "+ANG-RSL", "PlottingFlags", "9200000"},
                      FieldCut{"Dictionary024", "+ANG-RSL", "UnitCode", "A"},
                      FieldCut{"Dictionary024", "+ANG-RSL", "UseFlag", ""},
                      FieldCut{"Dictionary024", "+ANG-RSL", "Expansion", "+ Unsymmetric angular resolution"},
                      FieldCut{"Dictionary024", "+ANG-RSL", "statFlag", "TRA"},
                      FieldCut{"Dictionary024", "+ANG-RSL", "DateUp", "198411"},
                      FieldCut{"Dictionary024", "+ANG-RSL", "LongNotes", "<NULL>"},
                      FieldCut{"Dictionary024", "DATA-CM", "FamilyCode", "*"},
                      FieldCut{"Dictionary024", "DATA-CM", "PlottingFlags", "0001001"},
                      FieldCut{"Dictionary024", "ANG-NRM", "DataType", "1"},
                      FieldCut{"Dictionary024", "ANG-NRM", "DataSubtype", ""},
                      FieldCut{"Dictionary024", "MONIT8", "UnitCode", "*S"},
                      FieldCut{"Dictionary024", "+EN-RSL-HW", "statFlag", "OBS"}));

// Leading and inner blanks of a field are kept: "   7", "D2 7" and "D 3" are stored as the file
// has them.
INSTANTIATE_TEST_SUITE_P(
    Dictionary033, FieldCutTest,
    ::testing::Values(FieldCut{"Dictionary033", "A", "NumericalEquiv23", "2004"},
                      FieldCut{"Dictionary033", "A", "NumericalEquiv7", "14"},
                      FieldCut{"Dictionary033", "A", "AllowedSF", "D237"},
                      FieldCut{"Dictionary033", "A", "Expansion", "Alphas"},
                      FieldCut{"Dictionary033", "B12", "AllowedSF", "   7"},
                      FieldCut{"Dictionary033", "B12", "NumericalEquiv23", ""},
                      FieldCut{"Dictionary033", "E", "AllowedSF", "D2 7"},
                      FieldCut{"Dictionary033", "B-", "AllowedSF", "D 3"},
                      FieldCut{"Dictionary033", "RCL", "statFlag", "OBS"}));

// Numbers come back as text in the form the store holds: "-110", "99.9855", "4.4495E+09"; natural
// iron has a NULL Abundance.
INSTANTIATE_TEST_SUITE_P(
    Dictionary227, FieldCutTest,
    ::testing::Values(FieldCut{"Dictionary227", "1-H-1", "ASymbol", ""},
                      FieldCut{"Dictionary227", "1-H-1", "NumericalEquiv", "10010"},
                      FieldCut{"Dictionary227", "1-H-1", "UseFlag", ""},
                      FieldCut{"Dictionary227", "1-H-1", "SpinParity", "+0.5"},
                      FieldCut{"Dictionary227", "1-H-1", "HalfLife", ""},
                      FieldCut{"Dictionary227", "1-H-1", "HalfLifeUnits", "S"},
                      FieldCut{"Dictionary227", "1-H-1", "Abundance", "99.9855"},
                      FieldCut{"Dictionary227", "1-H-1", "AtomicWeight", "1.00783"},
                      FieldCut{"Dictionary227", "1-H-1", "Expansion", ""},
                      FieldCut{"Dictionary227", "0-P0-0", "NumericalEquiv", "-110"},
                      FieldCut{"Dictionary227", "0-P0-0", "UseFlag", "Z"},
                      FieldCut{"Dictionary227", "0-P0-0", "SpinParity", "-0.0"},
                      FieldCut{"Dictionary227", "0-P0-0", "Expansion", "pi0"},
                      FieldCut{"Dictionary227", "26-FE-0", "Abundance", "<NULL>"},
                      FieldCut{"Dictionary227", "26-FE-0", "AtomicWeight", "55.847"},
                      FieldCut{"Dictionary227", "26-FE-0", "Expansion", "Natural iron"},
                      FieldCut{"Dictionary227", "95-AM-242-M", "HalfLife", "4.4495E+09"},
                      FieldCut{"Dictionary227", "95-AM-242-M", "HalfLifeUnits", "U"},
                      FieldCut{"Dictionary227", "95-AM-242-M", "AtomicWeight", "242.0596"}));

// Flag and dictionary-number columns of the keyword dictionary, including an empty CodeDict.
INSTANTIATE_TEST_SUITE_P(
    Dictionary002, FieldCutTest,
    ::testing::Values(FieldCut{"Dictionary002", "ANALYSIS", "Expansion", "Analysis"},
                      FieldCut{"Dictionary002", "ANALYSIS", "RequiredFlag", "B"},
                      FieldCut{"Dictionary002", "ANALYSIS", "NumericalEquiv", "13"},
                      FieldCut{"Dictionary002", "ANALYSIS", "CodeFlag", "O"},
                      FieldCut{"Dictionary002", "ANALYSIS", "CodeDict", "23"},
                      FieldCut{"Dictionary002", "ERR-ANALYS", "RequiredFlag", "X"},
                      FieldCut{"Dictionary002", "ERR-ANALYS", "CodeDict", ""},
                      FieldCut{"Dictionary002", "RAD-DET", "CodeFlag", "R"},
                      FieldCut{"Dictionary002", "N-SOURCE", "statFlag", "OBS"}));

// Cuts of other layouts; Area2 " UN" shows that a leading blank is kept here as well.
INSTANTIATE_TEST_SUITE_P(
    OtherLayouts, FieldCutTest,
    ::testing::Values(FieldCut{"Dictionary001", "ARCHIVE", "NumericalEquiv", "24"},
                      FieldCut{"Dictionary001", "ARCHIVE", "LongExpansion", "First record of an archive file."},
                      FieldCut{"Dictionary001", "ARCHIVE", "statFlag", "INT"},
                      FieldCut{"Dictionary003", "1CANCAN", "Inst", "CAN"},
                      FieldCut{"Dictionary003", "1CANCAN", "Area", "1"},
                      FieldCut{"Dictionary003", "1CANCAN", "CountryCode", "CAN"},
                      FieldCut{"Dictionary003", "1CANCAN", "Expansion", "Canada"},
                      FieldCut{"Dictionary003", "1CANCAN", "CINDACountry", "Canada"},
                      FieldCut{"Dictionary004", "B", "Expansion", "BOOK"},
                      FieldCut{"Dictionary004", "B", "DictNum", "207"},
                      FieldCut{"Dictionary004", "J", "DictNum", "5"},
                      FieldCut{"Dictionary004", "B", "LongExpansion", "Book"},
                      FieldCut{"Dictionary007", "55GENEVA", "Area2", " UN"},
                      FieldCut{"Dictionary007", "55GENEVA", "CINDAShort", "55Geneva"},
                      FieldCut{"Dictionary008", "26", "Symbol", "FE"},
                      FieldCut{"Dictionary025", "1/D", "Expansion", "per day"},
                      FieldCut{"Dictionary025", "1/D", "UnitCode", "1/T"},
                      FieldCut{"Dictionary025", "1/D", "Factor", "1.157407E-5"},
                      FieldCut{"Dictionary025", "1/D", "SortCode", "T"},
                      FieldCut{"Dictionary047", "ABS", "Reaction", "N,ABS"},
                      FieldCut{"Dictionary047", "ABS", "SponFlag", "<NULL>"},
                      FieldCut{"Dictionary209", "1-H-D2O", "CINDACode", "D D2O"},
                      FieldCut{"Dictionary209", "1-H-D2O", "NumericalEquiv", "1350"},
                      FieldCut{"Dictionary209", "1-H-D2O", "Expansion", "Heavy water"},
                      FieldCut{"Dictionary235", "M", "Expansion", "Experimental plus theoretical"},
                      FieldCut{"Dictionary236", "(CUM),FY", "ReactionType", "FY"},
                      FieldCut{"Dictionary236", "(CUM),FY", "UnitFamilyCode", "FY"},
                      FieldCut{"Dictionary236", "(CUM),FY", "ShortHelp",
                               "Fission-product yield (uncertain if cumulative)"}));

// Comment lines go into the long text of the code above them, joined with CR LF, without the
// indentation they share and without empty lines at the ends.
INSTANTIATE_TEST_SUITE_P(
    CommentLines, FieldCutTest,
    ::testing::Values(
        FieldCut{"Dictionary001", "BIB", "LongExpansion",
                 "First record of each BIB section.\r\nN1=number of keywords in the BIB section, disregarding\r\n"
                 "   pointers in col.11\r\nN2=number of records in the BIB section"},
        FieldCut{"Dictionary004", "0", "LongExpansion",
                 "Experimental data library\r\nPreliminary or not yet compiled data"},
        FieldCut{"Dictionary024", "EN", "LongNotes",
                 "=Note= All codes starting with 'EN' are in the\r\n Laboratory system unless the extension 'CM' is "
                 "given."},
        FieldCut{"Dictionary033", "A", "LongNotes", "He-4"},
        FieldCut{"Dictionary033", "AN", "LongNotes", "<NULL>"},
        FieldCut{"Dictionary209", "1-D-D2O", "LongNotes", "===Obsolete, use 1-H-D2O"},
        FieldCut{"Dictionary236", "UNW,SIG", "LongExpansion",
                 "(Production cross section, not weighted\r\n by multiplicity of outgoing particle)"},
        FieldCut{"Dictionary007", "55GENEVA", "LongExpansion",
                 "(1st U.N. Conf. Peaceful Uses of Atomic Energy, Geneva,\r\n8-20 Aug. 1955)"}));

// Item 0 of each index format is the code field, so fields[i - 1] must have the width of items[i]:
// with "A20,I01,...", A20 is the code and I01 is fields[0] of width 1. Named columns and the long
// column must exist in the layout's table.
TEST(ArchiveLayoutTest, FieldsFollowTheIndexFormatAndNameColumnsOfTheirTable) {
  for (const ArchiveLayout& layout : ArchiveLayouts()) {
    SCOPED_TRACE(layout.number);
    const TableDef* table = FindDictionaryTable(layout.number);
    ASSERT_NE(table, nullptr);
    std::vector<FormatItem> items;
    ASSERT_TRUE(ParseFortranFormat(layout.topFormat, items));
    // Keeps fields[i - 1] in range for every i of the loop; a layout may list more fields than its
    // format has items.
    ASSERT_GE(layout.fields.size() + 1, items.size());
    for (std::size_t i = 1; i < items.size(); ++i) EXPECT_EQ(layout.fields[i - 1].width, items[i].width) << i;
    for (const auto& field : layout.fields) {
      if (!field.column.empty()) {
        EXPECT_GE(table->ColumnIndex(field.column), 0) << field.column;
      }
    }
    if (!layout.longColumn.empty()) {
      EXPECT_GE(table->ColumnIndex(layout.longColumn), 0);
    }
  }
}

// The "Table.Column" names that no archive field fills must be exactly SponFlag of 047, statFlag
// and DateUp of 950, and every column of 027 and 036.
TEST(ArchiveLayoutTest, ColumnsThatTheArchiveLacksAreListed) {
  std::set<std::string> expected = {"Dictionary047.SponFlag", "Dictionary950.statFlag", "Dictionary950.DateUp"};
  for (int number : {27, 36}) {
    for (const auto& column : FindDictionaryTable(number)->columns)
      expected.insert(DictionaryTableName(number) + "." + column.name);
  }
  const auto missing = ColumnsWithoutArchiveField();
  EXPECT_EQ(std::set<std::string>(missing.begin(), missing.end()), expected);
  // The size check catches a name listed twice, which the set comparison alone would hide.
  EXPECT_EQ(missing.size(), expected.size());
}

// A format text, whether it parses, and the widths of its items when it does.
struct FormatCase {
  std::string format;
  bool ok;
  std::vector<int> widths;
};

class FortranFormatTest : public ::testing::TestWithParam<FormatCase> {};

// The widths are only compared for formats that must parse.
TEST_P(FortranFormatTest, ItemsAndWidths) {
  std::vector<FormatItem> items;
  EXPECT_EQ(ParseFortranFormat(GetParam().format, items), GetParam().ok);
  if (!GetParam().ok) return;
  std::vector<int> widths;
  for (const auto& item : items) widths.push_back(item.width);
  EXPECT_EQ(widths, GetParam().widths);
}

INSTANTIATE_TEST_SUITE_P(Cases, FortranFormatTest,
                         ::testing::Values(FormatCase{"A20,I01,I01,A01,I07,A04,A01,A55", true, {20, 1, 1, 1, 7, 4, 1, 55}},
                                           FormatCase{"A20,A35,A04,E11", true, {20, 35, 4, 11}},
                                           FormatCase{"A15", true, {15}}, FormatCase{"", false, {}},
                                           FormatCase{"A20,,A04", false, {}}, FormatCase{"X20", false, {}},
                                           FormatCase{"A0", false, {}}, FormatCase{"A2B", false, {}}));

// A small archive made here: an index of four dictionaries and the files of two of them.
class FixtureArchiveTest : public ::testing::Test {
 protected:
  // The index has five numbered lines plus "xyz", which has no number; only dictionaries 1, 30 and
  // 35 get files. Dictionary 33's format is not the known one, and 26 has no store table.
  void SetUp() override {
    dir_ = testing::MakeTempDir();
    testing::WriteFileLines(dir_ + "/DICT_ARC.TOP",
                            {"  1 System identifiers              1 A20,I09",
                             " 30 Processes (REACTION SF 3)       1 A13,I10,A55,A04",
                             " 33 Particles                       1 A16,I06,I05,A40",
                             " 35 Data types (REACTION SF 9)      1 A15,I10,A40",
                             "xyz Not a dictionary line",
                             " 26 Unit families                   1 A14,I02,I02,I02,A50"});
    testing::WriteFileLines(dir_ + "/DICT_ARC_NEW.001", {MasterRecord("TRA", "198202", "BIB", "        9 First")});
    testing::WriteFileLines(dir_ + "/DICT_ARC_NEW.035", {MasterRecord("TRA", "198202", "SIG", "         1Cross section")});
    // The lines of DICT_ARC_NEW.030, numbered 1-15 in the problem texts below: 1 a note before any
    // code, 2 ABS, 3 its note, 4 BAD (unknown status), 5 its note, 6 NUM ("12x"), 7 DAT (bad
    // date), 8 a status and date with no code, 9 TAB (a tab), 10 EL, 11-14 its notes, 15 empty.
    testing::WriteFileLines(
        dir_ + "/DICT_ARC_NEW.030",
        {CommentRecord("TRA", "A note before the first code"),
         MasterRecord("TRA", "198202", "ABS", "        20Absorption"),
         CommentRecord("TRA", "  Absorption note"),
         MasterRecord("XYZ", "198202", "BAD", "        21Bad status"),
         CommentRecord("TRA", "Note of the bad status line"),
         MasterRecord("TRA", "198202", "NUM", "       12xNot a number"),
         MasterRecord("TRA", "1982AB", "DAT", "        22Bad date"),
         " TRA 198202" + std::string(32, ' ') + "A comment with a date",
         MasterRecord("TRA", "198202", "TAB", "        23Tab\there"),
         MasterRecord("OBS", "201001", "EL", "        50Elastic scattering"),
         CommentRecord("OBS", "  Obsolete."),
         CommentRecord("OBS", ""),
         CommentRecord("OBS", "    Use SCT."),
         CommentRecord("OBS", ""),
         ""});
    // The report is kept for Problems and Result; the store is reopened read-only from the file
    // the import wrote.
    report_ = ImportArchiveDictionaries(dir_, dir_ + "/store.sqlite");
    std::string error;
    store_ = DictionaryStore::OpenReadOnly(dir_ + "/store.sqlite", &error);
    ASSERT_TRUE(store_) << error;
  }

  // The formatted problem texts, in report order.
  std::vector<std::string> Problems() const {
    std::vector<std::string> texts;
    for (const auto& problem : report_.problems) texts.push_back(FormatImportProblem(problem));
    return texts;
  }

  // The first report entry for the dictionary number, or nullptr when the report has none.
  const DictionaryImport* Result(int number) const {
    for (const auto& result : report_.dictionaries) {
      if (result.number == number) return &result;
    }
    return nullptr;
  }

  std::string dir_;
  ArchiveImportReport report_;
  std::unique_ptr<DictionaryStore> store_;
};

TEST_F(FixtureArchiveTest, MalformedLinesAreReportedWithFileAndLineAndSkipped) {
  ASSERT_TRUE(report_.ok) << report_.error;
  const auto problems = Problems();
  // rfind(start, 0) can only match at position 0, so this is a prefix test on texts of the form
  // "file:line: message".
  auto reported = [&](const std::string& start) {
    for (const auto& text : problems) {
      if (text.rfind(start, 0) == 0) return true;
    }
    return false;
  };
  EXPECT_TRUE(reported("DICT_ARC_NEW.030:4: unknown status \"XYZ\"")) << ::testing::PrintToString(problems);
  EXPECT_TRUE(reported("DICT_ARC_NEW.030:6: \"12x\" in columns 44-53 is not an integer"));
  EXPECT_TRUE(reported("DICT_ARC_NEW.030:7: date \"1982AB\""));
  EXPECT_TRUE(reported("DICT_ARC_NEW.030:8: a date without a code"));
  EXPECT_TRUE(reported("DICT_ARC_NEW.030:9: control character in column"));
  EXPECT_TRUE(reported("DICT_ARC.TOP:5: no dictionary number"));

  // Of the six code records, only ABS and EL are stored; the other four and the dateline without a
  // code make the five malformed lines.
  const RowSet rows = store_->ReadTable("Dictionary030");
  ASSERT_EQ(rows.RowCount(), 2u);
  const auto code = static_cast<std::size_t>(rows.ColumnIndex("Code"));
  const auto expansion = static_cast<std::size_t>(rows.ColumnIndex("Expansion"));
  const auto equivalent = static_cast<std::size_t>(rows.ColumnIndex("NumericalEquiv"));
  const auto longText = static_cast<std::size_t>(rows.ColumnIndex("LongExpansion"));
  EXPECT_EQ(rows.Value(0, code), "ABS");
  EXPECT_EQ(rows.Value(0, equivalent), "20");
  EXPECT_EQ(rows.Value(0, expansion), "Absorption");
  EXPECT_EQ(rows.Value(0, longText), "Absorption note");
  EXPECT_EQ(rows.Value(1, code), "EL");
  // The notes "  Obsolete.", "", "    Use SCT.", "" lose their shared two-blank indentation and
  // the trailing empty line, giving "Obsolete.\r\n\r\n  Use SCT.".
  EXPECT_EQ(rows.Value(1, longText), "Obsolete.\r\n\r\n  Use SCT.");

  const DictionaryImport* processes = Result(30);
  ASSERT_NE(processes, nullptr);
  EXPECT_EQ(processes->rows, 2);
  EXPECT_EQ(processes->codeRecords, 6);
  EXPECT_EQ(processes->malformedLines, 5);
  EXPECT_EQ(processes->commentsNotStored, 2);  // the note before the first code, the note of BAD
}

// A dictionary whose index format differs from the known one is reported and left with an empty
// table, and the import still succeeds for the others.
TEST_F(FixtureArchiveTest, DictionariesOfAnUnknownFormatLeaveTheirTableEmpty) {
  const auto problems = Problems();
  // Matches anywhere in the text, unlike the prefix test above.
  auto reported = [&](const std::string& part) {
    for (const auto& text : problems) {
      if (text.find(part) != std::string::npos) return true;
    }
    return false;
  };
  EXPECT_TRUE(reported("DICT_ARC.TOP:3: dictionary 33: its format A16,I06,I05,A40 differs"));
  EXPECT_EQ(store_->CountRows("Dictionary033"), 0);
  EXPECT_EQ(store_->CountRows("Dictionary035"), 1);
  EXPECT_EQ(store_->CountRows("Dictionary001"), 1);
  ASSERT_NE(Result(26), nullptr);
  EXPECT_FALSE(Result(26)->imported);
  EXPECT_EQ(Result(26)->table, "");
  // The report also lists a table that the index does not name, marked as not imported.
  ASSERT_NE(Result(227), nullptr);  // a table that the index does not list
  EXPECT_EQ(Result(227)->table, "Dictionary227");
  EXPECT_FALSE(Result(227)->imported);
  // Five rows: one per numbered index line, including 26 and 33; the "xyz" line gives none.
  EXPECT_EQ(store_->CountRows("Dictionary950"), 5);
}

// Each summary line starts with the three-digit number and the table name; notes follow in
// parentheses.
TEST_F(FixtureArchiveTest, TheSummaryGivesOneLinePerDictionary) {
  const auto lines = ImportSummaryLines(report_);
  auto line = [&](const std::string& start) -> std::string {
    for (const auto& text : lines) {
      if (text.rfind(start, 0) == 0) return text;
    }
    return "";
  };
  EXPECT_EQ(line("001 "), "001 Dictionary001      1 rows");
  const std::string processes = line("030 ");
  EXPECT_EQ(processes.rfind("030 Dictionary030      2 rows  (", 0), 0u) << processes;
  EXPECT_NE(processes.find("5 malformed lines skipped"), std::string::npos) << processes;
  EXPECT_NE(processes.find("1 comment line before the first code not stored"), std::string::npos) << processes;
  EXPECT_NE(processes.find("1 comment line of skipped records not stored"), std::string::npos) << processes;
  // A dictionary without a table shows "-" instead of a table name and the reason it was not
  // imported.
  EXPECT_EQ(line("026 "), "026 -             not imported: the store has no table for this dictionary");
  EXPECT_EQ(line("035 "), "035 Dictionary035      1 rows");
  ASSERT_FALSE(lines.empty());
  // Dictionary950 comes last, after the lines of the index dictionaries.
  EXPECT_EQ(lines.back(), "950 Dictionary950      5 rows  (the list of dictionaries)");
}

TEST_F(RealArchiveImportTest, KeywordsOfTheStoreAreThoseOfTheKeywordDictionary) {
  // The store's keywords must be as many as those parsed straight from the file of dictionary 2.
  const KeywordCodes fromStore = KeywordCodesFromStore(*store_);
  const KeywordCodes fromFile =
      ReadArchiveDictionaryCodes(ReadWholeFile(testing::RealArchiveDir() + "/" + ArchiveFileName(2)));
  EXPECT_EQ(fromStore.Size(), fromFile.Size());
  for (const char* keyword : {"REACTION", "ERR-ANALYS", "N-SOURCE", "TITLE"}) EXPECT_TRUE(fromStore.Contains(keyword));
  // Codes are matched case-sensitively, so the mixed-case form is not found.
  EXPECT_FALSE(fromStore.Contains("Reaction"));
}

TEST(ArchiveImportTest, AFailedImportLeavesTheOldStoreInPlace) {
  // The archive folder does not exist, so the index DICT_ARC.TOP cannot be read.
  const std::string dir = testing::MakeTempDir();
  const std::string storePath = dir + "/d4acc1.sqlite";
  testing::WriteFileLines(storePath, {"the old store"});
  const ArchiveImportReport report = ImportArchiveDictionaries(dir + "/no-such-folder", storePath);
  EXPECT_FALSE(report.ok);
  EXPECT_NE(report.error.find("DICT_ARC.TOP"), std::string::npos) << report.error;
  // WriteFileLines ends each line with CR LF, so the old store's bytes are "the old store\r\n".
  EXPECT_EQ(ReadWholeFile(storePath), "the old store\r\n");
}

// A dictionary file that the index lists but that is missing, empty or cannot be read (here: a
// folder of that name) fails the import: the old store stays, and every such file is named.
struct UnreadFileCase {
  // The case name, which becomes the suffix of the test's name.
  const char* name;
  // Puts the dictionary file into the state under test; the "missing" case does nothing.
  void (*make)(const std::string& path);
  // Text that the single problem's message must contain.
  const char* fragment;
};

class UnreadDictionaryFileTest : public ::testing::TestWithParam<UnreadFileCase> {};

// The index lists dictionaries 1 and 35; 1 has a good file, and 35 is made by the case.
TEST_P(UnreadDictionaryFileTest, FailsTheImportAndKeepsTheOldStore) {
  const std::string dir = testing::MakeTempDir();
  testing::WriteFileLines(dir + "/DICT_ARC.TOP", {"  1 System identifiers              1 A20,I09",
                                                  " 35 Data types (REACTION SF 9)      1 A15,I10,A40"});
  testing::WriteFileLines(dir + "/DICT_ARC_NEW.001", {MasterRecord("TRA", "198202", "BIB", "        9 First")});
  GetParam().make(dir + "/DICT_ARC_NEW.035");
  const std::string storePath = dir + "/d4acc1.sqlite";
  testing::WriteFileLines(storePath, {"the old store"});
  const ArchiveImportReport report = ImportArchiveDictionaries(dir, storePath);
  EXPECT_FALSE(report.ok);
  EXPECT_NE(report.error.find("1 dictionary file could not be read"), std::string::npos) << report.error;
  // Exactly one problem, naming the 035 file; dictionary 1's good file adds none.
  ASSERT_EQ(report.problems.size(), 1u);
  EXPECT_EQ(report.problems[0].file, dir + "/DICT_ARC_NEW.035");
  EXPECT_NE(report.problems[0].message.find(GetParam().fragment), std::string::npos) << report.problems[0].message;
  EXPECT_EQ(ReadWholeFile(storePath), "the old store\r\n");
  // No file storePath + ".new" is left behind after the failure.
  EXPECT_FALSE(std::filesystem::exists(storePath + ".new"));
}

// A file of blank lines counts as empty too; the last lambda turns each case name into the
// test-name suffix, such as .../missing.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnreadDictionaryFileTest,
    ::testing::Values(UnreadFileCase{"missing", [](const std::string&) {}, "does not exist"},
                      UnreadFileCase{"empty", [](const std::string& path) { testing::WriteFileLines(path, {}); },
                                     "is empty"},
                      UnreadFileCase{"blank_lines_only",
                                     [](const std::string& path) { testing::WriteFileLines(path, {"", "   "}); },
                                     "is empty"},
                      UnreadFileCase{"a_folder", [](const std::string& path) { std::filesystem::create_directory(path); },
                                     "is a folder"}),
    [](const auto& info) { return std::string(info.param.name); });

// The store is written only into a regular file: a folder or a device in its place stays as it is.
TEST(ArchiveImportTest, TheStoreReplacesOnlyARegularFile) {
  // Both a folder and a character device given as the store path fail with "is not a regular
  // file".
  const std::string dir = testing::MakeTempDir();
  std::filesystem::create_directory(dir + "/folder.sqlite");
  for (const std::string& target : {dir + "/folder.sqlite", std::string("/dev/null")}) {
    const ArchiveImportReport report = ImportArchiveDictionaries(testing::RealArchiveDir(), target);
    EXPECT_FALSE(report.ok) << target;
    EXPECT_NE(report.error.find("is not a regular file"), std::string::npos) << report.error;
  }
  // Afterwards each target is still what it was, and no "/dev/null.new" was created.
  EXPECT_TRUE(std::filesystem::is_directory(dir + "/folder.sqlite"));
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
  EXPECT_FALSE(std::filesystem::exists("/dev/null.new"));
}

TEST(ArchiveImportTest, AStoreBehindALinkIsWrittenIntoTheLinkedFile) {
  // The store path is a symbolic link to a file holding text that is not a store.
  const std::string dir = testing::MakeTempDir();
  testing::WriteFileLines(dir + "/real.sqlite", {"the old store"});
  std::filesystem::create_symlink(dir + "/real.sqlite", dir + "/link.sqlite");
  const ArchiveImportReport report = ImportArchiveDictionaries(testing::RealArchiveDir(), dir + "/link.sqlite");
  ASSERT_TRUE(report.ok) << report.error;
  // The link itself stays a link, and the file it points to now opens as a store.
  EXPECT_TRUE(std::filesystem::is_symlink(dir + "/link.sqlite"));
  std::string error;
  EXPECT_NE(DictionaryStore::OpenReadOnly(dir + "/real.sqlite", &error), nullptr) << error;
}

// A store whose pages were damaged after it was written is reported as damaged when it is opened,
// never read as a store with empty dictionaries.
TEST(DictionaryStoreTest, ADamagedStoreIsReportedAtOpening) {
  // Copies the real store so the shared one stays intact.
  const std::string dir = testing::MakeTempDir();
  const std::string path = dir + "/damaged.sqlite";
  std::filesystem::copy_file(testing::RealStorePath(), path);
  {
    // The stream is closed at the end of its block, before OpenReadOnly reads the file.
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    // For a 1000-byte file, 500 bytes are written from offset 500 to the end; for 1001 bytes, 500
    // bytes from offset 501.
    const auto size = static_cast<long>(std::filesystem::file_size(path));
    // Overwrite the second half of the file, past the schema on the first pages.
    const std::string garbage(static_cast<std::size_t>(size / 2), '\x5a');
    file.seekp(size - static_cast<long>(garbage.size()));
    file.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
  }
  std::string error;
  EXPECT_EQ(DictionaryStore::OpenReadOnly(path, &error), nullptr);
  EXPECT_NE(error.find("is damaged"), std::string::npos) << error;
  EXPECT_NE(error.find(path), std::string::npos) << error;
}

// A FIFO and /dev/zero are refused before being opened as a database, both with "is not a regular
// file".
TEST(DictionaryStoreTest, AFifoOrADeviceIsNotOpened) {
  const std::string dir = testing::MakeTempDir();
  const std::string fifo = dir + "/fifo.sqlite";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& path : {fifo, std::string("/dev/zero")}) {
    std::string error;
    EXPECT_EQ(DictionaryStore::OpenReadOnly(path, &error), nullptr);
    EXPECT_NE(error.find("is not a regular file"), std::string::npos) << error;
  }
}

// The same error string is reused; each failing open fills it with a message that names the file.
TEST(DictionaryStoreTest, OpeningAMissingOrForeignFileNamesIt) {
  const std::string dir = testing::MakeTempDir();
  std::string error;
  EXPECT_EQ(DictionaryStore::OpenReadOnly(dir + "/missing.sqlite", &error), nullptr);
  EXPECT_NE(error.find(dir + "/missing.sqlite"), std::string::npos);
  EXPECT_NE(error.find("missing"), std::string::npos);
  // A text file in the store's place is refused as not a dictionary store.
  testing::WriteFileLines(dir + "/text.sqlite", {"not a database at all, just some text"});
  EXPECT_EQ(DictionaryStore::OpenReadOnly(dir + "/text.sqlite", &error), nullptr);
  EXPECT_NE(error.find("is not a dictionary store"), std::string::npos) << error;
}

TEST_F(RealArchiveImportTest, TheStoreIsReadOnly) {
  // The row count before and after shows that the refused INSERT changed nothing.
  const auto before = store_->CountRows("Dictionary017");
  EXPECT_THROW(store_->Query("INSERT INTO Dictionary017 (Code) VALUES ('Q')"), std::runtime_error);
  EXPECT_EQ(store_->CountRows("Dictionary017"), before);
}

// Named parameters are bound from the map by name without the colon: :Numb takes "26-%".
TEST_F(RealArchiveImportTest, QueriesTakeNamedParameters) {
  const RowSet rows =
      store_->Query("SELECT Code FROM Dictionary227 WHERE Code LIKE :Numb AND statFlag = 'TRA'", {{"Numb", "26-%"}});
  ASSERT_GT(rows.RowCount(), 10u);
  for (std::size_t i = 0; i < rows.RowCount(); ++i) EXPECT_EQ(rows.Value(i, 0).substr(0, 3), "26-");
  // A query with a parameter left unbound throws, and so does a map entry that the query does not
  // use.
  EXPECT_THROW(store_->Query("SELECT Code FROM Dictionary227 WHERE Code LIKE :Numb"), std::runtime_error);
  EXPECT_THROW(store_->Query("SELECT Code FROM Dictionary227", {{"Numb", "1"}}), std::runtime_error);
}

}  // namespace
}  // namespace quillet

namespace quillet {
namespace {

// The temporary ofstream writes the bytes unchanged and closes at the end of the statement.
void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Drops every CR and puts end in place of each LF: "a\r\nb\n" with end "\r" gives "a\rb\r".
std::string WithLineEnds(const std::string& text, const std::string& end) {
  std::string out;
  for (char c : text) {
    if (c == '\r') continue;
    if (c == '\n') out += end;
    else out += c;
  }
  return out;
}

// The keyword dictionary of the real archive saved with CR LF, LF or CR alone (as an old Mac tool
// saved it): every line end gives the same rows.
class DictionaryLineEndTest : public ::testing::TestWithParam<const char*> {};

TEST_P(DictionaryLineEndTest, EveryLineEndGivesTheRowsOfTheFile) {
  const std::string dir = testing::MakeTempDir();
  const std::string real = testing::RealArchiveDir();
  // The index line of Dictionary 002 as the real index has it.
  const std::string index = ReadWholeFile(real + "/DICT_ARC.TOP");
  // When "\n  2 " is absent, find gives npos, and npos + 1 wraps to 0, which the assert below
  // catches. The line starts after that LF.
  const std::size_t line = index.find("\n  2 ") + 1;
  ASSERT_NE(line, 0u);
  // The new index holds only that line, up to and including its LF, so dictionary 2 is the only
  // one imported.
  WriteBytes(dir + "/DICT_ARC.TOP", WithLineEnds(index.substr(line, index.find('\n', line) + 1 - line), GetParam()));
  // The keyword file is rewritten with the same line end as the index.
  WriteBytes(dir + "/DICT_ARC_NEW.002", WithLineEnds(ReadWholeFile(real + "/DICT_ARC_NEW.002"), GetParam()));
  const ArchiveImportReport report = ImportArchiveDictionaries(dir, dir + "/store.sqlite");
  ASSERT_TRUE(report.ok) << report.error;
  std::string error;
  const auto store = DictionaryStore::OpenReadOnly(dir + "/store.sqlite", &error);
  ASSERT_TRUE(store) << error;
  const KeywordCodes keywords = KeywordCodesFromStore(*store);
  const KeywordCodes fromFile = ReadArchiveDictionaryCodes(ReadWholeFile(real + "/DICT_ARC_NEW.002"));
  EXPECT_GT(fromFile.Size(), 30u);
  EXPECT_EQ(keywords.Size(), fromFile.Size());
  EXPECT_TRUE(keywords.Contains("REACTION"));
  EXPECT_EQ(report.problems.size(), 0u) << FormatImportProblem(report.problems.front());
}

// The name lambda gives CrLf, Lf or Cr as the test's suffix, since a line end cannot itself be
// part of a test name.
INSTANTIATE_TEST_SUITE_P(Cases, DictionaryLineEndTest, ::testing::Values("\r\n", "\n", "\r"),
                         [](const auto& info) {
                           const std::string end = info.param;
                           return end == "\r\n" ? std::string("CrLf") : end == "\n" ? "Lf" : "Cr";
                         });

// A file that holds text but not one record of its dictionary fails the import, as a missing one
// does: an empty keyword table would pass for a whole store.
TEST(ArchiveImportTest, ADictionaryFileWithoutARecordFailsTheImport) {
  // Dictionary 35's file has text lines, but none is a record of its layout.
  const std::string dir = testing::MakeTempDir();
  testing::WriteFileLines(dir + "/DICT_ARC.TOP", {"  1 System identifiers              1 A20,I09",
                                                  " 35 Data types (REACTION SF 9)      1 A15,I10,A40"});
  testing::WriteFileLines(dir + "/DICT_ARC_NEW.001", {MasterRecord("TRA", "198202", "BIB", "        9 First")});
  testing::WriteFileLines(dir + "/DICT_ARC_NEW.035", {"This is a letter, not a dictionary.", "Yours truly"});
  const std::string storePath = dir + "/d4acc1.sqlite";
  testing::WriteFileLines(storePath, {"the old store"});
  const ArchiveImportReport report = ImportArchiveDictionaries(dir, storePath);
  EXPECT_FALSE(report.ok);
  EXPECT_NE(report.error.find("1 dictionary file could not be read"), std::string::npos) << report.error;
  bool named = false;
  // Looks for a problem whose formatted text is the file's path, then "File", the path again and
  // "holds no record".
  for (const auto& problem : report.problems)
    named = named || FormatImportProblem(problem).find(dir + "/DICT_ARC_NEW.035: File " + dir +
                                                       "/DICT_ARC_NEW.035 holds no record") != std::string::npos;
  EXPECT_TRUE(named);
  EXPECT_EQ(ReadWholeFile(storePath), "the old store\r\n");
}

// A FIFO, a device or a file named as the archive is said not to be a folder (and a FIFO is not
// opened, so nothing waits for a writer).
TEST(ArchiveImportTest, AnArchiveThatIsNotAFolderIsSaidToBeNone) {
  // A FIFO, a regular file and a device given as the archive all get exactly the message "The
  // archive ... is not a folder.".
  const std::string dir = testing::MakeTempDir();
  ASSERT_EQ(mkfifo((dir + "/fifo").c_str(), 0600), 0);
  testing::WriteFileLines(dir + "/file", {"text"});
  for (const std::string& archive : {dir + "/fifo", dir + "/file", std::string("/dev/null")}) {
    const ArchiveImportReport report = ImportArchiveDictionaries(archive, dir + "/store.sqlite");
    EXPECT_FALSE(report.ok);
    EXPECT_EQ(report.error, "The archive " + archive + " is not a folder.");
  }
  // A path that does not exist gets past that check and then fails on the missing index.
  const ArchiveImportReport missing = ImportArchiveDictionaries(dir + "/none", dir + "/store.sqlite");
  EXPECT_NE(missing.error.find("DICT_ARC.TOP does not exist"), std::string::npos) << missing.error;
}

}  // namespace
}  // namespace quillet
