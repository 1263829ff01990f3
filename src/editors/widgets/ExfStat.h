// The STATUS editor: the code frame on Dictionary016 (StTbl) for the status codes, and the group
// "Additional Information about Data Source" whose "Add Information" writes the sentence "Data were
// obtained from AUTHOR" (or "Fig. 3 of " / "TABLE 2 of " + a reference of the base frame).
#pragma once

#include "editors/widgets/KeywordDialog.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace quillet {

class TCodFrm;
class TDtMd;
class TRfrnBsFrm;

class TStatFrm : public QWidget {
  Q_OBJECT

 public:
  explicit TStatFrm(TDtMd& module, QWidget* parent = nullptr);
  ~TStatFrm() override;

  TCodFrm* CodeFrame() const { return CdFrm; }
  TRfrnBsFrm* BaseFrame() const { return RfrnBsFrm; }

 private:
  void SourceChosen();
  void AddInformationClick();

  TCodFrm* CdFrm = nullptr;
  QGroupBox* SrcGrp = nullptr;
  QLabel* SrcLbl = nullptr;
  QComboBox* SrcBx = nullptr;
  QLabel* NmbLbl = nullptr;
  QSpinBox* NmbEdt = nullptr;
  TRfrnBsFrm* RfrnBsFrm = nullptr;
  QPushButton* NewBtn = nullptr;
};

class TStatDlg : public TKeywordDlg {
  Q_OBJECT

 public:
  explicit TStatDlg(TDtMd& module, QWidget* parent = nullptr, Prompter* prompter = nullptr);
  ~TStatDlg() override;

  TStatFrm* Frame() const { return StatFrm; }

 private:
  TStatFrm* StatFrm = nullptr;
};

}  // namespace quillet
