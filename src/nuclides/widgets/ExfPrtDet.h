// The PART-DET editor "Information about Particles Detected in Experiment": TPrtDetFrm offers the
// Dictionary 033 particles of decay data and the nuclides in one list; "New code" writes "(A)" as
// a new line and "Add to string" adds ",A" to the parenthesis group of the caret's line.
#pragma once

#include <QWidget>

#include "nuclides/field_values.h"
#include "nuclides/nuclide_lists.h"
#include "nuclides/widgets/NuclideEditorDialog.h"

class QComboBox;
class QGroupBox;
class QPushButton;

namespace quillet {

class TDtMd;
class TTtlFr;

class TPrtDetFrm : public QWidget {
  Q_OBJECT

 public:
  TPrtDetFrm(TDtMd& module, int elementSort, std::string programDir, QWidget* parent = nullptr);
  TTtlFr* TextFrame() const { return TtlFr; }

 private:
  void UpdateButtons();
  std::string Code() const;
  void NewBtnClick();
  void AddBtnClick();
  void FndBtnClick();

  TDtMd& module_;
  std::string programDir_;
  NuclideCodeReader reader_;
  TTtlFr* TtlFr = nullptr;
  QGroupBox* PrtGrp = nullptr;
  QComboBox* CmbBx = nullptr;
  QPushButton* FndBtn = nullptr;
  QPushButton* NewBtn = nullptr;
  QPushButton* AddBtn = nullptr;
};

class TPrtDetDlg : public TNuclideEditorDlg {
  Q_OBJECT

 public:
  // programDir: the folder of the particle combinations file of the particle picker.
  TPrtDetDlg(TDtMd& module, int elementSort, const std::string& programDir, QWidget* parent = nullptr,
             Prompter* prompter = nullptr);
  TPrtDetFrm* ParticleFrame() const { return PrtDetFrm; }

 private:
  TPrtDetFrm* PrtDetFrm = nullptr;
};

}  // namespace quillet
