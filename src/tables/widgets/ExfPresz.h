// The precision dialogs of the data table editor. TPreszFrm holds the controls of one precision
// record: "Number of Digits after Decimal Point:" (0-9) with its "Erase Trailing Zero", "Absolute
// Value >:" and "Absolute Value <:" with the fixed example, and "Total Number of Digits before
// Exponent (including one before decimal point):" (1-7) with its "Erase Trailing Zero" and the
// scientific example; every control writes its field at once. TPreszDlg ("Data Precision") edits
// the global record for "Set Precision"; TTblPreszDlg ("Set Precision for DATA Table") one record
// per column, with the headings on the left and the "Default Values" group ("Load", "Save").
#pragma once

#include <QDialog>
#include <QGroupBox>

#include <functional>
#include <string>
#include <vector>

#include "tables/precision.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QSpinBox;

namespace quillet {

class TPreszFrm : public QWidget {
  Q_OBJECT

 public:
  explicit TPreszFrm(QWidget* parent = nullptr);
  // Shows the record and edits it from now on; the record must outlive the frame or the next call.
  void Show(TPrecision& record);

 private:
  void RefreshExamples();

  TPrecision* record_ = nullptr;
  bool showing_ = false;
  QSpinBox* DecSpn = nullptr;
  QCheckBox* ErsZrChBx = nullptr;
  QLineEdit* MaxEdt = nullptr;
  QLineEdit* MinEdt = nullptr;
  QLabel* FxdExmpLbl = nullptr;
  QSpinBox* MeanSpn = nullptr;
  QCheckBox* ErsZrExpChBx = nullptr;
  QLabel* ExpExmpLbl = nullptr;
};

// OK, Cancel and Help ("Data_precision") below a dialog's content.
void AddPrecisionButtons(QDialog& dialog, QLayout& layout);

class TPreszDlg : public QDialog {
  Q_OBJECT

 public:
  // Edits global directly: its changes stay even when the dialog is cancelled.
  TPreszDlg(const QString& caption, TPrecision& global, QWidget* parent = nullptr);
};

class TTblPreszDlg : public QDialog {
  Q_OBJECT

 public:
  // table: one record per column, edited; defaults: the 18 stored records; save writes the settings
  // file after "Save" (an error text, empty on success).
  TTblPreszDlg(const std::vector<std::string>& headings, TablePrecisions& table, TablePrecisions& defaults,
               Prompter& prompter, std::function<std::string()> save, QWidget* parent = nullptr);

 private:
  void Select(int column);

  std::vector<std::string> headings_;
  TablePrecisions& table_;
  TablePrecisions& defaults_;
  Prompter& prompter_;
  std::function<std::string()> save_;
  int selected_ = 0;
  QListWidget* HdLst = nullptr;
  QGroupBox* PrecGrpBx = nullptr;
  TPreszFrm* PreszFrm = nullptr;
};

}  // namespace quillet
