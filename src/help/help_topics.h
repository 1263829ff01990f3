// Help topics: the names by which the program's dialogs ask for help, and how a topic becomes
// a page of a help file.
//
// The program has two help files in its folder: its own help "Help_Quillet.chm" and the EXFOR
// compilation rules "LEXFOR HELP.chm". A dialog names a topic, never a page; topic T is the page
// T + ".htm" of the help file. When a .chm file is missing, its pages are read from the folder of
// the same name without ".chm" beside it (the program ships its own help that way).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillet {

// The page of a topic: T + ".htm"; a topic that already ends in ".htm" or ".html" (in any
// letter case) is the page itself.
std::string TopicPage(std::string_view topic);

// The folder that stands in for a help file: "X/Help_Quillet.chm" gives "X/Help_Quillet/".
// A name without ".chm" gives the name itself as folder; the result always ends with "/".
std::string HelpFolderFor(std::string_view helpFile);

// ---- Topics of the program's own help, by the dialog whose help button opens them ----

inline constexpr std::string_view kTopicFileFromPattern = "Creation_of_EXFOR_file_with_a_pattern";
inline constexpr std::string_view kTopicFileWizard = "Creation_of_EXFOR_file_with_a_wizard";
inline constexpr std::string_view kTopicDummyEntry = "Creation_of_a_dummy_EXFOR_file";
inline constexpr std::string_view kTopicNewSubentry = "Input_of_a_new_Subentry_to_Exfor_file";
inline constexpr std::string_view kTopicDataOrdering = "Data_ordering";
inline constexpr std::string_view kTopicCheckingCodes = "Use_of_checking_codes";
inline constexpr std::string_view kTopicDataTable = "Data";
inline constexpr std::string_view kTopicDataSorting = "Data_sorting";
inline constexpr std::string_view kTopicDataPrecision = "Data_precision";
inline constexpr std::string_view kTopicConstantValue = "Inserting_constant_value";
inline constexpr std::string_view kTopicDataCalculations = "Data_calculations";
inline constexpr std::string_view kTopicImport = "Import";
inline constexpr std::string_view kTopicPaste = "Paste";
inline constexpr std::string_view kTopicChart = "Presenting_of_data_in_a_graphic_form";

// Pages of the program's help about the main window and the dialogs it opens directly.
inline constexpr std::string_view kTopicContents = "index";
inline constexpr std::string_view kTopicMainWindow = "Main_window";
inline constexpr std::string_view kTopicFileCommands = "File_commands";
inline constexpr std::string_view kTopicStructureTree = "Structure_tree";
inline constexpr std::string_view kTopicDictionaryPanel = "Dictionary_panel";
inline constexpr std::string_view kTopicDictionaryBrowser = "Dictionary_Browser";
inline constexpr std::string_view kTopicFindText = "Find_Text";
inline constexpr std::string_view kTopicSearchingResults = "Searching_Results";
inline constexpr std::string_view kTopicEditorOptions = "Editor_Options";
inline constexpr std::string_view kTopicCustomise = "Customise";
inline constexpr std::string_view kTopicHelp = "Help";

// ---- Topics of "LEXFOR HELP" that are not keyword topics ----

inline constexpr std::string_view kLexforTopicExfor = "EXFOR";     // "EXFOR-HELP" of the file wizard
inline constexpr std::string_view kLexforTopicData = "Data1";      // "EXFOR-Help" of the data table editor

struct DialogHelpTopic {
  std::string_view dialog;  // the dialog, as the user knows it
  std::string_view topic;   // its program topic
};

// The program topic of every dialog with a help button, in one table.
inline constexpr std::array<DialogHelpTopic, 14> kDialogHelpTopics = {{
    {"New EXFOR file from a pattern", kTopicFileFromPattern},
    {"EXFOR file wizard", kTopicFileWizard},
    {"EXFOR Dummy Wizard", kTopicDummyEntry},
    {"New SUBENTRY, New SUBENTRY001", kTopicNewSubentry},
    {"Ordering result", kTopicDataOrdering},
    {"Checker report window", kTopicCheckingCodes},
    {"Data table editor", kTopicDataTable},
    {"Data sort", kTopicDataSorting},
    {"Precision of table values", kTopicDataPrecision},
    {"Inserting a constant value", kTopicConstantValue},
    {"Data calculations", kTopicDataCalculations},
    {"Import", kTopicImport},
    {"Paste", kTopicPaste},
    {"Chart of table data", kTopicChart},
}};

// The pages that the program's own help holds for the main window and its dialogs.
inline constexpr std::array<std::string_view, 11> kMainWindowHelpTopics = {
    kTopicContents,         kTopicMainWindow,  kTopicFileCommands,      kTopicStructureTree,
    kTopicDictionaryPanel,  kTopicDictionaryBrowser, kTopicFindText,    kTopicSearchingResults,
    kTopicEditorOptions,    kTopicCustomise,   kTopicHelp};

// ---- Keyword dialogs: "Help" opens the program topic, "EXFOR-Help" the LEXFOR topic ----

struct KeywordHelpTopics {
  std::string_view keyword;
  std::string_view program;  // in "Help_Quillet.chm"
  std::string_view lexfor;   // in "LEXFOR HELP.chm"
};

inline constexpr std::array<KeywordHelpTopics, 36> kKeywordHelpTopics = {{
    {"TITLE", "Title", "Title1"},
    {"AUTHOR", "Author", "Author1"},
    {"INSTITUTE", "Institute", "Institute1"},
    {"REFERENCE", "Reference", "Reference1"},
    {"FACILITY", "Facility", "Facility1"},
    {"INC-SOURCE", "Overview", "Inc_Source1"},
    {"DETECTOR", "Detector", "Detector1"},
    {"METHOD", "Method", "Method1"},
    {"ANALYSIS", "Analysis", "Analysis1"},
    {"ADD-RES", "Add-Res", "Add_Res1"},
    {"RESULT", "Result", "Result1"},
    {"SAMPLE", "Sample", "Sample1"},
    {"STATUS", "Status", "Status1"},
    {"ERR-ANALYS", "Err-Analysis", "Err-Analysis1"},
    {"REACTION", "Reaction", "Reaction1"},
    {"DECAY-DATA", "Decay-Data", "Decay_Data"},
    {"DECAY-MON", "Decay_Mon", "Decay_Mon1"},
    {"HALF-LIFE", "Half-Life", "Half_life1"},
    {"MONITOR", "Monitor", "Monitor1"},
    {"MONIT-REF", "Monit_Ref", "Monit_Ref1"},
    {"REL-REF", "Rel-Ref", "Rel_Ref1"},
    {"PART-DET", "Part-Det", "Part_Det1"},
    {"RAD-DET", "Rad-Det", "Rad_Det1"},
    {"FLAG", "Flag", "Flags"},
    {"HISTORY", "History", "History"},
    {"EN-SEC", "En_Sec", "En_Sec1"},
    {"MOM-SEC", "Mom_Sec", "Mom_Sec1"},
    {"ASSUMED", "Assumed", "Assumed1"},
    {"EXP-YEAR", "Year", "Year1"},
    {"MISC-COL", "Misc_col", "Misc_col1"},
    {"LEVEL-PROP", "Level_Prop", "Level_Prop1"},
    {"COMMENT", "Comment", "Comment1"},
    {"CORRECTION", "Correction", "Correction1"},
    {"CRITIQUE", "Critique", "Critique1"},
    {"INC-SPECT", "Inc_spect", "Inc_spect1"},
    {"COMMON", "Common", "Common1"},
}};

// The topics of a keyword dialog opened by its own command; nullptr for a keyword without one.
const KeywordHelpTopics* FindKeywordHelpTopics(std::string_view keyword);

// The keyword in sentence case: first letter upper case, the rest lower case
// ("INC-SOURCE" gives "Inc-source"); blanks around it are dropped.
std::string SentenceCase(std::string_view keyword);

// The topics of a keyword dialog opened by the current-edit command for an existing keyword:
// the keyword in sentence case as program topic and, for a coded keyword, the same followed by
// "1" as LEXFOR topic. For a keyword that is not coded the LEXFOR topic is not set (the dialog
// keeps its own).
struct CurrentEditTopics {
  std::string program;
  std::optional<std::string> lexfor;
};
CurrentEditTopics CurrentEditHelpTopics(std::string_view keyword, bool coded);

// ---- Every topic that an "EXFOR-Help" button may ask of "LEXFOR HELP" ----

struct LexforDialogTopic {
  std::string topic;    // "Institute1"
  std::string keyword;  // "INSTITUTE"; "DATA" for the data table editor; "" for the file wizard's "EXFOR"
};

// The LEXFOR topics of the keyword dialogs opened by their commands (the table above), of the
// same dialogs opened by the current-edit command (the keyword in sentence case, with and without
// "1", as coded and other keywords ask), "Data1" of the data table editor and "EXFOR" of the file
// wizard. Each name once, whatever its letter case; the table's names come first.
std::vector<LexforDialogTopic> LexforDialogTopics();

}  // namespace quillet
