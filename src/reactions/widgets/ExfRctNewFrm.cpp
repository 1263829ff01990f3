/*
 * Builds the full reaction frame around a new TInpRctFrm, passing it to TReactionTextFrm and
 * keeping a typed pointer to it.
 */
#include "reactions/widgets/ExfRctNewFrm.h"

#include "reactions/widgets/ExfInpRctNewFrm.h"

namespace quillet {

TRctFrm::TRctFrm(QWidget* parent) : TRctFrm(new TInpRctFrm, parent) {}

TRctFrm::TRctFrm(TInpRctFrm* input, QWidget* parent) : TReactionTextFrm(input, parent), InpRctFrm_(input) {
  setObjectName(QStringLiteral("RctFrm"));
}

}  // namespace quillet
