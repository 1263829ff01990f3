// TRctDlg, the REACTION dialog: the full REACTION frame TRctFrm above the keyword input panel.
// Opened by the REACTION command as "Reaction Input" (the insertion options of the REACTION rule)
// and by the current edit as "REACTION Edit" (PrepareEdit: options hidden, the keyword's lines
// loaded, the pointer flag of the edited keyword taken). After OK the main window takes Lines(),
// PointerUsed() and Option(). OK with no line says "Code is not defined"; closing new input that
// holds a line asks "Close without adding?".
#pragma once

#include "editors/widgets/KeywordDialog.h"

namespace quillet {

struct ReactionFrameSetup;
class TRctFrm;

class TRctDlg : public TKeywordDlg {
  Q_OBJECT

 public:
  TRctDlg(const ReactionFrameSetup& setup, QWidget* parent = nullptr, Prompter* prompter = nullptr);
  ~TRctDlg() override;

  // caretLine: the line (0-based) of the lines the file's cursor stood on; the subfields are filled
  // from the simple code it belongs to, so that changing one subfield is one change.
  void PrepareEdit(const TextLines& lines, bool pointerFlag, int caretLine = 0);
  bool PointerUsed() const;
  TRctFrm* RctFrm() const { return RctFrm_; }

 private:
  TRctFrm* RctFrm_ = nullptr;
};

}  // namespace quillet
