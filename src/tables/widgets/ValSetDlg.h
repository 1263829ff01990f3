// "Column Value Set": puts one constant into a column for a range of rows. "Column Name" lists
// the headings with the cursor column chosen; "Start Row" and "End Row" run from 3 to the last row
// (3 and the last row at first). OK hands the choice to the editor's apply function, which refuses
// with "Not enough parameters for assignment" or "Error constant value" (the dialog stays open) or
// fills the column.
#pragma once

#include <QDialog>
#include <QStringList>

#include <functional>
#include <string>

class QComboBox;
class QLineEdit;
class QSpinBox;

namespace quillet {

struct ColumnValue {
  int column = 0;  // 0: none chosen
  std::string constant;
  int startRow = 0;
  int endRow = 0;
};

class TValSetDlg : public QDialog {
  Q_OBJECT

 public:
  TValSetDlg(const QStringList& headings, int column, int rows, std::function<bool(const ColumnValue&)> apply,
             QWidget* parent = nullptr);
  ColumnValue Chosen() const;

 private:
  std::function<bool(const ColumnValue&)> apply_;
  QComboBox* ColCmbBx = nullptr;
  QLineEdit* CnstEdt = nullptr;
  QSpinBox* StartSpn = nullptr;
  QSpinBox* EndSpn = nullptr;
};

}  // namespace quillet
