// "Import" (TImpDlg): the choice of a table to read into the data table editor. Groups, top to
// bottom: "Import File" (the format "Text", "WORD" or "EXCEL"; "File Name" with its read-only box,
// "Browse" and "Preview"; "EXCEL Sheet:" for EXCEL), "Import Options" (hidden for EXCEL: "Line
// End" for Text, "WORD Import" and, for its "Table", "WORD Table" for WORD, "Separator" for Text
// and WORD Text), "Source" ("Columns" for EXCEL and WORD Table, "Rows") and "Destination".
//
// "Browse" asks in the remembered import folder and remembers the chosen file's folder; a chosen
// workbook fills "EXCEL Sheet:" with its sheets. "Preview" shows a text file in a preview window
// and opens a document or workbook with the desktop's application (or, without one, shows the
// text it holds). "To the End of Line" and "To the End of File" start checked, so that the whole
// table is read unless the user narrows it. Changing the format clears the file name; OK is enabled once a file is chosen
// and stays in the dialog while a number box holds no integer. The owner reads Options() after OK
// and runs the import itself.
#pragma once

#include <QDialog>

#include "tables/table_import.h"
#include "tables/widgets/TableFiles.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace quillet {

class TDstGrp;
class TLnEndGrp;
class TSepGrp;

class TImpDlg : public QDialog {
  Q_OBJECT

 public:
  TImpDlg(const TableFileServices& services, bool sheetEmpty, QWidget* parent = nullptr);

  const ImportOptions& Options() const { return options_; }

 private:
  TableFileFormat Format() const;
  void Update();
  void FormatChanged();
  void BrowseBtnClick();
  void PreviewBtnClick();
  void OKBtnClick();

  TableFileServices services_;
  ImportOptions options_;
  QRadioButton* TxtRdBtn = nullptr;
  QRadioButton* WrdRdBtn = nullptr;
  QRadioButton* XlsRdBtn = nullptr;
  QLineEdit* FlNmEdt = nullptr;
  QPushButton* PrvBtn = nullptr;
  QLabel* SheetLbl = nullptr;
  QComboBox* SheetCmbBx = nullptr;
  QGroupBox* ImpOptGrpBx = nullptr;
  TLnEndGrp* LnEndGrp = nullptr;
  QGroupBox* WrdImpGrpBx = nullptr;
  QRadioButton* WrdTxtRdBtn = nullptr;
  QRadioButton* WrdTblRdBtn = nullptr;
  QGroupBox* WrdTblGrpBx = nullptr;
  QLineEdit* TblNumEdt = nullptr;
  TSepGrp* SepGrp = nullptr;
  QGroupBox* ColGrpBx = nullptr;
  QLineEdit* ColStrtEdt = nullptr;
  QLineEdit* ColNumEdt = nullptr;
  QCheckBox* ColEndChkBx = nullptr;
  QLineEdit* RowStrtEdt = nullptr;
  QLineEdit* RowNumEdt = nullptr;
  QCheckBox* RowEndChkBx = nullptr;
  TDstGrp* DstGrp = nullptr;
  QPushButton* OKBtn = nullptr;
};

}  // namespace quillet
