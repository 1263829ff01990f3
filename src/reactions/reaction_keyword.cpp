/*
 * Extracts REACTION code text from records and from a whole editor page. KeywordCodeReader is fed
 * one keyword's records in order; depth_ carries the open parenthesis count from record to record,
 * and each code start adds one entry to codes_. ReadFileReactions walks the page, tracks the
 * current subentry and whether it is inside BIB, and gathers each REACTION keyword's records. It
 * then passes those records to ReactionCodesOfRecords and reads every code that has no record
 * fault with ReadReactionCode.
 */
#include "reactions/reaction_keyword.h"

#include "core/records.h"

namespace quillet {

namespace {

constexpr int kPointerColumn = 11;

// Collects the codes record by record: a code open across records keeps its parenthesis depth.
class KeywordCodeReader {
 public:
  void Feed(const std::string& record, int index) {
    const std::string line = CutToInformationColumns(record);
    // The pointer is taken at index 10 and the body from index 11 onward. A line shorter than 11
    // characters has neither.
    const char pointer = line.size() >= kPointerColumn ? line[kPointerColumn - 1] : ' ';
    const std::string body = line.size() >= kPointerColumn ? line.substr(kPointerColumn) : std::string();
    const bool hasPointer = pointer != ' ';
    // A pointer while a code is still open means the earlier code never closed. That code is
    // marked, and this record starts a new one.
    if (depth_ > 0 && hasPointer) CloseUnfinished();
    if (depth_ > 0) {
      Continue(body, 0);
      return;
    }
    if (index != 0 && !hasPointer) return;  // free text after a code
    codes_.push_back({hasPointer ? std::string(1, pointer) : std::string(), std::string(), index, std::string()});
    const std::size_t start = body.find_first_not_of(' ');
    if (start == std::string::npos || body[start] != '(') {
      // The entry keeps its pointer and record but has no code text, and depth stays 0. A later
      // record without a pointer is then skipped as free text.
      codes_.back().Error =
          hasPointer ? "no reaction code after pointer " + codes_.back().Pointer : "no reaction code in column 12";
      return;
    }
    Continue(body, start);
  }

  std::vector<ReactionCodeText> Finish() {
    if (depth_ > 0) CloseUnfinished();
    // codes_ is moved out, so the reader is spent after Finish.
    return std::move(codes_);
  }

 private:
  void Continue(const std::string& body, std::size_t from) {
    ReactionCodeText& code = codes_.back();
    for (std::size_t i = from; i < body.size(); ++i) {
      const char c = body[i];
      if (c == ' ') continue;
      code.Code += c;
      if (c == '(') ++depth_;
      // The scan stops as soon as the parentheses balance, so the rest of the record is free text
      // and is not collected.
      if (c == ')' && --depth_ == 0) return;
    }
  }

  void CloseUnfinished() {
    codes_.back().Error = "unbalanced parentheses: the code is not closed";
    // The text read so far is kept with the error, and the reset depth lets the next code start
    // cleanly.
    depth_ = 0;
  }

  std::vector<ReactionCodeText> codes_;
  int depth_ = 0;
};

}  // namespace

std::vector<ReactionCodeText> ReactionCodesOfRecords(const std::vector<std::string>& records) {
  KeywordCodeReader reader;
  for (std::size_t i = 0; i < records.size(); ++i) reader.Feed(records[i], static_cast<int>(i));
  return reader.Finish();
}

std::vector<FileReaction> ReadFileReactions(const EditorLines& lines) {
  std::vector<FileReaction> result;
  std::string subentry;
  std::vector<std::string> records;
  int firstLine = 0;
  auto flush = [&] {
    if (records.empty()) return;
    for (ReactionCodeText& text : ReactionCodesOfRecords(records)) {
      FileReaction reaction;
      reaction.Subentry = subentry;
      // firstLine is the 1-based line of the REACTION record and Record is the 0-based offset from
      // it, so their sum is the line where the code starts.
      reaction.Line = firstLine + text.Record;
      // A record fault gives a ParsedReaction with no reactions or combination and the fault as
      // its Error, so Ok() is false.
      reaction.Parsed = text.Error.empty() ? ReadReactionCode(text.Code) : ParsedReaction{{}, {}, text.Error};
      reaction.Text = std::move(text);
      result.push_back(std::move(reaction));
    }
    records.clear();
  };
  bool inBib = false;
  const int count = lines.LineCount();
  for (int n = 1; n <= count; ++n) {
    const std::string line = lines.Line(n);
    const std::string key = LineKey(line);
    const std::string keyword = KeywordKey(line);
    // While a keyword is being gathered, a line inside BIB with an empty keyword is a continuation
    // record. Any other line ends the keyword.
    if (!records.empty() && keyword.empty() && inBib) {
      records.push_back(line);
      continue;
    }
    // The flush comes before the line is handled, so a REACTION keyword that directly follows
    // another gets its own records.
    flush();
    if (IsSubentStartKey(key)) {
      subentry = FieldText(line, 12, 23);
      inBib = false;
    } else if (key == "BIB") {
      inBib = true;
    } else if (key == "ENDBIB") {
      inBib = false;
    } else if (inBib && keyword == "REACTION") {
      records.push_back(line);
      firstLine = n;
    }
  }
  // This flush covers a REACTION keyword that runs to the last line of the page.
  flush();
  return result;
}

}  // namespace quillet
