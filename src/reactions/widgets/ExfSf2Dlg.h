// TSf2Dlg "Incident Particle": the subfield picker of SF2. Besides the picker frame (mode 2) it
// shows the particles allowed in SF2; PrtSlctBtn "Select" takes the highlighted particle's display
// name and closes with OK.
#pragma once

#include "reactions/widgets/ExfSubfieldDlg.h"

namespace quillet {

class TSf2Dlg : public TSubfieldDlg {
  Q_OBJECT

 public:
  explicit TSf2Dlg(TDtMd& module, QWidget* parent = nullptr);
  ~TSf2Dlg() override;
};

}  // namespace quillet
