// The legacy workbook reader (FreeXL) on any bytes, written to a temporary file since the library
// reads files only. Properties: see office_check.h; every sheet the workbook names can be read by
// that name.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "office_check.h"
#include "tables/xls_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quillet;
  static const std::string path = "/tmp/quillet-xls-fuzz-" + std::to_string(getpid()) + ".xls";
  if (FILE* file = std::fopen(path.c_str(), "wb")) {
    std::fwrite(data, 1, size, file);
    std::fclose(file);
  } else {
    return 0;
  }
  std::vector<std::string> names;
  std::string error;
  if (XlsSheetNames(path, names, error) == OfficeReadStatus::Ok) {
    for (const auto& name : names) {
      CellBlock cells;
      const OfficeReadStatus status = XlsReadSheet(path, name, cells, error);
      if (status == OfficeReadStatus::NoSuchSheet) fuzz::PropertyBroken("every named sheet is found", size);
      fuzz::CheckSheet(status, cells, error, size);
    }
  }
  std::remove(path.c_str());
  return 0;
}
