// The three rows of keyword and section buttons of the main window: their captions, the
// settings key that shows or hides each, and the command each starts.
#pragma once

#include <array>
#include <string_view>

namespace quillet {

struct KeywordButton {
  std::string_view caption;      // as the "Customise" list shows it
  std::string_view settingsKey;  // [Show Options] key; empty: shown only when ticked in this run
  int row;                       // 1 and 2 keyword rows, 3 the section row
  std::string_view action;       // object name of the main-window action
  std::string_view text;         // the button's text
};

inline constexpr std::array<KeywordButton, 36> kKeywordButtons = {{
    {"TITLE", "Title", 1, "inpTitle", "TITLE"},
    {"AUTHOR", "Author", 1, "inpAuthor", "AUTHOR"},
    {"INSTITUTE", "Institute", 1, "inpInstitute", "INSTITUTE"},
    {"REFERENCE", "Reference", 1, "inpREFERENCE", "REFERENCE"},
    {"FACILITY", "Facility", 1, "inpFacility", "FACILITY"},
    {"INC-SOURCE", "Inc-Source", 1, "inpINC", "INC-SOURCE"},
    {"DETECTOR", "Detector", 1, "inpDETECTOR", "DETECTOR"},
    {"SAMPLE", "Sample", 1, "inpSample", "SAMPLE"},
    {"METHOD", "Method", 1, "inpMETHOD", "METHOD"},
    {"ANALYSIS", "Analysis", 1, "inpANALYSIS", "ANALYSIS"},
    {"ERR-ANALYS", "Err-Analys", 1, "inpERR", "ERR-ANALYS"},
    {"REACTION", "Reaction", 1, "inpNewReact", "REACTION"},
    {"CURRENT EDTIT", "Current Edit", 1, "inpEdit", "CURRENT EDIT"},
    {"ENTRY Title", "Entry Title", 1, "inpENTRTtl", "ENTRY Title"},
    {"DECAY-DATA", "Decay-Data", 2, "inpDecay", "DECAY-DATA"},
    {"HALF-LIFE", "Half-Life", 2, "inpHalf", "HALF-LIFE"},
    {"PART-DET", "Part-Det", 2, "inpPrtDet", "PART-DET"},
    {"RAD-DET", "", 2, "inpRadDet", "RAD-DET"},
    {"ADD-RES", "Add-Res", 2, "inpADD", "ADD-RES"},
    {"MONITOR", "Monitor", 2, "inpMonit", "MONITOR"},
    {"MONITOR-REF", "Monitor-Ref", 2, "inpMonRef", "MONIT-REF"},
    {"REL-REF", "Rel-Ref", 2, "inpRelRef", "REL-REF"},
    {"COMMENT", "Comment", 2, "inpCmnt", "COMMENT"},
    {"CRITIQUE", "Critique", 2, "inpCrtq", "CRITIQUE"},
    {"CORRECTION", "", 2, "inpCorrc", "CORRECTION"},
    {"FLAG", "Flag", 2, "inpFlag", "FLAG"},
    {"HISTORY", "", 2, "inpHist", "HISTORY"},
    {"STATUS", "Status", 2, "inpSTATUS", "STATUS"},
    {"SUBENTRY001", "Subentry1", 3, "inpSubent1", "SUBENTRY001"},
    {"SUBENTRY001-wizard", "Subentry1 Wizard", 3, "inpSubent1Wzrd", "SUBENTRY001-wizard"},
    {"SUBENTRY", "Subentry", 3, "inpSubent", "SUBENTRY"},
    {"SUBENTRY-wizard", "Subentry Wizard", 3, "inpSubentWzrd", "SUBENTRY-wizard"},
    {"COMMON", "Common", 3, "inpCommon", "COMMON"},
    {"DATA", "Data", 3, "inpData", "DATA"},
    {"Alteration Flag C", "Ateration flag C", 3, "AltCBtn", "Alteration Flag C"},
    {"Alteration Flag I", "Ateration flag I", 3, "AltIBtn", "Alteration Flag I"},
}};

inline constexpr std::array<std::string_view, 3> kToolbarRowKeys = {"Toolbar1", "Toolbar2", "Toolbar3"};

}  // namespace quillet
