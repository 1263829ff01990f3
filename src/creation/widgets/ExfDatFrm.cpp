/*
 * Keeps the wizard's DATA table in sheet_ and redraws DatGrd from it after every change. The
 * picker, the row spin box, the Add and Delete buttons and cell edits each change sheet_ through
 * the creation/wizard_data.h functions, then call ShowGrid. Grid indices are 0-based and sheet
 * indices 1-based, so grid row r is sheet row r + 1. Title rows are never editable, and neither is
 * any cell while the table is empty.
 */
#include "creation/widgets/ExfDatFrm.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "core/widgets/DialogPrompter.h"
#include "core/widgets/FrameButton.h"
#include "core/widgets/QtText.h"
#include "creation/wizard_data.h"
#include "tables/widgets/ExfHdFrm.h"

namespace quillet {

namespace {

// The width of one grid column: an 11-character field and a little room.
constexpr int kColumnWidth = 96;
// Grid rows of the headings and units above the values.
constexpr int kTitleRows = kFirstDataRow - 1;

}  // namespace

// Builds the page with a 1-row, 1-column empty grid below the title rows, then draws it through
// ShowGrid.
TDatFrm::TDatFrm(TDtMd& module, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("DatFrm"));

  DatGrp = new QGroupBox(QStringLiteral("DATA section"));
  DatGrp->setObjectName(QStringLiteral("DatGrp"));
  HdFrm = new THdFrm(module);
  RowLbl = new QLabel(QStringLiteral("Row number :"));
  RowLbl->setObjectName(QStringLiteral("RowLbl"));
  RowUpDn = new QSpinBox;
  RowUpDn->setObjectName(QStringLiteral("RowUpDn"));
  // The spin box starts at 1, so an empty table still shows one value row.
  RowUpDn->setRange(1, kMaxWizardDataRows);
  RowLbl->setBuddy(RowUpDn);

  ActGrp = new QGroupBox(QStringLiteral("Actions with Columns"));
  ActGrp->setObjectName(QStringLiteral("ActGrp"));
  AddBtn = MakeFrameButton(QStringLiteral("Add"), "AddBtn", QStringLiteral("Add new column at the end of the table"));
  DelBtn = MakeFrameButton(QStringLiteral("Delete"), "DelBtn", QStringLiteral("Delete selected column"));
  auto* actions = new QHBoxLayout(ActGrp);
  actions->addWidget(AddBtn);
  actions->addWidget(DelBtn);

  DatGrd = new QTableWidget(kTitleRows + 1, 1);
  DatGrd->setObjectName(QStringLiteral("DatGrd"));
  // With AnyKeyPressed, typing into a selected cell starts editing it without a double click.
  DatGrd->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed);
  DatGrd->setSelectionMode(QAbstractItemView::SingleSelection);
  DatGrd->horizontalHeader()->setDefaultSectionSize(kColumnWidth);
  DatGrd->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  DatGrd->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  QFont fixed = DatGrd->font();
  // A fixed-width font keeps the 11-character fields aligned from column to column.
  fixed.setFamilies({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"), QStringLiteral("monospace")});
  fixed.setStyleHint(QFont::TypeWriter);
  DatGrd->setFont(fixed);
  DatGrd->setMinimumHeight(220);

  auto* rows = new QHBoxLayout;
  rows->addWidget(RowLbl);
  rows->addWidget(RowUpDn);
  rows->addStretch(1);
  auto* inputs = new QVBoxLayout;
  inputs->addWidget(HdFrm);
  inputs->addLayout(rows);
  auto* top = new QHBoxLayout;
  top->addLayout(inputs, 1);
  top->addWidget(ActGrp, 0, Qt::AlignTop);

  auto* group = new QVBoxLayout(DatGrp);
  group->addLayout(top);
  group->addWidget(DatGrd, 1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(DatGrp);

  connect(HdFrm, &THdFrm::textsChanged, this, &TDatFrm::UpdateButtons);
  connect(AddBtn, &QPushButton::clicked, this, &TDatFrm::AddClick);
  connect(DelBtn, &QPushButton::clicked, this, &TDatFrm::DelClick);
  connect(RowUpDn, &QSpinBox::valueChanged, this, &TDatFrm::RowsChanged);
  connect(DatGrd, &QTableWidget::cellChanged, this, &TDatFrm::CellChanged);
  // Delete depends on a current column, so the buttons are updated whenever the cursor moves.
  connect(DatGrd, &QTableWidget::currentCellChanged, this, [this] { UpdateButtons(); });

  ShowGrid();
}

TDatFrm::~TDatFrm() = default;

void TDatFrm::SetPrompter(Prompter* prompter) {
  prompter_ = prompter;
  HdFrm->SetPrompter(prompter);
}

// Returns the prompter from SetPrompter if there is one. Otherwise it creates a message-dialog
// prompter on first use and keeps it for the frame's lifetime.
Prompter& TDatFrm::DialogPrompter() {
  if (prompter_ != nullptr) return *prompter_;
  if (!ownPrompter_) ownPrompter_ = std::make_unique<quillet::DialogPrompter>();
  return *ownPrompter_;
}

// The blocker stops RowsChanged from firing on setValue. Without it, SetDataRowCount would resize
// the newly loaded sheet before it is drawn.
void TDatFrm::Load(const TDataSheet& sheet) {
  sheet_ = sheet;
  {
    const QSignalBlocker blocker(RowUpDn);
    RowUpDn->setValue(std::max(1, sheet_.DataRowCount()));
  }
  ShowGrid();
}

// The steps run in order: room check, then picker codes, then the append. If any step fails, the
// picker keeps its codes and the grid is not redrawn. The new column takes the spin box's row
// count.
void TDatFrm::AddClick() {
  Prompter& prompter = DialogPrompter();
  if (!HasDataRoom(sheet_, prompter)) return;
  const std::optional<ColumnTitle> title = HdFrm->Accept();
  if (!title) return;
  if (!AddDataColumn(sheet_, sheet_.ColumnCount() + 1, title->Heading, title->Units, RowUpDn->value(), prompter))
    return;
  HdFrm->Clear();
  ShowGrid();
  // The first value of the new column is where the compiler types next.
  DatGrd->setCurrentCell(kTitleRows, sheet_.ColumnCount() - 1);
  DatGrd->setFocus();
}

void TDatFrm::DelClick() {
  // The current 0-based grid column becomes a 1-based sheet column. With no current column,
  // currentColumn() is -1, so 0 is passed.
  DeleteDataColumn(sheet_, DatGrd->currentColumn() + 1);
  ShowGrid();
}

void TDatFrm::RowsChanged(int rows) {
  // Changes the row count of the sheet. ShowGrid then uses the sheet's rows, or the spin value
  // while the sheet is empty.
  SetDataRowCount(sheet_, rows);
  ShowGrid();
}

// Stores the typed text and then shows the sheet's stored form of it, for example a number given a
// ".". The blocker stops that setText from raising cellChanged again.
void TDatFrm::CellChanged(int row, int column) {
  QTableWidgetItem* item = DatGrd->item(row, column);
  if (item == nullptr || sheet_.Empty()) return;
  SetDataValue(sheet_, row + 1, column + 1, FromQt(item->text()));
  const QSignalBlocker blocker(DatGrd);
  item->setText(ToQt(sheet_.Cell(row + 1, column + 1)));
}

// Rebuilds every item from sheet_ and keeps the cursor, clamped to the new size. For example, a
// cursor on row 7 after the rows drop to 5 lands on the last row.
void TDatFrm::ShowGrid() {
  const QSignalBlocker blocker(DatGrd);
  const int columns = std::max(1, sheet_.ColumnCount());
  const int rows = kTitleRows + (sheet_.Empty() ? RowUpDn->value() : sheet_.DataRowCount());
  const int currentRow = DatGrd->currentRow();
  const int currentColumn = DatGrd->currentColumn();
  DatGrd->clearContents();
  DatGrd->setRowCount(rows);
  DatGrd->setColumnCount(columns);
  QStringList labels{QStringLiteral("Heading"), QStringLiteral("Units")};
  for (int r = 1; r <= rows - kTitleRows; ++r) labels << QString::number(r);
  DatGrd->setVerticalHeaderLabels(labels);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) {
      auto* item = new QTableWidgetItem(ToQt(sheet_.Cell(r + 1, c + 1)));
      const bool title = r < kTitleRows;
      item->setTextAlignment(title ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
      // Headings and units come from the picker; an empty table has no cell to type into.
      if (title || sheet_.Empty()) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
      DatGrd->setItem(r, c, item);
    }
  if (currentRow >= 0 && currentColumn >= 0)
    DatGrd->setCurrentCell(std::min(currentRow, rows - 1), std::min(currentColumn, columns - 1));
  UpdateButtons();
}

void TDatFrm::UpdateButtons() {
  // Add needs both picker codes filled and fewer than MaxTableColumns columns. Delete needs a
  // non-empty table and a current column.
  AddBtn->setEnabled(HdFrm->BothFilled() && sheet_.ColumnCount() < MaxTableColumns);
  DelBtn->setEnabled(!sheet_.Empty() && DatGrd->currentColumn() >= 0);
}

}  // namespace quillet
