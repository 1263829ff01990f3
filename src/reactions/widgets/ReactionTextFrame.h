// TReactionTextFrm, the REACTION wrappers' common body: an input frame above a free-text frame
// labelled "REACTION" (without "Spell Checking"), and PointerUsed, whether the text's lines begin
// with a pointer. TReacFrm (ExfRctFrm.h) holds the compact frame, TRctFrm (ExfRctNewFrm.h) the
// full one.
//
// Init(setup, pointerFlag) sets the text frame up, fills the input frame's lists and then calls
// SyncPointer(pointerFlag); the owner calls SyncPointer again with the pointer flag of a REACTION
// it loads for editing. Clicking "Use" sets PointerUsed to the new state.
#pragma once

#include <QWidget>

#include <string>
#include <vector>

namespace quillet {

struct ReactionFrameSetup;
class TReactionInputFrm;
class TTtlFr;

class TReactionTextFrm : public QWidget {
  Q_OBJECT

 public:
  void Init(const ReactionFrameSetup& setup, bool pointerFlag);
  // PointerUsed <- the pointer flag; "Use" ticked accordingly, the pointer controls enabled by it.
  void SyncPointer(bool pointerFlag);
  // The pointer value after the last pointer the lines begin with (PointerAfterLines): editing a
  // REACTION with pointers 1 and 2 offers 3.
  void ContinuePointers(const std::vector<std::string>& lines);
  bool PointerUsed() const { return PointerUsed_; }

  TTtlFr* TextFrame() const { return TtlFr; }

 protected:
  // Takes the input frame (made by the subclass) and lays it out above the text frame.
  TReactionTextFrm(TReactionInputFrm* inputFrame, QWidget* parent);

 private:
  TReactionInputFrm* input_ = nullptr;
  TTtlFr* TtlFr = nullptr;
  bool PointerUsed_ = false;
};

}  // namespace quillet
