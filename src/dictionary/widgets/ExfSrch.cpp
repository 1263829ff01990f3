/*
 * Runs the "Find Text" dialog over one caller-supplied dataset. The constructor points the
 * module's DtSrcDataSet at it and sets NameFilter, but it binds nothing. The first showEvent runs
 * Activate, which filters the dataset and binds the grid. Find reruns the filter with the box
 * text. Finish, run once from done() or else from the destructor, records the Name of the current
 * row, unbinds the grid and restores the dataset. activated_ and closed_ gate the row-change
 * handler around that window. SearchDictionary wraps the whole modal round.
 */
#include "dictionary/widgets/ExfSrch.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/prompter.h"
#include "core/widgets/DialogPrompter.h"
#include "core/widgets/QtText.h"
#include "dictionary/data_module.h"
#include "dictionary/widgets/DatasetGrid.h"

namespace quillet {

TSrchDlg::TSrchDlg(TDtMd& module, Dataset& dataset, const std::string& text, QWidget* parent, Prompter* prompter)
    : QDialog(parent), module_(module), dataset_(dataset), prompter_(prompter) {
  // Without a caller's prompter, a dialog-based one is made and owned for the dialog's lifetime.
  if (prompter_ == nullptr) {
    ownPrompter_ = std::make_unique<DialogPrompter>();
    prompter_ = ownPrompter_.get();
  }
  setObjectName(QStringLiteral("SrchDlg"));
  setWindowTitle(QStringLiteral("Find Text"));
  setSizeGripEnabled(true);

  auto* findGroup = new QGroupBox(QStringLiteral("Text to Find"));
  findGroup->setObjectName(QStringLiteral("FndGrp"));
  FndEdt = new QLineEdit;
  FndEdt->setObjectName(QStringLiteral("FndEdt"));
  FndEdt->setClearButtonEnabled(true);
  FndBtn = new QPushButton(QStringLiteral("Find"));
  FndBtn->setObjectName(QStringLiteral("FndBtn"));
  FndBtn->setToolTip(QStringLiteral("Search combination in dictionary"));
  auto* findRow = new QHBoxLayout(findGroup);
  findRow->addWidget(FndEdt, 1);
  findRow->addWidget(FndBtn);

  FndGrd = new TDatasetGrid(std::vector<DatasetTableModel::Column>{{"statFlag", QStringLiteral("Status")}, {"Name", {}}});
  FndGrd->setObjectName(QStringLiteral("FndGrd"));
  FndGrd->SetColumnWidth("statFlag", 60);
  FndGrd->SetColumnWidth("Name", 420);
  FndGrd->SetColumnVisible("statFlag", module_.ExtinctUse || module_.ObsoleteUse);

  OKBtn = new QPushButton(QStringLiteral("Select"));
  OKBtn->setObjectName(QStringLiteral("OKBtn"));
  OKBtn->setToolTip(QStringLiteral("Choose highlighted code"));
  OKBtn->setDefault(true);
  CancelBtn = new QPushButton(QStringLiteral("Cancel"));
  CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(OKBtn);
  buttons->addWidget(CancelBtn);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(findGroup);
  layout->addWidget(FndGrd, 1);
  layout->addLayout(buttons);
  // The grid at its column widths (60 + 420) with its scroll bar.
  ResizeWithinScreen(this, QSize(560, 480));

  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  connect(FndBtn, &QPushButton::clicked, this, [this] { FndBtnClick(); });
  RunOnEnter(FndEdt, [this] { FndBtnClick(); });
  // A double click chooses the row, as "Select" does.
  connect(FndGrd, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
    if (index.isValid() && OKBtn->isEnabled()) accept();
  });
  // Row changes before Activate or after Finish leave "Select" as it is, so it stays off until the
  // grid is really bound.
  connect(FndGrd, &TDatasetGrid::CurrentRowChanged, this, [this](int row) {
    if (activated_ && !closed_) OKBtn->setEnabled(row >= 0);
  });

  // After this, the module's "DtSrc" source is this dataset (the tests check that pointer).
  module_.DtSrcDataSet = &dataset_;
  module_.NameFilter = text;
  FndEdt->setText(ToQt(text));
  OKBtn->setEnabled(false);
}

TSrchDlg::~TSrchDlg() {
  // Destroyed without being closed: the dataset and NameFilter are still put back.
  if (!closed_) Finish(false);
}

// Activation waits for the first show and never reruns on later shows. A dialog that is built but
// never shown never filters or binds the dataset, though Finish still restores it.
void TSrchDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!activated_) Activate();
}

void TSrchDlg::Activate() {
  activated_ = true;
  // The cursor is moved to the first record before the filter goes on, and the grid then takes
  // that record as row 0.
  dataset_.First();
  dataset_.SetFiltered(true);
  FndGrd->SetDataset(&dataset_);
  OKBtn->setEnabled(FndGrd->CurrentRow() >= 0);
  // With rows, Enter chooses the highlighted one; without, the text wants changing.
  if (FndGrd->RowCount() > 0) {
    FndGrd->setFocus();
  } else {
    FndEdt->setFocus();
    FndEdt->selectAll();
  }
}

// Same order as the browser's find: filter off, new NameFilter, First, filter on, then Refresh.
// Only an empty result reports through the prompter; opening with a text that matches nothing
// stays silent.
void TSrchDlg::FndBtnClick() {
  dataset_.SetFiltered(false);
  module_.NameFilter = FromQt(FndEdt->text());
  dataset_.First();
  dataset_.SetFiltered(true);
  FndGrd->Refresh();
  OKBtn->setEnabled(FndGrd->CurrentRow() >= 0);
  if (FndGrd->RowCount() == 0) prompter_->InformDialog("Nothing was found");
}

// closed_ is set first so the row change caused by unbinding the grid leaves "Select" alone. The
// dataset's MoveTo is 1-based, like RecNo: grid row 2 becomes MoveTo(3). The Name is read before
// the filter comes off, while grid rows still match records.
void TSrchDlg::Finish(bool accepted) {
  closed_ = true;
  result_.clear();
  if (accepted && FndGrd->CurrentRow() >= 0) {
    dataset_.MoveTo(FndGrd->CurrentRow() + 1);
    result_ = std::string(dataset_.Name());
  }
  FndGrd->SetDataset(nullptr);
  dataset_.SetFiltered(false);
  dataset_.First();
  module_.NameFilter.clear();
  dataset_.SetFiltered(true);
}

// Finish runs at most once; the destructor covers a dialog destroyed before done().
void TSrchDlg::done(int result) {
  if (!closed_) Finish(result == QDialog::Accepted);
  QDialog::done(result);
}

// Gives nullopt after Cancel, and also after acceptance with an empty Result (no current row, or
// an empty Name).
std::optional<std::string> SearchDictionary(TDtMd& module, Dataset& dataset, const std::string& text, QWidget* parent,
                                            Prompter* prompter) {
  TSrchDlg dialog(module, dataset, text, parent, prompter);
  if (dialog.exec() != QDialog::Accepted || dialog.Result().empty()) return std::nullopt;
  return dialog.Result();
}

}  // namespace quillet
