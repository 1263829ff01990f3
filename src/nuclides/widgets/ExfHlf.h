// The HALF-LIFE editor "Information about Half-Lives": THlfFrm writes records that tie a data
// heading HL1, HL2, ... to a nuclide. Heading "Add" opens "(HL1," and the nuclide "Add" closes it
// with "26-FE-59)"; "New HALF-LIFE Record" writes (HL1,26-FE-59) at once. The heading number steps
// up after each use. THlfDlg closes a last record that lacks its ")" on OK.
#pragma once

#include <QWidget>

#include "nuclides/widgets/NuclideEditorDialog.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace quillet {

class TDtMd;
class TNuclideGroup;
class TTtlFr;

class THlfFrm : public QWidget {
  Q_OBJECT

 public:
  THlfFrm(TDtMd& module, int elementSort, QWidget* parent = nullptr);
  TTtlFr* TextFrame() const { return TtlFr; }

 private:
  void UpdateButtons();
  int TakeNumber();
  void NmbAddBtnClick();
  void NclAddBtnClick();
  void NewCdBtnClick();

  TTtlFr* TtlFr = nullptr;
  TNuclideGroup* NuclGrp = nullptr;
  QGroupBox* HdGrp = nullptr;
  QSpinBox* NmbUpDn = nullptr;
  QLineEdit* NmbEdt = nullptr;
  QPushButton* NmbAddBtn = nullptr;
  QPushButton* NewCdBtn = nullptr;
};

class THlfDlg : public TNuclideEditorDlg {
  Q_OBJECT

 public:
  THlfDlg(TDtMd& module, int elementSort, QWidget* parent = nullptr, Prompter* prompter = nullptr);
  THlfFrm* HalfLifeFrame() const { return HlfFrm; }

 private:
  THlfFrm* HlfFrm = nullptr;
};

}  // namespace quillet
