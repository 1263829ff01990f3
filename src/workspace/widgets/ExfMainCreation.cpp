// File and subentry creation in the main window: "EXFOR file..." (the pattern dialog and the new
// file it writes), the records of a creation dialog written into a new file (CreateFromDialog),
// and the four commands that add a subentry to the active page ("SUBENTRY", "SUBENTRY-wizard",
// "SUBENTRY001", "SUBENTRY001-wizard"). A subentry is inserted whole in one undo step, then the
// page is scanned again.
#include <QAction>

#include "core/text_file.h"
#include "core/widgets/QtText.h"
#include "creation/entry_pattern.h"
#include "creation/new_subentry.h"
#include "creation/subentry_placement.h"
#include "creation/widgets/ExfNew.h"
#include "creation/widgets/ExfSbnt.h"
#include "creation/widgets/ExfSbnt1.h"
#include "creation/widgets/ExfSbnt1Wzrd.h"
#include "creation/widgets/ExfSbntWzrd.h"
#include "editors/widgets/InpRgmDlg.h"
#include "reactions/frame_setup.h"
#include "workspace/widgets/ExfMain.h"
#include "workspace/widgets/PageEditor.h"

namespace quillet {

// Wires the five creation actions to their handlers. Each name must already be a key in actions_.
void TMainFrm::CreateCreationCommands() {
  connect(actions_["FileNewPattern"], &QAction::triggered, this, &TMainFrm::FileNewPatternExecute);
  connect(actions_["inpSubent"], &QAction::triggered, this, &TMainFrm::inpSubentExecute);
  connect(actions_["inpSubentWzrd"], &QAction::triggered, this, &TMainFrm::inpSubentWzrdExecute);
  connect(actions_["inpSubent1"], &QAction::triggered, this, &TMainFrm::inpSubent1Execute);
  connect(actions_["inpSubent1Wzrd"], &QAction::triggered, this, &TMainFrm::inpSubent1WzrdExecute);
}

// Adapts a producer of records into a writer for the path it is given. The write succeeds when
// WriteLinesFile returns an empty error text. The records are produced only when CreateFromDialog
// calls the writer.
bool TMainFrm::CreateFromDialog(const std::string& entryText, const std::function<std::vector<std::string>()>& records) {
  return CreateFromDialog(0, entryText, [&](const std::string& path) { return WriteLinesFile(path, records()).empty(); });
}

void TMainFrm::FileNewPatternExecute() {
  TExfNewDlg dialog(this, prompter_);
  if (dialog.exec() != QDialog::Accepted) return;
  const EntryPattern pattern = dialog.Pattern();
  // WriteEntry runs inside the writer, after CreateFromDialog has found a name and made the file
  // it writes to.
  CreateFromDialog(dialog.EntryText(), [&] { return WriteEntry(pattern); });
}

// Gives -1 when the stored index is negative or past the end. For example, CurrentSubent 5 with 3
// subentries gives -1. Whether the caret is inside a subentry is not checked here.
int TMainFrm::CurrentSubentIndex() const {
  const int count = static_cast<int>(Structure().size());
  return position_.CurrentSubent >= 0 && position_.CurrentSubent < count ? position_.CurrentSubent : -1;
}

void TMainFrm::InsertDataSubentry(SubentryPlace place, const std::string& numberText,
                                  const std::vector<std::string>& body) {
  // The typed number is checked against the numbers already used on the page. When
  // ReadSubentryNumber yields no number, nothing is written.
  const std::optional<int> number = ReadSubentryNumber(numberText, *prompter_, SubentryNumbersInUse(Structure()));
  if (!number) return;
  // The structure is copied before the write. WriteTable parses the page again afterwards, and the
  // placement must see the state before the insertion.
  const std::vector<TSubent> subentries = Structure();
  const int current = CurrentSubentIndex();
  WriteTable([&](EditorLines& lines) {
    PlaceDataSubentry(lines, subentries, current, place, entryNumber_, *number, body);
    return true;
  });
}

// The first subentry is placed by PlaceFirstSubentry. When it needs a choice, it asks the user
// through the input-mode dialog with its own message. Its result becomes WriteTable's result.
void TMainFrm::InsertFirstSubentry(const std::vector<std::string>& body) {
  const std::vector<TSubent> subentries = Structure();
  WriteTable([&](EditorLines& lines) {
    return PlaceFirstSubentry(lines, subentries, entryNumber_, body, [this](const std::string& message) {
      return TInpRgmDlg::ChooseInputModeFor(message, this);
    });
  });
}

// The page is parsed before the dialog so the suggested numbers come from the current structure.
// It is parsed again after OK because InsertDataSubentry reads Structure() afresh.
void TMainFrm::inpSubentExecute() {
  if (ActiveEditor() == nullptr) return;
  ParseActive();
  TExfSbntDlg dialog(this, prompter_);
  const int current = CurrentSubentIndex();
  dialog.SetSuggestions(SuggestedSubentryNumber(Structure(), current, SubentryPlace::AfterCurrent),
                        SuggestedSubentryNumber(Structure(), current, SubentryPlace::EndOfFile));
  dialog.SetNumbersInUse(SubentryNumbersInUse(Structure()));
  if (dialog.exec() != QDialog::Accepted) return;
  ParseActive();
  InsertDataSubentry(dialog.Place(), dialog.NumberText(), DataSubentryRecords(dialog.Pattern()));
}

// The wizard needs dictionaries and a reaction frame setup. Its third suggestion argument tells it
// whether the page has any subentry yet.
void TMainFrm::inpSubentWzrdExecute() {
  if (ActiveEditor() == nullptr) return;
  ParseActive();
  if (!DictionariesLoaded()) return;
  TExfSbntWzrdDlg dialog(*dataModule_, MakeReactionFrameSetup(dataModule_, settings_, paths_), this, prompter_);
  const int current = CurrentSubentIndex();
  dialog.SetSuggestions(SuggestedSubentryNumber(Structure(), current, SubentryPlace::AfterCurrent),
                        SuggestedSubentryNumber(Structure(), current, SubentryPlace::EndOfFile), !Structure().empty());
  dialog.SetNumbersInUse(SubentryNumbersInUse(Structure()));
  if (dialog.exec() != QDialog::Accepted) return;
  ParseActive();
  InsertDataSubentry(dialog.Place(), dialog.NumberText(), WizardSubentryRecords(dialog.Result()));
}

// No parse is needed before this dialog, because it takes nothing from the structure. The page is
// parsed only before the insertion.
void TMainFrm::inpSubent1Execute() {
  if (ActiveEditor() == nullptr) return;
  TSbnt1Dlg dialog(this, prompter_);
  if (dialog.exec() != QDialog::Accepted) return;
  ParseActive();
  InsertFirstSubentry(FirstSubentryRecords(dialog.Pattern()));
}

// Works like the plain SUBENTRY001 command, but the wizard needs the dictionaries before it opens.
void TMainFrm::inpSubent1WzrdExecute() {
  if (ActiveEditor() == nullptr) return;
  ParseActive();
  if (!DictionariesLoaded()) return;
  TExfSbnt1WzrdDlg dialog(*dataModule_, settings_, this, prompter_);
  if (dialog.exec() != QDialog::Accepted) return;
  ParseActive();
  InsertFirstSubentry(WizardFirstSubentryRecords(dialog.Result()));
}

}  // namespace quillet
