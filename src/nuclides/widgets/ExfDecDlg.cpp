/*
 * Builds the DECAY-DATA and DECAY-MON dialogs: the public constructor delegates with isDecayData
 * true, and the keyword chooses the title, the object name and what InitDecay shows on the
 * embedded TDecFrm.
 */
#include "nuclides/widgets/ExfDecDlg.h"

#include <QVBoxLayout>

#include "nuclides/widgets/ExfDecFrm.h"

namespace quillet {

TDecDlg::TDecDlg(TDtMd& module, int elementSort, QWidget* parent, Prompter* prompter)
    : TDecDlg(module, elementSort, true, parent, prompter) {}

TDecDlg::TDecDlg(TDtMd& module, int elementSort, bool isDecayData, QWidget* parent, Prompter* prompter)
    : TNuclideEditorDlg(isDecayData ? "DECAY-DATA" : "DECAY-MON", parent, prompter) {
  setObjectName(isDecayData ? QStringLiteral("DecDlg") : QStringLiteral("DecMonDlg"));
  DecFrm = new TDecFrm(module, elementSort);
  ContentLayout()->addWidget(DecFrm, 1);
  DecFrm->InitDecay(isDecayData);
  SetTextFrame(DecFrm->TextFrame());
  resize(760, 700);
}

}  // namespace quillet
