// TRctFrm, the full REACTION frame with its text: TInpRctFrm above a free-text frame. It is the
// body of the REACTION dialog TRctDlg, which reads TextFrame()->Lines() and PointerUsed().
#pragma once

#include "reactions/widgets/ReactionTextFrame.h"

namespace quillet {

class TInpRctFrm;

class TRctFrm : public TReactionTextFrm {
  Q_OBJECT

 public:
  explicit TRctFrm(QWidget* parent = nullptr);

  TInpRctFrm* InpRctFrm() const { return InpRctFrm_; }

 private:
  TRctFrm(TInpRctFrm* input, QWidget* parent);
  TInpRctFrm* InpRctFrm_ = nullptr;
};

}  // namespace quillet
