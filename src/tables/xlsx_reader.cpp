#include "tables/xlsx_reader.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>

#include "core/windows1251.h"
#include "tables/office_limits.h"
#include "tables/office_xml.h"
#include "tables/ooxml_parts.h"
#include "tables/sheet_block.h"
#include "tables/sheet_numbers.h"

namespace quillet {

namespace {

constexpr int kMaxRows = 1048576;
constexpr int kMaxColumns = 16384;

struct SheetEntry {
  std::string name;  // UTF-8, as in the file
  std::string part;
};

struct Workbook {
  std::vector<SheetEntry> sheets;
  std::string sharedStrings;
  std::string styles;
};

class WorkbookHandler : public OfficeXmlHandler {
 public:
  explicit WorkbookHandler(std::vector<std::pair<std::string, std::string>>& sheets) : sheets_(sheets) {}
  void Start(std::string_view, std::string_view local, const char** attributes) override {
    if (local != "sheet") return;
    const char* name = OfficeAttribute(attributes, "name");
    const char* id = OfficeAttribute(attributes, "id", "relationships");
    if (name == nullptr || id == nullptr) return;
    if (sheets_.size() >= kMaxSheets) error_ = "the workbook lists more than " + std::to_string(kMaxSheets) + " sheets";
    else sheets_.emplace_back(name, id);
  }
  void End(std::string_view, std::string_view) override {}
  void Text(std::string_view) override {}
  std::string_view StopReason() const override { return error_; }

 private:
  std::vector<std::pair<std::string, std::string>>& sheets_;
  std::string error_;
};

// The worksheets of the workbook in tab order (chart and dialog sheets left out), and the parts of
// its shared strings and styles.
bool ReadWorkbook(const ZipPackage& package, Workbook& book, std::string& error) {
  const std::string main = MainPart(package, error);
  if (main.empty()) return false;
  std::vector<PartRelationship> relations;
  if (!ReadRelationships(package, main, relations, error)) return false;
  std::vector<std::pair<std::string, std::string>> named;
  WorkbookHandler handler(named);
  error = ParsePart(package, main, handler);
  if (!error.empty()) return false;
  for (const auto& sheet : named) {
    const auto relation = std::find_if(relations.begin(), relations.end(), [&sheet](const PartRelationship& r) {
      return r.id == sheet.second && !r.external && EndsWith(r.type, "/worksheet");
    });
    if (relation != relations.end()) book.sheets.push_back({sheet.first, relation->target});
  }
  book.sharedStrings = RelationshipTarget(relations, "/sharedStrings");
  book.styles = RelationshipTarget(relations, "/styles");
  if (named.empty()) {
    error = "the workbook lists no sheet";
    return false;
  }
  return true;
}

// The shared strings of a workbook, kept end to end in one text (millions of short strings would
// otherwise cost a string object each).
class SharedStrings {
 public:
  std::size_t size() const { return ends_.size(); }
  std::string operator[](std::size_t i) const {
    const std::size_t begin = i == 0 ? 0 : ends_[i - 1];
    return text_.substr(begin, ends_[i] - begin);
  }
  void push_back(const std::string& text) {
    text_ += text;
    ends_.push_back(text_.size());
  }

 private:
  std::string text_;
  std::vector<std::size_t> ends_;
};

// Shared strings: every <si>, its <t> texts joined (phonetic runs <rPh> left out).
class SharedStringsHandler : public OfficeXmlHandler {
 public:
  explicit SharedStringsHandler(SharedStrings& strings) : strings_(strings) {}
  void Start(std::string_view, std::string_view local, const char**) override {
    if (local == "si") current_.clear(), inItem_ = true;
    else if (local == "rPh") ++phonetic_;
    else if (local == "t") inText_ = inItem_ && phonetic_ == 0;
  }
  void End(std::string_view, std::string_view local) override {
    if (local == "si") {
      if (strings_.size() >= kMaxSharedStrings) {
        error_ = "the workbook holds more than " + std::to_string(kMaxSharedStrings) + " shared strings";
        return;
      }
      strings_.push_back(FileText(current_, true));
      inItem_ = false;
    } else if (local == "rPh") {
      --phonetic_;
    } else if (local == "t") {
      inText_ = false;
    }
  }
  void Text(std::string_view text) override {
    if (inText_) current_ += text;
  }
  std::string_view StopReason() const override { return error_; }

 private:
  SharedStrings& strings_;
  std::string error_;
  std::string current_;
  bool inItem_ = false;
  bool inText_ = false;
  int phonetic_ = 0;
};

// The number format code of each cell style (<cellXfs>), with the format codes the file defines.
class StylesHandler : public OfficeXmlHandler {
 public:
  explicit StylesHandler(std::vector<std::string>& codes) : codes_(codes) {}
  void Start(std::string_view, std::string_view local, const char** attributes) override {
    if (local == "numFmt") {
      const char* id = OfficeAttribute(attributes, "numFmtId");
      const char* code = OfficeAttribute(attributes, "formatCode");
      if (id != nullptr && code != nullptr && Count()) defined_[std::atoi(id)] = code;
    } else if (local == "cellXfs") {
      inCellStyles_ = true;
    } else if (local == "xf" && inCellStyles_ && Count()) {
      const char* id = OfficeAttribute(attributes, "numFmtId");
      formatIds_.push_back(id == nullptr ? 0 : std::atoi(id));
    }
  }
  std::string_view StopReason() const override { return error_; }
  void End(std::string_view, std::string_view local) override {
    if (local == "cellXfs") inCellStyles_ = false;
  }
  void Text(std::string_view) override {}
  void Finish() {
    for (int id : formatIds_) {
      const auto it = defined_.find(id);
      codes_.push_back(it != defined_.end() ? it->second : BuiltInCode(id));
    }
  }

 private:
  // The built-in formats that are digit patterns; the others need no code here.
  static std::string BuiltInCode(int id) {
    switch (id) {
      case 1: return "0";
      case 2: return "0.00";
      case 11: return "0.00E+00";
      default: return {};
    }
  }
  // Counts a number format or a cell style; false past the limit.
  bool Count() {
    if (++count_ <= kMaxCellStyles) return true;
    error_ = "the workbook defines more than " + std::to_string(kMaxCellStyles) + " cell styles";
    return false;
  }

  std::vector<std::string>& codes_;
  std::map<int, std::string> defined_;
  std::vector<int> formatIds_;
  bool inCellStyles_ = false;
  std::size_t count_ = 0;
  std::string error_;
};

// "BC12" -> column 55, row 12; false for anything else or outside the sheet.
bool ParseReference(std::string_view reference, int& row, int& column) {
  std::size_t i = 0;
  int c = 0;
  while (i < reference.size() && reference[i] >= 'A' && reference[i] <= 'Z' && i < 3)
    c = c * 26 + (reference[i++] - 'A' + 1);
  if (i == 0) return false;
  int r = 0;
  const auto result = std::from_chars(reference.data() + i, reference.data() + reference.size(), r);
  if (result.ec != std::errc() || result.ptr != reference.data() + reference.size()) return false;
  if (r < 1 || r > kMaxRows || c < 1 || c > kMaxColumns) return false;
  row = r;
  column = c;
  return true;
}

class SheetHandler : public OfficeXmlHandler {
 public:
  SheetHandler(const SharedStrings& strings, const std::vector<std::string>& formats,
               std::vector<SheetCell>& cells)
      : strings_(strings), formats_(formats), cells_(cells) {}

  void Start(std::string_view, std::string_view local, const char** attributes) override {
    if (!error_.empty()) return;
    if (local == "sheetData") {
      inData_ = true;
    } else if (!inData_) {
      return;
    } else if (local == "row") {
      const char* r = OfficeAttribute(attributes, "r");
      int number = row_ + 1;
      if (r != nullptr && (std::from_chars(r, r + std::strlen(r), number).ec != std::errc() || number < 1 ||
                           number > kMaxRows))
        error_ = std::string("a row with the number \"") + r + "\"";
      else if (r == nullptr && number > kMaxRows)
        error_ = "too many rows";
      row_ = number;
      column_ = 0;
    } else if (local == "c") {
      const char* r = OfficeAttribute(attributes, "r");
      int row = row_ < 1 ? 1 : row_;
      int column = column_ + 1;
      if (r != nullptr && !ParseReference(r, row, column)) {
        error_ = std::string("a cell with the reference \"") + r + "\"";
      } else if (column > kMaxColumns) {
        error_ = "too many columns";
      }
      row_ = row;
      column_ = column;
      const char* type = OfficeAttribute(attributes, "t");
      type_ = type == nullptr ? "n" : type;
      const char* style = OfficeAttribute(attributes, "s");
      style_ = style == nullptr ? 0 : std::atoi(style);
      value_.clear();
      hasValue_ = false;
      inCell_ = true;
    } else if (inCell_ && local == "v") {
      inValue_ = true;
      hasValue_ = true;
    } else if (inCell_ && local == "is") {
      inInline_ = true;
      hasValue_ = true;
    } else if (inInline_ && local == "rPh") {
      ++phonetic_;
    } else if (inInline_ && local == "t") {
      inValue_ = phonetic_ == 0;
    }
  }

  void End(std::string_view, std::string_view local) override {
    if (!error_.empty()) return;
    if (local == "sheetData") inData_ = false;
    else if (local == "v" || local == "t") inValue_ = false;
    else if (local == "is") inInline_ = false;
    else if (local == "rPh" && phonetic_ > 0) --phonetic_;
    else if (local == "c" && inCell_) {
      inCell_ = false;
      if (hasValue_) Store();
    }
  }

  void Text(std::string_view text) override {
    if (inValue_ && error_.empty()) value_ += text;
  }

  const std::string& Error() const { return error_; }
  std::string_view StopReason() const override { return error_; }

 private:
  void Store() {
    if (cells_.size() >= kMaxSheetCells) {
      error_ = "the sheet holds too many cells";
      return;
    }
    std::string text;
    if (type_ == "s") {
      std::size_t index = 0;
      const auto result = std::from_chars(value_.data(), value_.data() + value_.size(), index);
      if (result.ec != std::errc() || index >= strings_.size()) {
        error_ = "a cell names the shared string \"" + value_ + "\", which the workbook lacks";
        return;
      }
      text = strings_[index];
    } else if (type_ == "b") {
      text = value_ == "1" || value_ == "true" ? "TRUE" : "FALSE";
    } else if (type_ == "inlineStr" || type_ == "str") {
      text = FileText(value_, true);
    } else if (type_ == "n") {
      const auto number = ReadNumber(value_);
      const std::string& code =
          style_ >= 0 && static_cast<std::size_t>(style_) < formats_.size() ? formats_[style_] : std::string();
      text = number ? NumberCellText(*number, code) : FileText(value_, false);
    } else {
      text = FileText(value_, false);  // error codes and ISO dates as written
    }
    cells_.push_back({row_, column_, std::move(text)});
  }

  const SharedStrings& strings_;
  const std::vector<std::string>& formats_;
  std::vector<SheetCell>& cells_;
  std::string error_;
  bool inData_ = false;
  bool inCell_ = false;
  bool inValue_ = false;
  bool inInline_ = false;
  int phonetic_ = 0;
  int row_ = 0;
  int column_ = 0;
  std::string type_;
  int style_ = 0;
  std::string value_;
  bool hasValue_ = false;
};

OfficeReadStatus Unreadable(std::string& error, std::string reason) {
  error = std::move(reason);
  return OfficeReadStatus::Unreadable;
}

}  // namespace

OfficeReadStatus XlsxSheetNames(const ZipPackage& package, std::vector<std::string>& names, std::string& error) {
  names.clear();
  Workbook book;
  if (!ReadWorkbook(package, book, error)) return OfficeReadStatus::Unreadable;
  for (const auto& sheet : book.sheets) names.push_back(FileText(sheet.name, false));
  return OfficeReadStatus::Ok;
}

OfficeReadStatus XlsxReadSheet(const ZipPackage& package, const std::string& sheet, CellBlock& cells,
                               std::string& error) {
  cells.clear();
  Workbook book;
  if (!ReadWorkbook(package, book, error)) return OfficeReadStatus::Unreadable;
  std::vector<std::string> names;
  for (const auto& entry : book.sheets) names.push_back(FileText(entry.name, false));
  const std::size_t index = FindSheetName(names, sheet);
  if (index == names.size()) {
    error = "the workbook has no sheet " + sheet;
    return OfficeReadStatus::NoSuchSheet;
  }
  SharedStrings strings;
  if (!book.sharedStrings.empty() && package.Has(book.sharedStrings)) {
    SharedStringsHandler handler(strings);
    if (auto reason = ParsePart(package, book.sharedStrings, handler); !reason.empty())
      return Unreadable(error, reason);
  }
  std::vector<std::string> formats;
  if (!book.styles.empty() && package.Has(book.styles)) {
    StylesHandler handler(formats);
    if (auto reason = ParsePart(package, book.styles, handler); !reason.empty()) return Unreadable(error, reason);
    handler.Finish();
  }
  std::vector<SheetCell> read;
  SheetHandler handler(strings, formats, read);
  if (auto reason = ParsePart(package, book.sheets[index].part, handler); !reason.empty()) return Unreadable(error, reason);
  if (!handler.Error().empty()) return Unreadable(error, book.sheets[index].part + ": " + handler.Error());
  if (!UsedRange(read, cells)) return Unreadable(error, "the sheet's used range is too large");
  return OfficeReadStatus::Ok;
}

}  // namespace quillet
