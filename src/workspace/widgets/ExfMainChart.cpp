// The charts of the main window: "Chart..." opens "Data Plotting" over the data tables of the
// active page, and the data table editor's "Chart" opens "Data Chart" over the table being edited,
// with the REACTION and STATUS texts of the current subentry.
#include "charts/widgets/ExfChrtFrm.h"
#include "charts/widgets/ExfDtChrt.h"
#include "charts/widgets/ExfNewGrph.h"
#include "core/widgets/QtPath.h"
#include "tables/data_index.h"
#include "workspace/widgets/ExfMain.h"
#include "workspace/widgets/PageEditor.h"

namespace quillet {

void TMainFrm::prcGraphicExecute() {
  TPageEditor* editor = ActiveEditor();
  if (editor == nullptr) return;
  const DataIndex index = BuildDataIndex(*editor);
  TNewGrphDlg dialog(*editor, index, PathToQt(ActivePath()), *prompter_, &settings_, this);
  dialog.exec();
}

void TMainFrm::ShowDataChart(const TDataSheet& sheet, QWidget* parent) {
  TDtChrtDlg dialog(sheet, *prompter_, &settings_, parent);
  const std::vector<TSubent>& structure = Structure();
  const int current = position_.CurrentSubent;
  if (position_.Context.InSubent && current >= 0 && current < static_cast<int>(structure.size())) {
    dialog.Chart().SetReactionText(structure[static_cast<std::size_t>(current)].ReactionText);
    dialog.Chart().SetStatusText(structure[static_cast<std::size_t>(current)].StatusText);
  }
  dialog.exec();
}

}  // namespace quillet
