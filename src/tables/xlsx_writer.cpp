/*
 * Turns a block of Windows-1251 cell texts into the bytes of a one-sheet .xlsx workbook. BuildXlsx
 * checks the sheet name and the size of the block, has libxlsxwriter write the workbook into a
 * ScratchFolder, and reads the finished file back into memory. The folder and everything in it are
 * removed when BuildXlsx returns. Each non-empty text becomes either a number with a format made
 * from its digit pattern or an escaped UTF-8 string, and each column is sized from the longest
 * text found in it.
 */
#include "tables/xlsx_writer.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include "core/windows1251.h"
#include "tables/sheet_numbers.h"

namespace quillet {

namespace {

// These are the grid limits of the format. BuildXlsx refuses a block beyond them before any folder
// or file is made.
constexpr std::size_t kMaxRows = 1048576;
constexpr std::size_t kMaxColumns = 16384;

// A string cell that holds "_xHHHH_" would be read as an escaped character: its "_" is escaped.
// So is the "_" of "_xHHHH" without the closing "_", because the library writes a control
// character after it as "_xHHHH_" too, and its leading "_" would close the first. A NUL byte,
// which would end the library's C string, is escaped as well.
std::string EscapeUnderscores(const std::string& utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    // This is checked before anything else, so a NUL never reaches the C string handed to the
    // library.
    if (utf8[i] == '\0') {
      out += "_x0000_";
      continue;
    }
    // An x and four hex digits must follow the underscore, so i + 5 must be in range. For
    // "_x0041_", the first "_" becomes "_x005F_", giving "_x005F_x0041_", which decodes back to
    // "_x0041_".
    const bool escapeLike = utf8[i] == '_' && i + 5 < utf8.size() && utf8[i + 1] == 'x' &&
                            std::all_of(utf8.begin() + static_cast<long>(i) + 2, utf8.begin() + static_cast<long>(i) + 6,
                                        [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
    out += escapeLike ? "_x005F_" : std::string(1, utf8[i]);
  }
  return out;
}

// A folder of our own for the workbook and the library's scratch files; removed when done.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::error_code ec;
    std::string pattern = (std::filesystem::temp_directory_path(ec) / "quillet-xlsx-XXXXXX").string();
    if (ec) pattern = "/tmp/quillet-xlsx-XXXXXX";
    // mkdtemp replaces the X's in place and creates the folder. On failure path_ stays empty,
    // which BuildXlsx takes as the sign to stop.
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ec;
    // An empty path means no folder was made, so nothing is removed. Errors during removal are
    // swallowed through ec.
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace

std::string SheetNameProblem(const std::string& name) {
  if (name.empty()) return "a sheet name cannot be empty";
  if (name.size() > 31) return "a sheet name has at most 31 characters";
  if (name.find_first_of("[]:*?/\\") != std::string::npos) return "a sheet name cannot hold any of []:*?/\\";
  if (name.front() == '\'' || name.back() == '\'') return "a sheet name cannot begin or end with an apostrophe";
  return {};
}

std::string BuildXlsx(const std::string& sheetName, const CellBlock& cells, std::string& error) {
  // The name is in Windows-1251, one byte per character, so the size checks inside count
  // characters.
  if (error = SheetNameProblem(sheetName); !error.empty()) return {};
  std::size_t columns = 0;
  // Rows may differ in length. The widest row sets the column count that is checked and that sizes
  // widths.
  for (const auto& row : cells) columns = std::max(columns, row.size());
  if (cells.size() > kMaxRows || columns > kMaxColumns) {
    error = "a worksheet has at most 1048576 rows and 16384 columns";
    return {};
  }
  ScratchFolder scratch;
  if (scratch.Path().empty()) {
    error = "no temporary folder can be made";
    return {};
  }
  const std::string file = scratch.Path() + "/book.xlsx";
  lxw_workbook_options options{};
  // This keeps the library's own temporary files in the same folder, so they are removed with it.
  // The library's field takes a non-const pointer.
  options.tmpdir = const_cast<char*>(scratch.Path().c_str());
  lxw_workbook* workbook = workbook_new_opt(file.c_str(), &options);
  if (workbook == nullptr) {
    error = "the workbook cannot be made";
    return {};
  }
  lxw_worksheet* sheet = workbook_add_worksheet(workbook, Windows1251ToUtf8(sheetName).c_str());
  if (sheet == nullptr) {
    // The workbook must still be closed, which also frees it.
    workbook_close(workbook);
    error = "the sheet name cannot be used";
    return {};
  }
  std::map<std::string, lxw_format*> formats;
  std::vector<std::size_t> widths(columns, 0);
  lxw_error status = LXW_NO_ERROR;
  for (std::size_t r = 0; r < cells.size() && status == LXW_NO_ERROR; ++r) {
    for (std::size_t c = 0; c < cells[r].size() && status == LXW_NO_ERROR; ++c) {
      const std::string& text = cells[r][c];
      if (text.empty()) continue;
      // The width is counted in bytes of the Windows-1251 text, which is one byte per character.
      widths[c] = std::max(widths[c], text.size());
      const auto row = static_cast<lxw_row_t>(r);
      const auto column = static_cast<lxw_col_t>(c);
      if (const auto number = NumberForCellText(text)) {
        // There is one format per distinct format code. The map slot is null the first time a code
        // is seen, and the new format is stored through the reference for later cells.
        lxw_format*& format = formats[number->formatCode];
        if (format == nullptr) {
          format = workbook_add_format(workbook);
          format_set_num_format(format, number->formatCode.c_str());
        }
        status = worksheet_write_number(sheet, row, column, number->value, format);
      } else {
        status = worksheet_write_string(sheet, row, column, EscapeUnderscores(Windows1251ToUtf8(text)).c_str(), nullptr);
      }
    }
  }
  // Only columns holding a text longer than 8 characters are widened, to that length plus one. A
  // column whose longest text has 20 characters gets width 21.
  for (std::size_t c = 0; c < columns && status == LXW_NO_ERROR; ++c)
    if (widths[c] > 8)
      status = worksheet_set_column(sheet, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c),
                                    static_cast<double>(widths[c]) + 1.0, nullptr);
  // Closing writes the file and frees the workbook, and it runs even after a write error. Its own
  // error is kept only when nothing failed before.
  const lxw_error closed = workbook_close(workbook);
  if (status == LXW_NO_ERROR) status = closed;
  if (status != LXW_NO_ERROR) {
    error = std::string("the workbook cannot be made (") + lxw_strerror(status) + ")";
    return {};
  }
  std::ifstream in(file, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A read that stopped before the end yields no bytes, so a partial file is never returned.
  if (!in.good() && !in.eof()) bytes.clear();
  if (bytes.empty()) error = "the workbook cannot be made";
  return bytes;
}

}  // namespace quillet
