/*
 * Provides helpers for fixed-column EXFOR records. Padding and trimming primitives underlie the
 * 11-column section and keyword labels, the header builders that put a date stamp at a given
 * column, and the field readers that take 1-based column ranges. Builders compose through
 * PadLeftTo, PadRightTo and PlaceAtColumn, so those set every width. Readers go through
 * ColumnsView and TrimView and return empty or -1 on short lines instead of failing.
 * RebuildFlaggedHeader uses both sides: it reads fields from an existing header and writes a new
 * one.
 */
#include "core/records.h"

#include <charconv>
#include <ctime>

namespace quillet {

namespace {

// Only space, tab, CR and LF count as blanks; other control characters survive trimming.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The columns are 1-based and half-open, [firstColumn, endColumn). substr clamps the count, so a
// line ending inside the range gives a partial field. For example, columns 12 to 23 are index 11
// with a count of 11.
std::string_view ColumnsView(std::string_view line, int firstColumn, int endColumn) {
  if (firstColumn < 1 || endColumn <= firstColumn || static_cast<int>(line.size()) < firstColumn) return {};
  const auto start = static_cast<std::size_t>(firstColumn - 1);
  const auto count = static_cast<std::size_t>(endColumn - firstColumn);
  return line.substr(start, count);
}

}  // namespace

CalendarDate Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // localtime_r is the reentrant POSIX form. tm_year counts from 1900 and tm_mon counts from 0,
  // hence the two corrections.
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

std::string_view TrimView(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::string Trim(std::string_view text) { return std::string(TrimView(text)); }

std::string TrimRight(std::string_view text) {
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return std::string(text);
}

std::string SectionWord(int index) {
  // Every word in SectionWords is at most 11 characters, so padding without cutting gives exactly
  // 11. An index out of range gives 11 blanks.
  if (index < 1 || index > static_cast<int>(SectionWords.size())) return std::string(11, ' ');
  return PadRightTo(SectionWords[static_cast<std::size_t>(index - 1)], 11, false);
}

std::string KeywordLabel(int index) {
  if (index < 1 || index > static_cast<int>(KeywordList.size())) return std::string(11, ' ');
  return PadRightTo(KeywordList[static_cast<std::size_t>(index - 1)], 11, false);
}

int KeywordIndex(std::string_view keyword) {
  // The match is exact and case-sensitive, and the returned index is 1-based, so 0 can mean "not
  // found".
  for (std::size_t i = 0; i < KeywordList.size(); ++i)
    if (KeywordList[i] == keyword) return static_cast<int>(i) + 1;
  return 0;
}

std::string PadLeftTo(std::string_view text, char fill, int width) {
  // A width of 0 or less gives an empty string. Text that is too long keeps its first width
  // characters, so ("123", '0', 2) gives "12", while ("7", '0', 2) gives "07".
  if (width <= 0) return {};
  const auto w = static_cast<std::size_t>(width);
  if (text.size() >= w) return std::string(text.substr(0, w));
  return std::string(w - text.size(), fill) + std::string(text);
}

std::string PadRightTo(std::string_view text, int width, bool cut) {
  // A negative width counts as 0. Without cut, long text is returned whole, which moves everything
  // placed after it to the right.
  const auto w = static_cast<std::size_t>(width < 0 ? 0 : width);
  if (text.size() >= w) return std::string(cut ? text.substr(0, w) : text);
  return std::string(text) + std::string(w - text.size(), ' ');
}

std::string PlaceAtColumn(std::string_view text, int column, std::string_view tail) {
  // Cutting is on, so the tail always starts exactly at column. For column 26, the text is padded
  // or cut to 25 characters.
  return PadRightTo(text, column - 1, true) + std::string(tail);
}

std::string DateStamp(const CalendarDate& date) {
  // Only the month and day are zero-padded to two digits; the year is written as is. Month 3 and
  // day 7 give "0307" after the year.
  auto two = [](int v) { return PadLeftTo(std::to_string(v), '0', 2); };
  return std::to_string(date.year) + two(date.month) + two(date.day);
}

std::string StampAtColumn(std::string_view text, int column, const CalendarDate& today) {
  return PlaceAtColumn(text, column, DateStamp(today));
}

std::string MakeEntryRecord(std::string_view entryNumber, std::optional<std::string_view> date, bool flagC,
                            const CalendarDate& today) {
  std::string record = SectionWord(kEntry);
  // SectionWord always returns 11 characters, so index 10 (column 11) exists.
  if (flagC) record[10] = 'C';
  record += PadLeftTo(entryNumber, ' ', 11);
  // The entry number fills columns 12 to 22, and columns 23 to 25 stay blank. A given date text is
  // placed as is; otherwise today is stamped.
  return date ? PlaceAtColumn(record, 26, *date) : StampAtColumn(record, 26, today);
}

std::string MakeSubentRecord(std::string_view entryNumber, int sequenceNumber, const CalendarDate& today) {
  std::string record = SectionWord(kSubent);
  // The subentry number is the entry number followed by the sequence padded to three digits. Entry
  // "12345" with sequence 7 gives "12345007", right-justified in columns 12 to 22.
  record += PadLeftTo(std::string(entryNumber) + PadLeftTo(std::to_string(sequenceNumber), '0', 3), ' ', 11);
  return StampAtColumn(record, 26, today);
}

std::string MakeFlaggedSubentRecord(std::string_view subentryNumber, bool noSubent, std::string_view flag,
                                    const CalendarDate& today) {
  std::string record = SectionWord(noSubent ? kNoSubent : kSubent);
  // Column 11 gets the first character of the flag, or a blank when the flag is empty.
  record[10] = flag.empty() ? ' ' : flag.front();
  record += PadLeftTo(subentryNumber, ' ', 11);
  return StampAtColumn(record, 26, today);
}

namespace {
std::string HistoryRecord(char code, bool continuation, const CalendarDate& today) {
  // The head is the HISTORY label, or 11 blanks for a continuation line. With "(" it is 12
  // characters, so the date starts at column 13 and the record reads "(yyyymmddC)" from column 12.
  std::string head = continuation ? std::string(11, ' ') : KeywordLabel(kHistoryKeywordIndex);
  return StampAtColumn(head + "(", 13, today) + code + ")";
}
}  // namespace

std::string MakeHistoryCRecord(const CalendarDate& today) { return HistoryRecord('C', false, today); }

std::string MakeHistoryARecord(bool continuation, const CalendarDate& today) {
  return HistoryRecord('A', continuation, today);
}

std::string MakeCommonRecord(int fields) {
  // The second count field is always "3", whatever fields is.
  return SectionWord(kCommon) + PadLeftTo(std::to_string(fields), ' ', 11) + PadLeftTo("3", ' ', 11);
}

std::string MakeDataRecord(int fields, int rows) {
  return SectionWord(kData) + PadLeftTo(std::to_string(fields), ' ', 11) + PadLeftTo(std::to_string(rows), ' ', 11);
}

std::string FieldText(std::string_view line, int firstColumn, int endColumn) {
  return Trim(ColumnsView(line, firstColumn, endColumn));
}

int FieldInt(std::string_view line, int firstColumn, int endColumn) {
  std::string_view text = TrimView(ColumnsView(line, firstColumn, endColumn));
  // from_chars does not accept a leading '+', so one is dropped here first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return -1;
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Trailing characters, a format error and overflow all give -1. A field that actually holds -1
  // looks the same as a failure.
  if (ec != std::errc() || end != text.data() + text.size()) return -1;
  return value;
}

std::optional<double> ParseNumber(std::string_view text) {
  text = TrimView(text);
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    // "+-5" is rejected because the sign would otherwise be read after the '+' was dropped.
    if (!text.empty() && text.front() == '-') return std::nullopt;
  }
  if (text.empty()) return std::nullopt;
  double value = 0.0;
  // from_chars ignores the locale, so the decimal separator is always ".".
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

FloatField FieldFloat(std::string_view line, int firstColumn, int endColumn) {
  FloatField result;
  result.text = FieldText(line, firstColumn, endColumn);
  // The trimmed text is kept even when parsing fails, so callers can still show what was there.
  if (auto value = ParseNumber(result.text)) {
    result.ok = true;
    result.value = *value;
  }
  return result;
}

std::string TableField(std::string_view line, int fieldNumber) {
  // Field n covers columns (n-1)*11+1 to (n-1)*11+11; field 3, for example, covers columns 23 to
  // 33.
  const int first = (fieldNumber - 1) * 11 + 1;
  return FieldText(line, first, first + 11);
}

std::string LineKey(std::string_view line) {
  // A blank column 1 marks a line with no structure key, and it gives an empty key. substr clamps
  // for lines shorter than 11 characters.
  if (line.empty() || line.front() == ' ') return {};
  return Trim(line.substr(0, 11));
}

// Only 10 columns are read, so a pointer in column 11 is never part of the keyword.
std::string KeywordKey(std::string_view line) { return Trim(line.substr(0, std::min<std::size_t>(line.size(), 10))); }

bool IsSubentStartKey(std::string_view key) {
  return key == "SUBENT" || key == "SUBENT    C" || key == "SUBENT    I" || IsNoSubentKey(key);
}

bool IsNoSubentKey(std::string_view key) {
  return key == "NOSUBENT" || key == "NOSUBENT  C" || key == "NOSUBENT  I";
}

std::string KeywordCandidate(std::string_view key) {
  // LineKey trims, so a key of length 11 has something that is not blank in column 11; that column
  // is dropped.
  if (key.size() == 11) return Trim(key.substr(0, 10));
  return std::string(key);
}

std::string RebuildFlaggedHeader(std::string_view line, char flag, bool flagInColumn80, const CalendarDate& today) {
  // Tabs are expanded first so that column positions match the printed layout. kept is columns 67
  // onward, including the old column 80.
  const std::string expanded = ExpandTabs(line);
  const std::string kept = expanded.size() > 66 ? expanded.substr(66) : std::string();
  const std::string key = LineKey(expanded);
  const std::string flagText(1, flag);

  std::string record;
  // rfind(prefix, 0) == 0 is a starts-with test. The entry number is read from columns 18 to 22,
  // and a subentry number from columns 12 to 22.
  if (key.rfind("ENTRY", 0) == 0) {
    record = MakeEntryRecord(FieldText(expanded, 18, 23), std::nullopt, true, today);
  } else {
    record = MakeFlaggedSubentRecord(FieldText(expanded, 12, 23), key.rfind("NOSUBENT", 0) == 0, flagText, today);
  }
  // The old tail goes back from column 67. The record is then cut or padded to 79 columns, so the
  // old column 80 is always replaced by the flag or a blank.
  if (!kept.empty()) record = PadRightTo(record, 66, false) + kept;
  record = PadRightTo(record, 79, true);
  record += flagInColumn80 ? flag : ' ';
  return record;
}

std::string Normalize80(std::string_view line) {
  std::string result(line);
  // A line longer than 79 keeps column 80 only if it holds C or c. Otherwise it is cut to 79, and
  // the padding below leaves column 80 blank.
  if (result.size() > 79) {
    const char column80 = result[79];
    if (column80 != 'C' && column80 != 'c') result.resize(79);
  }
  return PadRightTo(result, kRecordWidth, true);
}

std::string ExpandTabs(std::string_view line) {
  if (line.find('\t') == std::string_view::npos) return std::string(line);
  std::string result;
  result.reserve(line.size() + 16);
  for (char c : line) {
    if (c == '\t') {
      // The next stop is the next multiple of 11. At length 5, six blanks are added to reach 11;
      // at length 11, a full 11 blanks are added to reach 22.
      const std::size_t next = (result.size() / kTabSize + 1) * kTabSize;
      result.append(next - result.size(), ' ');
    } else {
      result.push_back(c);
    }
  }
  return result;
}

std::string CutToInformationColumns(std::string_view line) {
  std::string expanded = ExpandTabs(line);
  // Columns past 66 are dropped after expansion, so a tab counts by the width it expands to.
  if (expanded.size() > static_cast<std::size_t>(kInformationLastColumn)) expanded.resize(kInformationLastColumn);
  return expanded;
}

}  // namespace quillet
