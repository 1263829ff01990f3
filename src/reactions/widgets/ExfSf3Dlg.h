// TSf3Dlg "Process": the subfield picker of SF3. Besides the picker frame (mode 2) it shows
// - the group "Process Code": the processes of Dictionary 030 (status filter); PrcBtn "Select"
//   takes the highlighted one;
// - the group "Particle Code": the particles allowed in SF3, and beside it the group
//   "Combinations" with the block of "allSF3.txt" that belongs to the highlighted particle
//   (refreshed on every move of the particle table while the dialog is open: IncScrollNotify);
//   Button2 "Select" takes the selected combination, or the particle when there is none.
// Every "Select" closes with OK.
#pragma once

#include <string>

#include "reactions/list_files.h"
#include "reactions/widgets/ExfSubfieldDlg.h"

#include <functional>

class QListWidget;

namespace quillet {

class TSf3Dlg : public TSubfieldDlg {
  Q_OBJECT

 public:
  TSf3Dlg(TDtMd& module, const std::string& programDir, QWidget* parent = nullptr);
  ~TSf3Dlg() override;

 protected:
  void Release() override;

 private:
  // The combinations of the highlighted particle.
  void RefreshCombinations();
  std::string HighlightedProcess() const;

  Dataset& processTable_;
  bool processFiltered_ = false;
  ListFileStore store_;
  std::function<void()> savedScroll_;
  bool savedNotify_ = false;
  TDatasetGrid* PrcGrd = nullptr;
  QListWidget* CmbLst = nullptr;
};

}  // namespace quillet
