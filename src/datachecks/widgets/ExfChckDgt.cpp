/*
 * A dialog that checks one DATA table of a page for repeated abscissa values. The Options tab
 * picks a subentry and up to three columns. Check runs CheckEqualAbscissa on the rows as edited in
 * the grid and shows them on the Data Table tab, with equal rows in red and an optional flag
 * column. Save writes the table back through write_. table_ holds the loaded table, flagColumn_
 * says whether its last column is the added flag, and checked_ with groups_ keeps the last result
 * until a subentry, column or flag-box change clears it. index_ is built from the page and rebuilt
 * after each save.
 */
#include "datachecks/widgets/ExfChckDgt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/widgets/QtText.h"
#include "datachecks/widgets/TableGrid.h"

namespace quillet {

namespace {
// The foreground given to every cell of a row that belongs to a group of equal rows.
const QColor kEqualRow(Qt::red);
}  // namespace

TChckDgtDlg::TChckDgtDlg(const QString& file, const EditorLines& page, PageWriter write, Prompter& prompter,
                         QWidget* parent)
    : QDialog(parent), page_(page), write_(std::move(write)), prompter_(prompter), index_(BuildDataIndex(page)) {
  setObjectName(QStringLiteral("ChckDgtDlg"));
  setWindowTitle(QStringLiteral("Data Table Check For Equal Abscissa"));
  resize(760, 540);
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  auto* name = new QLabel(file);
  name->setObjectName(QStringLiteral("FlNmLbl"));
  top->addWidget(name, 1);
  auto* ok = new QPushButton(QStringLiteral("OK"));
  ok->setObjectName(QStringLiteral("OKBtn"));
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  top->addWidget(ok);
  layout->addLayout(top);

  pages_ = new QTabWidget;
  pages_->setObjectName(QStringLiteral("PgCntrl"));
  auto* options = new QWidget;
  options->setObjectName(QStringLiteral("OptSht"));
  auto* optionsLayout = new QVBoxLayout(options);
  auto* choose = new QHBoxLayout;
  choose->addWidget(new QLabel(QStringLiteral("Choose SUBENTRY  for data check:")));
  subentries_ = new QComboBox;
  subentries_->setObjectName(QStringLiteral("SbntCmbBx"));
  for (const TSubInfRec& record : index_) subentries_->addItem(ToQt(SubentryCaption(record)));
  choose->addWidget(subentries_, 1);
  check_ = new QPushButton(QStringLiteral("Check"));
  check_->setObjectName(QStringLiteral("ChckBtn"));
  choose->addWidget(check_);
  optionsLayout->addLayout(choose);
  auto* checkOptions = new QGroupBox(QStringLiteral("Check Options"));
  auto* checkLayout = new QVBoxLayout(checkOptions);
  addFlags_ = new QCheckBox(QStringLiteral("Add Flag Column For Equal  Values"));
  addFlags_->setObjectName(QStringLiteral("FlgChBx"));
  checkLayout->addWidget(addFlags_);
  optionsLayout->addWidget(checkOptions);
  auto* columnGroup = new QGroupBox(QStringLiteral("Choose Table Columns for Equal Abscissa Checking"));
  auto* form = new QFormLayout(columnGroup);
  // Combo k supplies field k of AbscissaColumns. Each list starts with a blank entry, so its
  // current index is the 1-based column number, or 0 for none.
  const char* captions[3] = {"Abscissa axis (X)", "Invariable parameter 1", "Invariable parameter 2"};
  const char* names[3] = {"XCmbBx", "Prm1CmbBx", "Prm2CmbBx"};
  for (int k = 0; k < 3; ++k) {
    columns_[k] = new QComboBox;
    columns_[k]->setObjectName(QString::fromLatin1(names[k]));
    columns_[k]->setMinimumWidth(160);
    form->addRow(QString::fromLatin1(captions[k]), columns_[k]);
    // Any column change reloads the table from the page and clears the last check.
    connect(columns_[k], &QComboBox::currentIndexChanged, this, &TChckDgtDlg::ColumnsChanged);
  }
  optionsLayout->addWidget(columnGroup);
  optionsLayout->addStretch();
  pages_->addTab(options, QStringLiteral("Options"));

  dataPage_ = new QWidget;
  dataPage_->setObjectName(QStringLiteral("DtSht"));
  auto* dataLayout = new QVBoxLayout(dataPage_);
  grid_ = new QTableWidget;
  grid_->setObjectName(QStringLiteral("DtGrd"));
  dataLayout->addWidget(grid_, 1);
  auto* saveRow = new QHBoxLayout;
  save_ = new QPushButton(QStringLiteral("Save"));
  save_->setObjectName(QStringLiteral("SvBtn"));
  save_->setToolTip(QStringLiteral("Rewrite sorted data in file"));
  saveFlag_ = new QCheckBox(QStringLiteral("Save Flag"));
  saveFlag_->setObjectName(QStringLiteral("SvFlgChBx"));
  saveRow->addWidget(save_);
  saveRow->addWidget(saveFlag_);
  saveRow->addStretch();
  dataLayout->addLayout(saveRow);
  pages_->addTab(dataPage_, QStringLiteral("Data Table"));
  layout->addWidget(pages_, 1);

  connect(subentries_, &QComboBox::currentIndexChanged, this, &TChckDgtDlg::SubentryChanged);
  connect(addFlags_, &QCheckBox::clicked, this, &TChckDgtDlg::FlagBoxClicked);
  connect(check_, &QPushButton::clicked, this, &TChckDgtDlg::CheckClick);
  connect(save_, &QPushButton::clicked, this, &TChckDgtDlg::SaveClick);
  // Coming back to Options enables Check only while an abscissa column is chosen.
  connect(pages_, &QTabWidget::currentChanged, this, [this](int index) {
    if (index == 0) check_->setEnabled(columns_[0]->currentIndex() > 0);
  });
  // Fills the grid and the column lists for the first subentry before the dialog is shown.
  SubentryChanged();
}

AbscissaColumns TChckDgtDlg::Columns() const {
  // The indices map straight to column numbers because of the blank first entry added in
  // SubentryChanged.
  return {columns_[0]->currentIndex(), columns_[1]->currentIndex(), columns_[2]->currentIndex()};
}

void TChckDgtDlg::ShowDataPage(bool shown) {
  // Hiding the data tab also moves to Options, so the hidden tab is never the current one.
  pages_->setTabVisible(1, shown);
  if (!shown) pages_->setCurrentIndex(0);
}

void TChckDgtDlg::LoadTable() {
  const int chosen = subentries_->currentIndex();
  // An empty subentry list (current index -1) gives an empty table.
  table_ = chosen >= 0 && chosen < static_cast<int>(index_.size()) ? LoadTableRows(page_, index_[static_cast<std::size_t>(chosen)])
                                                                   : TableRows{};
  // A fresh load from the page has no flag column, whatever the last check added.
  flagColumn_ = false;
  ShowTableRows(*grid_, table_);
}

void TChckDgtDlg::SubentryChanged() {
  ShowDataPage(false);
  LoadTable();
  for (QComboBox* list : columns_) {
    // Blocks currentIndexChanged while a list is rebuilt, so ColumnsChanged does not run for each
    // of the three lists.
    const QSignalBlocker block(list);
    list->clear();
    list->addItem(QStringLiteral("     "));
    for (const std::string& heading : table_.headings) list->addItem(ToQt(heading));
    list->setCurrentIndex(0);
  }
  // A new subentry starts unchecked: Check stays off until an abscissa is chosen, and Save stays
  // off until a check finds groups.
  checked_ = false;
  save_->setEnabled(false);
  check_->setEnabled(false);
}

void TChckDgtDlg::ColumnsChanged() {
  check_->setEnabled(columns_[0]->currentIndex() > 0);
  // Reloading from the page discards both grid edits and any flag column.
  LoadTable();
  addFlags_->setChecked(false);
  checked_ = false;
  save_->setEnabled(false);
  ShowDataPage(false);
}

void TChckDgtDlg::FlagBoxClicked(bool checked) {
  // Unticking Add Flag after a check removes the flag column from the table and the grid. Ticking
  // it only clears the check, so the next Check adds the column.
  if (!checked && flagColumn_) {
    table_.headings.pop_back();
    table_.units.pop_back();
    for (TableRow& row : table_.rows)
      if (!row.empty()) row.pop_back();
    flagColumn_ = false;
    ShowTableRows(*grid_, table_);
  }
  checked_ = false;
  ShowDataPage(false);
}

void TChckDgtDlg::CheckClick() {
  // Check pressed again with nothing changed only repeats the message, or shows the data tab if
  // there were groups.
  if (checked_) {
    if (groups_ == 0) {
      prompter_.InformDialog(std::string(kNoEqualX));
      save_->setEnabled(false);
    } else {
      pages_->setCurrentIndex(1);
    }
    return;
  }
  const bool addFlags = addFlags_->isChecked();
  saveFlag_->setEnabled(addFlags);
  // Edits made in the grid become the rows that are checked.
  table_.rows = GridRows(*grid_, table_);
  if (flagColumn_) {
    // A flag column of an earlier check is checked anew.
    table_.headings.pop_back();
    table_.units.pop_back();
    for (TableRow& row : table_.rows)
      if (!row.empty()) row.pop_back();
    flagColumn_ = false;
  }
  // When the table has no room for the flag column, the check runs without flags.
  const bool flagsFit = !addFlags || FlagColumnFits(static_cast<int>(table_.headings.size()));
  const AbscissaCheck check = CheckEqualAbscissa(RowTexts(table_.rows), Columns(), addFlags && flagsFit);
  groups_ = check.groups;
  if (check.flagColumn) {
    table_.headings.emplace_back(kFlagHeading);
    table_.units.emplace_back(kFlagUnits);
    // Each row gets its flag as a new last cell with empty raw columns, so that a save writes it
    // through ValueField.
    for (std::size_t r = 0; r < table_.rows.size(); ++r) table_.rows[r].push_back({check.flags[r], ""});
    flagColumn_ = true;
  }
  ShowTableRows(*grid_, table_);
  // Row r of the check is grid row r + 2; every cell of a marked row turns red.
  for (std::size_t r = 0; r < check.marked.size(); ++r)
    if (check.marked[r])
      for (int c = 0; c < grid_->columnCount(); ++c)
        if (QTableWidgetItem* item = grid_->item(static_cast<int>(r) + 2, c)) item->setForeground(kEqualRow);
  // Shown only when flags were asked for, did not fit, and there are groups to flag.
  if (!flagsFit && check.groups > 0) prompter_.ErrorDialog(std::string(kNoRoomForFlag));
  if (groups_ == 0) {
    prompter_.InformDialog(std::string(kNoEqualX));
    save_->setEnabled(false);
  } else {
    prompter_.ErrorDialog(std::string(kEqualXFound));
    save_->setEnabled(true);
  }
  checked_ = true;
  ShowDataPage(true);
}

void TChckDgtDlg::SaveClick() {
  const int chosen = subentries_->currentIndex();
  if (chosen < 0 || chosen >= static_cast<int>(index_.size())) return;
  if (prompter_.ConfirmDialog(std::string(kReplaceSourceTable), false) != DialogResult::Yes) return;
  TableRows shown = table_;
  shown.rows = GridRows(*grid_, table_);
  // The flag column is written only when this table has one, the last Check had Add Flag ticked
  // (which enabled Save Flag), and Save Flag is ticked.
  const bool withFlag = flagColumn_ && saveFlag_->isEnabled() && saveFlag_->isChecked();
  // The record is copied out of index_, which is rebuilt just below.
  const TSubInfRec record = index_[static_cast<std::size_t>(chosen)];
  write_([&](EditorLines& lines) { SaveCheckedTable(lines, record, shown, withFlag); });
  // Save stays off until the next Check finds groups.
  save_->setEnabled(false);
  // Lines may have been inserted: the index is read again so that later loads and saves find
  // their tables.
  index_ = BuildDataIndex(page_);
}

}  // namespace quillet
