// Workbooks and documents that hold more than a data table could use: small files whose parts
// unpack into millions of strings, paragraphs or nested elements are refused with a reason that
// names the file, and the same files a little below each limit still read.
#include <gtest/gtest.h>

#include <string>

#include "office_test_support.h"
#include "tables/office_files.h"
#include "tables/office_limits.h"
#include "tables/zip_package.h"

namespace quillet {
namespace {

using office_test::TempFolder;
using office_test::WriteBytes;

// Checks the size and nesting limits on workbook and document packages. Each case writes one file
// just inside a limit and one just past it, reads both through SystemOfficeFiles, and expects Ok
// for the first and Unreadable for the second. The refusal must start with "File <path> cannot be
// read: " and contain the case's reason. Workbook and Document build minimal packages in memory
// with BuildZip, using Repeated and Nested to make the bulk.
constexpr const char* kMain = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
constexpr const char* kWord = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
constexpr const char* kRelations = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

// Builds one relationship element of the given type under the package relationships namespace.
std::string Relationship(const std::string& id, const std::string& type, const std::string& target) {
  return "<Relationship Id=\"" + id + "\" Type=\"" + std::string(kRelations) + "/" + type + "\" Target=\"" + target +
         "\"/>";
}

std::string Relationships(const std::string& items) {
  return "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">" + items +
         "</Relationships>";
}

// Reserves the full size first, so thousands of repeats do not reallocate again and again.
std::string Repeated(const std::string& text, std::size_t times) {
  std::string out;
  out.reserve(text.size() * times);
  for (std::size_t i = 0; i < times; ++i) out += text;
  return out;
}

// A workbook of one sheet whose cell A1 holds shared string 0 ("EN"), with more shared strings,
// rows and cell styles as given. Its sheet's elements stand two deep (worksheet, sheetData).
std::string Workbook(const std::string& sharedStrings, const std::string& sheetData = "", const std::string& styles = "") {
  // Without sheetData, the sheet holds only A1 pointing at shared string 0. Tests that pass rows
  // must include that cell themselves, so the read still finds "EN".
  const std::string sheet = "<worksheet xmlns=\"" + std::string(kMain) + "\"><sheetData>" +
                            (sheetData.empty() ? "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row>" : sheetData) +
                            "</sheetData></worksheet>";
  std::string error;
  // The package relationships point to the workbook, and the workbook's relationships point to the
  // sheet, the shared strings and the styles, which is the chain a reader follows.
  const std::string bytes = BuildZip(
      {{"_rels/.rels", Relationships(Relationship("rId1", "officeDocument", "xl/workbook.xml"))},
       {"xl/_rels/workbook.xml.rels",
        Relationships(Relationship("rId1", "worksheet", "worksheets/sheet1.xml") +
                      Relationship("rId2", "sharedStrings", "sharedStrings.xml") +
                      Relationship("rId3", "styles", "styles.xml"))},
       {"xl/workbook.xml", "<workbook xmlns=\"" + std::string(kMain) + "\" xmlns:r=\"" + kRelations +
                               "\"><sheets><sheet name=\"Sheet1\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
       {"xl/worksheets/sheet1.xml", sheet},
       {"xl/sharedStrings.xml", "<sst xmlns=\"" + std::string(kMain) + "\"><si><t>EN</t></si>" + sharedStrings + "</sst>"},
       {"xl/styles.xml", "<styleSheet xmlns=\"" + std::string(kMain) + "\"><cellXfs>" + styles + "</cellXfs></styleSheet>"}},
      error);
  // A failed build would give the limit tests a meaningless file, so the build must report no
  // error.
  EXPECT_EQ(error, "");
  return bytes;
}

// A document whose first paragraph is "EN", then the body given, two deep (document, body).
std::string Document(const std::string& body) {
  std::string error;
  const std::string bytes = BuildZip(
      {{"_rels/.rels", Relationships(Relationship("rId1", "officeDocument", "word/document.xml"))},
       {"word/document.xml", "<w:document xmlns:w=\"" + std::string(kWord) + "\"><w:body><w:p><w:r><w:t>EN</w:t></w:r></w:p>" +
                                 body + "</w:body></w:document>"}},
      error);
  EXPECT_EQ(error, "");
  return bytes;
}

// Opens depth times and then closes depth times. Depth 3 of "<x>" gives "<x><x><x></x></x></x>".
std::string Nested(const std::string& open, const std::string& close, std::size_t depth) {
  return Repeated(open, depth) + Repeated(close, depth);
}

struct LimitCase {
  const char* name;
  bool workbook;
  std::string (*within)();  // a file just inside the limit
  std::string (*beyond)();  // the same file just past it
  const char* reason;
};

class OfficeLimitTest : public ::testing::TestWithParam<LimitCase> {};

// Reads the file as the import does; the status, with the reason in error.
OfficeReadStatus Read(const LimitCase& c, const std::string& path, std::string& error) {
  if (c.workbook) {
    CellBlock cells;
    const OfficeReadStatus status = SystemOfficeFiles().ReadSheet(path, "Sheet1", cells, error);
    if (status == OfficeReadStatus::Ok) {
      // On success the first cell must really hold "EN", which proves the file inside the limit
      // was parsed and not just accepted.
      EXPECT_EQ(office_test::CellAt(cells, 0, 0), "EN");
    }
    return status;
  }
  DocumentContent content;
  const OfficeReadStatus status = SystemOfficeFiles().ReadDocument(path, content, error);
  if (status == OfficeReadStatus::Ok) {
    EXPECT_EQ(content.lines.empty() ? "" : content.lines.front(), "EN");
  }
  return status;
}

TEST_P(OfficeLimitTest, ReadsWithinTheLimitAndRefusesBeyondItNamingTheFile) {
  const TempFolder folder;
  const std::string within = folder.File(std::string(GetParam().name) + "-within");
  const std::string beyond = folder.File(std::string(GetParam().name) + "-beyond");
  WriteBytes(within, GetParam().within());
  WriteBytes(beyond, GetParam().beyond());
  std::string error;
  EXPECT_EQ(Read(GetParam(), within, error), OfficeReadStatus::Ok) << error;
  error.clear();
  EXPECT_EQ(Read(GetParam(), beyond, error), OfficeReadStatus::Unreadable);
  // rfind with position 0 only matches at the start, so this checks that the error begins with the
  // prefix.
  EXPECT_EQ(error.rfind("File " + beyond + " cannot be read: ", 0), 0u) << error;
  EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
}

// The workbook already holds one shared string and the document one paragraph. Adding the maximum
// minus one gives exactly the maximum inside, and one more goes past it. The styles start empty,
// so they add the maximum and then one more. Each table level is three elements deep under two, so
// 84 levels reach depth 254 and 85 reach depth 257.
INSTANTIATE_TEST_SUITE_P(
    Limits, OfficeLimitTest,
    ::testing::Values(
        LimitCase{"SharedStrings", true, [] { return Workbook(Repeated("<si/>", kMaxSharedStrings - 1)); },
                  [] { return Workbook(Repeated("<si/>", kMaxSharedStrings)); }, "shared strings"},
        LimitCase{"CellStyles", true, [] { return Workbook("", "", Repeated("<xf numFmtId=\"0\"/>", kMaxCellStyles)); },
                  [] { return Workbook("", "", Repeated("<xf numFmtId=\"0\"/>", kMaxCellStyles + 1)); },
                  "cell styles"},
        LimitCase{"NestingInASheet", true,
                  [] {
                    // worksheet and sheetData are two deep, so kMaxElementDepth - 2 more levels
                    // reach exactly the limit.
                    return Workbook("", "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row>" +
                                            Nested("<x>", "</x>", kMaxElementDepth - 2));
                  },
                  [] {
                    // One more level than the case inside the limit, which is one past the limit.
                    return Workbook("", "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row>" +
                                            Nested("<x>", "</x>", kMaxElementDepth - 1));
                  },
                  "nested more than"},
        LimitCase{"Paragraphs", false, [] { return Document(Repeated("<w:p/>", kMaxDocumentLines - 1)); },
                  [] { return Document(Repeated("<w:p/>", kMaxDocumentLines)); }, "lines"},
        LimitCase{"NestedTables", false,
                  [] { return Document(Nested("<w:tbl><w:tr><w:tc>", "</w:tc></w:tr></w:tbl>", 84)); },
                  [] { return Document(Nested("<w:tbl><w:tr><w:tc>", "</w:tc></w:tr></w:tbl>", 85)); },
                  "nested more than"}),
    [](const auto& info) { return std::string(info.param.name); });

// Every reason a workbook or a document cannot be read names the file.
TEST(OfficeReadErrorTest, EveryReasonNamesTheFile) {
  const TempFolder folder;
  const std::string damaged = folder.File("damaged.xlsx");
  // A zip signature followed by text that is no zip archive.
  WriteBytes(damaged, std::string("PK\x03\x04", 4) + "not a zip file at all");
  const std::string text = folder.File("text.xlsx");
  // Plain text under a workbook extension.
  WriteBytes(text, "EN DATA\n");
  const std::string legacy = folder.File("damaged.xls");
  // An eight-byte header followed by 600 filler bytes, named as a legacy workbook.
  WriteBytes(legacy, std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + std::string(600, 'x'));
  const std::string missing = folder.File("missing.xlsx");
  for (const std::string& path : {damaged, text, legacy}) {
    std::vector<std::string> names;
    CellBlock cells;
    DocumentContent content;
    std::string error;
    EXPECT_EQ(SystemOfficeFiles().SheetNames(path, names, error), OfficeReadStatus::Unreadable);
    EXPECT_EQ(error.rfind("File " + path + " cannot be read: ", 0), 0u) << error;
    error.clear();
    EXPECT_EQ(SystemOfficeFiles().ReadSheet(path, "Sheet1", cells, error), OfficeReadStatus::Unreadable);
    EXPECT_EQ(error.rfind("File " + path + " cannot be read: ", 0), 0u) << error;
    if (path == legacy) continue;  // a legacy document needs its reader program
    error.clear();
    EXPECT_EQ(SystemOfficeFiles().ReadDocument(path, content, error), OfficeReadStatus::Unreadable);
    EXPECT_EQ(error.rfind("File " + path + " cannot be read: ", 0), 0u) << error;
  }
  std::string error;
  CellBlock cells;
  EXPECT_EQ(SystemOfficeFiles().ReadSheet(missing, "Sheet1", cells, error), OfficeReadStatus::Unreadable);
  // A file that does not exist gives its own wording, not the "cannot be read" prefix.
  EXPECT_EQ(error, "File " + missing + " does not exist");
}

}  // namespace
}  // namespace quillet
