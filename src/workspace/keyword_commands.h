// The keyword commands of the main window: the action, its caption, the keyword it enters and the
// rule that prepares its dialog's insertion options.
#pragma once

#include <array>
#include <string_view>

#include "editors/keyword_insertion.h"

namespace quillet {

// One keyword command of the main window, found by its action name or by its keyword; rule selects
// how the insertion dialog prepares its options for that keyword.
struct KeywordCommand {
  std::string_view action;   // object name of the main-window action
  std::string_view caption;  // the action's caption
  std::string_view keyword;
  OptionRule rule;
};

// Every action name and every keyword occurs once in the table, so each lookup below can match at
// most one entry; HISTORY is placed among the FirstSubentryOnly commands, and MONIT-REF is the
// keyword of inpMonRef, not MONITOR-REF.
inline constexpr std::array<KeywordCommand, 35> kKeywordCommands = {{
    {"inpTitle", "TITLE...", "TITLE", OptionRule::FirstSubentryOnly},
    {"inpAuthor", "AUTHOR...", "AUTHOR", OptionRule::Author},
    {"inpInstitute", "INSTITUTE...", "INSTITUTE", OptionRule::FirstSubentryOnly},
    {"inpREFERENCE", "REFERENCE...", "REFERENCE", OptionRule::FirstSubentryOnly},
    {"inpHist", "HISTORY", "HISTORY", OptionRule::FirstSubentryOnly},
    {"inpFacility", "FACILITY...", "FACILITY", OptionRule::General},
    {"inpSample", "SAMPLE...", "SAMPLE", OptionRule::General},
    {"inpDETECTOR", "DETECTOR...", "DETECTOR", OptionRule::General},
    {"inpMETHOD", "METHOD...", "METHOD", OptionRule::General},
    {"inpANALYSIS", "ANALYSIS...", "ANALYSIS", OptionRule::General},
    {"inpINC", "INC-SOURCE...", "INC-SOURCE", OptionRule::General},
    {"inpADD", "ADD-RES...", "ADD-RES", OptionRule::General},
    {"inpRslt", "RESULT...", "RESULT", OptionRule::NotInFirstSubentry},
    {"inpSTATUS", "STATUS...", "STATUS", OptionRule::General},
    {"inpERR", "ERR-ANALYS...", "ERR-ANALYS", OptionRule::General},
    {"inpCmnt", "COMMENT", "COMMENT", OptionRule::General},
    {"inpCorrc", "CORRECTION", "CORRECTION", OptionRule::General},
    {"inpCrtq", "CRITIQUE", "CRITIQUE", OptionRule::General},
    {"inpINCSPECT", "INC-SPECT...", "INC-SPECT", OptionRule::General},
    {"inpDecay", "DECAY-DATA", "DECAY-DATA", OptionRule::NotInFirstSubentry},
    {"inpFlag", "FLAG", "FLAG", OptionRule::NotInFirstSubentry},
    {"inpHalf", "HALF-LIFE", "HALF-LIFE", OptionRule::NotInFirstSubentry},
    {"inpDecMon", "DECAY-MON...", "DECAY-MON", OptionRule::General},
    {"inpMonit", "MONITOR", "MONITOR", OptionRule::General},
    {"inpMonRef", "MONIT-REF", "MONIT-REF", OptionRule::General},
    {"inpRelRef", "REL-REF", "REL-REF", OptionRule::General},
    {"inpPrtDet", "PART-DET", "PART-DET", OptionRule::General},
    {"inpRadDet", "RAD-DET", "RAD-DET", OptionRule::General},
    {"inpEnSec", "EN-SEC..", "EN-SEC", OptionRule::General},
    {"inpMomSec", "MOM-SEC...", "MOM-SEC", OptionRule::General},
    {"inpAssumed", "ASSUMED...", "ASSUMED", OptionRule::General},
    {"inpExpYear", "EXP-YEAR...", "EXP-YEAR", OptionRule::General},
    {"inpMiscCol", "MISC-COL...", "MISC-COL", OptionRule::General},
    {"inpLVLProp", "LEVEL-PROP...", "LEVEL-PROP", OptionRule::General},
    {"inpNewReact", "REACTION", "REACTION", OptionRule::Reaction},
}};

// Linear, exact and case-sensitive search over the 35 entries; the pointer leads into the
// constexpr table and stays valid for the whole run, and nullptr comes back for any action not in
// the table, so callers must check before use.
inline const KeywordCommand* FindKeywordCommand(std::string_view action) {
  for (const KeywordCommand& command : kKeywordCommands)
    if (command.action == action) return &command;
  return nullptr;
}

// The same search keyed by the keyword text: "MONIT-REF" finds inpMonRef, while "MONITOR-REF" or a
// lowercase "title" finds nothing and gives nullptr.
inline const KeywordCommand* FindKeywordCommandByKeyword(std::string_view keyword) {
  for (const KeywordCommand& command : kKeywordCommands)
    if (command.keyword == keyword) return &command;
  return nullptr;
}

}  // namespace quillet
