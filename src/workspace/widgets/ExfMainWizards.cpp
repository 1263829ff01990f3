// The commands "Wizard..." (the new-file wizard) and "EXFOR Dummy..." (the dummy entry) of the main
// window: the dialog, and on "CREATE" the new file written by the dialog's writer and opened in a
// page of its own (CreateFromDialog).
#include <QAction>
#include <QApplication>
#include <QCursor>

#include <memory>

#include "core/text_file.h"
#include "creation/dummy_entry.h"
#include "creation/widgets/ExfDumDlg.h"
#include "creation/widgets/ExfNewMstr.h"
#include "creation/wizard_entry.h"
#include "dictionary/data_module.h"
#include "reactions/frame_setup.h"
#include "workspace/widgets/ExfMain.h"

namespace quillet {

namespace {

// The source numbers of CreateFromDialog: the pattern dialog 0, the wizard 1, the dummy 2.
constexpr int kWizardSource = 1;
constexpr int kDummySource = 2;

// The writer handed to CreateFromDialog: the records, each followed by CR LF.
std::function<bool(const std::string&)> RecordsWriter(std::vector<std::string> records) {
  return [records = std::move(records)](const std::string& path) { return WriteLinesFile(path, records).empty(); };
}

}  // namespace

void TMainFrm::CreateWizardCommands() {
  // The tool button reads "Dummy", the menu item "EXFOR Dummy...".
  actions_["FileNewDummy"]->setIconText(QStringLiteral("Dummy"));
  connect(actions_["FileNewWizard"], &QAction::triggered, this, &TMainFrm::FileNewWizardExecute);
  connect(actions_["FileNewDummy"], &QAction::triggered, this, &TMainFrm::FileNewDummyExecute);
}

void TMainFrm::FileNewWizardExecute() {
  if (!DictionariesLoaded()) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  auto dialog = std::make_unique<TNewExfMstrDlg>(*dataModule_, settings_,
                                                 MakeReactionFrameSetup(dataModule_, settings_, paths_), this,
                                                 prompter_);
  QApplication::restoreOverrideCursor();
  if (dialog->exec() != QDialog::Accepted) return;
  CreateFromDialog(kWizardSource, dialog->TypedName(), RecordsWriter(WriteEntry(dialog->Entry())));
}

void TMainFrm::FileNewDummyExecute() {
  if (!DictionariesLoaded()) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  auto dialog = std::make_unique<TDumDlg>(*dataModule_, settings_,
                                          MakeReactionFrameSetup(dataModule_, settings_, paths_), this,
                                          prompter_);
  QApplication::restoreOverrideCursor();
  if (dialog->exec() != QDialog::Accepted) return;
  CreateFromDialog(kDummySource, dialog->TypedName(), RecordsWriter(WriteEntry(dialog->Entry())));
}

}  // namespace quillet
