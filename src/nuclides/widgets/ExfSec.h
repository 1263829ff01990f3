// The EN-SEC and MOM-SEC editors, "Information about Secondary Energies" and "Information about
// Secondary Linear Momentum": TSecFrm ties a secondary-energy (E, E-LVL, ...) or secondary-momentum
// (MOM-SEC, ...) heading of Dictionary 024 to the particle or nucleus it belongs to: (E,N),
// (E,A+2-HE-4), (E,26-FE-56). The heading "Add" opens "(E", the particle and nucleus "Add" buttons
// continue the record. TSecDlg is set up for EN-SEC; SetSecondaryKind(false) switches it to
// MOM-SEC. Its OK closes even with no line.
#pragma once

#include <QWidget>

#include <string>

#include "nuclides/field_values.h"
#include "nuclides/widgets/NuclideEditorDialog.h"

class QComboBox;
class QGroupBox;
class QPushButton;

namespace quillet {

class TDtMd;
class TNuclideGroup;
class TTtlFr;

class TSecFrm : public QWidget {
  Q_OBJECT

 public:
  TSecFrm(TDtMd& module, int elementSort, QWidget* parent = nullptr);
  TTtlFr* TextFrame() const { return TtlFr; }

  // Label and heading list of EN-SEC (true) or MOM-SEC (false); the particle and nucleus lists.
  void SetSecondaryKind(bool energy);

 private:
  void UpdateButtons();
  std::string Particle() const;
  void AddHdBtnClick();
  void PrtAddBtnClick();
  void NclAddBtnClick();
  void NewRcdBtnClick();

  TDtMd& module_;
  int elementSort_ = 0;

  TTtlFr* TtlFr = nullptr;
  QGroupBox* HdGrp = nullptr;
  QComboBox* HdCmbBx = nullptr;
  QPushButton* AddHdBtn = nullptr;
  QGroupBox* PrtGrp = nullptr;
  QComboBox* PrtBx = nullptr;
  QPushButton* PrtAddBtn = nullptr;
  TNuclideGroup* NclGrp = nullptr;
  QPushButton* NewRcdBtn = nullptr;
};

class TSecDlg : public TNuclideEditorDlg {
  Q_OBJECT

 public:
  TSecDlg(TDtMd& module, int elementSort, QWidget* parent = nullptr, Prompter* prompter = nullptr);
  TSecFrm* SecondaryFrame() const { return SecFrm; }

  // Caption, help topics and frame of EN-SEC (true) or MOM-SEC (false).
  void SetSecondaryKind(bool energy);

 private:
  TSecFrm* SecFrm = nullptr;
};

}  // namespace quillet
