/*
 * Builds the REACTION dialog by placing a TRctFrm in the keyword dialog's content area and giving
 * the base dialog the frame's text frame. PrepareEdit turns it from new input into editing
 * existing lines.
 */
#include "reactions/widgets/ExfReactNewDlg.h"

#include <QVBoxLayout>

#include "dictionary/widgets/DatasetGrid.h"
#include "reactions/frame_setup.h"
#include "reactions/widgets/ExfInpRctNewFrm.h"
#include "reactions/widgets/ExfRctNewFrm.h"

namespace quillet {

TRctDlg::TRctDlg(const ReactionFrameSetup& setup, QWidget* parent, Prompter* prompter)
    : TKeywordDlg(parent, prompter) {
  setObjectName(QStringLiteral("RctDlg"));
  setWindowTitle(QStringLiteral("Reaction Input"));
  RctFrm_ = new TRctFrm(this);
  ContentLayout()->addWidget(RctFrm_, 1);
  SetTextFrame(RctFrm_->TextFrame());
  SetTopics(QStringLiteral("Reaction1"), QStringLiteral("Reaction"));
  RctFrm_->Init(setup, false);
  ResizeWithinScreen(this, QSize(900, 900));
}

TRctDlg::~TRctDlg() = default;

void TRctDlg::PrepareEdit(const TextLines& lines, bool pointerFlag, int caretLine) {
  setWindowTitle(QStringLiteral("REACTION Edit"));
  HideOptions();
  // The lines go in first, so the pointer steps and LoadCode(caretLine) work on the keyword being
  // edited.
  SetLines(lines);
  RctFrm_->SyncPointer(pointerFlag);
  RctFrm_->ContinuePointers(lines);
  RctFrm_->InpRctFrm()->LoadCode(caretLine);
}

// Delegates to the frame, which tracks whether a pointer was used.
bool TRctDlg::PointerUsed() const { return RctFrm_->PointerUsed(); }

}  // namespace quillet
