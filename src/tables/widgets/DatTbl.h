// "Data Table" (TDtDlg): the data table editor. The sheet (headings in row 1, units in row 2,
// values below) fills the left; the status bar above it shows "Selected Column: " and "Selected
// Row: " of the cursor cell. The right-hand panel holds, top to bottom, the groups "Current
// Subentry", "DATA" (Import, Paste, Clear All, Sort, Chart, Check), "Column" (Add, Insert, Copy,
// Delete, Rename, Move Left, Move Right, Calculations, Set Value, Set Precision), "Row" (Add,
// Insert, Copy, Delete, Move Up, Move Down), "Undo", "Table" (Prescision for Table, Export Data
// Table, Add Data Table, Cancel), "Save Options" (the DATA command's target choice) and the two
// help buttons. The sheet's context menu has "Copy Selection" and "Paste Selection".
//
// "Import", "Paste" and "Export Data Table" open their dialogs (ExfImp.h, ExfPaste.h,
// ExfExprtTbl.h) and run the import, paste and export logic of tables/ with the editor's
// correction dialog; "Paste" is enabled only while the clipboard holds text.
//
// Every button calls the sheet operations of tables/ (their preconditions and messages, the undo
// copy, the modified flag); the window only reads its dialogs and shows the sheet again. "Add Data
// Table" accepts only with a data row; Cancel, the close box and Escape ask "Close without Data
// Table Saving?" when the table was modified. The owner reads Sheet() and, for the DATA command,
// the target choice after OK, and writes the table itself.
//
// Set-up by the owner: construct it over the sheet to edit (empty for a new table) and the
// services; for the DATA command call ShowSaveOptions with the targets, otherwise the "Save
// Options" group stays hidden; SetCurrentSubentry for the "Current Subentry" label.
#pragma once

#include <QDialog>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "tables/column_title.h"
#include "tables/data_targets.h"
#include "tables/table_editor.h"
#include "tables/widgets/CrctDlg.h"
#include "tables/widgets/TableFiles.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;

namespace quillet {

class DataSheetModel;
class FileSystem;
class OfficeFiles;
class Prompter;
class TDtMd;
class TSheetView;
struct TSettings;

struct DataTableServices {
  Prompter* prompter = nullptr;
  // GlobalPrecision and DefaultTablePrecision of the precision dialogs.
  TSettings* settings = nullptr;
  // The heading and units dictionaries of the column title dialog; without them the column title
  // dialog cannot open and says so.
  TDtMd* dataModule = nullptr;
  // Writes the precision records into the settings file ("Save" of "Default Values"); an error text.
  std::function<std::string()> savePrecisions;
  // "Sort": asks for the sort keys over the headings and sorts the value rows in place; false when
  // the user cancels. Without it "Sort" stays disabled.
  std::function<bool(std::vector<std::vector<std::string>>& rows, const std::vector<std::string>& headings,
                     QWidget* parent)>
      sortRows;
  // The readers and writers of documents and workbooks of "Import" and "Export Data Table";
  // without them those formats say that the application is not set on this computer.
  OfficeFiles* officeFiles = nullptr;
  // The file operations of a text export; the system's when not given.
  FileSystem* fileSystem = nullptr;
  // "Browse" and "Preview" of the import and export dialogs; Qt's file dialog and the desktop's
  // applications when not given.
  FileChooser chooseFile;
  DesktopOpener openFile;
  // "Chart": shows the chart window over the table being edited ("Data Chart", from the charts
  // floor above; the owner sets it). Without it "Chart" stays disabled.
  std::function<void(const TDataSheet& sheet, QWidget* parent)> showChart;
};

class TDtDlg : public QDialog {
  Q_OBJECT

 public:
  TDtDlg(TDataSheet sheet, DataTableServices services, QWidget* parent = nullptr);
  ~TDtDlg() override;

  // The DATA command: the group "Save Options" with "Current SUBENTRY" (enabled by the targets),
  // "Selected SUBENTRY" with the list "Subentry to Add Data Table", and "End of File".
  void ShowSaveOptions(const DataTargets& targets);
  void SetCurrentSubentry(const QString& number);
  TargetOption TargetChoice() const;
  // The index into DataTargets::subentries of the list's choice.
  int SelectedSubentry() const;

  const TDataSheet& Sheet() const { return editor_.Sheet(); }
  const TableEditor& Editor() const { return editor_; }

  void reject() override;

 private:
  enum class TitleForm { Add, Insert, Rename };

  QGroupBox* NewGroup(const QString& title, const char* name);
  QPushButton* NewButton(QLayout* layout, const QString& caption, const char* name, void (TDtDlg::*click)(),
                         const QString& hint = {});
  // Shows the sheet again after an operation: cells, cursor, status bar and Undo.
  void Refresh();
  void CursorMoved(int row, int column);
  std::optional<ColumnTitle> AskColumnTitle(TitleForm form);
  QStringList Headings() const;

  // Buttons
  void ImpBtnClick();
  void PasteBtnClick();
  void ExportBtnClick();
  TableFileServices FileServices();
  // Tells how many values right of column 18 an import or paste left out.
  void TellDropped(int dropped);
  // The size the window opens at: all columns of the table in sight, up to the screen's free area.
  QSize InitialSize() const;
  // The correction dialog of the checks, which shows the bad cell in the sheet while it is open.
  TDialogCorrector MakeCorrector();
  void ClipboardChanged();
  void ClearBtnClick();
  void SortBtnClick();
  void ChartBtnClick();
  void CheckBtnClick();
  void AddColBtnClick();
  void InsColBtnClick();
  void CopyColBtnClick();
  void DelColBtnClick();
  void RenColBtnClick();
  void MvLftBtnClick();
  void MvRghtBtnClick();
  void CalcBtnClick();
  void SetValBtnClick();
  void SetPrecBtnClick();
  void AddRowBtnClick();
  void InsRowBtnClick();
  void CopyRowBtnClick();
  void DelRowBtnClick();
  void MvUpBtnClick();
  void MvDwnBtnClick();
  void UndoBtnClick();
  void TblPrecBtnClick();
  void OKBtnClick();
  void CopySelClick();
  void PasteSelClick();
  void TitleDoubleClick(int column);

  TableEditor editor_;
  DataTableServices services_;
  std::unique_ptr<DataSheetModel> model_;
  TSheetView* sheetView_ = nullptr;
  QLabel* ColPnl = nullptr;
  QLabel* RowPnl = nullptr;
  QLabel* SbntLbl = nullptr;
  QPushButton* UndoBtn = nullptr;
  QPushButton* PasteBtn = nullptr;
  QGroupBox* SaveGrpBx = nullptr;
  QRadioButton* CurRdBtn = nullptr;
  QRadioButton* SelRdBtn = nullptr;
  QRadioButton* EofRdBtn = nullptr;
  QLabel* SbntCmbLbl = nullptr;
  QComboBox* SbntCmbBx = nullptr;
  QMenu* SheetMenu = nullptr;
};

}  // namespace quillet
