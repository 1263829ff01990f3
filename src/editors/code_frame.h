// The rules of the code frame and of the editors built on it: INSTITUTE, DETECTOR, METHOD,
// ANALYSIS, INC-SOURCE, ADD-RES and RESULT (one coded dialog), FACILITY and ERR-ANALYS.
//
// A code frame offers the Names of one dictionary dataset in a list; its buttons read the code out
// of the list's text, look it up, ask about a code that is not transmitted and write it into the
// free-text frame. The pieces here decide which code, which question, which message and which
// text; the widgets only read their controls and show the results.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/editor_lines.h"
#include "core/prompter.h"
#include "core/structure.h"

namespace quillet {

class Dataset;

// ---- The coded-keyword dialogs ----

struct CodedKeywordDialog {
  std::string_view keyword;       // "INSTITUTE"
  std::string_view dataset;       // the dictionary dataset of its list: "InstTbl"
  int dictionary;                 // the EXFOR dictionary behind it: 3
  std::string_view caption;       // the dialog's caption for new input
  std::string_view lexforTopic;   // "EXFOR-Help"
  std::string_view programTopic;  // "Help"
};

// The keywords that the one coded dialog serves.
inline constexpr std::array<CodedKeywordDialog, 7> kCodedKeywordDialogs = {{
    {"INSTITUTE", "InstTbl", 3, "Laboratory, institute or university input", "Institute1", "Institute"},
    {"DETECTOR", "DtctTbl", 22, "Detector Description", "Detector1", "Detector"},
    {"METHOD", "MthdTbl", 21, "Experimental Technique Description", "Method1", "Method"},
    {"ANALYSIS", "AnlzTbl", 23, "Experimental Result Analysis", "Analysis1", "Analysis"},
    {"INC-SOURCE", "InsTbl", 19, "Incident-projectile source", "Inc_Source1", "Overview"},
    {"ADD-RES", "AddTbl", 20, "Additional results obtained in experiment", "Add_Res1", "Add-Res"},
    {"RESULT", "RsltTbl", 37, "Description of Commonly Used Quantities in Reaction", "Result1", "Result"},
}};

// The two editors with a frame of their own; their captions and topics stay the same when an
// existing keyword is edited.
inline constexpr CodedKeywordDialog kFacilityDialog = {"FACILITY", "FacilTbl", 18, "Facility Description",
                                                       "Facility1", "Facility"};
inline constexpr CodedKeywordDialog kErrAnalysDialog = {"ERR-ANALYS", "ErrAnlTbl", 24, "Error Souce Description",
                                                        "Err-Analysis1", "Err-Analysis"};

// The coded dialog of a keyword; nullptr for a keyword it does not serve.
const CodedKeywordDialog* FindCodedKeywordDialog(std::string_view keyword);

// The caption and topics of the coded dialog when it edits an existing keyword: the keyword in
// sentence case (first letter upper case, the rest lower case) + " edit" ("Institute edit"), and
// the same word + "1" (LEXFOR) and the word itself (program help).
struct DialogText {
  std::string caption;
  std::string lexforTopic;
  std::string programTopic;
};
DialogText CodedEditDialogText(std::string_view keyword);
// The caption and topics for new input: those of the table.
DialogText CodedNewDialogText(const CodedKeywordDialog& dialog);

// The keyword name that puts a code frame in ERR-ANALYS mode.
inline constexpr std::string_view kErrAnalysKeyword = "ERR-ANALYS";

// ---- Reading a code out of a list ----

// The code that the list's text names: the trimmed text before the first " - ", else the whole
// text trimmed and upper-cased; looked up by exact Code among the dataset's rows that pass its
// filter (the cursor then stands on it). Not found: "Code does not exist" when reportMissing.
std::optional<std::string> ExtractCode(std::string_view listText, Dataset& dataset, bool reportMissing,
                                       Prompter& prompter);

// Whether a code of that status may be inserted: PRE and TRA pass; any other status asks "Code " +
// its description + ". Continue to insert?" and passes on Yes.
bool StatusAllowsInsert(std::string_view statFlag, Prompter& prompter);
// The same for the row the dataset's cursor stands on.
bool StatusAllowsInsert(const Dataset& dataset, Prompter& prompter);

// What "New Code", "Add to String" and "Add" insert: the code of the list's text when ExtractCode
// (reporting a missing code) and StatusAllowsInsert pass; nothing otherwise.
std::optional<std::string> CodeToInsert(std::string_view listText, Dataset& dataset, Prompter& prompter);

// The text "Search" narrows the dictionary with: empty when the list's text names a code of the
// dataset, else the list's text.
std::string SearchFilterText(std::string_view listText, Dataset& dataset);

// ---- ERR-ANALYS ----

// A value of the value fields: blanks around it dropped; a value without "." gets one ("5" gives
// "5."). An empty value stays empty.
std::string ErrValueText(std::string_view value);

// What a value's "Add" inserts at the caret: "," + the value, and for the correlation coefficient
// also the closing ")".
std::string ErrValueInsertion(std::string_view value, bool correlationCoefficient);

// The line of "New Record": "(" + code, the minimum, maximum and correlation coefficient as the
// fields hold them, ")". With neither minimum nor maximum a coefficient is dropped with the
// information "Attention: Error Values are abcent". (ERR-1), (ERR-1,0.5), (ERR-1,0.5,1.),
// (ERR-1,,2.), (ERR-1,0.5,,0.3), (ERR-1,0.5,1.,0.3).
std::string ErrAnalysRecord(std::string_view code, std::string_view minimum, std::string_view maximum,
                            std::string_view correlation, Prompter& prompter);

// ---- FACILITY: the institutes ----

// The institute codes of an INSTITUTE keyword's text lines: the text between the first "(" and the
// first ")" after it (to the end of the text when it is not closed), the lines joined by a blank,
// split at ","; each code trimmed, empty pieces left out.
std::vector<std::string> InstituteCodesOfText(const std::vector<std::string>& keywordLines);

// The institute codes of the INSTITUTE keyword of the page's first subentry; none when the page
// has no subentry or the first has no INSTITUTE.
std::vector<std::string> FirstSubentryInstituteCodes(const EditorLines& lines, const std::vector<TSubent>& subentries);

// The institute list of the FACILITY editor holds exactly the named codes when there are at least
// two; otherwise every institute of the dictionary.
bool ListNamedInstitutesOnly(const std::vector<std::string>& namedCodes);

// "Add to string" of the institute list: with " - " the trimmed text before it, a code that is not
// found adding nothing without a message; otherwise the text trimmed and upper-cased, a code that
// is not found showing "Institute code does not exist". Looked up in the institute dataset (its
// cursor then stands on the code).
std::optional<std::string> ExtractInstituteCode(std::string_view listText, Dataset& institutes, Prompter& prompter);

}  // namespace quillet
