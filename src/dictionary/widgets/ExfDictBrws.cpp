/*
 * Browses every dictionary listed in the data source "DicDtSrc" on the left and, on the right, the
 * rows of the current one's browse table "TblDtSrc", narrowed by the module's NameFilter. The
 * constructor opens the browse tables, sets browseOpen_ and binds the left grid. A change of left
 * row runs DictionaryChanged, which reads the dictionary number, has the module select the
 * matching table, resets the text filter and rebinds the right grid. Find runs FndBtnClick, and
 * each change recomputes whether "Insert Code" is enabled. done() collects the codes, releases
 * both grids and closes the tables once; the destructor does the closing only if done() never ran,
 * with browseOpen_ as the guard for both.
 */
#include "dictionary/widgets/ExfDictBrws.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

#include <charconv>

#include "core/widgets/QtText.h"
#include "dictionary/data_module.h"
#include "dictionary/dictionary_text.h"
#include "dictionary/widgets/DatasetGrid.h"

namespace quillet {

namespace {

// Parses the whole trimmed text as a decimal int, and gives 0 for empty text, trailing characters
// or overflow. For example, " 24 " gives 24 and "24a" gives 0, because from_chars stops at 'a'.
// Since 0 also means "unknown" in number_, an unparsable iNumber keeps "Insert Code" off.
int NumberOf(std::string_view text) {
  text = TrimText(text);
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size() ? number : 0;
}

}  // namespace

// Only these three numbers are refused; 0 passes here and is refused separately in UpdateInsBtn.
bool TDictBrwDlg::InsertableDictionary(int number) { return number != 9 && number != 42 && number != 144; }

TDictBrwDlg::TDictBrwDlg(TDtMd& module, bool fileOpen, QWidget* parent)
    : QDialog(parent), module_(module), fileOpen_(fileOpen) {
  setObjectName(QStringLiteral("DictBrwDlg"));
  setWindowTitle(QStringLiteral("Dictionary Browser"));
  setSizeGripEnabled(true);

  auto* dictionaries = new QGroupBox(QStringLiteral("All Dictionaries"));
  dictionaries->setObjectName(QStringLiteral("DictGrp"));
  DBGrid1 = new TDatasetGrid(std::vector<DatasetTableModel::Column>{{"Name", {}}});
  DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
  DBGrid1->SetColumnWidth("Name", 300);
  (new QVBoxLayout(dictionaries))->addWidget(DBGrid1);

  FndGrp = new QGroupBox(QStringLiteral("Text to Find"));
  FndGrp->setObjectName(QStringLiteral("FndGrp"));
  FndEdt = new QLineEdit;
  FndEdt->setObjectName(QStringLiteral("FndEdt"));
  FndEdt->setClearButtonEnabled(true);
  FndBtn = new QPushButton(QStringLiteral("Find"));
  FndBtn->setObjectName(QStringLiteral("FndBtn"));
  FndBtn->setToolTip(QStringLiteral("Find symbol combination in dictionary"));
  auto* findRow = new QHBoxLayout(FndGrp);
  findRow->addWidget(FndEdt, 1);
  findRow->addWidget(FndBtn);

  auto* context = new QGroupBox(QStringLiteral("Dictionary Context"));
  context->setObjectName(QStringLiteral("ContextGrp"));
  // Multi-select lets SelectedCodes join several rows. The status column comes first, titled
  // "Status", with Name after it.
  FndGrd = new TDatasetGrid(std::vector<DatasetTableModel::Column>{{"statFlag", QStringLiteral("Status")}, {"Name", {}}});
  FndGrd->setObjectName(QStringLiteral("FndGrd"));
  FndGrd->SetMultiSelect(true);
  FndGrd->SetColumnWidth("statFlag", 40);
  FndGrd->SetColumnWidth("Name", 700);
  // The status column is visible only when at least one of the extinct and obsolete options is on.
  FndGrd->SetColumnVisible("statFlag", module_.ExtinctUse || module_.ObsoleteUse);
  (new QVBoxLayout(context))->addWidget(FndGrd);

  auto* right = new QWidget;
  auto* rightLayout = new QVBoxLayout(right);
  rightLayout->setContentsMargins(0, 0, 0, 0);
  rightLayout->addWidget(FndGrp);
  rightLayout->addWidget(context, 1);

  auto* splitter = new QSplitter(Qt::Horizontal);
  splitter->setChildrenCollapsible(false);
  splitter->addWidget(dictionaries);
  splitter->addWidget(right);
  splitter->setStretchFactor(0, 0);
  splitter->setStretchFactor(1, 1);

  InsBtn = new QPushButton(QStringLiteral("Insert Code"));
  InsBtn->setObjectName(QStringLiteral("InsBtn"));
  InsBtn->setToolTip(QStringLiteral("Insert highlighted code from dictionary into EXFOR file"));
  ExtBtn = new QPushButton(QStringLiteral("EXIT"));
  ExtBtn->setObjectName(QStringLiteral("ExtBtn"));
  ExtBtn->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(InsBtn);
  buttons->addWidget(ExtBtn);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(splitter, 1);
  layout->addLayout(buttons);

  // Room for the grids at their column widths: 300 on the left; 40 + 700 on the right.
  dictionaries->setMinimumWidth(200);
  splitter->setSizes({340, 790});
  ResizeWithinScreen(this, QSize(1160, 640));

  connect(ExtBtn, &QPushButton::clicked, this, &QDialog::reject);
  connect(InsBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(FndBtn, &QPushButton::clicked, this, [this] { FndBtnClick(); });
  RunOnEnter(FndEdt, [this] { FndBtnClick(); });
  // The row index is ignored; DictionaryChanged reads the current row from the grid itself.
  connect(DBGrid1, &TDatasetGrid::CurrentRowChanged, this, [this](int) { DictionaryChanged(); });
  connect(FndGrd, &TDatasetGrid::CurrentRowChanged, this, [this](int) { UpdateInsBtn(); });

  // The tables must be open before any dataset reaches a grid, and browseOpen_ must be true before
  // the first SetDataset, so that the row-change handler it may trigger does real work.
  module_.OpenBrowseTables();
  browseOpen_ = true;  // before the first dictionary is shown
  result_.clear();
  InsBtn->setEnabled(false);
  DBGrid1->SetDataset(module_.DataSource("DicDtSrc"));
  // With no current row (an empty list), the right side is still set up by hand: number_ becomes
  // 0, the find group is shown or hidden, and Insert is turned off.
  if (DBGrid1->CurrentRow() < 0) DictionaryChanged();
  FndGrd->setFocus();
}

// done() clears browseOpen_, so the tables are closed exactly once, whichever of the two runs.
TDictBrwDlg::~TDictBrwDlg() {
  // Destroyed without being closed: the tables still go back.
  if (browseOpen_) module_.CloseBrowseTables();
}

// Guarded by browseOpen_, so row changes caused by unbinding the grids in done() do nothing.
void TDictBrwDlg::DictionaryChanged() {
  if (!browseOpen_) return;
  const Dataset* list = DBGrid1->CurrentDataset();
  // No dataset or no current row gives 0, which keeps Insert disabled.
  number_ = list != nullptr && DBGrid1->CurrentRow() >= 0 ? NumberOf(list->FieldByName("iNumber")) : 0;
  module_.SelectBrowseTable();
  // Null for a listed dictionary that has no browse table (the tests use 26 and 38). In that case
  // the search box is hidden and the right grid is emptied.
  Dataset* table = module_.DataSource("TblDtSrc");
  if (table != nullptr) {
    // The filter goes off while NameFilter changes and back on after First(). Every new dictionary
    // therefore starts at its first row with no text filter, and the box is cleared to match.
    table->SetFiltered(false);
    FndEdt->clear();
    module_.NameFilter.clear();
    table->First();
    table->SetFiltered(true);
    FndGrp->show();
  } else {
    FndGrp->hide();
  }
  // Passing null here leaves the right grid with zero rows.
  FndGrd->SetDataset(table);
  UpdateInsBtn();
}

// Does nothing when the right grid has no dataset. Otherwise it reruns the same off / set
// NameFilter / First / on sequence with the typed text, then Refresh makes the grid show the new
// rows.
void TDictBrwDlg::FndBtnClick() {
  Dataset* table = FndGrd->CurrentDataset();
  if (table == nullptr) return;
  table->SetFiltered(false);
  module_.NameFilter = FromQt(FndEdt->text());
  table->First();
  table->SetFiltered(true);
  FndGrd->Refresh();
  UpdateInsBtn();
}

// Enabled only when all of these hold: a file is open, the number is known and not refused, and
// the right grid has at least one row. For example, 144 with a file open stays off, and 24 without
// a file stays off.
void TDictBrwDlg::UpdateInsBtn() {
  if (!browseOpen_) return;
  InsBtn->setEnabled(fileOpen_ && number_ != 0 && InsertableDictionary(number_) && FndGrd->CurrentDataset() != nullptr &&
                     FndGrd->RowCount() > 0);
}

// Takes the selected rows in the order SelectedRows gives them; the tests expect ascending rows
// ({1, 3, 5} after clicks on 5, 1, 3). With no selection it falls back to the current row. Codes
// are trimmed, empty ones are skipped, and the rest are joined with a bare comma: " A", "", "B "
// gives "A,B".
std::string TDictBrwDlg::SelectedCodes() const {
  const DatasetTableModel* model = FndGrd->Model();
  std::vector<int> rows = FndGrd->SelectedRows();
  if (rows.empty() && FndGrd->CurrentRow() >= 0) rows.push_back(FndGrd->CurrentRow());
  std::string codes;
  for (int row : rows) {
    const Dataset* table = model->CurrentDataset();
    const std::string_view code = TrimText(table->FieldAt(row, "Code"));
    if (code.empty()) continue;
    if (!codes.empty()) codes += ',';
    codes += code;
  }
  return codes;
}

// Runs its body once. The result is computed first because SelectedCodes reads the right grid,
// which is unbound next. browseOpen_ is cleared before the unbinding so that row-change handlers
// stop early.
void TDictBrwDlg::done(int result) {
  if (browseOpen_) {
    result_ = result == QDialog::Accepted ? SelectedCodes() : std::string();
    browseOpen_ = false;
    // The grids let go of the datasets before they close.
    FndGrd->SetDataset(nullptr);
    DBGrid1->SetDataset(nullptr);
    module_.CloseBrowseTables();
  }
  // The base class hides the dialog and records the result code whatever happened above.
  QDialog::done(result);
}

}  // namespace quillet
