// "DATA Input Mode": asked by the DATA command when the chosen subentry already holds a DATA
// section. "What to Do:" offers "Replace DATA Section" (preselected), "Add Data Table with Column
// Titles" and "Add Data Table without Column Titles"; Cancel writes nothing.
#pragma once

#include <QDialog>

#include <optional>

#include "tables/data_section.h"

class QRadioButton;

namespace quillet {

class TDatRgmDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TDatRgmDlg(QWidget* parent = nullptr);
  DataInputMode Mode() const;

  // Shows the dialog; the chosen mode on OK, nothing on Cancel.
  static std::optional<DataInputMode> Ask(QWidget* parent);

 private:
  QRadioButton* RplRdBtn = nullptr;
  QRadioButton* AddTtlRdBtn = nullptr;
  QRadioButton* AddRowsRdBtn = nullptr;
};

}  // namespace quillet
