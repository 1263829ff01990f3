// "Wrong  Value" (TCrctDlg): the correction dialog of the value checks. Its message label says
// what is wrong (by mode, Part of the value rules); the group "New Value:" shows the cells above,
// left of, right of and below the bad cell around an edit box that holds the wrong text. OK takes
// only a text that the mode accepts (otherwise "New value is wrong" and the dialog stays open);
// Cancel always closes. TDialogCorrector is the Corrector of the editor's checks that shows it; before
// it opens the dialog it has the owner bring the bad cell into sight and select it, so that the
// compiler sees the cell in the sheet too (in a table of 50 000 rows the neighbours alone do not say
// where it stands).
#pragma once

#include <QDialog>

#include <functional>

#include "tables/value_checks.h"

class QLabel;
class QLineEdit;

namespace quillet {

class TCrctDlg : public QDialog {
  Q_OBJECT

 public:
  TCrctDlg(const CorrectionRequest& request, const TColumnRule& rule, Prompter& prompter, QWidget* parent = nullptr);
  std::string NewValue() const;

 private:
  void OKBtnClick();

  int mode_;
  TColumnRule rule_;
  Prompter& prompter_;
  QLabel* MsgLbl = nullptr;
  QLineEdit* ValEdt = nullptr;
};

class TDialogCorrector : public Corrector {
 public:
  // rules: the editor's check rules (mode 5 takes the rule of the request's column).
  // showCell(row, column) scrolls the sheet to the cell and selects it.
  TDialogCorrector(const ColumnRules& rules, Prompter& prompter, QWidget* parent,
                   std::function<void(int row, int column)> showCell = {})
      : rules_(rules), prompter_(prompter), parent_(parent), showCell_(std::move(showCell)) {}
  std::optional<std::string> Correct(const CorrectionRequest& request) override;

 private:
  const ColumnRules& rules_;
  Prompter& prompter_;
  QWidget* parent_;
  std::function<void(int, int)> showCell_;
};

}  // namespace quillet
