// TDecFrm, the frame of the DECAY-DATA and DECAY-MON editors: a free-text frame above a flag group
// (DECAY-DATA) or a monitor-heading group (DECAY-MON), the nuclide group, the half-life group and
// the radiation group. "New Record" writes a whole record such as
// (26-FE-59,44.6D,DG,1099.2,0.565); the "Add" buttons write its pieces at the caret, and the
// radiation "Add" puts a further radiation field into the record the text ends with, on a line of
// its own with its type under the first type. A field that does not check (an unknown time unit or
// radiation type) shows its error and writes nothing.
//
// Its dialog creates it and calls InitDecay(isDecayData) once.
#pragma once

#include <QWidget>

#include <optional>
#include <string>
#include <vector>

#include "nuclides/decay_records.h"
#include "nuclides/nuclide_lists.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace quillet {

class Prompter;
class TDtMd;
class TFlagGroup;
class TNuclideGroup;
class TTtlFr;

class TDecFrm : public QWidget {
  Q_OBJECT

 public:
  TDecFrm(TDtMd& module, int elementSort, QWidget* parent = nullptr);

  // Label and groups of the keyword, the lists filled, every "Add" disabled.
  void InitDecay(bool isDecayData);
  bool IsDecayData() const { return isDecayData_; }

  TTtlFr* TextFrame() const { return TtlFr; }

 private:
  Prompter& DialogPrompter();
  void UpdateButtons();
  // The checked pieces of the fields; nullopt when a check failed (its message shown). The
  // half-life is empty when its number or its unit is.
  std::optional<std::string> HalfLife();
  std::optional<std::string> RadiationType();
  bool RadiationGiven() const;
  // Writes a piece: with an empty text the line newLine, else the piece at the caret.
  void AddPiece(const std::string& newLine, const std::string& piece);
  void ClearRecordFields();

  void FlgAddBtnClick();
  void AddHdBtnClick();
  void NclAddBtnClick();
  void HlfAddBtnClick();
  void Sf1AddBtnClick();
  void Sf2AddBtnClick();
  void Sf3AddBtnClick();
  void RadAddBtnClick();
  void NewCdBtnClick();
  void Sf1SrchBtnClick();

  TDtMd& module_;
  int elementSort_ = 0;
  bool isDecayData_ = true;
  CodeList units_;
  CodeList radiations_;

  TTtlFr* TtlFr = nullptr;
  TFlagGroup* FlgGrp = nullptr;
  QGroupBox* HdGrp = nullptr;
  QCheckBox* HdChBx = nullptr;
  QComboBox* HdCmbBx = nullptr;
  QPushButton* AddHdBtn = nullptr;
  TNuclideGroup* NuclGrp = nullptr;
  QGroupBox* HlfGrp = nullptr;
  QLineEdit* NmbEdt = nullptr;
  QComboBox* UntBx = nullptr;
  QPushButton* HlfAddBtn = nullptr;
  QPushButton* NewCdBtn = nullptr;
  QGroupBox* RadGrp = nullptr;
  QComboBox* Sf1Bx = nullptr;
  QPushButton* Sf1AddBtn = nullptr;
  QPushButton* Sf1SrchBtn = nullptr;
  QLineEdit* Sf2Edt = nullptr;
  QPushButton* Sf2AddBtn = nullptr;
  QLineEdit* Sf3Edt = nullptr;
  QPushButton* Sf3AddBtn = nullptr;
  QPushButton* RadAddBtn = nullptr;
};

}  // namespace quillet
