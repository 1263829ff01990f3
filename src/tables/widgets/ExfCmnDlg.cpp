/*
 * Puts the COMMON editor frame into the keyword dialog shell, with its help topics and size. The
 * base class's accept and close checks are answered by the frame: CanAccept decides OK and
 * HasColumns decides whether closing counts as losing input. Load and Columns pass straight
 * through to the frame. ChooseCommonInputMode hands its two labelled choices to
 * TInpRgmDlg::ChooseFrom.
 */
#include "tables/widgets/ExfCmnDlg.h"

#include <QVBoxLayout>

#include "editors/widgets/InpRgmDlg.h"
#include "tables/widgets/CmnFrm.h"

namespace quillet {

TCmnDlg::TCmnDlg(TDtMd& module, QWidget* parent, Prompter* prompter) : TKeywordDlg(parent, prompter) {
  setObjectName(QStringLiteral("CmnDlg"));
  setWindowTitle(QStringLiteral("Input of common data table"));
  ComFrm = new TComnFrm(module);
  ComFrm->SetPrompter(prompter);
  // Stretch factor 1 gives the frame the dialog's spare height.
  ContentLayout()->addWidget(ComFrm, 1);
  SetTopics(QStringLiteral("Common1"), QStringLiteral("Common"));
  resize(720, 420);
}

TCmnDlg::~TCmnDlg() = default;

void TCmnDlg::Load(const std::vector<TCmnRec>& columns) { ComFrm->Load(columns); }

const std::vector<TCmnRec>& TCmnDlg::Columns() const { return ComFrm->Columns(); }

bool TCmnDlg::AcceptAllowed() { return ComFrm->CanAccept(); }

bool TCmnDlg::HoldsInput() const { return ComFrm->HasColumns(); }

int ChooseCommonInputMode(QWidget* parent) {
  // The order of the two entries fixes which choice comes first in the question.
  return TInpRgmDlg::ChooseFrom(QStringLiteral("COMMON Input Mode"),
                                QStringLiteral("This SUBENTRY already contains COMMON section! "),
                                {{QStringLiteral("Replace COMMON Section"), QStringLiteral("RplBtn")},
                                 {QStringLiteral("Add columns to COMMON Section"), QStringLiteral("AddBtn")}},
                                parent);
}

}  // namespace quillet
