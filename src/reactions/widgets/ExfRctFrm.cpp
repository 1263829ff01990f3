/*
 * Builds the compact reaction frame around a newly created TInpReactFrm, handing it to
 * TReactionTextFrm and keeping a typed pointer to it.
 */
#include "reactions/widgets/ExfRctFrm.h"

#include "reactions/widgets/ExfInpReactFrm.h"

namespace quillet {

TReacFrm::TReacFrm(QWidget* parent) : TReacFrm(new TInpReactFrm, parent) {}

TReacFrm::TReacFrm(TInpReactFrm* input, QWidget* parent) : TReactionTextFrm(input, parent), InpReactFrm_(input) {
  setObjectName(QStringLiteral("ReacFrm"));
}

}  // namespace quillet
