/*
 * Reads a BIB section record by record and collects each keyword, the pointers of column 11, and
 * every parenthesised code that starts in column 12. ReadBibContents hands each record to one
 * CodeReader, calling Keyword first when the record starts a new keyword. That call stores any
 * code still open from the previous keyword as unclosed. The reader counts parentheses across
 * records until the depth is back to zero. After the last record, Close stores any code still
 * open, and those open codes then lose their leading parenthesis.
 */
#include "checker/bib_codes.h"

#include "core/records.h"
#include "reactions/reaction_code.h"

namespace quillet {

namespace {

constexpr int kCodeColumn = 12;

class CodeReader {
 public:
  explicit CodeReader(BibContents& out) : out_(out) {}

  void Keyword(const std::string& name, int record) {
    Close();
    keyword_ = name;
    out_.keywords.push_back({name, record, false, false});
  }

  void Record(const std::string& line, int record) {
    // Records before the first keyword belong to no keyword and are skipped.
    if (keyword_.empty()) return;
    const char pointer = line.size() >= 11 ? line[10] : ' ';
    if (pointer != ' ') out_.pointers.emplace_back(keyword_, pointer);
    const std::string information = line.size() >= kCodeColumn
                                        ? line.substr(kCodeColumn - 1, kInformationLastColumn - kCodeColumn + 1)
                                        : std::string();
    BibKeyword& keyword = out_.keywords.back();
    if (!TrimView(information).empty()) keyword.hasText = true;
    // A new code can start only outside a code, and only with "(" in column 12; text elsewhere is
    // free text and is ignored.
    if (depth_ == 0) {
      if (information.empty() || information[0] != '(') return;
      current_ = BibCode{keyword_, pointer, "", record, kCodeColumn, false};
      keyword.hasCode = true;
    }
    for (const char c : information) {
      if (c == '(') ++depth_;
      if (c == ')') --depth_;
      // For "(N,G)" the text collects "(N,G" and stops at the balancing ")", so the stored code is
      // "N,G". The rest of that record is not read.
      if (depth_ == 0) {
        current_.closed = true;
        // The outer parentheses are not part of the code.
        out_.codes.push_back(current_);
        out_.codes.back().text = current_.text.substr(1);
        return;
      }
      if (c != ' ') current_.text += c;
    }
  }

  void Close() {
    if (depth_ > 0) out_.codes.push_back(current_);
    depth_ = 0;
  }

 private:
  BibContents& out_;
  std::string keyword_;
  BibCode current_;
  int depth_ = 0;
};

}  // namespace

BibContents ReadBibContents(const RecordRange& lines, int first, int last) {
  BibContents contents;
  CodeReader reader(contents);
  for (int n = first; n <= last; ++n) {
    const std::string line = lines.Line(n);
    const std::string keyword = KeywordKey(line);
    if (!keyword.empty()) reader.Keyword(keyword, n);
    reader.Record(line, n);
  }
  reader.Close();
  for (BibCode& code : contents.codes)
    if (!code.closed && !code.text.empty()) code.text = code.text.substr(1);
  return contents;
}

std::vector<std::string> SplitCodeItems(const std::string& text) { return SplitSubfields(text); }

}  // namespace quillet
