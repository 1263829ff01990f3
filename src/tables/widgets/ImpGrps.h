// The file choice that "Import" and "Table Export" share ("File Format" and "File Name" with
// "Browse"), and the groups that "Import" and "Paste " share: "Separator" (with "Separator String" shown only for
// "Another String"), "Line End" and "Destination" ("New Table", or "Existing Table" with its start
// column and row and "Add to the End of Table"), and the number boxes of both dialogs, which hold
// text so that OK can refuse a text that is no integer.
#pragma once

#include <QGroupBox>

#include <optional>
#include <string>

#include "tables/table_files.h"
#include "tables/table_import.h"
#include "tables/table_paste.h"

class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace quillet {

// The group "File Format" (Text checked) across the first row of a grid of columnSpan columns, and
// "File Name" with its read-only box and "Browse" in the second row.
struct TFileChoice {
  QRadioButton* TxtRdBtn = nullptr;
  QRadioButton* WrdRdBtn = nullptr;
  QRadioButton* XlsRdBtn = nullptr;
  QLineEdit* FlNmEdt = nullptr;
  QPushButton* BrwsBtn = nullptr;
};
TFileChoice AddFileChoice(QGridLayout* grid, int columnSpan);
// The format whose button is checked (Text when neither WORD nor EXCEL is).
TableFileFormat CheckedFormat(const QRadioButton* wordButton, const QRadioButton* excelButton);

// A box for a whole number, with the object name and the number it starts with.
QLineEdit* NewNumberBox(const char* name, int value);
// The number in the box when it is an integer within [low, high]; otherwise the box gets the focus
// with its text selected, and nothing is given.
std::optional<int> ReadNumberBox(QLineEdit* box, int low, int high);

class TSepGrp : public QGroupBox {
  Q_OBJECT

 public:
  TSepGrp();
  // The separator chosen: a blank, a tab, ",", ";" or the text of "Separator String".
  std::string Separator() const;
  // Checks the button of the separator (a text that none of the four is goes to "Another String").
  void SetSeparator(const std::string& separator);

 private:
  QRadioButton* SpcRdBtn = nullptr;
  QRadioButton* TabRdBtn = nullptr;
  QRadioButton* ComaRdBtn = nullptr;
  QRadioButton* SemiRdBtn = nullptr;
  QRadioButton* AnthRdBtn = nullptr;
  QLabel* SepStrLbl = nullptr;
  QLineEdit* SepStrEdt = nullptr;
};

class TLnEndGrp : public QGroupBox {
  Q_OBJECT

 public:
  TLnEndGrp();
  LineEnd Value() const;
  void SetValue(LineEnd lineEnd);

 private:
  QRadioButton* CrRdBtn = nullptr;
  QRadioButton* LfRdBtn = nullptr;
  QRadioButton* CrLfRdBtn = nullptr;
};

class TDstGrp : public QGroupBox {
  Q_OBJECT

 public:
  // addToEnd: the caption of the check box ("Add to the End of Table", "Add to End of Table").
  explicit TDstGrp(const QString& addToEnd);
  // "New Table" is checked when the sheet is empty; "Start Row Number:" starts at startRow.
  void SetUp(bool sheetEmpty, int startRow);
  // Nothing when a number box does not hold an integer of its range.
  std::optional<Destination> Read() const;

 private:
  void Update();

  QCheckBox* NewTblChkBx = nullptr;
  QGroupBox* ExstGrpBx = nullptr;
  QLineEdit* DstColEdt = nullptr;
  QLineEdit* DstRowEdt = nullptr;
  QCheckBox* AddEndChkBx = nullptr;
};

}  // namespace quillet
