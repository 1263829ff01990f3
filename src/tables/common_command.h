// What OK in the COMMON editor writes into the page: for the COMMON command (the section goes to
// the subentry or the end of the file chosen in the option panel, after the "COMMON Input Mode"
// question where the subentry already has a COMMON section) and for the current edit on a COMMON
// section or a NOCOMMON record (the section is replaced; an unchanged grid writes nothing). The
// main window calls these after the dialog closed with OK and scans the page again afterwards.
#pragma once

#include <functional>
#include <vector>

#include "core/editor_lines.h"
#include "core/structure.h"
#include "tables/common_section.h"

namespace quillet {

// The answer of "COMMON Input Mode": 0 "Replace COMMON Section", 1 "Add columns to COMMON Section",
// -1 when it was cancelled.
using ChooseCommonMode = std::function<int()>;

// The COMMON command. option is the panel's choice (kEndOfFile, kCurrentSubentry or kSubentry001);
// currentSubent the index of the current subentry (-1: none). Returns whether the page changed.
bool WriteCommonFromCommand(EditorLines& lines, const std::vector<TSubent>& subentries, int currentSubent, int option,
                            const std::vector<TCmnRec>& grid, const ChooseCommonMode& chooseMode);

// The columns the current edit opens with: those of the subentry's COMMON section when its record
// declares columns, none for an empty section or a NOCOMMON record.
std::vector<TCmnRec> CommonColumnsForEdit(const EditorLines& lines, const TSubent& subent);

// The current edit: the subentry's COMMON section (Replace) or NOCOMMON record (ReplaceNoCommon)
// becomes the grid's columns. Nothing is written when the grid equals shown, the columns the editor
// opened with. Returns whether the page changed.
bool WriteEditedCommon(EditorLines& lines, const TSubent& subent, const std::vector<TCmnRec>& shown,
                       const std::vector<TCmnRec>& grid);

}  // namespace quillet
