// TDecDlg, the DECAY-DATA editor "Decay Data Description": a TDecFrm set up for DECAY-DATA above
// the keyword input panel. OK closes a last record that lacks its ")".
#pragma once

#include "nuclides/widgets/NuclideEditorDialog.h"

namespace quillet {

class TDecFrm;
class TDtMd;

class TDecDlg : public TNuclideEditorDlg {
  Q_OBJECT

 public:
  TDecDlg(TDtMd& module, int elementSort, QWidget* parent = nullptr, Prompter* prompter = nullptr);

  TDecFrm* DecayFrame() const { return DecFrm; }

 protected:
  // The DECAY-MON dialog shares everything but the keyword.
  TDecDlg(TDtMd& module, int elementSort, bool isDecayData, QWidget* parent, Prompter* prompter);

 private:
  TDecFrm* DecFrm = nullptr;
};

}  // namespace quillet
