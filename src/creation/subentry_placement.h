// Where the new-subentry commands put a subentry in the page, and the number they suggest for it.
//
// A data subentry ("SUBENTRY", "SUBENTRY-wizard") goes after the current subentry's ENDSUBENT or
// to the end of the file (before a final ENDENTRY); subentry 001 ("SUBENTRY001",
// "SUBENTRY001-wizard") goes to the top of a file of fewer than two lines, in place of or after an
// existing subentry 001 (the "Input Mode" question), or to the end of the file. The whole
// subentry (SUBENT, BIB and the records of new_subentry.h) is inserted in one call, so the page
// never holds part of one; the caret goes to its SUBENT record. The main window runs these as one
// undo step and scans the page again afterwards.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/editor_lines.h"
#include "core/prompter.h"
#include "core/records.h"
#include "core/structure.h"

namespace quillet {

enum class SubentryPlace { AfterCurrent, EndOfFile };

inline constexpr const char* kFirstSubentryExists = "This ENTRY alredy contains SUBENTRY1";

// The number a subentry's SUBENT record gives it (the last three characters of its number), or its
// place in the file when those are not digits.
int SubentryNumberOf(const TSubent& subent);
// The numbers of the subentries of the page, in file order.
std::vector<int> SubentryNumbersInUse(const std::vector<TSubent>& subentries);

// The suggested number, always one that no subentry of the page holds: after the current subentry
// the first free number after the current one's; at the end of the file the first free number after
// the highest in use, or 2 in a file without subentries. currentSubent indexes subentries (-1:
// none, which suggests as the end of the file does). When every number up to 999 after the start is
// taken, the lowest free number from 2 on.
int SuggestedSubentryNumber(const std::vector<TSubent>& subentries, int currentSubent, SubentryPlace place);
// A suggestion as the dialogs show it: three digits with leading zeros.
std::string SubentryNumberText(int number);

// The number typed into a dialog's number field; a text that is not an integer ("'x' is not a
// valid integer value"), a number outside 1 to 999, which no SUBENT record can hold, or a number
// that a subentry of the page holds already (inUse) is reported as an error and gives nothing.
std::optional<int> ReadSubentryNumber(const std::string& text, Prompter& prompter,
                                      const std::vector<int>& inUse = {});
// The error for a number in use: "SUBENTRY 003 already exists in this ENTRY".
std::string SubentryNumberInUseMessage(int number);

// The line before which a subentry at the end of the file goes: the last line when it is ENDENTRY,
// else after the last line.
int EndOfFileLine(const EditorLines& lines);

// Inserts a data subentry numbered number of the entry entryNumber with body (the records after
// SUBENT and BIB). After the current subentry it goes after its ENDSUBENT; a current subentry that
// has none (or no current subentry) sends it to the end of the file.
void PlaceDataSubentry(EditorLines& lines, const std::vector<TSubent>& subentries, int currentSubent,
                       SubentryPlace place, const std::string& entryNumber, int number,
                       const std::vector<std::string>& body, const CalendarDate& today = Today());

// The "Input Mode" question for an existing subentry 001: 0 replace it, 1 add after it, -1 cancel.
using ChooseFirstSubentryMode = std::function<int(const std::string& message)>;

// Inserts subentry 001 with body; returns false when the question was cancelled (nothing changes).
// Replacing deletes the old subentry 001 from its SUBENT to its ENDSUBENT; one without ENDSUBENT
// is not deleted, and the new one goes to the end of the file.
bool PlaceFirstSubentry(EditorLines& lines, const std::vector<TSubent>& subentries, const std::string& entryNumber,
                        const std::vector<std::string>& body, const ChooseFirstSubentryMode& chooseMode,
                        const CalendarDate& today = Today());

}  // namespace quillet
