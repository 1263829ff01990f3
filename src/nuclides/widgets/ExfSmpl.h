// The SAMPLE editor "Target Description": TSmplFrm describes the target's isotopic make-up (the
// modifier RAB of a REACTION): the nuclide "Add" opens "(26-FE-56", the abundance "Add" closes it
// with ",NAT=0.9175)"; "New Record" writes (26-FE-56,ENR=0.95) at once.
#pragma once

#include <QWidget>

#include "nuclides/widgets/NuclideEditorDialog.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace quillet {

class TDtMd;
class TNuclideGroup;
class TTtlFr;

class TSmplFrm : public QWidget {
  Q_OBJECT

 public:
  TSmplFrm(TDtMd& module, int elementSort, QWidget* parent = nullptr);
  TTtlFr* TextFrame() const { return TtlFr; }

 private:
  void UpdateButtons();
  std::string Prefix() const;
  std::string Value() const;
  void NclAddBtnClick();
  void AbdAddBtnClick();
  void NewBtnClick();

  TTtlFr* TtlFr = nullptr;
  QGroupBox* RabGrp = nullptr;
  TNuclideGroup* NuclGrp = nullptr;
  QGroupBox* AbdGrp = nullptr;
  QComboBox* AbCmbBx = nullptr;
  QLineEdit* ValEdt = nullptr;
  QPushButton* AbdAddBtn = nullptr;
  QPushButton* NewBtn = nullptr;
};

class TSmplDlg : public TNuclideEditorDlg {
  Q_OBJECT

 public:
  TSmplDlg(TDtMd& module, int elementSort, QWidget* parent = nullptr, Prompter* prompter = nullptr);
  TSmplFrm* SampleFrame() const { return SmplFrm; }

 private:
  TSmplFrm* SmplFrm = nullptr;
};

}  // namespace quillet
