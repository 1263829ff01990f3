// TDecMonDlg, the DECAY-MON editor "Decay Data Description": the DECAY-DATA dialog with its frame
// set up for DECAY-MON (a monitor heading in place of the flag).
#pragma once

#include "nuclides/widgets/ExfDecDlg.h"

namespace quillet {

class TDecMonDlg : public TDecDlg {
  Q_OBJECT

 public:
  TDecMonDlg(TDtMd& module, int elementSort, QWidget* parent = nullptr, Prompter* prompter = nullptr);
};

}  // namespace quillet
