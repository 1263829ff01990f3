/*
 * Edits a data table held by editor_, which keeps the sheet, the cursor, the check rules and the
 * undo copy; DataSheetModel exposes it to TSheetView. Every button in the right-hand panel calls a
 * sheet operation on editor_ with the services' prompter, and after a change it calls Refresh.
 * Refresh brings the model, the view, the status panels and the undo button back in line with the
 * editor. Import, paste and Check fix bad values through a TDialogCorrector built by
 * MakeCorrector. The owner calls ShowSaveOptions to reveal the save group, then reads TargetChoice
 * and SelectedSubentry after the dialog is accepted.
 */
#include "tables/widgets/DatTbl.h"

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>
#include <QTableView>
#include <QVBoxLayout>

#include "core/prompter.h"
#include "core/records.h"
#include "core/settings.h"
#include "core/widgets/QtText.h"
#include "help/help_topics.h"
#include "help/widgets/ExfHelp.h"
#include "core/file_system.h"
#include "tables/no_office_files.h"
#include "tables/precision.h"
#include "tables/table_export.h"
#include "tables/table_import.h"
#include "tables/table_paste.h"
#include "tables/sheet_clipboard.h"
#include "tables/sheet_operations.h"
#include "tables/value_checks.h"
#include "tables/widgets/CalcDlg.h"
#include "tables/widgets/ColTtlDlg.h"
#include "tables/widgets/CrctDlg.h"
#include "tables/widgets/DataSheetModel.h"
#include "tables/widgets/ExfExprtTbl.h"
#include "tables/widgets/ExfImp.h"
#include "tables/widgets/ExfPaste.h"
#include "tables/widgets/ExfPresz.h"
#include "tables/widgets/SheetView.h"
#include "tables/widgets/TblCntDlg.h"
#include "tables/widgets/TstOptDlg.h"
#include "tables/widgets/ValSetDlg.h"

namespace quillet {

TDtDlg::TDtDlg(TDataSheet sheet, DataTableServices services, QWidget* parent)
    : QDialog(parent), editor_(std::move(sheet)), services_(std::move(services)) {
  setObjectName(QStringLiteral("DtDlg"));
  setWindowTitle(QStringLiteral("Data Table"));
  // The model keeps a reference to editor_, which is constructed first as a member, and the view
  // built below shows this model.
  model_ = std::make_unique<DataSheetModel>(editor_);
  auto* layout = new QHBoxLayout(this);

  auto* left = new QVBoxLayout;
  auto* status = new QStatusBar;
  status->setObjectName(QStringLiteral("StatusBar"));
  status->setSizeGripEnabled(false);
  ColPnl = new QLabel;
  ColPnl->setObjectName(QStringLiteral("ColPnl"));
  ColPnl->setMinimumWidth(150);
  RowPnl = new QLabel;
  RowPnl->setObjectName(QStringLiteral("RowPnl"));
  RowPnl->setMinimumWidth(150);
  status->addWidget(ColPnl);
  status->addWidget(RowPnl);
  left->addWidget(status);
  sheetView_ = new TSheetView(*model_);
  sheetView_->setObjectName(QStringLiteral("SheetView"));
  left->addWidget(sheetView_, 1);
  layout->addLayout(left, 1);

  auto* panel = new QVBoxLayout;
  panel->setSpacing(4);
  QGroupBox* subentry = NewGroup(QStringLiteral("Current Subentry"), "SbntGrpBx");
  SbntLbl = new QLabel;
  SbntLbl->setObjectName(QStringLiteral("SbntLbl"));
  subentry->layout()->addWidget(SbntLbl);
  panel->addWidget(subentry);

  QGroupBox* data = NewGroup(QStringLiteral("DATA"), "DataGrpBx");
  auto* dataGrid = new QGridLayout;
  // NewGroup already gave the box a vertical layout, and a Qt widget accepts a new layout only
  // once the old one is gone, so it is deleted before the grid is set.
  delete data->layout();
  data->setLayout(dataGrid);
  // Buttons fill a two-column grid row by row. For example, index 5 goes to row 2, column 1, so
  // six buttons make three rows.
  auto addTo = [](QGridLayout* grid, QPushButton* button, int index) {
    grid->addWidget(button, index / 2, index % 2);
  };
  QPushButton* import = NewButton(nullptr, QStringLiteral("Import"), "ImpBtn", &TDtDlg::ImpBtnClick,
                                  QStringLiteral("Data import from external file"));
  QPushButton* paste = NewButton(nullptr, QStringLiteral("Paste"), "PasteBtn", &TDtDlg::PasteBtnClick,
                                 QStringLiteral("Data paste from a clipboard"));
  PasteBtn = paste;
  QPushButton* clear =
      NewButton(nullptr, QStringLiteral("Clear All"), "ClearBtn", &TDtDlg::ClearBtnClick, QStringLiteral("Clear data table"));
  QPushButton* sort =
      NewButton(nullptr, QStringLiteral("Sort"), "SortBtn", &TDtDlg::SortBtnClick, QStringLiteral("Sort data by three keys"));
  QPushButton* chart = NewButton(nullptr, QStringLiteral("Chart"), "ChartBtn", &TDtDlg::ChartBtnClick, QStringLiteral("Data plotting"));
  QPushButton* check =
      NewButton(nullptr, QStringLiteral("Check"), "CheckBtn", &TDtDlg::CheckBtnClick, QStringLiteral("Data validation"));
  int index = 0;
  for (QPushButton* button : {import, paste, clear, sort, chart, check}) addTo(dataGrid, button, index++);
  // Sorting is the caller's work; the chart is the owner's, when it gives one.
  chart->setEnabled(static_cast<bool>(services_.showChart));
  // The Paste button tracks the clipboard. The direct call sets its first state, because
  // dataChanged only fires on later changes.
  connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &TDtDlg::ClipboardChanged);
  ClipboardChanged();
  // Without a sort service the button stays disabled, so SortBtnClick only runs when sortRows is
  // set.
  sort->setEnabled(static_cast<bool>(services_.sortRows));
  panel->addWidget(data);

  QGroupBox* column = NewGroup(QStringLiteral("Column"), "ColGrpBx");
  auto* columnGrid = new QGridLayout;
  delete column->layout();
  column->setLayout(columnGrid);
  index = 0;
  for (QPushButton* button :
       {NewButton(nullptr, QStringLiteral("Add"), "AddColBtn", &TDtDlg::AddColBtnClick),
        NewButton(nullptr, QStringLiteral("Insert"), "InsColBtn", &TDtDlg::InsColBtnClick),
        NewButton(nullptr, QStringLiteral("Copy"), "CopyColBtn", &TDtDlg::CopyColBtnClick),
        NewButton(nullptr, QStringLiteral("Delete"), "DelColBtn", &TDtDlg::DelColBtnClick),
        NewButton(nullptr, QStringLiteral("Rename"), "RenColBtn", &TDtDlg::RenColBtnClick),
        NewButton(nullptr, QStringLiteral("Move Left"), "MvLftBtn", &TDtDlg::MvLftBtnClick),
        NewButton(nullptr, QStringLiteral("Move Right"), "MvRghtBtn", &TDtDlg::MvRghtBtnClick),
        NewButton(nullptr, QStringLiteral("Calculations"), "CalcBtn", &TDtDlg::CalcBtnClick),
        NewButton(nullptr, QStringLiteral("Set Value"), "SetValBtn", &TDtDlg::SetValBtnClick),
        NewButton(nullptr, QStringLiteral("Set Precision"), "SetPrecBtn", &TDtDlg::SetPrecBtnClick)})
    addTo(columnGrid, button, index++);
  panel->addWidget(column);

  QGroupBox* row = NewGroup(QStringLiteral("Row"), "RowGrpBx");
  auto* rowGrid = new QGridLayout;
  delete row->layout();
  row->setLayout(rowGrid);
  index = 0;
  for (QPushButton* button : {NewButton(nullptr, QStringLiteral("Add"), "AddRowBtn", &TDtDlg::AddRowBtnClick),
                              NewButton(nullptr, QStringLiteral("Insert"), "InsRowBtn", &TDtDlg::InsRowBtnClick),
                              NewButton(nullptr, QStringLiteral("Copy"), "CopyRowBtn", &TDtDlg::CopyRowBtnClick),
                              NewButton(nullptr, QStringLiteral("Delete"), "DelRowBtn", &TDtDlg::DelRowBtnClick),
                              NewButton(nullptr, QStringLiteral("Move Up"), "MvUpBtn", &TDtDlg::MvUpBtnClick),
                              NewButton(nullptr, QStringLiteral("Move Down"), "MvDwnBtn", &TDtDlg::MvDwnBtnClick)})
    addTo(rowGrid, button, index++);
  panel->addWidget(row);

  QGroupBox* undo = NewGroup(QStringLiteral("Undo"), "UndoGrpBx");
  UndoBtn = NewButton(undo->layout(), QStringLiteral("Undo Last Action"), "UndoBtn", &TDtDlg::UndoBtnClick,
                      QStringLiteral("Cancel the last operation"));
  panel->addWidget(undo);

  QGroupBox* table = NewGroup(QStringLiteral("Table"), "TblGrpBx");
  auto* tableGrid = new QGridLayout;
  delete table->layout();
  table->setLayout(tableGrid);
  QPushButton* exportTable =
      NewButton(nullptr, QStringLiteral("Export Data Table"), "ExportBtn", &TDtDlg::ExportBtnClick);
  index = 0;
  for (QPushButton* button :
       {NewButton(nullptr, QStringLiteral("Prescision for Table"), "TblPrecBtn", &TDtDlg::TblPrecBtnClick),
        exportTable,
        NewButton(nullptr, QStringLiteral("Add Data Table"), "OKBtn", &TDtDlg::OKBtnClick,
                  QStringLiteral("Insert data table into EXFOR file")),
        NewButton(nullptr, QStringLiteral("Cancel"), "CancelBtn", &TDtDlg::reject,
                  QStringLiteral("Close window without adding"))})
    addTo(tableGrid, button, index++);
  panel->addWidget(table);

  // Hidden until the owner calls ShowSaveOptions, so dialogs that never call it show no save
  // choices.
  SaveGrpBx = NewGroup(QStringLiteral("Save Options"), "SaveGrpBx");
  auto* option = new QGroupBox(QStringLiteral("Data Table Input Option"));
  option->setObjectName(QStringLiteral("InpOptGrpBx"));
  auto* optionLayout = new QVBoxLayout(option);
  CurRdBtn = new QRadioButton(QStringLiteral("Current SUBENTRY"));
  CurRdBtn->setObjectName(QStringLiteral("CurRdBtn"));
  SelRdBtn = new QRadioButton(QStringLiteral("Selected SUBENTRY"));
  SelRdBtn->setObjectName(QStringLiteral("SelRdBtn"));
  EofRdBtn = new QRadioButton(QStringLiteral("End of File"));
  EofRdBtn->setObjectName(QStringLiteral("EofRdBtn"));
  for (QRadioButton* button : {CurRdBtn, SelRdBtn, EofRdBtn}) optionLayout->addWidget(button);
  SaveGrpBx->layout()->addWidget(option);
  SbntCmbLbl = new QLabel(QStringLiteral("Subentry to Add Data Table"));
  SbntCmbBx = new QComboBox;
  SbntCmbBx->setObjectName(QStringLiteral("SbntCmbBx"));
  SaveGrpBx->layout()->addWidget(SbntCmbLbl);
  SaveGrpBx->layout()->addWidget(SbntCmbBx);
  // The subentry combo and its label are visible only while "Selected SUBENTRY" is checked.
  connect(SelRdBtn, &QRadioButton::toggled, this, [this](bool checked) {
    SbntCmbLbl->setVisible(checked);
    SbntCmbBx->setVisible(checked);
  });
  SaveGrpBx->setVisible(false);
  panel->addWidget(SaveGrpBx);

  auto* help = new QHBoxLayout;
  QPushButton* exforHelp = NewButton(help, QStringLiteral("EXFOR-Help"), "ExfHelpBtn", nullptr,
                                     QStringLiteral("Help on EXFOR and LEXFOR"));
  connect(exforHelp, &QPushButton::clicked, this, [] { ShowLexforTopic(ToQt(kLexforTopicData)); });
  QPushButton* programHelp =
      NewButton(help, QStringLiteral("Help"), "HelpBtn", nullptr, QStringLiteral("Help on the program"));
  connect(programHelp, &QPushButton::clicked, this, [] { ShowHelpTopic(ToQt(kTopicDataTable)); });
  panel->addLayout(help);
  panel->addStretch();
  layout->addLayout(panel);

  SheetMenu = new QMenu(this);
  SheetMenu->setObjectName(QStringLiteral("SheetMenu"));
  QAction* copy = SheetMenu->addAction(QStringLiteral("Copy Selection"), this, &TDtDlg::CopySelClick);
  copy->setObjectName(QStringLiteral("CopySel"));
  QAction* pasteSelection = SheetMenu->addAction(QStringLiteral("Paste Selection"), this, &TDtDlg::PasteSelClick);
  pasteSelection->setObjectName(QStringLiteral("PasteSel"));
  connect(sheetView_, &TSheetView::contextMenuRequested, this,
          [this](const QPoint& position) { SheetMenu->popup(position); });
  connect(sheetView_, &TSheetView::currentCellChanged, this, &TDtDlg::CursorMoved);
  connect(sheetView_, &TSheetView::titleDoubleClicked, this, &TDtDlg::TitleDoubleClick);

  // The cursor starts on the first data row, column 1. Refresh then sets the view, the panels and
  // the undo button from it, and the undo button is forced off after that, at the start of
  // editing.
  editor_.SetCursor(kFirstDataRow, 1);
  Refresh();
  UndoBtn->setEnabled(false);
  resize(InitialSize());
}

QSize TDtDlg::InitialSize() const {
  // Wide enough for every column of the table beside the panel, within the screen's free area.
  const QSize usual(1000, 640);
  // Extra is the width the view needs to show every column beyond its own size hint. A negative
  // result, when all columns already fit, adds nothing.
  const int extra = sheetView_->FullWidth() - sheetView_->sizeHint().width();
  QSize wanted(sizeHint().width() + std::max(extra, 0), sizeHint().height());
  if (const QScreen* screen = this->screen())
    wanted = wanted.boundedTo(screen->availableGeometry().size() - (frameSize() - this->size()));
  // The 1000x640 floor is applied after the screen bound, so it wins on a screen smaller than
  // that.
  return wanted.expandedTo(usual);
}

// The sheet view shows the model: it goes first.
TDtDlg::~TDtDlg() { delete sheetView_; }

// Every group gets a tight vertical layout. Callers that want a grid delete that layout and set
// their own.
QGroupBox* TDtDlg::NewGroup(const QString& title, const char* name) {
  auto* group = new QGroupBox(title);
  group->setObjectName(QString::fromLatin1(name));
  auto* layout = new QVBoxLayout(group);
  layout->setContentsMargins(6, 4, 6, 4);
  layout->setSpacing(3);
  return group;
}

// A null layout leaves the placement to the caller, and a null click leaves the connection to the
// caller, as the help buttons do with lambdas.
QPushButton* TDtDlg::NewButton(QLayout* layout, const QString& caption, const char* name, void (TDtDlg::*click)(),
                               const QString& hint) {
  auto* button = new QPushButton(caption);
  button->setObjectName(QString::fromLatin1(name));
  // Buttons are not auto-default, so Enter does not press whichever panel button last had the
  // focus.
  button->setAutoDefault(false);
  if (!hint.isEmpty()) button->setToolTip(hint);
  if (click != nullptr) connect(button, &QPushButton::clicked, this, click);
  if (layout != nullptr) layout->addWidget(button);
  return button;
}

void TDtDlg::ShowSaveOptions(const DataTargets& targets) {
  SbntCmbBx->clear();
  for (const std::string& number : targets.numbers) SbntCmbBx->addItem(ToQt(number));
  // The first subentry is preselected whenever the list is not empty.
  if (SbntCmbBx->count() > 0) SbntCmbBx->setCurrentIndex(0);
  CurRdBtn->setEnabled(targets.currentEnabled);
  SelRdBtn->setEnabled(!targets.numbers.empty());
  switch (targets.initial) {
    case TargetOption::CurrentSubentry:
      CurRdBtn->setChecked(true);
      break;
    case TargetOption::SelectedSubentry:
      (targets.numbers.empty() ? EofRdBtn : SelRdBtn)->setChecked(true);
      break;
    case TargetOption::EndOfFile:
      EofRdBtn->setChecked(true);
      break;
  }
  // The visibility is set here directly because toggled fires only on a change. A button that was
  // already checked would leave the combo hidden.
  SbntCmbLbl->setVisible(SelRdBtn->isChecked());
  SbntCmbBx->setVisible(SelRdBtn->isChecked());
  SaveGrpBx->setVisible(true);
}

void TDtDlg::SetCurrentSubentry(const QString& number) { SbntLbl->setText(number); }

// When no radio button is checked, the choice reads as End of File.
TargetOption TDtDlg::TargetChoice() const {
  if (CurRdBtn->isChecked()) return TargetOption::CurrentSubentry;
  if (SelRdBtn->isChecked()) return TargetOption::SelectedSubentry;
  return TargetOption::EndOfFile;
}

// The index into the numbers given to ShowSaveOptions, in the same order. An empty combo gives -1.
int TDtDlg::SelectedSubentry() const { return SbntCmbBx->currentIndex(); }

void TDtDlg::Refresh() {
  // The model and the view are refreshed before the cursor, because operations may have added or
  // removed rows and columns.
  model_->Refresh();
  sheetView_->Refresh();
  // The cursor is passed back through SetCursor after the sheet may have changed size. The view
  // and the panels then take the position the editor holds afterwards.
  editor_.SetCursor(editor_.CursorRow(), editor_.CursorColumn());
  sheetView_->SetCurrent(editor_.CursorRow(), editor_.CursorColumn());
  CursorMoved(editor_.CursorRow(), editor_.CursorColumn());
  UndoBtn->setEnabled(editor_.CanUndo());
}

void TDtDlg::CursorMoved(int row, int column) {
  // The panels show the editor's cursor after SetCursor, not the raw arguments.
  editor_.SetCursor(row, column);
  ColPnl->setText(QStringLiteral("Selected Column: %1").arg(editor_.CursorColumn()));
  RowPnl->setText(QStringLiteral("Selected Row: %1").arg(editor_.CursorRow()));
}

QStringList TDtDlg::Headings() const {
  QStringList headings;
  // Entry i holds the heading of column i + 1, in column order, which the calculation and
  // set-value dialogs rely on.
  for (int c = 1; c <= editor_.Sheet().ColumnCount(); ++c) headings << ToQt(editor_.Sheet().Cell(kHeadingRow, c));
  return headings;
}

std::optional<ColumnTitle> TDtDlg::AskColumnTitle(TitleForm form) {
  // Without the data module no codes can be picked, so the user is told and every form gives
  // nothing.
  if (services_.dataModule == nullptr) {
    services_.prompter->ErrorDialog(kNoDictionariesForTitles);
    return std::nullopt;
  }
  const TDataSheet& sheet = editor_.Sheet();
  const int c = editor_.CursorColumn();
  switch (form) {
    case TitleForm::Add:
      return TColTtlDlg::Ask(ColumnTitleForm::Add, {}, *services_.dataModule, *services_.prompter, this);
    case TitleForm::Insert:
      return TColTtlDlg::Ask(ColumnTitleForm::Insert, {}, *services_.dataModule, *services_.prompter, this);
    case TitleForm::Rename:
      // Rename shows the current heading and units of the cursor column as the old title.
      return TColTtlDlg::Ask(ColumnTitleForm::Rename, {sheet.Cell(kHeadingRow, c), sheet.Cell(kUnitRow, c)},
                             *services_.dataModule, *services_.prompter, this);
  }
  // Reached only for a value outside the three forms.
  return std::nullopt;
}

TableFileServices TDtDlg::FileServices() {
  // A function-local static, so the pointer handed out stays valid after the function returns. It
  // is used only when the owner gave no office-file service.
  static NoOfficeFiles none;
  TableFileServices files;
  files.office = services_.officeFiles != nullptr ? services_.officeFiles : &none;
  // Falls back to the real file system when the owner gave none.
  files.fileSystem = services_.fileSystem != nullptr ? services_.fileSystem : &RealFileSystem();
  files.settings = services_.settings;
  files.prompter = services_.prompter;
  files.chooseFile = services_.chooseFile;
  files.openFile = services_.openFile;
  return files;
}

// Paste is enabled only while the clipboard holds text.
void TDtDlg::ClipboardChanged() { PasteBtn->setEnabled(!QApplication::clipboard()->text().isEmpty()); }

TDialogCorrector TDtDlg::MakeCorrector() {
  // The corrector keeps a reference to editor_.Rules, so it is built fresh for each import, paste
  // or check, and used only within that call.
  return TDialogCorrector(editor_.Rules, *services_.prompter, this, [this](int row, int column) {
    // Import and paste add rows and columns as they go: the view learns of them first.
    model_->Refresh();
    sheetView_->Refresh();
    // The editor takes the cell first. The view and the panels then follow the position the editor
    // settled on.
    editor_.SetCursor(row, column);
    sheetView_->SetCurrent(editor_.CursorRow(), editor_.CursorColumn());
    CursorMoved(editor_.CursorRow(), editor_.CursorColumn());
  });
}

void TDtDlg::TellDropped(int dropped) {
  // Nothing is said when no cells were dropped.
  if (dropped > 0) services_.prompter->InformDialog(DroppedCellsMessage(dropped));
}

void TDtDlg::ImpBtnClick() {
  const TableFileServices files = FileServices();
  // The dialog is told whether the sheet is empty, so it can offer options that depend on existing
  // data.
  TImpDlg dialog(files, editor_.Sheet().Empty(), this);
  if (dialog.exec() != QDialog::Accepted) return;
  TDialogCorrector corrector = MakeCorrector();
  const ImportResult result = ImportTable(editor_, dialog.Options(), *files.office, corrector, *services_.prompter);
  // Refresh runs whatever the import result, since cells may have been written before a failure.
  Refresh();
  TellDropped(result.droppedCells);
}

void TDtDlg::PasteBtnClick() {
  if (QApplication::clipboard()->text().isEmpty()) return;
  // ProposedPasteRow suggests the row where pasted data would start.
  TPasteDlg dialog(editor_.Sheet().Empty(), ProposedPasteRow(editor_), this);
  if (dialog.exec() != QDialog::Accepted) return;
  // The clipboard is read again after the dialog closes, so the text pasted is what it holds when
  // OK is pressed.
  const QString text = QApplication::clipboard()->text();
  TDialogCorrector corrector = MakeCorrector();
  const int dropped = PasteTable(editor_, FromQt(text), dialog.Options(), corrector, *services_.prompter);
  Refresh();
  TellDropped(dropped);
}

void TDtDlg::ExportBtnClick() {
  // CanExport refuses, with its own message, before any file is asked for.
  if (!CanExport(editor_.Sheet(), *services_.prompter)) return;
  const TableFileServices files = FileServices();
  TExprtTblDlg dialog(files, this);
  if (dialog.exec() != QDialog::Accepted) return;
  ExportTable(editor_.Sheet(), dialog.Options(), *files.fileSystem, *files.office, *services_.prompter);
}

void TDtDlg::ClearBtnClick() {
  if (ClearAll(editor_, *services_.prompter)) Refresh();
}

void TDtDlg::ChartBtnClick() {
  if (services_.showChart) services_.showChart(editor_.Sheet(), this);
}

void TDtDlg::SortBtnClick() {
  TDataSheet& sheet = editor_.Sheet();
  std::vector<std::vector<std::string>> rows;
  // The data rows, from kFirstDataRow to the last, are copied as strings of every column, so the
  // sort service never touches the sheet.
  for (int r = kFirstDataRow; r <= sheet.RowCount(); ++r) {
    std::vector<std::string>& row = rows.emplace_back();
    for (int c = 1; c <= sheet.ColumnCount(); ++c) row.push_back(sheet.Cell(r, c));
  }
  std::vector<std::string> headings;
  for (const QString& heading : Headings()) headings.push_back(FromQt(heading));
  // The sort service reorders rows in place and returns false to cancel. In that case the sheet
  // stays untouched and no undo copy is taken.
  if (!services_.sortRows(rows, headings, this)) return;
  editor_.TakeUndoCopy();
  // Row index r goes back to sheet row kFirstDataRow + r and column index c to column c + 1. For
  // example, rows[0][0] lands in kFirstDataRow, column 1.
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (std::size_t c = 0; c < rows[r].size(); ++c)
      sheet.SetCell(kFirstDataRow + static_cast<int>(r), static_cast<int>(c) + 1, rows[r][c]);
  editor_.SetModified();
  Refresh();
}

void TDtDlg::CheckBtnClick() {
  // The rules are set up from the sheet before the options dialog shows them.
  SetUpRules(editor_);
  std::vector<std::string> headings;
  // Headings are trimmed for the options dialog only. The sheet keeps its cells as they are.
  for (int c = 1; c <= editor_.Sheet().ColumnCount(); ++c) headings.push_back(Trim(editor_.Sheet().Cell(kHeadingRow, c)));
  TTstOptDlg options(headings, editor_.Rules, *services_.prompter, this);
  if (options.exec() != QDialog::Accepted) return;
  // The dialog's rules replace the editor's only on OK; Cancel keeps the previous ones and runs no
  // check.
  editor_.Rules = options.Rules();
  editor_.RulesSetUp = true;
  TDialogCorrector corrector = MakeCorrector();
  RunCheck(editor_, editor_.Rules, corrector, *services_.prompter);
  Refresh();
}

void TDtDlg::AddColBtnClick() {
  // The room is checked before the title is asked, so no codes are picked for a column that cannot
  // be added.
  if (!CheckColumnRoom(editor_, *services_.prompter)) return;
  if (const std::optional<ColumnTitle> title = AskColumnTitle(TitleForm::Add)) {
    AddColumn(editor_, title->Heading, title->Units);
    Refresh();
  }
}

void TDtDlg::InsColBtnClick() {
  if (!CheckColumnRoom(editor_, *services_.prompter)) return;
  if (const std::optional<ColumnTitle> title = AskColumnTitle(TitleForm::Insert)) {
    InsertColumn(editor_, title->Heading, title->Units);
    Refresh();
  }
}

void TDtDlg::CopyColBtnClick() {
  if (CopyColumn(editor_, *services_.prompter)) Refresh();
}

void TDtDlg::DelColBtnClick() {
  if (!CheckColumnsToDelete(editor_, *services_.prompter)) return;
  TCntDlg dialog(TCntDlg::DeleteColumns(editor_.CursorColumn(), editor_.Sheet().ColumnCount()), *services_.prompter,
                 this);
  if (dialog.exec() != QDialog::Accepted) return;
  // A dialog that gives no count deletes 0 columns, unless ToEnd tells DeleteColumns to delete
  // through the last column.
  DeleteColumns(editor_, dialog.Count().value_or(0), dialog.ToEnd());
  Refresh();
}

void TDtDlg::RenColBtnClick() {
  if (!CheckColumnToRename(editor_, *services_.prompter)) return;
  if (const std::optional<ColumnTitle> title = AskColumnTitle(TitleForm::Rename)) {
    RenameColumn(editor_, title->Heading, title->Units);
    Refresh();
  }
}

void TDtDlg::TitleDoubleClick(int column) {
  // The row is kept and only the column moves. Rename then runs its usual checks on that column.
  editor_.SetCursor(editor_.CursorRow(), column);
  RenColBtnClick();
}

void TDtDlg::MvLftBtnClick() {
  if (MoveColumnLeft(editor_, *services_.prompter)) Refresh();
}

void TDtDlg::MvRghtBtnClick() {
  if (MoveColumnRight(editor_, *services_.prompter)) Refresh();
}

void TDtDlg::CalcBtnClick() {
  TCalcDlg dialog(Headings(), [this](const Calculation& calculation) {
    // A refused calculation returns false and nothing is computed. Each accepted one writes with
    // the global precision settings.
    if (!CheckCalculation(calculation, *services_.prompter)) return false;
    Calculate(editor_, calculation, services_.settings->GlobalPrecision, *services_.prompter);
    return true;
  }, this);
  dialog.exec();
  // Refresh runs once the dialog closes, covering any number of calculations made while it was
  // open.
  Refresh();
}

void TDtDlg::SetValBtnClick() {
  TValSetDlg dialog(Headings(), editor_.CursorColumn(), editor_.Sheet().RowCount(), [this](const ColumnValue& value) {
    // The callback's result is what SetColumnValue returns, so the dialog learns whether the value
    // was set.
    return SetColumnValue(editor_, value.column, value.constant, value.startRow, value.endRow, *services_.prompter);
  }, this);
  dialog.exec();
  Refresh();
}

void TDtDlg::SetPrecBtnClick() {
  const int c = editor_.CursorColumn();
  TPrecision& global = services_.settings->GlobalPrecision;
  // Prepare fills the global precision for this column. Its state right after that is kept as
  // analysed, to detect whether the user changed anything.
  if (!PrepareColumnPrecision(editor_.Sheet(), c, global, *services_.prompter)) return;
  const TPrecision analysed = global;
  TPreszDlg dialog(ToQt(ColumnPrecisionCaption(editor_.Sheet(), c)), global, this);
  if (dialog.exec() != QDialog::Accepted) return;
  // OK on an unchanged dialog changes nothing.
  if (global == analysed) return;
  // The sheet is marked modified before applying. A failed apply moves the cursor to the offending
  // cell, which Refresh then shows.
  editor_.SetModified();
  if (const std::optional<PrecisionFailure> failure = ApplyChosenColumnPrecision(editor_.Sheet(), c, analysed, global)) {
    editor_.SetCursor(failure->row, failure->column);
    services_.prompter->ErrorDialog(failure->message);
  }
  Refresh();
}

void TDtDlg::TblPrecBtnClick() {
  // With no data rows there is nothing to analyse, and the click does nothing.
  if (editor_.Sheet().DataRowCount() == 0) return;
  TablePrecisions table = AnalyseTable(editor_.Sheet(), services_.settings->GlobalPrecision);
  // The analysed copy is what a change is measured against, and what ApplyChosenTablePrecision
  // converts from.
  const TablePrecisions analysed = table;
  std::vector<std::string> headings;
  for (int c = 1; c <= editor_.Sheet().ColumnCount(); ++c) headings.push_back(editor_.Sheet().Cell(kHeadingRow, c));
  TTblPreszDlg dialog(headings, table, services_.settings->DefaultTablePrecision, *services_.prompter,
                      services_.savePrecisions, this);
  if (dialog.exec() != QDialog::Accepted) return;
  if (table == analysed) return;  // OK on an unchanged dialog changes nothing
  editor_.SetModified();
  if (const std::optional<PrecisionFailure> failure = ApplyChosenTablePrecision(editor_.Sheet(), analysed, table)) {
    editor_.SetCursor(failure->row, failure->column);
    services_.prompter->ErrorDialog(failure->message);
  }
  Refresh();
}

void TDtDlg::AddRowBtnClick() {
  if (!CheckRowsToAdd(editor_, *services_.prompter)) return;
  TCntDlg dialog(TCntDlg::AddRows(), *services_.prompter, this);
  if (dialog.exec() != QDialog::Accepted) return;
  // A dialog that gives no count adds 0 rows.
  AddRows(editor_, dialog.Count().value_or(0));
  Refresh();
}

void TDtDlg::InsRowBtnClick() {
  if (!CheckRowsToAdd(editor_, *services_.prompter)) return;
  TCntDlg dialog(TCntDlg::InsertRows(editor_.CursorRow()), *services_.prompter, this);
  if (dialog.exec() != QDialog::Accepted) return;
  InsertRows(editor_, dialog.Count().value_or(0));
  Refresh();
}

void TDtDlg::CopyRowBtnClick() {
  if (!CheckRowToCopy(editor_, *services_.prompter)) return;
  TCntDlg dialog(TCntDlg::CopyRow(editor_.CursorRow()), *services_.prompter, this);
  const bool accepted = dialog.exec() == QDialog::Accepted;
  // CopyRow is called even on Cancel, with a count of 0.
  CopyRow(editor_, accepted ? dialog.Count().value_or(0) : 0);
  Refresh();
}

void TDtDlg::DelRowBtnClick() {
  if (!CheckRowsToDelete(editor_, *services_.prompter)) return;
  TCntDlg dialog(TCntDlg::DeleteRows(editor_.CursorRow(), editor_.Sheet().RowCount()), *services_.prompter, this);
  if (dialog.exec() != QDialog::Accepted) return;
  DeleteRows(editor_, dialog.Count().value_or(0), dialog.ToEnd());
  Refresh();
}

void TDtDlg::MvUpBtnClick() {
  if (MoveRowUp(editor_, *services_.prompter)) Refresh();
}

void TDtDlg::MvDwnBtnClick() {
  if (MoveRowDown(editor_, *services_.prompter)) Refresh();
}

void TDtDlg::UndoBtnClick() {
  UndoLastAction(editor_);
  Refresh();
}

void TDtDlg::OKBtnClick() {
  // The check may round values into their fields or refuse a cell. Refresh shows either outcome
  // before the dialog closes.
  const bool accepted = CanAcceptTable(editor_, *services_.prompter);
  Refresh();  // the values rounded into their fields, or the cell that was refused
  if (accepted) accept();
}

void TDtDlg::CopySelClick() {
  int top = 0, left = 0, bottom = 0, right = 0;
  // The view fills the selection bounds. An empty sheet copies nothing to the clipboard.
  sheetView_->Selection(top, left, bottom, right);
  if (editor_.Sheet().Empty()) return;
  QApplication::clipboard()->setText(ToQt(CopySelection(editor_.Sheet(), top, left, bottom, right)));
}

void TDtDlg::PasteSelClick() {
  const QString text = QApplication::clipboard()->text();
  // The clipboard text is pasted at the cursor, and the view refreshes only when PasteSelection
  // reports a change.
  if (PasteSelection(editor_, editor_.CursorRow(), editor_.CursorColumn(), FromQt(text))) Refresh();
}

void TDtDlg::reject() {
  // Cancel and Escape both come here. ConfirmCloseTable decides whether the dialog actually
  // closes.
  if (ConfirmCloseTable(editor_, *services_.prompter)) QDialog::reject();
}

}  // namespace quillet
