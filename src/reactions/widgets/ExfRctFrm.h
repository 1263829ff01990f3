// TReacFrm, the compact REACTION frame with its text: TInpReactFrm above a free-text frame. The
// new-file wizard, the new-subentry wizard and the dummy-entry dialog embed it; after Init they
// take TextFrame()->Lines() and PointerUsed().
#pragma once

#include "reactions/widgets/ReactionTextFrame.h"

namespace quillet {

class TInpReactFrm;

class TReacFrm : public TReactionTextFrm {
  Q_OBJECT

 public:
  explicit TReacFrm(QWidget* parent = nullptr);

  TInpReactFrm* InpReactFrm() const { return InpReactFrm_; }

 private:
  TReacFrm(TInpReactFrm* input, QWidget* parent);
  TInpReactFrm* InpReactFrm_ = nullptr;
};

}  // namespace quillet
