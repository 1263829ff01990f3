// The records that the small free-text keyword editors build, and the rules their dialogs follow:
// FLAG lines with their stepping flag value, the EXP-YEAR record, the HISTORY date and code, the
// AUTHOR list made ready for editing, the caption of an editor opened on an existing keyword, and
// the captions, labels and help topics of the generic free-text dialog (COMMENT, CORRECTION,
// CRITIQUE, INC-SPECT).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/prompter.h"
#include "editors/free_text.h"

namespace quillet {

class Dataset;

// ---- FLAG ----

// "(" + flag + ".) " + comment, so flag 1 with "Data taken from a figure" gives
// "(1.) Data taken from a figure" and an empty comment "(1.) ".
std::string FlagLine(int flag, std::string_view comment);

// What the "Flag" group holds: the flag value and the comment.
struct FlagInput {
  int flag = 1;
  std::string comment;
};

// "Add": the line for the group's values; the flag value steps up by one and the comment is
// cleared.
std::string AddFlag(FlagInput& input);

// ---- EXP-YEAR ----

// "New Record" is enabled when the trimmed text has more than three characters.
bool YearRecordAllowed(std::string_view text);
// "(" + the first four characters of the trimmed text + ")": "19985" gives "(1998)". Empty when
// YearRecordAllowed is false.
std::string YearRecord(std::string_view text);

// ---- HISTORY ----

// A calendar date.
struct HistoryDate {
  int year = 0;
  int month = 0;  // 1-12
  int day = 0;    // 1-31
};

// The date as year, two-digit month and two-digit day followed by the code: 24 December 2003 with
// code C gives "20031224C". The frame puts it in parentheses (AddCodeLine).
std::string HistoryEntryCode(const HistoryDate& date, std::string_view code);

// The history code of the list's text: the trimmed text before " - " when there is one, else the
// text trimmed and upper-cased; looked up by exact Code in the dataset (HistTbl). A code typed
// without " - " that is not there gives the error "Code does not exist"; a list line whose code is
// missing gives nothing without a message. The dataset's cursor stands on the code's row when found.
std::optional<std::string> HistoryCode(std::string_view listText, Dataset& histTbl, Prompter& prompter);

inline constexpr std::string_view kCodeDoesNotExist = "Code does not exist";

// The entry of the history code list selected when the dialog is set up (the second one).
inline constexpr int kHistoryDefaultIndex = 1;

// ---- AUTHOR ----

// The keyword's existing lines prepared for the author editor: the leading "(" of the first line
// and, after right-trimming the last line, its trailing ")" when that closes the list (text after
// the list keeps its own parentheses) are removed. Lines without them stay
// as they are; nothing is read beyond a line. Lists with pointers (a first line such as
// "1(A.B.Smith)") stay as they are, each with its parentheses.
TextLines AuthorEditLines(TextLines lines);

// The lines with every Windows-1251 Cyrillic letter transliterated ("Convert Cyrillic Name").
TextLines TransliterateLines(const TextLines& lines);

// ---- Captions ----

// The caption of an editor opened on an existing keyword: the new-input caption loses its last
// five characters and gets "Edit" ("Title Input" gives "Title Edit").
std::string EditCaption(std::string_view caption);

// The keyword in sentence case: all letters lower case, then the first character upper case
// ("INC-SPECT" gives "Inc-spect").
std::string KeywordSentenceCase(std::string_view keyword);

// How the main window sets up the generic free-text dialog for a keyword.
struct FreeTextDialogSetup {
  std::string caption;       // the dialog's caption
  std::string label;         // the frame's label: the keyword + " :"
  std::string lexforTopic;   // "EXFOR-Help"
  std::string programTopic;  // "Help"
};

// COMMENT, CORRECTION, CRITIQUE and INC-SPECT: new input ("Pertinent Information", topics
// "Comment1" and "Comment") or editing an existing keyword ("Comment Editing", both topics
// "Comment"). Nothing for any other keyword.
std::optional<FreeTextDialogSetup> FreeTextDialogFor(std::string_view keyword, bool editMode);

}  // namespace quillet
