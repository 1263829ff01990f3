// The COMMON command of the main window and the current edit of a COMMON section: the COMMON
// editor is shown, and on OK its columns are written into the page (tables/common_command.h).
#include <QTextCursor>

#include "editors/keyword_insertion.h"
#include "tables/common_command.h"
#include "tables/widgets/ExfCmnDlg.h"
#include "workspace/widgets/ExfMain.h"
#include "workspace/widgets/PageEditor.h"

namespace quillet {

// Runs the writer inside one edit block, so the whole change is a single undo step.
// changeHandling_ is cleared while the writer runs and then set back to its earlier value, not to
// true, so an outer caller that had already turned it off keeps it off. The page is parsed again
// and refreshed even when the writer returns false. The writer's answer is returned unchanged.
bool TMainFrm::WriteTable(const std::function<bool(TPageEditor& page)>& write) {
  TPageEditor* editor = ActiveEditor();
  if (editor == nullptr) return false;
  const bool handling = changeHandling_;
  changeHandling_ = false;
  bool changed = false;
  {
    QTextCursor group(editor->document());
    group.beginEditBlock();
    changed = write(*editor);
    group.endEditBlock();
  }
  changeHandling_ = handling;
  ReparseAndRefresh();
  return changed;
}

// The page is parsed before the caret position is read, and no dialog opens without dictionaries.
// A current subentry is used only when the caret is inside one. Otherwise the default options are
// built with sequence number 0.
void TMainFrm::inpCommonExecute() {
  if (ActiveEditor() == nullptr) return;
  ParseActive();
  if (!DictionariesLoaded()) return;
  const TSubent* current = position_.CurrentSubent >= 0 && position_.Context.InSubent
                               ? &Structure()[static_cast<std::size_t>(position_.CurrentSubent)]
                               : nullptr;
  TCmnDlg dialog(*dataModule_, this, prompter_);
  dialog.SetOptions(DefaultInputOptions(OptionRule::Common, position_.Context, current != nullptr ? current->SeqNo : 0));
  dialog.SetPosition(position_.Description);
  if (dialog.exec() != QDialog::Accepted) return;

  // Parsing again after the modal dialog makes the structure, the caret context and the subentry
  // index match the page as it is now.
  ParseActive();
  // The structure is copied because WriteTable parses the page again after the write. The writer
  // works from the structure as it was before this change.
  const std::vector<TSubent> subentries = Structure();
  const int currentSubent = position_.Context.InSubent ? position_.CurrentSubent : -1;
  const std::vector<TCmnRec> columns = dialog.Columns();
  const int option = dialog.Option();
  // The chooser is passed as a callback, so WriteCommonFromCommand asks the user for an input mode
  // only when it needs one.
  WriteTable([&](EditorLines& lines) {
    return WriteCommonFromCommand(lines, subentries, currentSubent, option, columns,
                                  [this] { return ChooseCommonInputMode(this); });
  });
}

// Out-of-range subentry indices, missing dictionaries or a section that CommonSectionEditable
// rejects end the command before any dialog opens.
void TMainFrm::EditCommonSection(int subentry) {
  TPageEditor* editor = ActiveEditor();
  if (editor == nullptr || subentry < 0 || subentry >= static_cast<int>(Structure().size())) return;
  if (!DictionariesLoaded()) return;
  const TSubent subent = Structure()[static_cast<std::size_t>(subentry)];
  if (!CommonSectionEditable(subent, *prompter_)) return;
  // The columns first shown are kept. WriteEditedCommon gets both the old and the edited columns
  // so it can compare them.
  const std::vector<TCmnRec> shown = CommonColumnsForEdit(*editor, subent);
  TCmnDlg dialog(*dataModule_, this, prompter_);
  // The options are hidden because the section to write is fixed: it is the given subentry.
  dialog.HideOptions();
  dialog.SetPosition(position_.Description);
  dialog.Load(shown);
  if (dialog.exec() != QDialog::Accepted) return;
  const std::vector<TCmnRec> columns = dialog.Columns();
  WriteTable([&](EditorLines& lines) { return WriteEditedCommon(lines, subent, shown, columns); });
}

}  // namespace quillet
