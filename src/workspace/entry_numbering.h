// Entry bookkeeping of a page: the entry number and date on the ENTRY record, the numbers and
// dates of the SUBENT records, the alteration flags C and I, the HISTORY code A and the ENTRY and
// ENDENTRY records of a file that has none.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/editor_lines.h"
#include "core/keyword_codes.h"
#include "core/prompter.h"
#include "core/records.h"
#include "core/structure.h"

namespace quillet {

// Whether the line is an ENTRY record (columns 1-10 read ENTRY from column 1; column 11 may hold a flag).
bool IsEntryRecord(std::string_view line);
// Whether the page holds an ENDENTRY record anywhere.
bool HasEndEntryRecord(const EditorLines& lines);
// Line number of the first ENTRY record of the page, -1 when none.
int FindEntryLine(const EditorLines& lines);
// Columns 26-33 of the first line, trimmed: the entry date as the ENTRY record holds it.
std::string EntryDateOf(const EditorLines& lines);

// The ENTRY record with another entry number: columns 1-17 kept, the number in 18-22, the rest
// from column 23 kept.
std::string EntryRecordWithNumber(std::string_view entryLine, std::string_view entryNumber);
// The ENTRY record with another date: columns 1-25 kept, the date in 26-33, the rest from 34 kept.
std::string EntryRecordWithDate(std::string_view entryLine, std::string_view date);

// Rewrites the SUBENT and NOSUBENT records of the page. A record is rewritten when its number
// differs from the entry number followed by its sequence number, or always with setDate:
// with renumber the sequence digits become the subentry's place in the file (001, 002, ...),
// otherwise the old digits stay; with setDate columns 1-14 are kept and the date goes to 26-33,
// otherwise columns 1-14 become the bare word. Returns the number of records rewritten.
int RewriteSubentRecords(EditorLines& lines, const KeywordCodes& codes, std::string_view entryNumber,
                         std::string_view entryDate, bool setDate, bool renumber);

struct EntryHeaderChange {
  bool applied = false;
  std::string entryNumber;  // 5 characters
  std::string entryDate;    // 8 characters
};

// "Set" beside the entry number: text of 4 characters or fewer changes nothing. The ENTRY record
// in line 1 gets the number; when line 1 is no ENTRY record, a new one is inserted before it (the
// date of line 1's columns 26-33 when they hold eight digits, else today). Then every SUBENT
// record gets the number and the entry date; the caret goes to line 1, column 1.
EntryHeaderChange SetEntryNumber(EditorLines& lines, const KeywordCodes& codes, std::string_view boxText,
                                 const CalendarDate& today = Today());
// "Set" beside the entry date: a date of 7 characters or fewer changes nothing. As above, with the
// date in columns 26-33 of the ENTRY record and of every SUBENT record.
EntryHeaderChange SetEntryDate(EditorLines& lines, const KeywordCodes& codes, std::string_view entryNumber,
                               std::string_view dateText);

// The file name after a new entry number: same folder and extension, the entry number as name.
std::string FileNameForEntry(const std::string& path, std::string_view entryNumber);

// The entry number that "ENTRY Title" proposes: the first five characters of the first
// subentry's number; empty when the file has no subentry.
std::string ProposedEntryNumber(const std::vector<TSubent>& subentries);
// Inserts the ENTRY record (number in upper case, today's date, flag C when asked) as line 1 and
// ENDENTRY at the end unless the page holds one already (opening a file completes it with one),
// so that the page ends up with exactly one; the caret goes to line 1, column 12.
void InsertEntryTitle(EditorLines& lines, std::string_view entryNumber, bool flagC,
                      const CalendarDate& today = Today());

// Rebuilds the subentry's SUBENT or NOSUBENT record with flag C or I, dated today; column 80
// holds the flag when flagInColumn80 is set.
void FlagSubent(EditorLines& lines, const TSubent& subent, char flag, bool flagInColumn80,
                const CalendarDate& today = Today());
// Rebuilds the ENTRY record with flag C; false (and nothing changed) when the page has none.
bool FlagEntry(EditorLines& lines, bool flagInColumn80, const CalendarDate& today = Today());

// The items of the drop-down buttons "Alteration Flag C", "Alteration Flag I" and "Code A to
// HISTORY Record".
enum class SubentTarget { EntryRecord, Subent001, Current, Selected, All };

inline constexpr char kSelectSubentMessage[] = "Select SUBENTRY in file";

// One item of "Alteration Flag C" (flag 'C') or "Alteration Flag I" (flag 'I'). selected holds
// the indices (0-based, list order) of the subentries ticked in the selection dialog. The
// caret's subentry is found by analysing the caret line, with fault messages; outside any
// subentry the information "Select SUBENTRY in file" is shown. The caret is put back.
// Returns the number of records flagged.
int ApplyAlterationFlag(EditorLines& lines, const KeywordCodes& codes, char flag, SubentTarget target,
                        const std::vector<int>& selected, bool flagInColumn80, Prompter& prompter,
                        const CalendarDate& today = Today());

// Adds the code A HISTORY line to subentry index (0-based) of the page's structure: a
// continuation line after the first line of its HISTORY keyword, or a HISTORY record before its
// ENDBIB. Returns the line inserted, 0 when neither place exists.
int AddHistoryA(EditorLines& lines, const TSubent& subent, const CalendarDate& today = Today());
// One item of "Code A to HISTORY Record" (every target but EntryRecord). The page is scanned again
// after each insertion. The caret stays on its text. Returns the number of lines inserted.
int AddHistoryACommand(EditorLines& lines, const KeywordCodes& codes, SubentTarget target,
                       const std::vector<int>& selected, Prompter& prompter, const CalendarDate& today = Today());

// The caret's subentry (index in the list) by the analysis of the caret line; -1 outside any.
int CurrentSubentIndex(const std::vector<TSubent>& subentries, int caretLine, bool report, Prompter* prompter);

}  // namespace quillet
