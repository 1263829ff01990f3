/*
 * Runs the Find Quantities dialog: the reaction-type box drives the module's RctCdQr query, the
 * module-wide NameFilter narrows it, and a grid shows the resulting rows. Requery reopens the
 * query for the box's code whenever the box text changes, and FndBtnClick reapplies the filter
 * with the typed text. UpdateSelect enables Select only while the current row has a name. done
 * captures that name before closing. Release runs from both done and the destructor but acts only
 * once: it detaches the grid and resets the query and NameFilter, which other users of the module
 * share.
 */
#include "reactions/widgets/ExfAllQntSrch.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/widgets/QtText.h"
#include "dictionary/data_module.h"
#include "dictionary/dictionary_text.h"
#include "dictionary/widgets/DatasetGrid.h"
#include "reactions/dataset_rows.h"
#include "reactions/widgets/ReactionWidgets.h"

namespace quillet {

TAllQntSrchDlg::TAllQntSrchDlg(TDtMd& module, QWidget* parent)
    : QDialog(parent), module_(module), query_(module.DataSet("RctCdQr")) {
  setObjectName(QStringLiteral("AllQntSrchDlg"));
  setWindowTitle(QStringLiteral("Find Quantities"));
  setModal(true);
  // A filter left by another search would narrow the quantities before anything is typed here.
  module_.NameFilter.clear();
  auto* layout = new QVBoxLayout(this);

  auto* typeGroup = new QGroupBox(QStringLiteral("Reaction Type"), this);
  auto* typeLayout = new QVBoxLayout(typeGroup);
  std::vector<std::string> types;
  Dataset& typeTable = module_.DataSet("RctTpTbl");
  ForEachRow(typeTable, true, "", [&](int i) { types.emplace_back(typeTable.NameAt(i)); });
  RctTpBx = MakeSubfieldBox(typeGroup, "RctTpBx", types);
  typeLayout->addWidget(RctTpBx);
  layout->addWidget(typeGroup);

  auto* quantityGroup = new QGroupBox(QStringLiteral("Quantity Field"), this);
  auto* quantityLayout = new QVBoxLayout(quantityGroup);
  auto* findGroup = new QGroupBox(QStringLiteral("Text to Find"), quantityGroup);
  auto* findLayout = new QHBoxLayout(findGroup);
  FndEdt = new QLineEdit(findGroup);
  FndEdt->setObjectName(QStringLiteral("FndEdt"));
  FndBtn = MakeButton(findGroup, "Find", "FndBtn", "Search combination in 236 dictionary");
  findLayout->addWidget(FndEdt, 1);
  findLayout->addWidget(FndBtn);
  quantityLayout->addWidget(findGroup);
  FndGrd = new TDatasetGrid({{"statFlag", {}}, {"Name", {}}}, quantityGroup);
  FndGrd->setObjectName(QStringLiteral("FndGrd"));
  FndGrd->SetColumnWidth("statFlag", 60);
  FndGrd->SetColumnWidth("Name", 420);
  FndGrd->horizontalHeader()->setStretchLastSection(true);
  quantityLayout->addWidget(FndGrd, 1);
  layout->addWidget(quantityGroup, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  OKBtn = MakeButton(this, "Select", "OKBtn", "Take highlighted quantity code");
  OKBtn->setDefault(true);
  CancelBtn = MakeButton(this, "Cancel", "CancelBtn");
  buttons->addWidget(OKBtn);
  buttons->addWidget(CancelBtn);
  layout->addLayout(buttons);

  RunOnEnter(FndEdt, [this] { FndBtnClick(); });
  connect(FndBtn, &QPushButton::clicked, this, &TAllQntSrchDlg::FndBtnClick);
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  connect(RctTpBx, &QComboBox::editTextChanged, this, [this] { Requery(); });
  connect(FndGrd, &TDatasetGrid::CurrentRowChanged, this, [this] { UpdateSelect(); });

  FndEdt->clear();
  FndGrd->SetColumnVisible("statFlag", module_.ExtinctUse || module_.ObsoleteUse);
  // The grid is filled here, before the dialog first shows.
  Requery();
  ResizeWithinScreen(this, QSize(620, 560));
}

TAllQntSrchDlg::~TAllQntSrchDlg() { Release(); }

void TAllQntSrchDlg::Requery() {
  const std::string key = ReadListCode(BoxText(RctTpBx));
  // The grid is detached while the query reopens with the new type and reattached afterwards, so
  // it does not read the query while it reopens.
  FndGrd->SetDataset(nullptr);
  module_.OpenRctCdQr(key.empty() ? std::nullopt : std::optional<std::string>(key));
  FndGrd->SetDataset(&query_);
  UpdateSelect();
}

void TAllQntSrchDlg::FndBtnClick() {
  // Filtering is switched off while NameFilter changes and back on afterwards. The grid is then
  // refreshed to show the rows that match the new text.
  query_.SetFiltered(false);
  module_.NameFilter = FromQt(FndEdt->text());
  query_.SetFiltered(true);
  FndGrd->Refresh();
  UpdateSelect();
}

void TAllQntSrchDlg::UpdateSelect() {
  const int row = FndGrd->CurrentRow();
  // An empty grid has no current row (row < 0), which keeps Select disabled.
  OKBtn->setEnabled(query_.Active() && row >= 0 && !query_.NameAt(row).empty());
}

std::string TAllQntSrchDlg::SelectedName() const { return selected_; }

void TAllQntSrchDlg::Release() {
  // done and the destructor both call Release. The flag keeps the second call from closing and
  // clearing everything again.
  if (released_) return;
  released_ = true;
  FndGrd->SetDataset(nullptr);
  query_.Close();
  query_.ClearParams();
  module_.NameFilter.clear();
}

void TAllQntSrchDlg::done(int result) {
  const int row = FndGrd->CurrentRow();
  // The name is read before Release closes the query. A rejected dialog, or one with no current
  // row, leaves selected_ empty.
  if (result == QDialog::Accepted && query_.Active() && row >= 0) selected_ = std::string(query_.NameAt(row));
  QDialog::done(result);
  Release();
}

}  // namespace quillet
