// Column rules of 80-column EXFOR records: section words, known BIB keywords, record builders
// and field readers. Every piece of the program that reads or writes records uses these.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace quillet {

// The thirteen section words, addressed by index 1-13 in this fixed order.
inline constexpr std::array<std::string_view, 13> SectionWords = {
    "BIB",    "COMMON",    "DATA",  "ENDBIB",   "ENDCOMMON", "ENDDATA",  "ENDENTRY",
    "ENDSUBENT", "ENTRY", "NOCOMMON", "NODATA",   "SUBENT",    "NOSUBENT"};

enum SectionIndex : int {
  kBib = 1, kCommon, kData, kEndBib, kEndCommon, kEndData, kEndEntry,
  kEndSubent, kEntry, kNoCommon, kNoData, kSubent, kNoSubent
};

// The 37 BIB keywords that the structure tree knows, index 1-37.
inline constexpr std::array<std::string_view, 37> KeywordList = {
    "ADD-RES",   "ANALYSIS",  "ASSUMED",    "AUTHOR",    "COMMENT",    "CORRECTION", "COVARIANCE",
    "CRITIQUE",  "DECAY-DATA", "DECAY-MON", "DETECTOR",  "EMS-SEC",    "EN-SEC",     "ERR-ANALYS",
    "EXP-YEAR",  "FACILITY",  "FLAG",       "HALF-LIFE", "HISTORY",    "INC-SOURCE", "INC-SPECT",
    "INSTITUTE", "LEVEL-PROP", "METHOD",    "MISC-COL",  "MOM-SEC",    "MONIT-REF",  "MONITOR",
    "PART-DET",  "RAD-DET",   "REACTION",   "REFERENCE", "REL-REF",    "RESULT",     "SAMPLE",
    "STATUS",    "TITLE"};

inline constexpr int kHistoryKeywordIndex = 19;
inline constexpr int kTabSize = 11;
inline constexpr int kInformationLastColumn = 66;
inline constexpr int kRecordWidth = 80;

struct CalendarDate {
  int year = 1970;
  int month = 1;
  int day = 1;
};

// The machine's local calendar date.
CalendarDate Today();

// Word of SectionWords (1-13) padded with blanks to 11 characters.
std::string SectionWord(int index);
// Keyword of KeywordList (1-37) padded with blanks to 11 characters.
std::string KeywordLabel(int index);
// 1-based index in KeywordList, or 0.
int KeywordIndex(std::string_view keyword);

// Right-justifies text in width with fill on the left; a longer text is cut to its first width characters.
std::string PadLeftTo(std::string_view text, char fill, int width);
// Left-justifies text in width with blanks; a longer text is cut only when cut is set.
std::string PadRightTo(std::string_view text, int width, bool cut);
// Text padded or cut to column-1 characters, then tail, so that tail starts at column.
std::string PlaceAtColumn(std::string_view text, int column, std::string_view tail);
// yyyymmdd.
std::string DateStamp(const CalendarDate& date);
std::string StampAtColumn(std::string_view text, int column, const CalendarDate& today = Today());

std::string MakeEntryRecord(std::string_view entryNumber, std::optional<std::string_view> date, bool flagC,
                            const CalendarDate& today = Today());
std::string MakeSubentRecord(std::string_view entryNumber, int sequenceNumber, const CalendarDate& today = Today());
std::string MakeFlaggedSubentRecord(std::string_view subentryNumber, bool noSubent, std::string_view flag,
                                    const CalendarDate& today = Today());
std::string MakeHistoryCRecord(const CalendarDate& today = Today());
std::string MakeHistoryARecord(bool continuation, const CalendarDate& today = Today());
std::string MakeCommonRecord(int fields);
std::string MakeDataRecord(int fields, int rows);

// Characters from firstColumn up to but excluding endColumn, trimmed; empty when the line is shorter.
std::string FieldText(std::string_view line, int firstColumn, int endColumn);
// Integer of FieldText, or -1 when empty or not an integer.
int FieldInt(std::string_view line, int firstColumn, int endColumn);

struct FloatField {
  bool ok = false;
  std::string text;
  double value = 0.0;
};
FloatField FieldFloat(std::string_view line, int firstColumn, int endColumn);
// Reads a number with "." as decimal separator; the whole trimmed text must be the number.
std::optional<double> ParseNumber(std::string_view text);

// One of the six 11-column table fields (1-6), trimmed.
std::string TableField(std::string_view line, int fieldNumber);

// Key of a line by the structure rule: the first 11 characters trimmed, empty when column 1 is blank.
std::string LineKey(std::string_view line);
// Key of a line by the keyword rule: columns 1-10 trimmed.
std::string KeywordKey(std::string_view line);
// Whether a structure key starts a subentry (SUBENT or NOSUBENT, optionally flagged C or I).
bool IsSubentStartKey(std::string_view key);
bool IsNoSubentKey(std::string_view key);
// A structure key as a BIB keyword: a key of 11 characters (a pointer in column 11) loses column 11.
std::string KeywordCandidate(std::string_view key);

// Rebuilds an ENTRY, SUBENT or NOSUBENT record with an alteration flag (C or I), dated today.
// Columns 67 on are kept; column 80 gets the flag when flagInColumn80 is set, else a blank.
std::string RebuildFlaggedHeader(std::string_view line, char flag, bool flagInColumn80,
                                 const CalendarDate& today = Today());

// The line made exactly 80 columns; column 80 survives only when it holds C or c.
std::string Normalize80(std::string_view line);

// Tabs expanded to blanks up to the next stop (stops every 11 columns).
std::string ExpandTabs(std::string_view line);
// The first 66 columns of the line, tabs expanded first.
std::string CutToInformationColumns(std::string_view line);

std::string_view TrimView(std::string_view text);
std::string Trim(std::string_view text);
std::string TrimRight(std::string_view text);

}  // namespace quillet
