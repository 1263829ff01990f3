#include "tables/xls_reader.h"

#include <freexl.h>

#include <cstdint>
#include <functional>
#include <cstring>

#include "core/windows1251.h"
#include "tables/office_apart.h"
#include "tables/sheet_block.h"
#include "tables/sheet_numbers.h"

namespace quillet {

namespace {

// An open workbook, closed when it goes out of scope.
class XlsFile {
 public:
  explicit XlsFile(const std::string& path) { status_ = freexl_open(path.c_str(), &handle_); }
  ~XlsFile() {
    if (handle_ != nullptr) freexl_close(handle_);
  }
  XlsFile(const XlsFile&) = delete;
  XlsFile& operator=(const XlsFile&) = delete;

  // An empty string when the workbook is open and readable, else the reason.
  std::string Problem() const {
    if (status_ != FREEXL_OK || handle_ == nullptr) return "not a readable .xls workbook (FreeXL error " + std::to_string(status_) + ")";
    unsigned int value = 0;
    if (freexl_get_info(handle_, FREEXL_BIFF_PASSWORD, &value) == FREEXL_OK && value == FREEXL_BIFF_OBFUSCATED)
      return "the workbook is protected by a password";
    return {};
  }

  // The worksheet names in tab order (UTF-8).
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    unsigned int count = 0;
    if (freexl_get_info(handle_, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK) return names;
    for (unsigned short i = 0; i < count && i < 0xFFFF; ++i) {
      const char* name = nullptr;
      names.push_back(freexl_get_worksheet_name(handle_, i, &name) == FREEXL_OK && name != nullptr ? name : "");
    }
    return names;
  }

  const void* Handle() const { return handle_; }

 private:
  const void* handle_ = nullptr;
  int status_ = FREEXL_OK;
};

std::string CellText(const FreeXL_CellValue& value) {
  switch (value.type) {
    case FREEXL_CELL_INT: return std::to_string(value.value.int_value);
    case FREEXL_CELL_DOUBLE: return ShortestNumberText(value.value.double_value);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME: return value.value.text_value == nullptr ? "" : Utf8ToWindows1251(value.value.text_value);
    default: return {};
  }
}

}  // namespace

OfficeReadStatus XlsSheetNames(const std::string& path, std::vector<std::string>& names, std::string& error) {
  return ReadNamesApart([&path](std::vector<std::string>& found, std::string& reason) {
    return XlsSheetNamesInThisProcess(path, found, reason);
  }, names, error);
}

OfficeReadStatus XlsReadSheet(const std::string& path, const std::string& sheet, CellBlock& cells,
                              std::string& error) {
  return ReadCellsApart([&path, &sheet](CellBlock& block, std::string& reason) {
    return XlsReadSheetInThisProcess(path, sheet, block, reason);
  }, cells, error);
}

OfficeReadStatus XlsSheetNamesInThisProcess(const std::string& path, std::vector<std::string>& names,
                                            std::string& error) {
  names.clear();
  XlsFile file(path);
  if (error = file.Problem(); !error.empty()) return OfficeReadStatus::Unreadable;
  for (const auto& name : file.Names()) names.push_back(Utf8ToWindows1251(name));
  return OfficeReadStatus::Ok;
}

OfficeReadStatus XlsReadSheetInThisProcess(const std::string& path, const std::string& sheet, CellBlock& cells,
                                           std::string& error) {
  cells.clear();
  XlsFile file(path);
  if (error = file.Problem(); !error.empty()) return OfficeReadStatus::Unreadable;
  std::vector<std::string> names;
  for (const auto& name : file.Names()) names.push_back(Utf8ToWindows1251(name));
  const std::size_t index = FindSheetName(names, sheet);
  if (index == names.size()) {
    error = "the workbook has no sheet " + sheet;
    return OfficeReadStatus::NoSuchSheet;
  }
  unsigned int rows = 0;
  unsigned short columns = 0;
  if (freexl_select_active_worksheet(file.Handle(), static_cast<unsigned short>(index)) != FREEXL_OK ||
      freexl_worksheet_dimensions(file.Handle(), &rows, &columns) != FREEXL_OK) {
    error = "the sheet cannot be read";
    return OfficeReadStatus::Unreadable;
  }
  if (std::size_t{rows} * columns > 16 * kMaxSheetCells) {
    error = "the sheet's used range is too large";
    return OfficeReadStatus::Unreadable;
  }
  std::vector<SheetCell> read;
  for (unsigned int r = 0; r < rows; ++r) {
    for (unsigned short c = 0; c < columns; ++c) {
      FreeXL_CellValue value;
      if (freexl_get_cell_value(file.Handle(), r, c, &value) != FREEXL_OK || value.type == FREEXL_CELL_NULL) continue;
      if (read.size() >= kMaxSheetCells) {
        error = "the sheet holds too many cells";
        return OfficeReadStatus::Unreadable;
      }
      read.push_back({static_cast<int>(r) + 1, static_cast<int>(c) + 1, CellText(value)});
    }
  }
  if (!UsedRange(read, cells)) {
    error = "the sheet's used range is too large";
    return OfficeReadStatus::Unreadable;
  }
  return OfficeReadStatus::Ok;
}

}  // namespace quillet
