// What a new subentry holds after its SUBENT and BIB records, for the four ways of adding one: the
// pattern of a data subentry ("New SUBENTRY", and every data subentry of "New EXFOR file"), the
// pattern of subentry 001 ("New SUBENTRY001", and subentry 001 of "New EXFOR file"), and the two
// wizards, whose keywords come with their text. The placement (subentry_placement.h) puts SUBENT
// and BIB in front of these records and inserts the whole subentry at once.
//
// A pattern writes bare keyword records and empty lines for the table records that the compiler
// fills in later with the table editors: for COMMON one heading, one unit and one value record per
// six fields; for DATA one heading and one unit record plus one record per row, per six columns.
// Every count is kept in its control's range (fields and columns 1 to 18, rows 1 to 50); a DATA
// skeleton of 18 columns and 50 rows is written whole (156 empty lines), always followed by its
// ENDDATA and ENDSUBENT.
#pragma once

#include <array>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/records.h"
#include "tables/common_section.h"
#include "tables/data_sheet.h"

namespace quillet {

inline constexpr int kMaxTableRows = 50;

// Keywords of a data subentry, in the order they are written (and the order of a pattern's booleans).
inline constexpr std::array<std::string_view, 12> kDataSubentryKeywords = {
    "REACTION", "SAMPLE",   "DETECTOR",  "FLAG",       "ERR-ANALYS", "STATUS",
    "ADD-RES",  "PART-DET", "HALF-LIFE", "CORRECTION", "COMMENT",    "CRITIQUE"};
// Keywords of subentry 001, in the order they are written.
inline constexpr std::array<std::string_view, 16> kFirstSubentryKeywords = {
    "TITLE",    "AUTHOR",  "INSTITUTE", "REFERENCE",  "FACILITY", "SAMPLE",   "DETECTOR", "METHOD",
    "MONITOR",  "INC-SOURCE", "ANALYSIS", "PART-DET", "HALF-LIFE", "COMMENT", "CRITIQUE", "ERR-ANALYS"};
// Keywords that the patterns never leave out: their boxes warn "This field is obligatory." when unticked.
inline constexpr std::array<std::string_view, 6> kObligatoryKeywords = {"TITLE",     "AUTHOR",   "INSTITUTE",
                                                                        "REFERENCE", "REACTION", "STATUS"};
inline constexpr const char* kObligatoryField = "This field is obligatory.";
bool IsObligatoryKeyword(std::string_view keyword);

using KeywordChoice = std::set<std::string, std::less<>>;

// The choices of one data subentry.
struct DataSubentryPattern {
  KeywordChoice Keywords{"REACTION", "STATUS"};
  bool CommonOn = false;
  int CommonFieldCount = 1;
  bool DataOn = false;
  int DataColumnCount = 1;
  int DataRowCount = 1;
  friend bool operator==(const DataSubentryPattern&, const DataSubentryPattern&) = default;
};

// The choices of subentry 001.
struct FirstSubentryPattern {
  KeywordChoice Keywords{"TITLE", "AUTHOR", "INSTITUTE", "REFERENCE"};
  bool CommonOn = false;
  int CommonFieldCount = 1;
};

// Bare keyword records for the chosen keywords, in the order given.
std::vector<std::string> KeywordLabels(std::span<const std::string_view> order, const KeywordChoice& chosen);

// COMMON with n fields and its empty lines, then ENDCOMMON; NOCOMMON when off.
std::vector<std::string> CommonSkeleton(bool on, int fields);
// DATA with c columns and r rows and its empty lines, then ENDDATA; NODATA when off.
std::vector<std::string> DataSkeleton(bool on, int columns, int rows);

// "New SUBENTRY": keyword records, ENDBIB, COMMON, DATA, ENDSUBENT.
std::vector<std::string> DataSubentryRecords(const DataSubentryPattern& pattern);
// "New SUBENTRY001": keyword records, HISTORY, ENDBIB, COMMON, ENDSUBENT.
std::vector<std::string> FirstSubentryRecords(const FirstSubentryPattern& pattern, const CalendarDate& today = Today());

// The whole subentry: SUBENT with the entry number and the sequence number, BIB, then the body.
std::vector<std::string> WholeSubentry(std::string_view entryNumber, int sequenceNumber,
                                       const std::vector<std::string>& body, const CalendarDate& today = Today());

// One keyword of a wizard with the lines of its frame.
struct WizardKeyword {
  std::string Keyword;
  std::vector<std::string> Lines;
  bool PointerMode = false;
};

// What a subentry wizard hands over: the keywords whose boxes are ticked (REACTION, TITLE,
// AUTHOR, INSTITUTE and REFERENCE always), each once, in any order, and the COMMON grid.
struct WizardSubentry {
  std::vector<WizardKeyword> Keywords;
  bool CommonOn = false;
  std::vector<TCmnRec> Common;
  // The DATA table of the "SUBENTRY Wizard" (creation/wizard_data.h).
  bool DataOn = false;
  TDataSheet Data;
  bool UseSpaceInAuthorList = false;
};

// Keywords of the "SUBENTRY Wizard", in the order they are written.
inline constexpr std::array<std::string_view, 7> kWizardSubentryKeywords = {
    "REACTION", "METHOD", "DETECTOR", "ANALYSIS", "SAMPLE", "ERR-ANALYS", "STATUS"};
// Keywords of the "SUBENTRY001 Wizard", in the order they are written.
inline constexpr std::array<std::string_view, 11> kWizardFirstSubentryKeywords = {
    "TITLE",    "AUTHOR",   "INSTITUTE", "REFERENCE",  "METHOD",     "FACILITY",
    "DETECTOR", "ANALYSIS", "INC-SOURCE", "SAMPLE",    "ERR-ANALYS"};

// "SUBENTRY Wizard": the keywords' records, ENDBIB, the COMMON section of the grid (or NOCOMMON),
// the DATA table (NODATA when it is off or has no column), ENDSUBENT. A keyword whose frame holds no text writes nothing; COMMON ticked with an
// empty grid writes NOCOMMON (a COMMON record of no fields is no section).
std::vector<std::string> WizardSubentryRecords(const WizardSubentry& wizard);
// "SUBENTRY001 Wizard": the keywords' records (AUTHOR as an author list), HISTORY, ENDBIB, the
// COMMON section of the grid (or NOCOMMON), ENDSUBENT.
std::vector<std::string> WizardFirstSubentryRecords(const WizardSubentry& wizard, const CalendarDate& today = Today());

}  // namespace quillet
