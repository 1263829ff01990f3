// The .xlsx and .docx readers on any bytes taken as a zip package: the container level (damaged
// zip directories, compressed data, part sizes). Properties: see office_check.h; every sheet the
// workbook names can be read by that name.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "office_check.h"
#include "tables/docx_reader.h"
#include "tables/xlsx_reader.h"
#include "tables/zip_package.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quillet;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto package = ZipPackage::OpenBytes(bytes, error);
  if (!package) {
    if (error.empty()) fuzz::PropertyBroken("a refused package gives a reason", size);
    return 0;
  }
  std::vector<std::string> names;
  if (XlsxSheetNames(*package, names, error) == OfficeReadStatus::Ok) {
    for (const auto& name : names) {
      CellBlock cells;
      const OfficeReadStatus status = XlsxReadSheet(*package, name, cells, error);
      if (status == OfficeReadStatus::NoSuchSheet) fuzz::PropertyBroken("every named sheet is found", size);
      fuzz::CheckSheet(status, cells, error, size);
    }
  }
  DocumentContent content;
  error.clear();
  const OfficeReadStatus status = DocxReadDocument(*package, content, error);
  fuzz::CheckDocument(status, content, error, size);
  return 0;
}
