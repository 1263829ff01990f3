/*
 * Runs the reader program on a .doc file and walks its DocBook output with a handler. Text gathers
 * in one buffer until a paragraph or table boundary turns it into a line. The rows and entries of
 * outermost tables become a cell block, plus one tab-joined line per row. The handler's error
 * string is also its stop reason, and once it is set every callback does nothing. ParseDocBook
 * empties the content on any error, so a caller never gets part of a document.
 */
#include "tables/doc_reader.h"

#include "core/windows1251.h"
#include "tables/office_limits.h"
#include "tables/office_xml.h"
#include "tables/program_output.h"

namespace quillet {

namespace {

// These bound the reader's output at 256 MiB and a document at 4194304 table cells, with rows
// counted as cells.
constexpr std::size_t kMaxOutput = std::size_t{256} << 20;
constexpr int kTimeoutSeconds = 120;
constexpr std::size_t kMaxCells = std::size_t{4} << 20;

// Text with antiword's line breaks and indentation: each piece trimmed, pieces joined by a blank.
std::string Joined(std::string_view text) {
  std::string out;
  std::size_t start = 0;
  // The loop runs up to size() inclusive, so the piece after the last newline is taken too, and
  // blank pieces add nothing: "  a\n\n b \n" gives "a b".
  while (start <= text.size()) {
    auto end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view piece = text.substr(start, end - start);
    const auto first = piece.find_first_not_of(" \t\r");
    if (first != std::string_view::npos) {
      piece = piece.substr(first, piece.find_last_not_of(" \t\r") - first + 1);
      if (!out.empty()) out += ' ';
      out += piece;
    }
    start = end + 1;
  }
  // The program's output is read as UTF-8; the document's lines are kept as Windows-1251 bytes.
  return Utf8ToWindows1251(out);
}

class DocBookHandler : public OfficeXmlHandler {
 public:
  explicit DocBookHandler(DocumentContent& content) : content_(content) {}

  void Start(std::string_view, std::string_view local, const char**) override {
    if (!error_.empty()) return;
    // Once skip_ is above zero, every start tag raises it and every end tag lowers it, so a whole
    // bookinfo, title or footnote subtree is passed over.
    if (skip_ > 0 || local == "bookinfo" || local == "title" || local == "footnote") {
      ++skip_;
    } else if (local == "para") {
      FlushText();
    } else if (local == "informaltable" || local == "table") {
      // FlushText does nothing inside a table, so a nested table only raises the depth, and its
      // text runs on into the enclosing depth-1 entry.
      FlushText();
      ++tableDepth_;
      if (tableDepth_ == 1) table_.clear();
    } else if (local == "row" && tableDepth_ == 1) {
      // Rows count with the cells: a table of empty rows costs memory too.
      if (++cells_ > kMaxCells) error_ = "the document holds too many table cells";
      else table_.emplace_back();
    } else if (local == "entry" && tableDepth_ == 1 && !table_.empty()) {
      // Clearing here drops any text found between entries.
      text_.clear();
      if (++cells_ > kMaxCells) error_ = "the document holds too many table cells";
    }
  }

  void End(std::string_view, std::string_view local) override {
    if (!error_.empty()) return;
    if (skip_ > 0) {
      --skip_;
    } else if (local == "para") {
      FlushText();
    } else if (local == "entry" && tableDepth_ == 1 && !table_.empty()) {
      // An entry is kept only when a row was started for it.
      table_.back().push_back(Joined(text_));
      text_.clear();
    } else if ((local == "informaltable" || local == "table") && tableDepth_ > 0) {
      // Only the outermost table's closing tag writes the table out. At the line limit the table
      // is not stored, and the error ends the reading.
      if (--tableDepth_ == 0) {
        for (const auto& row : table_) {
          std::string line;
          for (std::size_t c = 0; c < row.size(); ++c) line += (c > 0 ? "\t" : "") + row[c];
          if (!AddLine(std::move(line))) return;
        }
        content_.tables.push_back(std::move(table_));
        table_.clear();
        text_.clear();
      }
    }
  }

  void Text(std::string_view text) override {
    if (skip_ == 0 && error_.empty()) text_ += text;
  }

  // The text before a paragraph's end, or before a table inside it, is one line.
  void FlushText() {
    if (tableDepth_ > 0) return;
    std::string line = Joined(text_);
    text_.clear();
    if (!line.empty()) AddLine(std::move(line));
  }

  const std::string& Error() const { return error_; }
  std::string_view StopReason() const override { return error_; }

 private:
  // Adds a line of the document's text; false (and the reading is over) past the limit.
  bool AddLine(std::string line) {
    if (content_.lines.size() >= kMaxDocumentLines) {
      error_ = "the document holds more than " + std::to_string(kMaxDocumentLines) + " lines";
      return false;
    }
    content_.lines.push_back(std::move(line));
    return true;
  }

  DocumentContent& content_;
  CellBlock table_;
  std::string text_;
  int skip_ = 0;
  int tableDepth_ = 0;
  std::size_t cells_ = 0;
  std::string error_;
};

}  // namespace

OfficeReadStatus ParseDocBook(std::string_view xml, DocumentContent& content, std::string& error) {
  content = {};
  DocBookHandler handler(content);
  error = ParseOfficeXml(xml, handler);
  if (error.empty()) {
    // Text after the last paragraph end is still in the buffer.
    handler.FlushText();
    error = handler.Error();
  }
  if (!error.empty()) {
    content = {};
    error = "the document cannot be read (" + error + ")";
    return OfficeReadStatus::Unreadable;
  }
  return OfficeReadStatus::Ok;
}

OfficeReadStatus DocReadDocument(const std::string& path, const std::string& program, DocumentContent& content,
                                 std::string& error) {
  content = {};
  // "--" keeps a file name that starts with "-" from being taken for an option.
  const ProgramOutput run = RunForOutput(program, {"-x", "db", "-w", "0", "--", path}, kMaxOutput, kTimeoutSeconds);
  // A program that cannot start counts as not installed. One that did not finish, or exited
  // non-zero, makes the file Unreadable, with its error output (trailing line breaks cut) as the
  // reason when there is any.
  if (!run.started) {
    error = program + " is not installed";
    return OfficeReadStatus::ReaderMissing;
  }
  if (!run.finished || run.exitCode != 0) {
    std::string reason = Utf8ToWindows1251(run.errors);
    while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r')) reason.pop_back();
    error = reason.empty() ? "the document cannot be read" : reason;
    return OfficeReadStatus::Unreadable;
  }
  return ParseDocBook(run.output, content, error);
}

}  // namespace quillet
