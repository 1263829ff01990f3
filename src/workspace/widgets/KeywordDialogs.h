// Which dialog edits which keyword, and what the main window reads back from it.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace quillet {

class TMainFrm;
class TKeywordDlg;

// The dialog of a keyword, prepared for new input or for editing the existing text; null when the
// keyword has no editor yet.
std::unique_ptr<TKeywordDlg> CreateKeywordDialog(TMainFrm& window, const std::string& keyword, bool editMode);

// Whether a keyword has an editor.
bool KeywordHasEditor(const std::string& keyword);
// Whether the keyword's editor reads the dictionary store (without it, the dialog cannot open).
bool KeywordNeedsDictionaries(const std::string& keyword);

// Puts the keyword's existing text into the dialog (AUTHOR without its enclosing parentheses);
// pointerFlag tells the REACTION dialog that the keyword's records carry pointers, caretLine which
// of the text's lines (0-based) the file's cursor stood on (it fills its subfields from that code).
void FillDialogForEdit(TKeywordDlg& dialog, const std::string& keyword, const std::vector<std::string>& text,
                       bool pointerFlag = false, int caretLine = 0);

struct DialogOutcome {
  std::vector<std::string> lines;
  std::vector<std::string> commentLines;  // TITLE: the COMMENT frame when "NO TITLE" is ticked
  bool noTitle = false;
  bool pointerMode = false;  // REACTION: the lines begin with pointers ("Use" of the reaction frame)
};

DialogOutcome ReadDialogOutcome(TKeywordDlg& dialog, const std::string& keyword);

// Hands the main window's pointer state to the dialogs that write pointers (MONITOR, RAD-DET).
void SetDialogPointerState(TKeywordDlg& dialog, bool pointerState);

}  // namespace quillet
