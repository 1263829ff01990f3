/*
 * Walks the main part of a .docx package with an XML handler that matches elements by local name
 * only. Text from w:t runs, together with tab, break and hyphen elements, gathers in one paragraph
 * buffer. At each paragraph end the buffer goes into the innermost open table's cell or out as
 * document lines. Open tables form a stack, so a nested table folds its texts into the enclosing
 * cell. A cell count and the line limit both end the reading through the error string.
 */
#include "tables/docx_reader.h"

#include <cstdlib>

#include "tables/office_limits.h"
#include "tables/office_xml.h"
#include "tables/ooxml_parts.h"

namespace quillet {

namespace {

// At most this many table cells are read from a document (spanned columns, rows and tables
// included).
constexpr std::size_t kMaxDocumentCells = std::size_t{4} << 20;

// Elements whose text is not part of the story.
bool Skipped(std::string_view local) {
  // Skipped elements take their whole subtree with them, nested paragraphs and tables included.
  return local == "txbxContent" || local == "Fallback" || local == "moveFrom" || local == "del";
}

class DocumentHandler : public OfficeXmlHandler {
 public:
  explicit DocumentHandler(DocumentContent& content) : content_(content) {}

  void Start(std::string_view, std::string_view local, const char** attributes) override {
    if (!error_.empty()) return;
    // While skip_ is above zero, every start raises it and every end lowers it, so reading resumes
    // at the skipped element's own closing tag.
    if (skip_ > 0 || Skipped(local)) {
      ++skip_;
      return;
    }
    if (local == "body") {
      inBody_ = true;
      sawBody_ = true;
    } else if (!inBody_) {
      return;
    } else if (local == "p") {
      paragraph_.clear();
    } else if (local == "t") {
      inText_ = true;
    } else if (local == "tab") {
      paragraph_ += '\t';
    } else if (local == "br" || local == "cr") {
      paragraph_ += '\n';
    } else if (local == "noBreakHyphen") {
      paragraph_ += '-';
    } else if (local == "tbl") {
      // Tables and rows count with the cells: empty ones cost memory too.
      if (Count(1)) tables_.emplace_back();
    } else if (local == "tr" && !tables_.empty()) {
      if (Count(1)) tables_.back().rows.emplace_back();
    } else if (local == "tc" && InRow()) {
      tables_.back().cell.clear();
      tables_.back().cellStarted = false;
      tables_.back().span = 1;
    } else if ((local == "gridSpan" || local == "gridBefore") && InRow()) {
      const char* value = OfficeAttribute(attributes, "val");
      // A missing value counts as 1, and the count is held to 1..64: "3" gives 3, "0" gives 1,
      // "500" gives 64. gridSpan keeps the span for the cell's end, which adds span-1 empty cells.
      // gridBefore appends its empty cells to the row at once.
      const int n = value == nullptr ? 1 : std::atoi(value);
      const int count = n < 1 ? 1 : (n > 64 ? 64 : n);
      if (!Count(count)) return;
      if (local == "gridSpan") tables_.back().span = count;
      else tables_.back().rows.back().insert(tables_.back().rows.back().end(), static_cast<std::size_t>(count), "");
    }
  }

  void End(std::string_view, std::string_view local) override {
    if (!error_.empty()) return;
    if (skip_ > 0) {
      --skip_;
      return;
    }
    if (!inBody_) return;
    if (local == "body") {
      inBody_ = false;
    } else if (local == "t") {
      inText_ = false;
    } else if (local == "p") {
      EndParagraph();
    } else if (local == "tc" && InRow()) {
      // The cell is counted at its end; its paragraphs were already gathered into table.cell.
      if (!Count(1)) return;
      Table& table = tables_.back();
      auto& row = table.rows.back();
      row.push_back(table.cell);
      row.insert(row.end(), static_cast<std::size_t>(table.span - 1), "");
    } else if (local == "tbl" && !tables_.empty()) {
      EndTable();
    }
  }

  void Text(std::string_view text) override {
    if (inText_ && skip_ == 0 && error_.empty()) paragraph_ += text;
  }

  // One open table, with the state of the cell being read, which is reset at each cell start.
  struct Table {
    CellBlock rows;    // UTF-8 until the outermost table ends
    std::string cell;  // the cell being read
    // Set once a paragraph has been added, so that the next one is joined with a blank even when
    // the first was empty.
    bool cellStarted = false;
    int span = 1;
  };

  const std::string& Error() const { return error_; }
  std::string_view StopReason() const override { return error_; }
  bool SawBody() const { return sawBody_; }

 private:
  // Counts new cells; false (and the reading is over) past the limit.
  bool Count(int cells) {
    cells_ += static_cast<std::size_t>(cells);
    if (cells_ <= kMaxDocumentCells) return true;
    error_ = "the document holds too many table cells";  // nothing more is collected
    return false;
  }

  // Adds a line of the document's text; false (and the reading is over) past the limit.
  bool AddLine(std::string line) {
    if (content_.lines.size() >= kMaxDocumentLines) {
      error_ = "the document holds more than " + std::to_string(kMaxDocumentLines) + " lines";
      return false;
    }
    content_.lines.push_back(std::move(line));
    return true;
  }

  // Cells and span properties count only once the innermost table has a row.
  bool InRow() const { return !tables_.empty() && !tables_.back().rows.empty(); }

  // Inside a cell: the cell's text, paragraphs joined by blanks. Else one line per line break.
  void EndParagraph() {
    if (!tables_.empty()) {
      Table& table = tables_.back();
      for (char& c : paragraph_)
        if (c == '\n' || c == '\t') c = ' ';
      // Paragraphs "a" and "b" in one cell give "a b"; breaks and tabs become blanks so a cell
      // cannot split its row's tab-joined line.
      if (table.cellStarted) table.cell += ' ';
      table.cell += paragraph_;
      table.cellStarted = true;
    } else {
      std::size_t start = 0;
      for (;;) {
        const auto end = paragraph_.find('\n', start);
        // An empty paragraph still gives one empty line, and each piece between breaks is a line
        // of its own.
        if (!AddLine(FileText(paragraph_.substr(start, end == std::string::npos ? end : end - start), false))) break;
        if (end == std::string::npos) break;
        start = end + 1;
      }
    }
    paragraph_.clear();
  }

  void EndTable() {
    Table table = std::move(tables_.back());
    tables_.pop_back();
    if (!tables_.empty()) {
      // A table inside a cell: its texts belong to that cell.
      Table& outer = tables_.back();
      for (const auto& row : table.rows)
        for (const auto& text : row) {
          if (text.empty()) continue;
          // Empty texts are dropped so the nested table's blank cells add no extra blanks.
          if (outer.cellStarted) outer.cell += ' ';
          outer.cell += text;
          outer.cellStarted = true;
        }
      return;
    }
    for (auto& row : table.rows) {
      // Only here do the cells leave UTF-8, so texts folded in from nested tables are converted
      // once, with their cell.
      for (auto& text : row) text = FileText(text, false);
      std::string line;
      for (std::size_t c = 0; c < row.size(); ++c) line += (c > 0 ? "\t" : "") + row[c];
      // At the line limit the table is not stored; the error already ends the reading.
      if (!AddLine(std::move(line))) return;
    }
    content_.tables.push_back(std::move(table.rows));
  }

  DocumentContent& content_;
  std::vector<Table> tables_;
  std::string paragraph_;
  bool inBody_ = false;
  bool sawBody_ = false;
  bool inText_ = false;
  int skip_ = 0;
  std::size_t cells_ = 0;
  std::string error_;
};

}  // namespace

OfficeReadStatus DocxReadDocument(const ZipPackage& package, DocumentContent& content, std::string& error) {
  content = {};
  const std::string main = MainPart(package, error);
  // An empty name means no main part was found, and the error comes from MainPart.
  if (main.empty()) return OfficeReadStatus::Unreadable;
  DocumentHandler handler(content);
  // A parse error comes first, then the handler's limit error, then a missing body; any of them
  // empties the content.
  error = ParsePart(package, main, handler);
  if (error.empty()) error = handler.Error();
  if (error.empty() && !handler.SawBody()) error = "the package holds no word-processor document";
  if (!error.empty()) {
    content = {};
    return OfficeReadStatus::Unreadable;
  }
  return OfficeReadStatus::Ok;
}

}  // namespace quillet
