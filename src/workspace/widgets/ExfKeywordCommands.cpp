// The keyword commands of the main window and the current-edit command: a keyword's dialog is
// prepared, shown, and its text written into the page as the keyword's records.
#include <QAction>
#include <QApplication>

#include "core/widgets/DialogPrompter.h"
#include "core/widgets/QtText.h"
#include "editors/widgets/KeywordDialog.h"
#include "help/help_topics.h"
#include "workspace/keyword_commands.h"
#include "editors/keyword_insertion.h"
#include "workspace/widgets/ExfMain.h"
#include "editors/widgets/InpRgmDlg.h"
#include "workspace/widgets/KeywordDialogs.h"
#include "workspace/widgets/PageEditor.h"

namespace quillet {

// Builds a KeywordInsertion from the arguments and runs InsertKeyword against the active page. It
// returns false when no page is active, otherwise whatever InsertKeyword returns. The page is
// parsed first so that Structure() and position_ describe the current text and caret. The whole
// insertion sits in one edit block, so a single undo takes it back.
bool TMainFrm::InsertFromDialog(const std::string& keyword, const std::vector<std::string>& lines, int option,
                                bool pointerMode, bool authorMode, bool silent, const LineRange& edited,
                                const std::optional<std::vector<std::string>>& given) {
  TPageEditor* editor = ActiveEditor();
  if (editor == nullptr) return false;
  ParseActive();
  KeywordInsertion insertion;
  insertion.keyword = keyword;
  insertion.lines = lines;
  insertion.option = option;
  insertion.pointerMode = pointerMode;
  insertion.authorMode = authorMode;
  insertion.silent = silent;
  insertion.edited = edited;
  insertion.given = given;
  // Only TITLE honours noTitle_; for every other keyword the flag stays false, whatever the last
  // TITLE dialog chose.
  insertion.noTitle = keyword == "TITLE" && noTitle_;
  InsertionContext context{*editor,
                           Structure(),
                           position_,
                           *prompter_,
                           [this](const std::string& k) {
                             // A set InputModeHook takes the place of TInpRgmDlg, so the input
                             // mode can be chosen without showing that dialog.
                             return InputModeHook ? InputModeHook(k) : TInpRgmDlg::ChooseInputMode(k, this);
                           },
                           settings_.UseSpaceInAuthorList};
  // Change handling is off while the document is edited, so EditorTextChanged does not reparse
  // halfway through the insertion. The saved value is put back afterwards rather than forced on,
  // so a caller that had already turned handling off keeps it off.
  const bool handling = changeHandling_;
  changeHandling_ = false;
  bool changed = false;
  {
    QTextCursor group(editor->document());
    group.beginEditBlock();
    changed = InsertKeyword(context, insertion);
    group.endEditBlock();
  }
  changeHandling_ = handling;
  // One reparse and tree rebuild after the whole edit, with handling back on.
  ReparseAndRefresh();
  return changed;
}

// A keyword that needs dictionaries stops here when no store is connected; DictionariesLoaded has
// already shown the error. An unknown keyword (no dialog) or a cancelled dialog writes nothing.
void TMainFrm::RunKeywordCommand(const KeywordCommand& command) {
  TPageEditor* editor = ActiveEditor();
  if (editor == nullptr) return;
  ParseActive();
  const std::string keyword(command.keyword);
  if (KeywordNeedsDictionaries(keyword) && !DictionariesLoaded()) return;
  std::unique_ptr<TKeywordDlg> dialog = CreateKeywordDialog(*this, keyword, false);
  if (dialog == nullptr) return;
  // The current subentry counts only when the caret's context is inside one and its index is not
  // negative. Otherwise DefaultInputOptions gets 0 as the sequence number.
  const TSubent* current = position_.CurrentSubent >= 0 && position_.Context.InSubent
                               ? &Structure()[static_cast<std::size_t>(position_.CurrentSubent)]
                               : nullptr;
  dialog->SetOptions(DefaultInputOptions(command.rule, position_.Context, current != nullptr ? current->SeqNo : 0));
  dialog->SetPosition(position_.Description);
  dialog->SetUseSpaceInAuthorList(settings_.UseSpaceInAuthorList);
  dialog->SetPrompter(prompter_);
  SetDialogPointerState(*dialog, false);
  if (dialog->exec() != QDialog::Accepted) return;

  const DialogOutcome outcome = ReadDialogOutcome(*dialog, keyword);
  // Remembered for the next TITLE insertion; InsertFromDialog reads it.
  if (keyword == "TITLE") noTitle_ = outcome.noTitle;
  InsertFromDialog(keyword, outcome.lines, dialog->Option(), outcome.pointerMode, keyword == "AUTHOR", false, {});
  // When no title was chosen, the dialog's comment lines follow as a separate COMMENT record with
  // the same option.
  if (keyword == "TITLE" && outcome.noTitle && !outcome.commentLines.empty())
    InsertFromDialog("COMMENT", outcome.commentLines, dialog->Option(), false, false, false, {});
}

// Edits whatever the caret's line belongs to. The plan is built from a fresh parse and the saved
// caret line.
void TMainFrm::inpEditExecute() {
  TPageEditor* editor = ActiveEditor();
  if (editor == nullptr) return;
  const Caret caret = editor->GetCaret();
  ParseActive();
  editor->SetCaret(caret);
  const CurrentEditPlan plan = PlanCurrentEdit(editor->Snapshot(), Structure(), caret.line, *prompter_);
  // Common sections and data tables have editors of their own; only a keyword record goes on to a
  // keyword dialog.
  switch (plan.target) {
    case EditTarget::None:
      return;
    case EditTarget::Common:
      EditCommonSection(plan.subentry);
      return;
    case EditTarget::Data:
      EditDataTable(plan.subentry);
      return;
    case EditTarget::Keyword:
      break;
  }
  if (KeywordNeedsDictionaries(plan.keyword) && !DictionariesLoaded()) return;
  std::unique_ptr<TKeywordDlg> dialog = CreateKeywordDialog(*this, plan.keyword, true);
  if (dialog == nullptr) {
    prompter_->InformDialog("Edit is not provided for this keyword");
    return;
  }
  dialog->HideOptions();
  dialog->SetPosition(position_.Description);
  dialog->SetUseSpaceInAuthorList(settings_.UseSpaceInAuthorList);
  dialog->SetPrompter(prompter_);
  FillDialogForEdit(*dialog, plan.keyword, plan.text, plan.usesPointers, caret.line - plan.range.First);
  SetDialogPointerState(*dialog, plan.usesPointers);
  // The text as the dialog shows it: OK on it unchanged writes nothing.
  const DialogOutcome shown = ReadDialogOutcome(*dialog, plan.keyword);
  if (dialog->exec() != QDialog::Accepted) return;

  const DialogOutcome outcome = ReadDialogOutcome(*dialog, plan.keyword);
  if (plan.keyword == "TITLE") {
    // TITLE replaces the existing one through the usual question; an unchanged text stays as it is.
    const bool sameChoice = outcome.noTitle == shown.noTitle && outcome.commentLines == shown.commentLines;
    // Returns without writing when neither the no-title choice, the comment lines nor the title
    // text changed. Otherwise the title is written at the caret (kCursorPosition), with the caret
    // put back and the page reparsed first.
    if (sameChoice && !KeywordTextChanged(shown.lines, outcome.lines)) return;
    noTitle_ = outcome.noTitle;
    editor->SetCaret(caret);
    ParseActive();
    InsertFromDialog("TITLE", outcome.lines, kCursorPosition, false, false, plan.silent, {});
    if (outcome.noTitle && !outcome.commentLines.empty())
      InsertFromDialog("COMMENT", outcome.commentLines, kCursorPosition, false, false, false, {});
    return;
  }
  // Any other keyword is rewritten in place of plan.range. The caret is set to column 1 of the
  // range's first line, and the dialog's starting text is passed as given.
  editor->SetCaret({plan.range.First, 1});
  InsertFromDialog(plan.keyword, outcome.lines, kInPlaceOfEdited, plan.usesPointers || outcome.pointerMode,
                   plan.keyword == "AUTHOR", plan.silent, plan.range, shown.lines);
}

}  // namespace quillet
