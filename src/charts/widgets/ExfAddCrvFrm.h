// TAddCrvFrm, the curve selection frame of "Add Curves to Chart" and of the "Options" page of
// "Data Chart": which columns of the table give the curves.
//
// Three groups of pick-only lists, each list a blank (no column) followed by the table's headings:
// - "Abscissa axis": "X-value" (XCmbBx), "Error" (XErrCmbBx), the radio group "Type Error"
//   (XTypRdGrp: "Simmetric" XSmmRdBtn, the default, and "Unsimmetric" XUnsmmRdBtn) and "Maximum
//   Error" (XMaxErrCmbBx);
// - "Ordinate axis": the same for Y (YCmbBx, YErrCmbBx, YTypRdGrp, YSmmRdBtn, YUnsmmRdBtn,
//   YMaxErrCmbBx);
// - "Invariable Parameters": "Parameter 1" (Prm1CmbBx) and "Parameter 2" (Prm2CmbBx).
// While a type is "Unsimmetric" its "Error" caption (XErrLbl, YErrLbl) reads "Minimum Error" and
// its "Maximum Error" caption (XMaxErrLbl, YMaxErrLbl) and list are shown; otherwise they are hidden.
//
// The owner fills the lists (FillLists) from the table, refills them from another table with
// RefillLists (each list keeps its position when the new table has it), reads Choice() and hears
// ChoiceChanged() on every change of a list or a type.
#pragma once

#include <QWidget>

#include <array>
#include <string>
#include <vector>

#include "charts/curve_choice.h"

class QComboBox;
class QLabel;
class QRadioButton;

namespace quillet {

class TAddCrvFrm : public QWidget {
  Q_OBJECT

 public:
  explicit TAddCrvFrm(QWidget* parent = nullptr);

  // Every list gets the blank and the headings, and shows the blank.
  void FillLists(const std::vector<std::string>& headings);
  // Every list gets the blank and the headings, and shows its former position when it still has
  // that many items, else the blank.
  void RefillLists(const std::vector<std::string>& headings);

  CurveChoice Choice() const;

 signals:
  void ChoiceChanged();

 private:
  struct AxisControls {
    QComboBox* value = nullptr;
    QLabel* errorCaption = nullptr;
    QComboBox* error = nullptr;
    QRadioButton* symmetric = nullptr;
    QRadioButton* asymmetric = nullptr;
    QLabel* maxErrorCaption = nullptr;
    QComboBox* maxError = nullptr;
  };

  QWidget* AxisGroup(const char* caption, const char* caption1, char axis, AxisControls& controls);
  QComboBox* List(const QString& name);
  void ShowErrorType(const AxisControls& controls);
  void TypeToggled(const AxisControls& controls);
  void SetItems(const std::vector<std::string>& headings, const CurveListPositions& positions);
  std::array<QComboBox*, kCurveListCount> Lists() const;

  AxisControls x_;
  AxisControls y_;
  QComboBox* param1_ = nullptr;
  QComboBox* param2_ = nullptr;
};

}  // namespace quillet
