#include "tables/xls_reader.h"

#include <freexl.h>

#include <cstdint>
#include <functional>
#include <cstring>

#include "core/windows1251.h"
#include "tables/isolated_call.h"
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

// The answer of a reading child: the status, the reason and the texts, each with its length in
// front.
void Put(std::string& out, std::uint32_t value) { out.append(reinterpret_cast<const char*>(&value), sizeof value); }
void Put(std::string& out, const std::string& text) {
  Put(out, static_cast<std::uint32_t>(text.size()));
  out += text;
}

class Answer {
 public:
  explicit Answer(const std::string& bytes) : bytes_(bytes) {}
  bool Get(std::uint32_t& value) {
    if (bytes_.size() - at_ < sizeof value) return false;
    std::memcpy(&value, bytes_.data() + at_, sizeof value);
    at_ += sizeof value;
    return true;
  }
  bool Get(std::string& text) {
    std::uint32_t size = 0;
    if (!Get(size) || bytes_.size() - at_ < size) return false;
    text.assign(bytes_, at_, size);
    at_ += size;
    return true;
  }
  bool AtEnd() const { return at_ == bytes_.size(); }

 private:
  const std::string& bytes_;
  std::size_t at_ = 0;
};

// Runs one reading in a child process: read gives the status and fills error and rows (the names
// of a workbook are one row).
constexpr int kReadSeconds = 120;

OfficeReadStatus ReadApart(const std::function<OfficeReadStatus(CellBlock&, std::string&)>& read, CellBlock& rows,
                           std::string& error) {
  const IsolatedResult result = RunIsolated(
      [&read] {
        CellBlock block;
        std::string reason;
        const OfficeReadStatus status = read(block, reason);
        std::string out;
        Put(out, static_cast<std::uint32_t>(status));
        Put(out, reason);
        Put(out, static_cast<std::uint32_t>(block.size()));
        for (const auto& row : block) {
          Put(out, static_cast<std::uint32_t>(row.size()));
          for (const auto& cell : row) Put(out, cell);
        }
        return out;
      },
      kReadSeconds);
  rows.clear();
  if (!result.completed) {
    error = "the workbook could not be read (" + result.problem + ")";
    return OfficeReadStatus::Unreadable;
  }
  Answer answer(result.answer);
  std::uint32_t status = 0;
  std::uint32_t rowCount = 0;
  bool whole = answer.Get(status) && answer.Get(error) && answer.Get(rowCount) &&
               status <= static_cast<std::uint32_t>(OfficeReadStatus::ReaderMissing);
  for (std::uint32_t r = 0; whole && r < rowCount; ++r) {
    std::uint32_t cellCount = 0;
    whole = answer.Get(cellCount);
    auto& row = rows.emplace_back();
    for (std::uint32_t c = 0; whole && c < cellCount; ++c) whole = answer.Get(row.emplace_back());
  }
  if (!whole || !answer.AtEnd()) {
    rows.clear();
    error = "the workbook could not be read (the reader's answer is damaged)";
    return OfficeReadStatus::Unreadable;
  }
  return static_cast<OfficeReadStatus>(status);
}

}  // namespace

OfficeReadStatus XlsSheetNames(const std::string& path, std::vector<std::string>& names, std::string& error) {
  CellBlock rows;
  const OfficeReadStatus status = ReadApart(
      [&path](CellBlock& block, std::string& reason) {
        std::vector<std::string> found;
        const OfficeReadStatus read = XlsSheetNamesInThisProcess(path, found, reason);
        block.push_back(std::move(found));
        return read;
      },
      rows, error);
  names = rows.empty() ? std::vector<std::string>{} : std::move(rows.front());
  if (status != OfficeReadStatus::Ok) names.clear();
  return status;
}

OfficeReadStatus XlsReadSheet(const std::string& path, const std::string& sheet, CellBlock& cells,
                              std::string& error) {
  return ReadApart([&path, &sheet](CellBlock& block, std::string& reason) {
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
