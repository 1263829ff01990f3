// The RAD-DET editor "Information about Decay Radiation and Nuclides in Reaction": TRdDetFrm ties
// a nuclide to the radiation detected from it, (26-FE-59,DG), with an optional pointer
// (1(26-FE-59,DG)) or flag (((1.)26-FE-59,DG)). The "Add" buttons write the pieces at the caret;
// "New RAD-DET Record" a whole record. The pointer state goes back to the main window with the
// lines, so that pointers land in column 11.
#pragma once

#include <QWidget>

#include "nuclides/nuclide_lists.h"
#include "nuclides/widgets/NuclideEditorDialog.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace quillet {

class TDtMd;
class TFlagGroup;
class TNuclideGroup;
class TTtlFr;

class TRdDetFrm : public QWidget {
  Q_OBJECT

 public:
  TRdDetFrm(TDtMd& module, int elementSort, QWidget* parent = nullptr);
  TTtlFr* TextFrame() const { return TtlFr; }

  // The main window's pointer state; "Use Pointer" and the value controls follow it.
  void SetPointerUsed(bool used);
  bool PointerUsed() const { return pointerUsed_; }

 private:
  void UpdateButtons();
  std::optional<std::string> RadiationCode();
  void AddPiece(const std::string& newLine, const std::string& piece);
  void PntUseBxClick(bool on);
  void VlAddBtnClick();
  void FlgAddBtnClick();
  void NclAddBtnClick();
  void AddBtnClick();
  void NewCdBtnClick();
  void FndBtnClick();

  TDtMd& module_;
  CodeList radiations_;
  bool pointerUsed_ = false;

  TTtlFr* TtlFr = nullptr;
  QGroupBox* RadGrp = nullptr;
  QComboBox* CmbBx = nullptr;
  QPushButton* FndBtn = nullptr;
  QPushButton* AddBtn = nullptr;
  TNuclideGroup* NuclGrp = nullptr;
  QGroupBox* PntGrp = nullptr;
  QCheckBox* PntUseBx = nullptr;
  QLineEdit* VlEdt = nullptr;
  QPushButton* VlAddBtn = nullptr;
  TFlagGroup* FlgGrp = nullptr;
  QPushButton* NewCdBtn = nullptr;
};

class TRdDetDlg : public TNuclideEditorDlg {
  Q_OBJECT

 public:
  TRdDetDlg(TDtMd& module, int elementSort, QWidget* parent = nullptr, Prompter* prompter = nullptr);
  TRdDetFrm* RadiationFrame() const { return RdDetFrm; }

  void SetPointerState(bool used) override;
  bool PointerMode() const override;

 private:
  TRdDetFrm* RdDetFrm = nullptr;
};

}  // namespace quillet
