// The FLAG editor "Flags": numbered flag lines "(1.) comment" added with "Add", the flag value
// stepping up after each. The dialog never offers the insertion option "SUBENTRY-001".
#pragma once

#include <QWidget>

#include "editors/widgets/KeywordDialog.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace quillet {

class Prompter;
class TTtlFr;

class TFlgFrm : public QWidget {
  Q_OBJECT

 public:
  explicit TFlgFrm(QWidget* parent = nullptr);

  TTtlFr* TextFrame() const { return TtlFr; }

 private:
  void FlgAddBtnClick();

  TTtlFr* TtlFr = nullptr;
  QGroupBox* FlgGrp = nullptr;
  // The flag value: the up-down FlgUpDn with its edit field FlgEdt.
  QSpinBox* FlgUpDn = nullptr;
  QLineEdit* FlgEdt = nullptr;
  QLineEdit* CmntEdt = nullptr;
  QPushButton* FlgAddBtn = nullptr;
};

class TFlgDlg : public TKeywordDlg {
  Q_OBJECT

 public:
  explicit TFlgDlg(QWidget* parent = nullptr, Prompter* prompter = nullptr);

  // As for every editor, except that "SUBENTRY-001" stays disabled; an option 3 handed in becomes
  // "Current SUBENTRY" when that is enabled, else "End of File".
  void SetOptions(const InputOptions& options) override;

  TFlgFrm* FlgFrm() const { return FlgFrm_; }

 private:
  TFlgFrm* FlgFrm_ = nullptr;
};

}  // namespace quillet
