#include "editors/keyword_format.h"

#include <algorithm>
#include <array>

#include "core/records.h"
#include "core/windows1251.h"
#include "editors/free_text.h"

namespace quillet {

namespace {

constexpr std::size_t kLastColumn = 66;  // no record passes this column
constexpr std::size_t kWrapColumn = 65;  // a code broken after a comma ends at or before this column
constexpr std::size_t kCutColumn = 64;   // a word too long for a record is cut after this column
constexpr std::size_t kTextColumn = 12;  // the first column of the information
constexpr std::size_t kHeadWidth = kTextColumn - 1;

const std::string kContinuation(kHeadWidth, ' ');

bool IsControlByte(char c) {
  const auto b = static_cast<unsigned char>(c);
  return b < 0x20 || b == 0x7F;
}

bool IsBlankText(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || IsControlByte(c); });
}

// The keyword field: the keyword (at most 10 characters) padded to width (10 or 11).
std::string KeywordField(const std::string& keyword, int width) {
  return PadRightTo(PadRightTo(keyword, 10, true), width, false);
}

// Control bytes as blanks, every inner run of blanks as one, no trailing blanks; leading blanks are
// kept when they place the text (pointer mode), else dropped.
std::string Squeeze(std::string_view line, bool keepLeading) {
  std::string out;
  out.reserve(line.size());
  std::size_t i = 0;
  if (keepLeading)
    for (; i < line.size() && (line[i] == ' ' || IsControlByte(line[i])); ++i) out += ' ';
  const std::size_t lead = out.size();
  bool blank = false;
  for (; i < line.size(); ++i) {
    const char c = line[i];
    if (c == ' ' || IsControlByte(c)) {
      blank = out.size() > lead;
      continue;
    }
    if (blank) out += ' ';
    blank = false;
    out += c;
  }
  if (out.size() == lead) out.clear();
  return out;
}

bool StartsWithDoi(std::string_view text) {
  static constexpr std::string_view kDoi = "#DOI";
  if (text.size() < kDoi.size()) return false;
  for (std::size_t i = 0; i < kDoi.size(); ++i)
    if (ToUpper1251(text[i]) != kDoi[i]) return false;
  return true;
}

// A pointer: one character other than "(" and blank, followed by "(".
bool StartsWithPointer(std::string_view t) { return t.size() >= 2 && t[0] != '(' && t[0] != ' ' && t[1] == '('; }

// The end (one past the closing ")") of the code that opens at text[0]; the whole text when it never
// closes; 0 when the text does not begin with "(".
std::size_t CodeEnd(std::string_view text) {
  if (text.empty() || text.front() != '(') return 0;
  int depth = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '(') {
      ++depth;
    } else if (text[i] == ')' && --depth == 0) {
      return i + 1;
    }
  }
  return text.size();
}

bool IsSeparator(char c) { return std::string_view("/=+-*").find(c) != std::string_view::npos; }

// Whether a code string may go on in the next record after text[p]: after a comma, or after a
// separator that follows ")" (the next code unit then opens in column 12).
bool CodeBreakAfter(std::string_view text, std::size_t p) {
  return text[p] == ',' || (p > 0 && text[p - 1] == ')' && IsSeparator(text[p]));
}

// Whether a line that continues an open code joins it without a blank: the code was broken after a
// comma or a hyphen (or another separator), so the next record goes on with the same code unit.
bool JoinsOpenCode(std::string_view run) { return !run.empty() && (run.back() == ',' || IsSeparator(run.back())); }

// Positions inside a quoted text (between a double quote and the next one). A quote that never
// closes protects nothing.
std::vector<bool> QuotedPositions(std::string_view text) {
  std::vector<bool> quoted(text.size(), false);
  std::size_t open = text.find('"');
  while (open != std::string_view::npos) {
    const std::size_t close = text.find('"', open + 1);
    if (close == std::string_view::npos) break;
    std::fill(quoted.begin() + static_cast<std::ptrdiff_t>(open), quoted.begin() + static_cast<std::ptrdiff_t>(close),
              true);
    open = text.find('"', close + 1);
  }
  return quoted;
}

class RecordWriter {
 public:
  explicit RecordWriter(std::vector<std::string>& records) : records_(records) {}

  // Lays text out from column 12 of a record whose columns 1-11 are head; what does not fit goes on in
  // column 12 of continuation records. The text's leading code (text[0, codeEnd)) is broken only
  // where a code may be continued, the rest only at blanks. Each record is found by looking back at
  // most 66 characters from its end, so the whole is linear in the length of the text.
  void LayOut(std::string head, std::string_view text, std::size_t codeEnd) {
    const bool hasQuotes = text.find('"') != std::string_view::npos;
    const std::vector<bool> quoted = hasQuotes ? QuotedPositions(text) : std::vector<bool>();
    int depth = 0;  // the code's depth before text[start]
    std::array<int, kLastColumn> depths{};
    std::size_t start = 0;
    while (start < text.size()) {
      // Free text never puts "(" into column 12: that would read as a code.
      const std::size_t indent = start >= codeEnd && text[start] == '(' ? 1 : 0;
      const std::size_t column = kTextColumn + indent;  // the column of text[start]
      const std::size_t room = kLastColumn + 1 - column;
      if (text.size() - start <= room) {
        Emit(head, indent, text.substr(start));
        return;
      }
      // The code's depth after each character of the window.
      for (std::size_t p = start, d = static_cast<std::size_t>(depth); p < start + room && p < codeEnd; ++p) {
        d += text[p] == '(' ? 1 : 0;
        d -= text[p] == ')' && d > 0 ? 1 : 0;
        depths[p - start] = static_cast<int>(d);
      }
      std::size_t end = std::string_view::npos;
      if (codeEnd > start + room) {
        // A code that goes on past this record breaks after the comma or separator of the outermost
        // level the window reaches (the end of a code unit, field or subfield), the furthest one.
        int best = 0;
        for (std::size_t p = start + room; p-- > start;) {
          if (column + (p - start) > kWrapColumn || !CodeBreakAfter(text, p)) continue;
          if (end == std::string_view::npos || depths[p - start] < best) {
            end = p + 1;
            best = depths[p - start];
          }
        }
      }
      // Free text breaks at a blank outside quotes (or right after the code), else at any blank, else
      // at a blank that ends the piece in column 66, else (a word longer than the record) after a
      // comma, else it is cut.
      for (int tier = 0; tier < 3 && end == std::string_view::npos; ++tier) {
        if (tier == 1 && !hasQuotes) continue;
        if (tier == 2 && start + room < text.size() && text[start + room] == ' ' && start + room >= codeEnd) {
          end = start + room;
          break;
        }
        // A blank at the break is not written: one in column 66 still ends the piece in column 65.
        for (std::size_t p = start + room; p-- > std::max(start, codeEnd);) {
          const bool blank = text[p] == ' ' && p > start && !(tier == 0 && hasQuotes && quoted[p]);
          if (tier < 2 ? blank : column + (p - start) <= kWrapColumn && text[p] == ',') {
            end = tier < 2 ? p : p + 1;
            break;
          }
        }
        if (end == std::string_view::npos && tier == 0 && codeEnd > start && codeEnd <= start + room) end = codeEnd;
      }
      if (end == std::string_view::npos) end = start + (kCutColumn + 1 - column);
      Emit(head, indent, text.substr(start, end - start));
      head = kContinuation;
      const std::size_t next = end;
      for (std::size_t p = start; p < next && p < codeEnd; ++p) {
        depth += text[p] == '(' ? 1 : 0;
        depth -= text[p] == ')' && depth > 0 ? 1 : 0;
      }
      start = next;
      while (start < text.size() && text[start] == ' ') ++start;
    }
  }

 private:
  void Emit(const std::string& head, std::size_t indent, std::string_view piece) {
    std::string record = head;
    record.append(indent, ' ');
    record.append(piece);
    while (!record.empty() && record.back() == ' ') record.pop_back();
    std::replace(record.begin(), record.end(), '`', '\'');
    records_.push_back(std::move(record));
  }

  std::vector<std::string>& records_;
};

// Which records each group of dialog lines gave: Begin before a group's first line, End after its
// last, and the records written in between belong to the group.
class PieceLog {
 public:
  PieceLog(const std::vector<std::string>& records, std::vector<KeywordPiece>& pieces, std::size_t offset)
      : records_(records), pieces_(pieces), offset_(offset) {}
  void Begin(std::size_t line, bool continues) {
    KeywordPiece piece;
    piece.firstLine = line + offset_;
    piece.lastLine = line + offset_;
    piece.continuesRun = continues;
    pieces_.push_back(std::move(piece));
    from_ = records_.size();
  }
  void End(std::size_t line) {
    if (pieces_.empty()) return;
    pieces_.back().lastLine = line + offset_;
    pieces_.back().records.assign(records_.begin() + static_cast<std::ptrdiff_t>(from_), records_.end());
  }

 private:
  const std::vector<std::string>& records_;
  std::vector<KeywordPiece>& pieces_;
  std::size_t offset_;
  std::size_t from_ = 0;
};

// The dialog's lines without the blank lines before the first and after the last line of text.
std::vector<std::string_view> TextBody(const std::vector<std::string>& lines) {
  auto first = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return !IsBlankText(l); });
  auto last = std::find_if(lines.rbegin(), lines.rend(), [](const std::string& l) { return !IsBlankText(l); });
  if (first == lines.end()) return {};
  return std::vector<std::string_view>(first, last.base());
}

// Whether a line of pointer mode begins with its pointer: one character other than blank and "("
// followed by "(" or a blank, or standing alone.
bool BeginsWithPointer(std::string_view t) {
  return !t.empty() && t[0] != ' ' && t[0] != '(' && (t.size() == 1 || t[1] == '(' || t[1] == ' ');
}

// Pointer mode: every line a record of its own. A line that begins with its pointer puts it into
// column 11 and the rest from column 12 on as it stands; any other line begins in column 12 (a
// leading blank stands for the blank column 11, further blanks place the text further right).
void WritePointerLines(RecordWriter& writer, const std::string& keyword, const std::vector<std::string_view>& body,
                       PieceLog* log = nullptr) {
  bool first = true;
  for (std::size_t i = 0; i < body.size(); ++i) {
    const std::string_view line = body[i];
    const std::string t = Squeeze(line, true);
    if (t.empty()) continue;
    if (log != nullptr) log->Begin(i, false);
    const bool pointer = BeginsWithPointer(t);
    const std::string_view text = std::string_view(t).substr(pointer || t.front() == ' ' ? 1 : 0);
    writer.LayOut((first ? KeywordField(keyword, 10) : std::string(kHeadWidth - 1, ' ')) + (pointer ? t.front() : ' '),
                  text, CodeEnd(text));
    if (log != nullptr) log->End(i);
    first = false;
  }
}

// Free text and codes: lines joined into runs, each run laid out from a record of its own. With
// starts, a line i with starts[i] that would continue a run begins a record of its own instead,
// where a record may end there: anywhere in free text (the break stands for the blank that joins
// the lines), in a code after a comma or a separator that follows ")" or where the lines are joined
// by a blank.
void WriteTextLines(RecordWriter& writer, const std::string& keyword, const std::vector<std::string_view>& body,
                    const std::vector<bool>* starts = nullptr, PieceLog* log = nullptr) {
  std::string head = KeywordField(keyword, 11);
  std::string run;
  // The run's leading code (a run that begins with a code line): open while depth is above 0, then
  // closed at codeEnd.
  bool code = false;
  int depth = 0;
  std::size_t codeEnd = 0;
  std::size_t runLast = 0;  // the body line the run ends with
  auto flush = [&] {
    if (run.empty()) return;
    writer.LayOut(head, run, code ? (depth > 0 ? run.size() : codeEnd) : 0);
    if (log != nullptr) log->End(runLast);
    head = kContinuation;
    run.clear();
    code = false;
    depth = 0;
    codeEnd = 0;
  };
  auto append = [&](std::string_view text) {
    const std::size_t from = run.size();
    run += text;
    if (!code || (from > 0 && depth == 0)) return;  // no code, or the code closed before
    for (std::size_t i = from; i < run.size() && (i == 0 || depth > 0); ++i) {
      if (run[i] == '(') {
        ++depth;
      } else if (run[i] == ')' && --depth == 0) {
        codeEnd = i + 1;
      }
    }
  };
  auto begin = [&](std::size_t i, bool continues) {
    if (log != nullptr) log->Begin(i, continues);
  };
  for (std::size_t i = 0; i < body.size(); ++i) {
    const std::string_view line = body[i];
    const bool marked = !line.empty() && (line.front() == ' ' || IsControlByte(line.front()));
    const std::string t = Squeeze(line, false);
    if (t.empty()) continue;
    const bool forced = starts != nullptr && i < starts->size() && (*starts)[i];
    if (!marked && (t.front() == '(' || StartsWithDoi(t))) {
      // A code or a DOI starts a record of its own.
      flush();
      begin(i, false);
      code = t.front() == '(';
      append(t);
      runLast = i;
      continue;
    }
    if (!run.empty()) {
      if (depth > 0) {
        // A line that goes on with an open code: a blank may only begin a field, so none goes
        // before the comma or separator that the line begins with.
        const bool blankJoin = !JoinsOpenCode(run) && t.front() != ',' && t.front() != ')' && !IsSeparator(t.front());
        if (forced && (blankJoin || CodeBreakAfter(run, run.size() - 1))) {
          // The code goes on in a record of its own.
          const int open = depth;
          flush();
          begin(i, true);
          code = true;
          depth = open;
          append(t);
          runLast = i;
          continue;
        }
        if (blankJoin) run += ' ';
      } else if (code && codeEnd == run.size()) {
        // After a record holding a closed code only: the text starts its own record.
        flush();
      } else if (forced) {
        flush();
        begin(i, true);
        append(t);
        runLast = i;
        continue;
      } else {
        run += ' ';
      }
    }
    if (run.empty()) begin(i, false);
    append(t);
    runLast = i;
  }
  flush();
}

// AUTHOR: each list (one per pointer) is the parenthesised part; its names follow the author rules,
// text after its ")" stays free text.
void WriteAuthorLines(RecordWriter& writer, const std::string& keyword, const std::vector<std::string_view>& body,
                      bool useSpaceInAuthorList) {
  struct Group {
    char pointer = ' ';
    std::string text;
  };
  std::vector<Group> groups;
  bool pointered = false;
  for (const std::string_view line : body) {
    const bool marked = !line.empty() && (line.front() == ' ' || IsControlByte(line.front()));
    std::string t = Squeeze(line, false);
    if (t.empty()) continue;
    if (groups.empty()) pointered = !marked && StartsWithPointer(t);
    if (groups.empty() || (pointered && !marked && StartsWithPointer(t))) {
      Group group;
      if (pointered) {
        group.pointer = t.front();
        t.erase(0, 1);
      }
      group.text = std::move(t);
      groups.push_back(std::move(group));
      continue;
    }
    groups.back().text += ' ';
    groups.back().text += t;
  }
  bool first = true;
  for (const Group& group : groups) {
    const std::string_view text = group.text;
    // The list runs to the ")" that closes it (its "(" may have been left out while editing).
    const std::size_t open = text.front() == '(' ? 1 : 0;
    std::size_t close = open;
    for (int depth = 1; close < text.size(); ++close) {
      depth += text[close] == '(' ? 1 : text[close] == ')' ? -1 : 0;
      if (depth == 0) break;
    }
    std::string names = Trim(CleanAuthorNames(text.substr(open, close - open), useSpaceInAuthorList, ","));
    if (!names.empty() && names.back() == ',') names.pop_back();
    if (const std::size_t at = names.find("Ntof"); at != std::string::npos) names.replace(at, 4, "nTOF");
    std::string composed = "(" + names + ")";
    if (close < text.size()) {
      const std::string tail = Trim(text.substr(close + 1));
      if (!tail.empty()) composed += " " + tail;
    }
    std::string head = first ? KeywordField(keyword, 10) : std::string(kHeadWidth - 1, ' ');
    head += pointered ? group.pointer : ' ';
    writer.LayOut(head, composed, names.size() + 2);
    first = false;
  }
}

}  // namespace

std::string BlankControlBytes(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (IsControlByte(c)) c = ' ';
  return out;
}

std::vector<std::string> FormatKeywordRecords(const std::string& keyword, const std::vector<std::string>& lines,
                                              bool pointerMode, bool authorMode, bool noTitle,
                                              bool useSpaceInAuthorList) {
  std::vector<std::string> records;
  RecordWriter writer(records);
  const std::string field = BlankControlBytes(keyword);
  if (field == "TITLE" && noTitle) {
    writer.LayOut(KeywordField(field, 11), "No Title", 0);
    return records;
  }
  const std::vector<std::string_view> body = TextBody(lines);
  if (body.empty()) return records;
  if (authorMode) {
    WriteAuthorLines(writer, field, body, useSpaceInAuthorList);
  } else if (pointerMode || StartsWithPointer(body.front())) {
    WritePointerLines(writer, field, body);
  } else {
    WriteTextLines(writer, field, body);
  }
  return records;
}

std::vector<KeywordPiece> FormatKeywordPieces(const std::string& keyword, const std::vector<std::string>& lines,
                                              bool pointerMode, const std::vector<bool>& startsRecord) {
  std::vector<std::string> records;
  std::vector<KeywordPiece> pieces;
  RecordWriter writer(records);
  const std::string field = BlankControlBytes(keyword);
  const std::vector<std::string_view> body = TextBody(lines);
  if (body.empty()) return pieces;
  // The body's first line within lines.
  const auto first = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return !IsBlankText(l); });
  const std::size_t offset = static_cast<std::size_t>(first - lines.begin());
  const std::vector<bool> starts(startsRecord.begin() + static_cast<std::ptrdiff_t>(std::min(offset, startsRecord.size())),
                                 startsRecord.end());
  PieceLog log(records, pieces, offset);
  if (pointerMode || StartsWithPointer(body.front()))
    WritePointerLines(writer, field, body, &log);
  else
    WriteTextLines(writer, field, body, &starts, &log);
  return pieces;
}

bool KeywordTextChanged(const std::vector<std::string>& given, const std::vector<std::string>& returned) {
  auto normal = [](const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    out.reserve(lines.size());
    for (const std::string& line : lines) out.push_back(TrimRight(line));
    while (!out.empty() && out.back().empty()) out.pop_back();
    return out;
  };
  return normal(given) != normal(returned);
}

}  // namespace quillet
