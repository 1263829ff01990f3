// "Table Export" (TExprtTblDlg): where and how the data table editor writes its sheet. Group "Export
// File": "File Format" ("Text", "WORD", "EXCEL"), "File Name" with its read-only box and
// "Browse", "EXCEL Sheet Name:" (for EXCEL; "Sheet 1" at first). Group "Export Options" (for Text
// and WORD): "WORD Export" ("Text", "Table"; for WORD) and "Use Exfor Rules" (for Text and WORD
// Text). Checking "Use Exfor Rules" takes "EXCEL" away (switching to "Text" when it was chosen);
// unchecking brings it back. "Browse" asks in the remembered export folder with the format's
// filter and extension and the name "Table", and remembers the folder; changing the format clears
// the name, so that a name chosen for one format is not written in another. OK is enabled once a
// name is chosen and refuses an empty name or EXCEL sheet name with their messages. The owner
// reads Options() after OK and writes the file.
#pragma once

#include <QDialog>

#include "tables/table_export.h"
#include "tables/widgets/TableFiles.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace quillet {

class TExprtTblDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TExprtTblDlg(const TableFileServices& services, QWidget* parent = nullptr);

  const ExportOptions& Options() const { return options_; }

 private:
  TableFileFormat Format() const;
  void Update();
  void RulesChanged(bool checked);
  void BrowseBtnClick();
  void OKBtnClick();

  TableFileServices services_;
  ExportOptions options_;
  QRadioButton* TxtRdBtn = nullptr;
  QRadioButton* WrdRdBtn = nullptr;
  QRadioButton* XlsRdBtn = nullptr;
  QLineEdit* FlNmEdt = nullptr;
  QLabel* SheetLbl = nullptr;
  QLineEdit* SheetEdt = nullptr;
  QGroupBox* ExpOptGrpBx = nullptr;
  QGroupBox* WrdExpGrpBx = nullptr;
  QRadioButton* WrdTxtRdBtn = nullptr;
  QRadioButton* WrdTblRdBtn = nullptr;
  QCheckBox* ExfRulChkBx = nullptr;
  QPushButton* OKBtn = nullptr;
};

}  // namespace quillet
