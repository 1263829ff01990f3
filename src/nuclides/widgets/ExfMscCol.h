// The MISC-COL editor "Description of  Miscellaneous Fields": TMscColFrm writes "(MISC1)" for a
// heading of Dictionary 024 whose Name holds "MISC"; the compiler types the explanation after it.
#pragma once

#include <QWidget>

#include <string>
#include <vector>

#include "nuclides/widgets/NuclideEditorDialog.h"

class QComboBox;
class QGroupBox;
class QPushButton;

namespace quillet {

class TDtMd;
class TTtlFr;

class TMscColFrm : public QWidget {
  Q_OBJECT

 public:
  explicit TMscColFrm(TDtMd& module, QWidget* parent = nullptr);
  TTtlFr* TextFrame() const { return TtlFr; }

 private:
  void AddBtnClick();

  std::vector<std::string> headings_;
  TTtlFr* TtlFr = nullptr;
  QGroupBox* HdGrp = nullptr;
  QComboBox* CmbBx = nullptr;
  QPushButton* AddBtn = nullptr;
};

class TMscDlg : public TNuclideEditorDlg {
  Q_OBJECT

 public:
  explicit TMscDlg(TDtMd& module, QWidget* parent = nullptr, Prompter* prompter = nullptr);
  TMscColFrm* MiscFrame() const { return MscColFrm; }

 private:
  TMscColFrm* MscColFrm = nullptr;
};

}  // namespace quillet
