// TReactionInputFrm, what the two REACTION input frames (the compact TInpReactFrm and the full
// TInpRctFrm) offer their owners alike: InitLists with the text frame they write into, and the
// pointer "Use" box. The wrappers TReacFrm and TRctFrm (ReactionTextFrame.h) hold one of them
// beside a text frame and follow "Use" through PointerUseChanged.
#pragma once

#include <QWidget>

#include <string>

namespace quillet {

struct ReactionFrameSetup;
class TTtlFr;

class TReactionInputFrm : public QWidget {
  Q_OBJECT

 public:
  using QWidget::QWidget;

  // Remembers the text frame (not owned), fills every list from the setup's module and empties
  // the boxes, with "Use" unticked and the pointer value "1".
  virtual void InitLists(TTtlFr* textFrame, const ReactionFrameSetup& setup) = 0;
  // Ticks or unticks "Use" and enables the pointer controls accordingly (EnablePointer).
  virtual void SetPointerUse(bool on) = 0;
  virtual bool PointerUse() const = 0;
  // The pointer value offered for the next code.
  virtual void SetPointerValue(const std::string& value) = 0;

 signals:
  // The user clicked "Use": the new state.
  void PointerUseChanged(bool on);
};

}  // namespace quillet
