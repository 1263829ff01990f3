/*
 * Builds the two sort dialogs. TSortDlg loads the chosen subentry's table from the page through
 * the data index, refills its three key lists with that table's headings, sorts table_.rows in
 * memory on "Sort" and shows them in the grid. "Save" is offered only after a sort that no
 * subentry or primary-key change has undone; it edits the page through write_ and then rebuilds
 * the index from page_. TDtSrtDlg only collects keys for its caller. Both dialogs build and read
 * their key lists with the same helpers, and in each list index 0 is the blank "no key" item, so a
 * key index is a heading position plus one.
 */
#include "datachecks/widgets/ExfSrt.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/widgets/QtPath.h"
#include "core/widgets/QtText.h"
#include "datachecks/widgets/TableGrid.h"
#include "help/widgets/ExfHelp.h"

namespace quillet {

namespace {

// The captions and the object names go together by position k: index 0 is the primary key, 1 the
// secondary, 2 the last.
const char* const kKeyCaptions[3] = {"Primary Sort Key:", "Secondary Sort Key:", "Last Sort Key:"};
const char* const kKeyNames[3] = {"PrmCmbBx", "ScnCmbBx", "LstCmbBx"};

// Puts the blank first, so that index 0 always means "no key" and heading i sits at index i + 1;
// with no headings only the blank is left, and the list is always reset to it.
void FillKeyList(QComboBox& list, const QString& blank, const std::vector<std::string>& headings) {
  list.clear();
  list.addItem(blank);
  for (const std::string& heading : headings) list.addItem(ToQt(heading));
  list.setCurrentIndex(0);
}

// Creates the three combo boxes into the caller's array, so keys_ is filled as a side effect; the
// form layout parents them to the returned group.
QGroupBox* KeyGroup(QComboBox* (&keys)[3], bool colons) {
  auto* group = new QGroupBox(QStringLiteral("Choose Table Columns to Sort"));
  auto* form = new QFormLayout(group);
  for (int k = 0; k < 3; ++k) {
    keys[k] = new QComboBox;
    keys[k]->setObjectName(QString::fromLatin1(kKeyNames[k]));
    keys[k]->setMinimumWidth(160);
    QString caption = QString::fromLatin1(kKeyCaptions[k]);
    // Without colons the captions lose their final ':', e.g. "Primary Sort Key".
    if (!colons) caption.chop(1);
    form->addRow(caption, keys[k]);
  }
  return group;
}

// Passes the combo-box indexes on unchanged, in the order primary, secondary, last: 0 is the blank
// and 1 is the first heading (choosing "EN" from {"EN", "DATA"} gives 1).
SortKeys KeysOf(QComboBox* const (&keys)[3]) {
  return {keys[0]->currentIndex(), keys[1]->currentIndex(), keys[2]->currentIndex()};
}

}  // namespace

// The index is built once here from page_, and page_ is held by reference, so the page must
// outlive the dialog.
TSortDlg::TSortDlg(const QString& file, const EditorLines& page, PageWriter write, Prompter& prompter, QWidget* parent)
    : QDialog(parent), page_(page), write_(std::move(write)), prompter_(prompter), index_(BuildDataIndex(page)) {
  setObjectName(QStringLiteral("SortDlg"));
  setWindowTitle(QStringLiteral("Data Sort"));
  resize(760, 520);
  auto* layout = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  auto* name = new QLabel(file);
  name->setObjectName(QStringLiteral("FlNmLbl"));
  left->addWidget(name);
  auto* choose = new QHBoxLayout;
  choose->addWidget(new QLabel(QStringLiteral("Choose SUBENTRY  for sort:")));
  subentries_ = new QComboBox;
  subentries_->setObjectName(QStringLiteral("SbntCmbBx"));
  // The items are added in index order, so the combo-box index is the position in index_;
  // SubentryChanged and SaveClick rely on that.
  for (const TSubInfRec& record : index_) subentries_->addItem(ToQt(SubentryCaption(record)));
  choose->addWidget(subentries_, 1);
  left->addLayout(choose);

  pages_ = new QTabWidget;
  pages_->setObjectName(QStringLiteral("PgCntrl"));
  auto* options = new QWidget;
  options->setObjectName(QStringLiteral("OptSht"));
  auto* optionsLayout = new QVBoxLayout(options);
  optionsLayout->addWidget(KeyGroup(keys_, true));
  auto* data = new QWidget;
  data->setObjectName(QStringLiteral("DtSht"));
  auto* dataLayout = new QVBoxLayout(data);
  grid_ = new QTableWidget;
  grid_->setObjectName(QStringLiteral("DtGrd"));
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  dataLayout->addWidget(grid_, 1);
  // Two identical button rows, the first on the page "Options" and the second under the grid, both
  // wired to the same slots; the vectors let EnableButtons keep each pair in step.
  for (int copy = 0; copy < 2; ++copy) {
    auto* row = new QHBoxLayout;
    auto* sort = new QPushButton(QStringLiteral("Sort"));
    sort->setObjectName(copy == 0 ? QStringLiteral("SrtBtn") : QStringLiteral("SrtBtn2"));
    sort->setToolTip(QStringLiteral("Sort data by keys"));
    auto* save = new QPushButton(QStringLiteral("Save"));
    save->setObjectName(copy == 0 ? QStringLiteral("SvBtn") : QStringLiteral("SvBtn2"));
    save->setToolTip(QStringLiteral("Rewrite sorted data in file"));
    connect(sort, &QPushButton::clicked, this, &TSortDlg::SortClick);
    connect(save, &QPushButton::clicked, this, &TSortDlg::SaveClick);
    row->addWidget(sort);
    row->addWidget(save);
    row->addStretch();
    (copy == 0 ? optionsLayout : dataLayout)->addLayout(row);
    sortButtons_.push_back(sort);
    saveButtons_.push_back(save);
  }
  optionsLayout->addStretch();
  pages_->addTab(options, QStringLiteral("Options"));
  pages_->addTab(data, QStringLiteral("Data"));
  left->addWidget(pages_, 1);
  layout->addLayout(left, 1);

  auto* right = new QVBoxLayout;
  auto* exit = new QPushButton(QStringLiteral("Exit"));
  exit->setObjectName(QStringLiteral("ExtBtn"));
  connect(exit, &QPushButton::clicked, this, &QDialog::accept);
  auto* help = new QPushButton(QStringLiteral("Help"));
  help->setObjectName(QStringLiteral("HlpBtn"));
  connect(help, &QPushButton::clicked, this, [] { ShowHelpTopic(QStringLiteral("Data_sorting")); });
  right->addWidget(exit);
  right->addWidget(help);
  right->addStretch();
  layout->addLayout(right);

  // Only the primary key list is connected, so changing the secondary or last key does not clear
  // sorted_; the explicit SubentryChanged call then loads the first table.
  connect(subentries_, &QComboBox::currentIndexChanged, this, &TSortDlg::SubentryChanged);
  connect(keys_[0], &QComboBox::currentIndexChanged, this, &TSortDlg::PrimaryKeyChanged);
  SubentryChanged();
}

SortKeys TSortDlg::ChosenKeys() const { return KeysOf(keys_); }

// "Sort" needs a primary key other than the blank; "Save" needs a sort since the last subentry or
// primary-key change.
void TSortDlg::EnableButtons() {
  for (QPushButton* b : sortButtons_) b->setEnabled(keys_[0]->currentIndex() > 0);
  for (QPushButton* b : saveButtons_) b->setEnabled(sorted_);
}

// With an empty index the current index is -1, so the table is empty, the key lists hold only the
// blank and the grid is cleared.
void TSortDlg::SubentryChanged() {
  const int chosen = subentries_->currentIndex();
  table_ = chosen >= 0 && chosen < static_cast<int>(index_.size()) ? LoadTableRows(page_, index_[static_cast<std::size_t>(chosen)])
                                                                   : TableRows{};
  for (QComboBox* list : keys_) {
    // Blocks the lists' signals while they are refilled, so PrimaryKeyChanged does not fire during
    // the reset.
    const QSignalBlocker block(list);
    FillKeyList(*list, QStringLiteral("     "), table_.headings);
  }
  // A new subentry always goes back to "Options" with the sort undone.
  pages_->setCurrentIndex(0);
  sorted_ = false;
  ShowTableRows(*grid_, table_);
  EnableButtons();
}

void TSortDlg::PrimaryKeyChanged() {
  sorted_ = false;
  EnableButtons();
}

// The guard repeats the enabling rule for calls made while the primary key is blank. Only
// table_.rows is sorted here; the page is untouched until "Save".
void TSortDlg::SortClick() {
  if (keys_[0]->currentIndex() <= 0) return;
  SortRows(table_.rows, ChosenKeys(), NonNumberKey::Empty);
  ShowTableRows(*grid_, table_);
  sorted_ = true;
  EnableButtons();
  prompter_.InformDialog(std::string(kSortCompleted));
}

// Does nothing without a sort or a valid subentry, or unless the answer is Yes.
void TSortDlg::SaveClick() {
  const int chosen = subentries_->currentIndex();
  if (!sorted_ || chosen < 0 || chosen >= static_cast<int>(index_.size())) return;
  if (prompter_.ConfirmDialog(std::string(kReplaceSourceTable), false) != DialogResult::Yes) return;
  // The record is a copy, so the edit does not refer into index_, which is replaced just below.
  const TSubInfRec record = index_[static_cast<std::size_t>(chosen)];
  write_([&](EditorLines& lines) { SaveSortedTable(lines, record, table_.rows); });
  // The lines are where they were; the index is read again all the same, so that it never holds
  // numbers of an older text.
  index_ = BuildDataIndex(page_);
  // The table is reloaded only if the subentry still exists in the new index. sorted_ stays true,
  // so "Save" stays enabled, and the grid is not shown again.
  if (chosen < static_cast<int>(index_.size())) table_ = LoadTableRows(page_, index_[static_cast<std::size_t>(chosen)]);
}

// The key lists have a single blank; OK starts disabled and the lambda below keeps it enabled only
// while the primary key is not the blank, so choosing the blank again disables it.
TDtSrtDlg::TDtSrtDlg(const std::vector<std::string>& headings, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("DtSrtDlg"));
  setWindowTitle(QStringLiteral("Data Sort"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(KeyGroup(keys_, false));
  for (QComboBox* list : keys_) FillKeyList(*list, QStringLiteral(" "), headings);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  ok_ = new QPushButton(QStringLiteral("OK"));
  ok_->setObjectName(QStringLiteral("OKBtn"));
  ok_->setDefault(true);
  ok_->setEnabled(false);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"));
  cancel->setObjectName(QStringLiteral("CancelBtn"));
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  buttons->addWidget(ok_);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(keys_[0], &QComboBox::currentIndexChanged, this, [this](int index) { ok_->setEnabled(index > 0); });
}

SortKeys TDtSrtDlg::Keys() const { return KeysOf(keys_); }

}  // namespace quillet
