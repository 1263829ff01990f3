#include "editors/record_spans.h"

#include <algorithm>
#include <array>

namespace quillet {

namespace {

constexpr int kKeywordEnd = 10;       // columns 1-10
constexpr int kPointerIndex = 10;     // column 11
constexpr int kInformationEnd = 66;   // columns 12-66
constexpr int kIdentificationEnd = 80;
constexpr int kFieldWidth = 11;
constexpr int kFields = 6;
constexpr int kMaxLinesPerRow = 31;
constexpr int kMaxDepth = 7;

// Where a record stands: in text (BIB, or anywhere outside a table) or in a table, and there in
// its headings, its units or its values.
enum class Place { Text = 0, Headings = 1, Units = 2, Values = 3 };

struct State {
  Place place = Place::Text;
  int row = 0;          // record of the headings or units read so far
  int linesPerRow = 1;  // records of one table row
  int depth = 0;        // open parentheses of a code that goes on in the next record

  static State Unpack(RecordState packed) {
    if (packed < 0) return {};
    State s;
    s.place = static_cast<Place>(packed & 0x3);
    s.row = (packed >> 2) & 0x1F;
    s.linesPerRow = std::max(1, (packed >> 7) & 0x1F);
    s.depth = (packed >> 12) & 0x7;
    return s;
  }
  RecordState Pack() const {
    return static_cast<int>(place) | (row << 2) | (linesPerRow << 7) | (depth << 12);
  }
};

constexpr std::array<std::string_view, 25> kSystemWords = {
    "BIB",       "COMMON",    "DATA",       "ENDBIB",     "ENDCOMMON", "ENDDATA",  "ENDENTRY",
    "ENDSUBENT", "ENTRY",     "NOBIB",      "NOCOMMON",   "NODATA",    "NOSUBENT", "SUBENT",
    "TRANS",     "ENDTRANS",  "REQUEST",    "ENDREQUEST", "MASTER",    "ENDMASTER", "LIB",
    "ENDLIB",    "DICTION",   "ENDDICTION", "ENDARCHIVE"};

bool Blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }
bool Digit(char c) { return c >= '0' && c <= '9'; }
bool Letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The columns 1-11 of a line without the blanks around them ("" when column 1 is blank).
std::string_view KeyOf(std::string_view line) {
  if (line.empty() || Blank(line[0])) return {};
  std::string_view key = line.substr(0, std::min<std::size_t>(line.size(), kFieldWidth));
  while (!key.empty() && Blank(key.back())) key.remove_suffix(1);
  return key;
}

class SpanWriter {
 public:
  SpanWriter(std::string_view line, std::vector<RecordSpan>& spans) : line_(line), spans_(spans) {
    spans_.clear();
  }

  // The non-blank part of [from, to) as one span of that kind; nothing when it is blank.
  void Trimmed(int from, int to, SpanKind kind, int field = 0) {
    to = std::min(to, Size());
    while (from < to && Blank(line_[static_cast<std::size_t>(from)])) ++from;
    while (to > from && Blank(line_[static_cast<std::size_t>(to - 1)])) --to;
    if (from < to) Add(from, to, kind, field);
  }

  void Add(int from, int to, SpanKind kind, int field = 0) {
    if (from >= to) return;
    spans_.push_back({from, to - from, kind, field});
  }

  int Size() const { return static_cast<int>(line_.size()); }
  char At(int i) const { return i < Size() ? line_[static_cast<std::size_t>(i)] : ' '; }

  // Columns 67-80 and beyond.
  void Tail() {
    if (Size() <= kInformationEnd) return;
    bool identification = true;
    for (int i = kInformationEnd; i < std::min(Size(), kIdentificationEnd); ++i) {
      const char c = At(i);
      if (Blank(c)) continue;
      if (i == kInformationEnd) identification = identification && (Digit(c) || Letter(c));  // centre
      else if (i < kIdentificationEnd - 1) identification = identification && Digit(c);     // numbers
      else identification = identification && Letter(c);                                    // flag
    }
    Trimmed(kInformationEnd, kIdentificationEnd, identification ? SpanKind::Identification : SpanKind::Misplaced);
    Trimmed(kIdentificationEnd, Size(), SpanKind::Misplaced);
  }

 private:
  std::string_view line_;
  std::vector<RecordSpan>& spans_;
};

void SystemRecord(SpanWriter& out) {
  out.Trimmed(0, kFieldWidth, SpanKind::SystemWord);
  out.Trimmed(kFieldWidth, 2 * kFieldWidth, SpanKind::SystemNumber);
  out.Trimmed(2 * kFieldWidth, 3 * kFieldWidth, SpanKind::SystemNumber);
  out.Trimmed(3 * kFieldWidth, kInformationEnd, SpanKind::FreeText);
}

void TableRecord(SpanWriter& out, Place place) {
  for (int f = 1; f <= kFields; ++f) {
    const int from = (f - 1) * kFieldWidth;
    if (place == Place::Headings) {
      out.Trimmed(from, from + kFieldWidth - 1, SpanKind::Heading, f);
      out.Trimmed(from + kFieldWidth - 1, from + kFieldWidth, SpanKind::Pointer, f);
    } else {
      out.Trimmed(from, from + kFieldWidth, place == Place::Units ? SpanKind::Unit : SpanKind::Value, f);
    }
  }
}

// A BIB record: keyword, pointer, and from column 12 codes and free text. Returns the depth of a
// code still open at column 66.
int TextRecord(SpanWriter& out, int depth) {
  if (!Blank(out.At(0))) {
    out.Trimmed(0, kKeywordEnd, SpanKind::Keyword);
    depth = 0;  // a new keyword ends any code left open
  } else {
    // Text in columns 2-10 stands where only a keyword may.
    out.Trimmed(1, kKeywordEnd, SpanKind::Misplaced);
  }
  out.Trimmed(kPointerIndex, kPointerIndex + 1, SpanKind::Pointer);
  const int end = std::min(out.Size(), kInformationEnd);
  int i = kPointerIndex + 1;
  if (depth > 0) {
    // A code continued from the record before: it goes on from its first character.
    while (i < end && Blank(out.At(i))) ++i;
  } else if (out.At(i) != '(') {
    out.Trimmed(i, end, SpanKind::FreeText);
    return 0;
  }
  const int codeStart = i;
  for (; i < end; ++i) {
    const char c = out.At(i);
    if (c == '(') {
      depth = std::min(depth + 1, kMaxDepth);
    } else if (c == ')' && depth > 0 && --depth == 0) {
      ++i;
      break;
    }
  }
  out.Add(codeStart, i, SpanKind::Code);
  out.Trimmed(i, end, SpanKind::FreeText);
  return depth;
}

}  // namespace

bool IsSystemWord(std::string_view key) {
  return std::find(kSystemWords.begin(), kSystemWords.end(), key) != kSystemWords.end();
}

RecordState ClassifyRecord(std::string_view line, RecordState before, std::vector<RecordSpan>& spans) {
  SpanWriter out(line, spans);
  State state = State::Unpack(before);
  const std::string_view key = KeyOf(line);
  // Inside the headings a heading may be named DATA; no other system word is a heading.
  const bool system = IsSystemWord(key) && !(state.place == Place::Headings && key == "DATA");
  if (system) {
    SystemRecord(out);
    state = {};
    if (key == "COMMON" || key == "DATA") {
      int fields = 0;
      for (int i = kFieldWidth; i < std::min(out.Size(), 2 * kFieldWidth); ++i) {
        const char c = out.At(i);
        if (Digit(c)) fields = std::min(fields * 10 + (c - '0'), 1000);
        else if (!Blank(c)) { fields = 0; break; }
      }
      state.place = fields > 0 ? Place::Headings : Place::Values;
      state.linesPerRow = std::clamp((fields - 1) / kFields + 1, 1, kMaxLinesPerRow);
    }
  } else if (state.place == Place::Text) {
    state.depth = TextRecord(out, state.depth);
  } else {
    TableRecord(out, state.place);
    if (state.place != Place::Values && ++state.row >= state.linesPerRow) {
      state.place = state.place == Place::Headings ? Place::Units : Place::Values;
      state.row = 0;
    }
  }
  out.Tail();
  return state.Pack();
}

}  // namespace quillet
