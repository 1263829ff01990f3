// The workbook and document-table writers and readers together, on any cell texts: the input is
// cut into rows at line feeds and into cells at tabs; the cells go through an .xlsx and a .docx
// table and are read back. Properties: every cell comes back as it was (a missing cell counting
// as empty), except the characters XML cannot hold, which the document table leaves out.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "tables/docx_reader.h"
#include "tables/docx_writer.h"
#include "tables/xlsx_reader.h"
#include "tables/xlsx_writer.h"
#include "tables/zip_package.h"

namespace {

using quillet::CellBlock;

const std::string& At(const CellBlock& block, std::size_t r, std::size_t c) {
  static const std::string empty;
  return r < block.size() && c < block[r].size() ? block[r][c] : empty;
}

// The text a document cell can hold: no control characters; a tab reads back as a blank.
std::string InDocument(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\t') out += ' ';
    else if (static_cast<unsigned char>(c) >= 0x20) out += c;
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quillet;
  CellBlock cells(1);
  for (std::size_t i = 0; i < size && cells.size() <= 64; ++i) {
    const char c = static_cast<char>(data[i]);
    if (c == '\n') cells.emplace_back();
    else if (c == '\t' || cells.back().empty()) cells.back().emplace_back(c == '\t' ? "" : std::string(1, c));
    else cells.back().back() += c;
  }
  std::string error;
  const std::string xlsx = BuildXlsx("Sheet 1", cells, error);
  if (xlsx.empty()) fuzz::PropertyBroken("a workbook can be made of any texts", size);
  const auto workbook = ZipPackage::OpenBytes(xlsx, error);
  CellBlock back;
  if (!workbook || XlsxReadSheet(*workbook, "Sheet 1", back, error) != OfficeReadStatus::Ok)
    fuzz::PropertyBroken("a written workbook reads", size);
  // The block starts at the first used row and column; compare from there.
  std::size_t top = cells.size(), left = SIZE_MAX;
  for (std::size_t r = 0; r < cells.size(); ++r)
    for (std::size_t c = 0; c < cells[r].size(); ++c)
      if (!cells[r][c].empty()) {
        top = std::min(top, r);
        left = std::min(left, c);
      }
  for (std::size_t r = top; r < cells.size(); ++r)
    for (std::size_t c = left; c < cells[r].size(); ++c)
      if (At(cells, r, c) != At(back, r - top, c - left)) fuzz::PropertyBroken("workbook cells come back", size);

  const std::string docx = BuildDocxTable(cells, error);
  const auto document = ZipPackage::OpenBytes(docx, error);
  DocumentContent content;
  if (!document || DocxReadDocument(*document, content, error) != OfficeReadStatus::Ok || content.tables.size() != 1)
    fuzz::PropertyBroken("a written document reads", size);
  for (std::size_t r = 0; r < cells.size(); ++r)
    for (std::size_t c = 0; c < cells[r].size(); ++c)
      if (InDocument(cells[r][c]) != At(content.tables[0], r, c)) fuzz::PropertyBroken("document cells come back", size);
  return 0;
}
