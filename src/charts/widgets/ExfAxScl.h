// "Scale of Axes" (TAxSclDlg): the title (XTtlEdt, YTtlEdt), minimum, maximum, increment, minor
// tick count and value format of the bottom axis (group "X Axis") and of the left axis (group
// "Y Axis", with the box "Exponential"). The chart view fills it from its axes, and after OK reads the typed fields with
// XEntry/YEntry and applies them with ApplyAxisScale; Cancel changes nothing.
//
// "Exponential" starts as the chart's "Logarithmic Y Scale" and, after OK, is the new logarithmic
// ordinate setting.
#pragma once

#include <QDialog>

#include "charts/chart_axes.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;

namespace quillet {

class TAxSclDlg : public QDialog {
  Q_OBJECT

 public:
  TAxSclDlg(const AxisSettings& x, const AxisSettings& y, bool exponential, QWidget* parent = nullptr);

  AxisScaleEntry XEntry() const;
  AxisScaleEntry YEntry() const;
  // The axis titles as typed (shown first as the axes show them).
  std::string XTitle() const;
  std::string YTitle() const;
  bool Exponential() const;

 private:
  struct Fields {
    QLineEdit* title = nullptr;
    QLineEdit* minimum = nullptr;
    QLineEdit* maximum = nullptr;
    QLineEdit* increment = nullptr;
    QSpinBox* minorTicks = nullptr;
    QComboBox* format = nullptr;
  };
  QWidget* NewGroup(const QString& title, const QString& prefix, const AxisSettings& axis, Fields& fields);
  static AxisScaleEntry EntryOf(const Fields& fields);

  Fields x_;
  Fields y_;
  QCheckBox* ExpChkBx = nullptr;
};

}  // namespace quillet
