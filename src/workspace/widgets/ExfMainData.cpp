// The DATA command and the current edit on a DATA or NODATA record: the data table editor is
// opened, and on OK its table is written into the page.
#include <QTextCursor>

#include "core/settings.h"
#include "core/widgets/QtText.h"
#include "datachecks/data_sort.h"
#include "datachecks/widgets/ExfSrt.h"
#include "dictionary/data_module.h"
#include "tables/data_section.h"
#include "tables/data_targets.h"
#include "tables/office_files.h"
#include "tables/widgets/DatRgmDlg.h"
#include "tables/widgets/DatTbl.h"
#include "workspace/widgets/ExfMain.h"
#include "workspace/widgets/PageEditor.h"

namespace quillet {

// Builds the services the data table editor calls back into. The dictionary module is passed only
// while it is connected; otherwise it is null. The precision closure reads the settings when it is
// called, not when the services are built.
DataTableServices TMainFrm::DataServices() {
  DataTableServices services;
  services.prompter = prompter_;
  services.settings = &settings_;
  services.dataModule = dataModule_ != nullptr && dataModule_->Connected() ? dataModule_ : nullptr;
  services.savePrecisions = [this] {
    return SavePrecisionDefaults(settings_.GlobalPrecision, settings_.DefaultTablePrecision);
  };
  services.officeFiles = &SystemOfficeFiles();
  // Sorting asks for keys first. Cancelling leaves the rows untouched and returns false. Values
  // that are not numbers are compared as text.
  services.sortRows = [](std::vector<std::vector<std::string>>& rows, const std::vector<std::string>& headings,
                         QWidget* parent) {
    TDtSrtDlg dialog(headings, parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    SortRows(rows, dialog.Keys(), NonNumberKey::Text);
    return true;
  };
  // Charts of the edited table go through ShowDataChart, which adds the current subentry's texts.
  services.showChart = [this](const TDataSheet& sheet, QWidget* parent) { ShowDataChart(sheet, parent); };
  return services;
}

void TMainFrm::inpDataExecute() {
  TPageEditor* editor = ActiveEditor();
  if (editor == nullptr) return;
  // The caret is saved across ParseActive and put back before the write. WriteDataSection works at
  // the caret, so it must be where the user left it.
  const Caret caret = editor->GetCaret();
  ParseActive();
  editor->SetCaret(caret);
  const DataTargets targets = BuildDataTargets(Structure(), position_);
  TDtDlg dialog(TDataSheet{}, DataServices(), this);
  dialog.ShowSaveOptions(targets);
  dialog.SetCurrentSubentry(ToQt(SubentNumberText(Structure(), targets.current)));
  if (dialog.exec() != QDialog::Accepted) return;

  const TargetOption option = dialog.TargetChoice();
  const std::optional<int> target = DataTargetSubent(targets, option, dialog.SelectedSubentry());
  DataInputMode mode = DataInputMode::NewSection;
  // The plan picks the mode. AskMode lets the user choose, and a cancel ends the command without
  // writing. ReplaceNoData replaces the record. NewSection keeps the default.
  switch (PlanDataCommandWrite(*editor, Structure(), option, target)) {
    case DataCommandWrite::AskMode: {
      const std::optional<DataInputMode> chosen = ChooseDataInputMode(this);
      if (!chosen) return;
      mode = *chosen;
      break;
    }
    case DataCommandWrite::ReplaceNoData:
      mode = DataInputMode::Replace;
      break;
    case DataCommandWrite::NewSection:
      break;
  }
  // When no subentry is targeted, the writer gets an empty TSubent.
  const TSubent subent = target ? Structure()[static_cast<std::size_t>(*target)] : TSubent{};
  const TDataSheet sheet = dialog.Sheet();
  WriteTable([&](TPageEditor& page) {
    page.SetCaret(caret);
    return WriteDataSection(page, sheet, mode, subent, option);
  });
}

// Opens the table of one subentry for editing. A section wider than the editor allows is reported
// and never opened.
void TMainFrm::EditDataTable(int subentry) {
  TPageEditor* editor = ActiveEditor();
  if (editor == nullptr || subentry < 0 || subentry >= static_cast<int>(Structure().size())) return;
  const TSubent subent = Structure()[static_cast<std::size_t>(subentry)];
  if (DataSectionTooWide(subent)) {
    prompter_->ErrorDialog(kDataTooWide);
    return;
  }
  TDataSheet loaded;
  // An empty section opens as an empty sheet. The same empty sheet is the base that the result is
  // compared with.
  if (!IsEmptyDataSection(*editor, subent)) LoadDataTable(*editor, subent, loaded);
  TDtDlg dialog(loaded, DataServices(), this);
  dialog.SetCurrentSubentry(ToQt(SubentNumberText(Structure(), subentry)));
  if (dialog.exec() != QDialog::Accepted) return;
  // A table that comes back as it was loaded is not written: its records keep their identification.
  if (dialog.Sheet() == loaded) return;
  const TDataSheet sheet = dialog.Sheet();
  // The loaded sheet goes to the writer with the edited one, so only what changed is rewritten.
  WriteTable([&](TPageEditor& page) { return WriteEditedDataTable(page, loaded, sheet, subent); });
}

}  // namespace quillet
