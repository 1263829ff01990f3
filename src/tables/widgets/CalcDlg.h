// "Calculations with columns": the argument column, the function (COS, ARCCOS, ROOT, SQUARE,
// POWER, +, -, *, /), the result column and, for POWER and the four operators only, "Constant
// Value" (emptied whenever it appears). "Result Function" shows the formula as it is chosen. OK
// hands the choice to the editor's apply function, which refuses with "Not enough parameters for
// calculations" (the dialog stays open) or computes the result column.
#pragma once

#include <QDialog>
#include <QStringList>

#include <functional>

#include "tables/sheet_operations.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace quillet {

class TCalcDlg : public QDialog {
  Q_OBJECT

 public:
  // headings: the column headings in column order; apply: true when the calculation was done.
  TCalcDlg(const QStringList& headings, std::function<bool(const Calculation&)> apply, QWidget* parent = nullptr);
  Calculation Chosen() const;

 private:
  void Changed();
  void OKBtnClick();

  std::function<bool(const Calculation&)> apply_;
  QComboBox* ArgCmbBx = nullptr;
  QComboBox* FncCmbBx = nullptr;
  QComboBox* ResCmbBx = nullptr;
  QLabel* CnstLbl = nullptr;
  QLineEdit* CnstEdt = nullptr;
  QLabel* ResFncLbl = nullptr;
};

}  // namespace quillet
