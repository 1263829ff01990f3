// TSf7Dlg "Particle Concidered": the subfield picker of SF7. Besides the picker frame (mode 2) it
// shows the particles allowed in SF7 (IncBtn "Select" takes the highlighted one) and, in the group
// "Combinations", every line of "allSf7.txt" from the program folder (CmbBtn "Select" takes the
// selected line; with none it takes nothing). Both close with OK.
#pragma once

#include <string>

#include "reactions/list_files.h"
#include "reactions/widgets/ExfSubfieldDlg.h"

class QListWidget;

namespace quillet {

class TSf7Dlg : public TSubfieldDlg {
  Q_OBJECT

 public:
  TSf7Dlg(TDtMd& module, const std::string& programDir, QWidget* parent = nullptr);
  ~TSf7Dlg() override;

 protected:
  void Release() override;

 private:
  ListFileStore store_;
  QListWidget* CmbLst = nullptr;
};

}  // namespace quillet
