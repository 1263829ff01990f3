// The MONITOR editor "Standard Reference Data (Monitor)": TMntFrm writes the monitor reactions of a
// measurement, ((MONIT)26-FE-56(N,P)25-MN-56,,SIG), from an optional pointer, an optional heading
// of Dictionary 024 and a reaction composed in the embedded compact reaction frame InpRctFrm.
// "Only Free Text" hides everything but the text. The pointer state goes back to the main window
// with the lines; TMntDlg closes a last record that lacks its ")" on OK unless "Only Free Text" is
// ticked.
#pragma once

#include <QWidget>

#include <optional>
#include <string>

#include "nuclides/widgets/NuclideEditorDialog.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace quillet {

struct ReactionFrameSetup;
class TDtMd;
class TInpReactFrm;
class TTtlFr;

class TMntFrm : public QWidget {
  Q_OBJECT

 public:
  TMntFrm(const ReactionFrameSetup& setup, QWidget* parent = nullptr);
  TTtlFr* TextFrame() const { return TtlFr; }
  TInpReactFrm* ReactionFrame() const { return InpRctFrm; }

  // The main window's pointer state: "Use Pointer" follows it.
  void SetPointerUsed(bool used);
  bool PointerUsed() const { return pointerUsed_; }
  bool OnlyFreeText() const;

 private:
  void ApplyOptions();
  void UpdateButtons();
  void VlAddBtnClick();
  void AddHdBtnClick();
  void NewMntBtnClick();

  TDtMd& module_;
  bool pointerUsed_ = false;

  TTtlFr* TtlFr = nullptr;
  QGroupBox* OptGrp = nullptr;
  QCheckBox* PntChk = nullptr;
  QCheckBox* HdChk = nullptr;
  QCheckBox* FrChk = nullptr;
  QGroupBox* PntGrp = nullptr;
  QLineEdit* VlEdt = nullptr;
  QPushButton* VlAddBtn = nullptr;
  QGroupBox* HdGrp = nullptr;
  QComboBox* HdCmbBx = nullptr;
  QPushButton* AddHdBtn = nullptr;
  QGroupBox* RctGrp = nullptr;
  TInpReactFrm* InpRctFrm = nullptr;
  QGroupBox* MntGrp = nullptr;
  QPushButton* NewMntBtn = nullptr;
};

class TMntDlg : public TNuclideEditorDlg {
  Q_OBJECT

 public:
  TMntDlg(const ReactionFrameSetup& setup, QWidget* parent = nullptr, Prompter* prompter = nullptr);
  TMntFrm* MonitorFrame() const { return MntFrm; }

  void SetPointerState(bool used) override;
  bool PointerMode() const override;

 private:
  TMntFrm* MntFrm = nullptr;
};

// The reaction of a compact reaction frame for MONITOR and ASSUMED: nullopt, with the error
// "Reaction fields are not determined", when the target, incident particle or process is missing.
std::optional<std::string> DeterminedReaction(TInpReactFrm& frame, Prompter& prompter);

}  // namespace quillet
