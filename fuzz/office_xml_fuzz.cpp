// The .xlsx and .docx readers on any XML: the first byte picks one part of a small valid package
// (package relationships, workbook, workbook relationships, worksheet, shared strings, styles,
// document), the rest of the input replaces it, and the package is read as a workbook and as a
// document. Properties: see office_check.h.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "office_check.h"
#include "tables/docx_reader.h"
#include "tables/xlsx_reader.h"
#include "tables/zip_package.h"

namespace {

const char* const kRelationships = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

// The seven parts of the package, as (path, text) pairs. Their order matters: index 0 must stay
// the package relationships, which the harness edits later. Sheets A and B both point to rId1, so
// both names lead to the same worksheet. That worksheet uses a shared string, a styled number, an
// inline string and a boolean cell, and its second row has no r attribute.
std::vector<std::pair<std::string, std::string>> Parts() {
  const std::string r = kRelationships;
  return {
      {"_rels/.rels",
       "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
       "<Relationship Id=\"rId1\" Type=\"" + r + "/officeDocument\" Target=\"xl/workbook.xml\"/>"
       "<Relationship Id=\"rId2\" Type=\"" + r + "/officeDocument\" Target=\"word/document.xml\"/></Relationships>"},
      {"xl/workbook.xml",
       "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" xmlns:r=\"" + r + "\">"
       "<sheets><sheet name=\"A\" sheetId=\"1\" r:id=\"rId1\"/><sheet name=\"B\" sheetId=\"2\" r:id=\"rId1\"/>"
       "</sheets></workbook>"},
      {"xl/_rels/workbook.xml.rels",
       "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
       "<Relationship Id=\"rId1\" Type=\"" + r + "/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
       "<Relationship Id=\"rId2\" Type=\"" + r + "/sharedStrings\" Target=\"sharedStrings.xml\"/>"
       "<Relationship Id=\"rId3\" Type=\"" + r + "/styles\" Target=\"styles.xml\"/></Relationships>"},
      {"xl/worksheets/sheet1.xml",
       "<worksheet><sheetData><row r=\"2\"><c r=\"B2\" t=\"s\"><v>0</v></c><c r=\"C2\" s=\"1\"><v>1.5</v></c></row>"
       "<row><c t=\"inlineStr\"><is><t>x</t></is></c><c t=\"b\"><v>1</v></c></row></sheetData></worksheet>"},
      {"xl/sharedStrings.xml", "<sst><si><t>EN</t></si><si><r><t>a</t></r><rPh><t>b</t></rPh></si></sst>"},
      {"xl/styles.xml",
       "<styleSheet><numFmts><numFmt numFmtId=\"164\" formatCode=\"0.00\"/></numFmts>"
       "<cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"164\"/></cellXfs></styleSheet>"},
      {"word/document.xml",
       "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>"
       "<w:p><w:r><w:t>EN</w:t><w:tab/><w:t>1.5</w:t></w:r></w:p><w:tbl><w:tr><w:tc><w:p><w:r><w:t>1</w:t></w:r>"
       "</w:p></w:tc></w:tr></w:tbl></w:body></w:document>"},
  };
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quillet;
  // An empty input has no byte to pick a part with.
  if (size == 0) return 0;
  // Built once per process and copied on each run, so one run's replacement never reaches the
  // next.
  static const auto kParts = Parts();
  auto parts = kParts;
  // The first byte modulo the part count picks the part; a byte of 10 gives 10 % 7 = 3, the
  // worksheet, whose whole text becomes the rest of the input.
  parts[data[0] % parts.size()].second.assign(reinterpret_cast<const char*>(data + 1), size - 1);
  // Both documents are reached: the first officeDocument relationship wins, so for the document
  // the workbook's relationship is dropped.
  std::string error;
  const std::string workbookBytes = BuildZip(parts, error);
  if (workbookBytes.empty()) fuzz::PropertyBroken("a package can always be built", size);
  const auto workbook = ZipPackage::OpenBytes(workbookBytes, error);
  if (!workbook) fuzz::PropertyBroken("a built package opens", size);
  std::vector<std::string> names;
  // The sheets are read only when the names can be listed; a refused workbook is left to
  // CheckDocument's half of the run.
  if (XlsxSheetNames(*workbook, names, error) == OfficeReadStatus::Ok) {
    for (const auto& name : names) {
      CellBlock cells;
      const OfficeReadStatus status = XlsxReadSheet(*workbook, name, cells, error);
      if (status == OfficeReadStatus::NoSuchSheet) fuzz::PropertyBroken("every named sheet is found", size);
      fuzz::CheckSheet(status, cells, error, size);
    }
  }
  // When part 0 itself was replaced, its text is fuzz input and need not hold the two
  // relationships, so it is left as it is.
  if (data[0] % parts.size() != 0) {
    auto& rels = parts[0].second;
    // Cuts from the start of the rId1 element to the start of rId2, removing exactly the
    // workbook's relationship and leaving the document's as the only officeDocument one.
    rels.erase(rels.find("<Relationship Id=\"rId1\""), rels.find("<Relationship Id=\"rId2\"") - rels.find("<Relationship Id=\"rId1\""));
  }
  const std::string documentBytes = BuildZip(parts, error);
  const auto document = ZipPackage::OpenBytes(documentBytes, error);
  if (!document) fuzz::PropertyBroken("a built package opens", size);
  DocumentContent content;
  // Clears any message left from reading the workbook, so it is not taken for the document's
  // reason.
  error.clear();
  const OfficeReadStatus status = DocxReadDocument(*document, content, error);
  fuzz::CheckDocument(status, content, error, size);
  return 0;
}
