/*
 * Builds the shared body of the REACTION wrappers. The constructor takes over the input frame,
 * stacks it above a new text frame and keeps PointerUsed_ in step with the user's "Use" clicks.
 * Init must run before use, because it hands the text frame to the input frame's lists.
 */
#include "reactions/widgets/ReactionTextFrame.h"

#include <QVBoxLayout>

#include "editors/widgets/ExfTTlFrm.h"
#include "reactions/composition.h"
#include "reactions/frame_setup.h"
#include "reactions/widgets/ReactionInputFrame.h"

namespace quillet {

TReactionTextFrm::TReactionTextFrm(TReactionInputFrm* inputFrame, QWidget* parent)
    : QWidget(parent), input_(inputFrame) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // Reparenting makes this widget the input frame's owner, so the input frame is deleted along
  // with it.
  input_->setParent(this);
  layout->addWidget(input_);
  TtlFr = new TTtlFr(this);
  // A stretch of 1 gives all spare height to the text frame, while the input frame keeps its
  // natural size.
  layout->addWidget(TtlFr, 1);
  // Only user clicks arrive through this signal. SyncPointer sets both the flag and the box
  // directly.
  connect(input_, &TReactionInputFrm::PointerUseChanged, this, [this](bool on) { PointerUsed_ = on; });
}

void TReactionTextFrm::Init(const ReactionFrameSetup& setup, bool pointerFlag) {
  TtlFr->SetLabel("REACTION");
  TtlFr->EnableFrame(true);
  TtlFr->SetSpellCheckVisible(false);
  input_->InitLists(TtlFr, setup);
  // This must come after InitLists, which unticks "Use". In the other order, a true pointerFlag
  // would be undone.
  SyncPointer(pointerFlag);
}

void TReactionTextFrm::ContinuePointers(const std::vector<std::string>& lines) {
  input_->SetPointerValue(PointerAfterLines(lines));
}

void TReactionTextFrm::SyncPointer(bool pointerFlag) {
  PointerUsed_ = pointerFlag;
  input_->SetPointerUse(pointerFlag);
}

}  // namespace quillet
