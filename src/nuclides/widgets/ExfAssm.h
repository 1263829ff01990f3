// The ASSUMED editor "Information about Assumed Values": TAssmFrm ties a heading ASSUM1, ... of
// Dictionary 024 to the reaction whose value was assumed, (ASSUM1,26-FE-56(N,G)26-FE-57,,SIG). The
// heading "Add" opens "(ASSUM1,", the target "Add" of the embedded compact reaction frame continues
// it with "26-FE-56(", and the frame's "New Record" writes the whole record from the heading list
// and the frame's boxes.
#pragma once

#include <QWidget>

#include <string>
#include <vector>

#include "nuclides/widgets/NuclideEditorDialog.h"

class QComboBox;
class QGroupBox;
class QPushButton;

namespace quillet {

struct ReactionFrameSetup;
class TInpReactFrm;
class TTtlFr;

class TAssmFrm : public QWidget {
  Q_OBJECT

 public:
  TAssmFrm(const ReactionFrameSetup& setup, QWidget* parent = nullptr);
  TTtlFr* TextFrame() const { return TtlFr; }
  TInpReactFrm* ReactionFrame() const { return InpRctFrm; }

 private:
  void UpdateButtons();
  void AddBtnClick();
  void TargetAdded();
  void NewRecordClick();

  std::vector<std::string> headings_;
  TTtlFr* TtlFr = nullptr;
  QGroupBox* HdGrp = nullptr;
  QComboBox* CmbBx = nullptr;
  QPushButton* AddBtn = nullptr;
  TInpReactFrm* InpRctFrm = nullptr;
};

class TAssmDlg : public TNuclideEditorDlg {
  Q_OBJECT

 public:
  TAssmDlg(const ReactionFrameSetup& setup, QWidget* parent = nullptr, Prompter* prompter = nullptr);
  TAssmFrm* AssumedFrame() const { return AssmFrm; }

 private:
  TAssmFrm* AssmFrm = nullptr;
};

}  // namespace quillet
