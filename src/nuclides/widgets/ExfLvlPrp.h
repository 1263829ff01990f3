// The LEVEL-PROP editor "Information on Spin and Parity of Excited States": TLvlPrpFrm writes
// records such as (26-FE-56,E-LVL=0.847,LVL-NUMB=1.,SPIN=2.,PARITY=+1.): a nuclide, the level's
// identification (energy, level number, analogue-state number) and its properties (spin and
// parity), whole with "New Record" or piece by piece with the "Add" buttons. TLvlPrpDlg closes a
// last record that lacks its ")" on OK.
#pragma once

#include <QWidget>

#include "nuclides/widgets/NuclideEditorDialog.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace quillet {

class TDtMd;
class TFlagGroup;
class TNuclideGroup;
class TTtlFr;

class TLvlPrpFrm : public QWidget {
  Q_OBJECT

 public:
  TLvlPrpFrm(TDtMd& module, int elementSort, QWidget* parent = nullptr);
  TTtlFr* TextFrame() const { return TtlFr; }

 private:
  void UpdateButtons();
  std::string Identification() const;
  std::string Properties() const;
  bool IdentificationGiven() const;
  bool PropertiesGiven() const;
  void InsertPiece(const std::string& piece);
  void ClearIdentification();
  void ClearProperties();
  void IAddBtnClick();
  void RadAddBtnClick();
  void FlgAddBtnClick();
  void NclAddBtnClick();
  void NewCdBtnClick();

  TTtlFr* TtlFr = nullptr;
  TNuclideGroup* NuclGrp = nullptr;
  QGroupBox* LvlGrp = nullptr;
  QLineEdit* ELvlEdt = nullptr;
  QLineEdit* LNmbEdt = nullptr;
  QLineEdit* INmbEdt = nullptr;
  QPushButton* IAddBtn = nullptr;
  QGroupBox* PrpGrp = nullptr;
  QLineEdit* SpnEdt = nullptr;
  QComboBox* PrtBx = nullptr;
  QPushButton* RadAddBtn = nullptr;
  TFlagGroup* FlgGrp = nullptr;
  QPushButton* NewCdBtn = nullptr;
};

class TLvlPrpDlg : public TNuclideEditorDlg {
  Q_OBJECT

 public:
  TLvlPrpDlg(TDtMd& module, int elementSort, QWidget* parent = nullptr, Prompter* prompter = nullptr);
  TLvlPrpFrm* LevelFrame() const { return LvlPrpFrm; }

 private:
  TLvlPrpFrm* LvlPrpFrm = nullptr;
};

}  // namespace quillet
