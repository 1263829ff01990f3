// Keyword text into the file: the insertion options of the keyword dialogs, where new text goes
// (InsertKeyword), how lines become 80-column records (CleanLine, WriteKeywordText) and what the
// current-edit command edits.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/editor_lines.h"
#include "core/keyword_lookup.h"
#include "core/position.h"
#include "core/prompter.h"
#include "core/structure.h"
#include "editors/keyword_format.h"

namespace quillet {

// The insertion options of the keyword dialogs.
enum InputOption : int {
  kCursorPosition = 0,
  kEndOfFile = 1,
  kCurrentSubentry = 2,
  kSubentry001 = 3,
  kInPlaceOfEdited = 4,  // the current-edit command: in place of the keyword being edited
};

// What SetOptions gives a dialog's option panel: the chosen option and which radio buttons are on.
struct InputOptions {
  int option = kCursorPosition;
  bool cursorPosition = true;
  bool subentry001 = true;
  bool currentSubentry = true;
  bool endOfFile = true;
};

enum class OptionRule { General, FirstSubentryOnly, NotInFirstSubentry, Reaction, Author, Common };

// The default option and the enabled options for a command, from the cursor context and the
// current subentry's sequence number (0 when the cursor is in no subentry).
InputOptions DefaultInputOptions(OptionRule rule, const CursorContext& context, int currentSeqNo);

struct KeywordInsertion {
  std::string keyword;             // K
  std::vector<std::string> lines;  // L, the dialog's text lines
  bool pointerMode = false;        // P
  bool authorMode = false;         // A
  int option = kCursorPosition;    // O
  bool noTitle = false;            // TITLE written as "No Title"
  bool silent = false;             // replace without asking (set by the current edit)
  LineRange edited;                // option 4: the lines of the keyword being edited
  // The text the dialog was given (the current edit). A dialog closed with OK on it unchanged
  // writes nothing: the records stay as they were, byte for byte (KeywordTextChanged).
  std::optional<std::vector<std::string>> given;
};

// What InsertKeyword needs of the window.
struct InsertionContext {
  EditorLines& lines;
  const std::vector<TSubent>& subentries;  // the page's scanned structure
  const PositionAnalysis& position;        // the analysis of the caret line
  Prompter& prompter;
  // The "Input Mode" dialog: 0 replace, 1 add, -1 cancel.
  std::function<int(const std::string& keyword)> chooseInputMode;
  bool useSpaceInAuthorList = false;
};

// Decides where the keyword's text goes and writes it there. Returns whether anything changed
// (false when a question stopped it). The caller scans the page again afterwards. A text that
// gives no record (no lines, or only blank ones) changes nothing and asks nothing: with option 4
// the keyword being edited stays in the file. A range that does not lie in the page (a keyword
// whose subentry has no ENDBIB, an edited range past the end) deletes nothing, and the records go
// to the end of the file.
bool InsertKeyword(InsertionContext& context, const KeywordInsertion& insertion);

// 0 replace, 1 add, -1 cancel: silent gives 0; TITLE asks "ENTRY already contains TITLE. Replace
// information?"; other keywords go to chooseInputMode.
int AskReplaceOrAdd(const std::string& keyword, bool silent, Prompter& prompter,
                    const std::function<int(const std::string&)>& chooseInputMode);

// One dialog line prepared for writing (apostrophes as back quotes, blanks squeezed; author rules
// in author mode).
std::string CleanLine(std::string_view line, int index, int lastIndex, bool isLast, bool authorMode,
                      bool useSpaceInAuthorList);

// FormatKeywordRecords (keyword_format.h): the records WriteKeywordText writes for the lines.

// Inserts the formatted records before line insertBefore (LineCount() + 1: at the end of the file).
// Returns the number of records inserted.
int WriteKeywordText(EditorLines& lines, int insertBefore, const std::string& keyword,
                     const std::vector<std::string>& textLines, bool pointerMode, bool authorMode, bool noTitle,
                     bool useSpaceInAuthorList);

// What the current-edit command found at the caret line.
enum class EditTarget { None, Common, Data, Keyword };

struct CurrentEditPlan {
  EditTarget target = EditTarget::None;
  int subentry = -1;                // index into the subentry list
  std::string keyword;              // EditTarget::Keyword
  LineRange range;                  // the keyword's lines
  std::vector<std::string> text;    // KeywordText of the range
  bool usesPointers = false;
  bool silent = false;              // the range is one line without text
};

// Steps of the current edit before a dialog opens: scans with fault messages on, asks
// ConfirmEditDespiteErrors, and shows "Select position for editing in file" or "Edit is not
// provided for this keyword" where they apply (target None).
// editable narrows the keywords that have an editor (CurrentEditKeyword when empty): a keyword it
// refuses gets "Edit is not provided for this keyword" too.
CurrentEditPlan PlanCurrentEdit(const EditorLines& lines, const std::vector<TSubent>& subentries, int caretLine,
                                Prompter& prompter,
                                const std::function<bool(const std::string&)>& editable = nullptr);

// Whether the current edit has a dialog for the keyword (every keyword of its table).
bool CurrentEditKeyword(const std::string& keyword);

// The AUTHOR lines as the author dialog edits them: the first line without its leading "(", the
// last line right-trimmed and without its trailing ")".
std::vector<std::string> AuthorLinesForEditing(std::vector<std::string> lines);

}  // namespace quillet
