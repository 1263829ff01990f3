// The dialogs of the decay-data, nuclide-field and heading editors: keyword, caption and what OK
// checks before the dialog closes. Their help topics are those of help/help_topics.h; a dialog
// keeps its caption and topics when it edits an existing keyword.
#pragma once

#include <array>
#include <string_view>

namespace quillet {

// What OK does beyond the editor pattern's check for an empty text ("Code is not defined").
enum class ClosingRule {
  None,             // nothing more
  CloseLastRecord,  // a last line that does not end with ")" gets one (CloseLastRecord)
  MonitorRecord,    // as CloseLastRecord, unless "Only Free Text" is ticked
  NoChecks,         // OK closes even with no line (EN-SEC, MOM-SEC)
};

struct NuclideEditorDialog {
  std::string_view keyword;
  std::string_view caption;
  ClosingRule closing;
};

inline constexpr std::array<NuclideEditorDialog, 12> kNuclideEditorDialogs = {{
    {"DECAY-DATA", "Decay Data Description", ClosingRule::CloseLastRecord},
    {"DECAY-MON", "Decay Data Description", ClosingRule::CloseLastRecord},
    {"HALF-LIFE", "Information about Half-Lives", ClosingRule::CloseLastRecord},
    {"SAMPLE", "Target Description", ClosingRule::None},
    {"PART-DET", "Information about Particles Detected in Experiment", ClosingRule::None},
    {"RAD-DET", "Information about Decay Radiation and Nuclides in Reaction", ClosingRule::None},
    {"LEVEL-PROP", "Information on Spin and Parity of Excited States", ClosingRule::CloseLastRecord},
    {"MONITOR", "Standard Reference Data (Monitor)", ClosingRule::MonitorRecord},
    {"ASSUMED", "Information about Assumed Values", ClosingRule::None},
    {"MISC-COL", "Description of  Miscellaneous Fields", ClosingRule::None},
    {"EN-SEC", "Information about Secondary Energies", ClosingRule::NoChecks},
    {"MOM-SEC", "Information about Secondary Linear Momentum", ClosingRule::NoChecks},
}};

inline const NuclideEditorDialog* FindNuclideEditorDialog(std::string_view keyword) {
  for (const NuclideEditorDialog& dialog : kNuclideEditorDialogs)
    if (dialog.keyword == keyword) return &dialog;
  return nullptr;
}

}  // namespace quillet
