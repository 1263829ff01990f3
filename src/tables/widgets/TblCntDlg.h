// The count dialogs of the data table editor: "Delete Columns", "Input" (title "Add Rows",
// "Insert Rows" or "Copy Row") and "Delete Rows". Each shows the cursor column or row
// ("Current column :" / "Current row :"), a number in an up-down box limited to its range, and for
// the two delete dialogs a box "To the Last Column of Table" / "To the End of Table" that disables
// the number. The editor reads Count() and ToEnd() after OK and calls the sheet operation.
#pragma once

#include <QDialog>
#include <QString>

#include <optional>

class QCheckBox;
class QLabel;
class QSpinBox;

namespace quillet {

class Prompter;

struct CountDialogSetup {
  QString caption;        // the window's caption
  QString title;          // the title label; empty: none
  QString currentLabel;   // "Current column :" or "Current row :"
  QString current;        // the cursor column or row, or "End of Table"
  QString groupTitle;     // "Number of Rows to Add", ...
  int maximum = 1000;
  QString toEndCaption;   // empty: no such box
  // Shown when the number is not an integer (and the dialog stays open); empty: OK gives no count.
  QString errorMessage;
};

class TCntDlg : public QDialog {
  Q_OBJECT

 public:
  TCntDlg(const CountDialogSetup& setup, Prompter& prompter, QWidget* parent = nullptr);

  // The number typed, when it is an integer.
  std::optional<int> Count() const;
  bool ToEnd() const;

  // The dialogs of the editor's buttons.
  static CountDialogSetup DeleteColumns(int column, int columns);
  static CountDialogSetup AddRows();
  static CountDialogSetup InsertRows(int row);
  static CountDialogSetup CopyRow(int row);
  static CountDialogSetup DeleteRows(int row, int rows);

 private:
  void OKBtnClick();

  Prompter& prompter_;
  QString errorMessage_;
  QLabel* CurLbl = nullptr;
  QSpinBox* NmbSpnEdt = nullptr;
  QCheckBox* ToEndChBx = nullptr;
};

}  // namespace quillet
