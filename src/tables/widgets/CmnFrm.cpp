/*
 * Builds the COMMON section editor: a heading and units input frame, a value edit, column action
 * buttons and a three-row grid of headings, units and values. The grid widget only mirrors grid_,
 * which holds the columns and the cursor; each action calls grid_ and then ShowGrid redraws the
 * whole table from it. Messages go through DialogPrompter, which uses the prompter given to
 * SetPrompter or else one the frame creates and owns. A value edited in place is checked through a
 * dialog corrector before grid_ takes it, and the cell is rewritten with what grid_ kept.
 */
#include "tables/widgets/CmnFrm.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <string>

#include "core/widgets/DialogPrompter.h"
#include "core/widgets/FrameButton.h"
#include "core/widgets/QtText.h"
#include "tables/widgets/CrctDlg.h"
#include "tables/widgets/ExfHdFrm.h"

namespace quillet {

namespace {

// The width of one grid column: an 11-character field and a little room.
constexpr int kColumnWidth = 96;
// The grid's row of values (rows 0 and 1 hold headings and units).
constexpr int kValueRow = 2;

}  // namespace

TComnFrm::TComnFrm(TDtMd& module, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("ComFrm"));

  CmnGrp = new QGroupBox(QStringLiteral("COMMON section"));
  CmnGrp->setObjectName(QStringLiteral("CmnGrp"));
  HdFrm = new THdFrm(module);
  ValLbl = new QLabel(QStringLiteral("Value :"));
  ValLbl->setObjectName(QStringLiteral("ValLbl"));
  ValEdt = new QLineEdit;
  ValEdt->setObjectName(QStringLiteral("ValEdt"));
  ValLbl->setBuddy(ValEdt);

  ActGrp = new QGroupBox(QStringLiteral("Actions with Columns"));
  ActGrp->setObjectName(QStringLiteral("ActGrp"));
  AddBtn = MakeFrameButton(QStringLiteral("Add"), "AddBtn", QStringLiteral("Add new column at the end of the table"));
  DelBtn = MakeFrameButton(QStringLiteral("Delete"), "DelBtn", QStringLiteral("Delete selected column"));
  InsBtn = MakeFrameButton(QStringLiteral("Insert"), "InsBtn", QStringLiteral("Insert column at cursor position"));
  LeftBtn = MakeFrameButton(QStringLiteral("Move Left"), "LeftBtn", QStringLiteral("Move selected column to the left"));
  RightBtn =
      MakeFrameButton(QStringLiteral("Move Right"), "RightBtn", QStringLiteral("Move selected column to the right"));
  auto* actions = new QGridLayout(ActGrp);
  actions->addWidget(AddBtn, 0, 0);
  actions->addWidget(InsBtn, 0, 1);
  actions->addWidget(DelBtn, 0, 2);
  actions->addWidget(LeftBtn, 1, 0);
  actions->addWidget(RightBtn, 1, 1);

  // Three fixed rows and one column; ShowGrid sets the real column count.
  CmnGrd = new QTableWidget(3, 1);
  CmnGrd->setObjectName(QStringLiteral("CmnGrd"));
  CmnGrd->setVerticalHeaderLabels({QStringLiteral("Heading"), QStringLiteral("Units"), QStringLiteral("Value")});
  // Only the value cells are edited in place (headings and units come from the dictionaries).
  CmnGrd->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed);
  CmnGrd->setSelectionMode(QAbstractItemView::SingleSelection);
  CmnGrd->setSelectionBehavior(QAbstractItemView::SelectColumns);
  CmnGrd->horizontalHeader()->setDefaultSectionSize(kColumnWidth);
  CmnGrd->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  CmnGrd->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  CmnGrd->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  CmnGrd->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QFont fixed = CmnGrd->font();
  fixed.setFamilies({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"), QStringLiteral("monospace")});
  fixed.setStyleHint(QFont::TypeWriter);
  CmnGrd->setFont(fixed);
  // Exactly the three rows, the header and the scroll bar.
  const int height = CmnGrd->horizontalHeader()->sizeHint().height() + 3 * CmnGrd->verticalHeader()->defaultSectionSize() +
                     CmnGrd->horizontalScrollBar()->sizeHint().height() + 2 * CmnGrd->frameWidth();
  CmnGrd->setFixedHeight(height);

  auto* inputs = new QVBoxLayout;
  inputs->addWidget(HdFrm);
  auto* value = new QHBoxLayout;
  value->addWidget(ValLbl);
  value->addWidget(ValEdt, 1);
  inputs->addLayout(value);
  inputs->addStretch(1);
  // "Value :" lines up with "Heading :" and "Units :".
  ValLbl->setMinimumWidth(HdFrm->findChild<QLabel*>(QStringLiteral("HdLbl"))->sizeHint().width());

  auto* top = new QHBoxLayout;
  top->addLayout(inputs, 1);
  top->addWidget(ActGrp);

  auto* group = new QVBoxLayout(CmnGrp);
  group->addLayout(top);
  group->addWidget(CmnGrd);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(CmnGrp);
  // Room the owner gives beyond the group's own height stays below it.
  layout->addStretch(1);

  connect(HdFrm, &THdFrm::textsChanged, this, &TComnFrm::UpdateButtons);
  connect(ValEdt, &QLineEdit::textChanged, this, &TComnFrm::UpdateButtons);
  connect(AddBtn, &QPushButton::clicked, this, &TComnFrm::AddClick);
  connect(InsBtn, &QPushButton::clicked, this, &TComnFrm::InsClick);
  connect(DelBtn, &QPushButton::clicked, this, &TComnFrm::DelClick);
  connect(LeftBtn, &QPushButton::clicked, this, &TComnFrm::LeftClick);
  connect(RightBtn, &QPushButton::clicked, this, &TComnFrm::RightClick);
  connect(CmnGrd, &QTableWidget::itemChanged, this, &TComnFrm::ValueEdited);
  connect(CmnGrd, &QTableWidget::currentCellChanged, this, [this](int, int column) {
    // Qt reports column -1 when no cell is current; grid_ counts columns from 1.
    if (column < 0) return;
    grid_.SetCursor(column + 1);
    UpdateButtons();
  });

  ShowGrid();
}

TComnFrm::~TComnFrm() = default;

void TComnFrm::SetPrompter(Prompter* prompter) {
  // The prompter is not owned here and is shared with the head frame, so it must outlive both.
  prompter_ = prompter;
  HdFrm->SetPrompter(prompter);
}

Prompter& TComnFrm::DialogPrompter() {
  if (prompter_ != nullptr) return *prompter_;
  // The fallback prompter is created on first use and lives as long as the frame.
  if (!ownPrompter_) ownPrompter_ = std::make_unique<quillet::DialogPrompter>();
  return *ownPrompter_;
}

void TComnFrm::Load(const std::vector<TCmnRec>& columns) {
  TCommonTable table;
  FillCommonTable(columns, false, table);
  grid_.Load(table);
  ShowGrid();
}

bool TComnFrm::CanAccept() { return grid_.CanAccept(DialogPrompter()); }

void TComnFrm::PutColumn(bool insert) {
  Prompter& prompter = DialogPrompter();
  // Room is checked before the heading and units are taken from the head frame, so a full grid
  // refuses first.
  if (!grid_.HasRoom(prompter)) return;
  const std::optional<ColumnTitle> title = HdFrm->Accept();
  if (!title) return;
  const std::string value = FromQt(ValEdt->text());
  const bool put = insert ? grid_.Insert(title->Heading, title->Units, value, prompter)
                          : grid_.Add(title->Heading, title->Units, value, prompter);
  // The inputs are cleared only after grid_ took the column, so a refused entry stays for the user
  // to fix.
  if (!put) return;
  HdFrm->Clear();
  ValEdt->clear();
  ShowGrid();
}

void TComnFrm::ValueEdited(QTableWidgetItem* item) {
  // Only edits in the value row are handled; heading and unit cells are never editable.
  if (item == nullptr || item->row() != kValueRow) return;
  // The corrector is built for each edit with the frame's rules_ and the same prompter the grid
  // uses for its own messages.
  TDialogCorrector corrector(rules_, DialogPrompter(), this);
  const int column = item->column() + 1;
  grid_.SetValue(column, FromQt(item->text()), corrector, DialogPrompter());
  // The cell shows the value taken (with its decimal point), or the old one again.
  const QSignalBlocker blocker(CmnGrd);
  // The blocker keeps this setText from raising itemChanged and re-entering ValueEdited; the
  // column test guards the placeholder column of an empty grid.
  if (column <= grid_.ColumnCount())
    item->setText(ToQt(grid_.Columns()[static_cast<std::size_t>(column - 1)].Value));
}

void TComnFrm::AddClick() { PutColumn(false); }

void TComnFrm::InsClick() { PutColumn(true); }

void TComnFrm::DelClick() {
  grid_.Delete();
  ShowGrid();
}

void TComnFrm::LeftClick() {
  grid_.MoveLeft();
  ShowGrid();
}

void TComnFrm::RightClick() {
  grid_.MoveRight();
  ShowGrid();
}

void TComnFrm::ShowGrid() {
  const std::vector<TCmnRec>& columns = grid_.Columns();
  // At least one column is shown so an empty grid still shows its three rows; that placeholder
  // column is empty and read-only.
  const int shown = std::max(1, grid_.ColumnCount());
  // With signals blocked during the rebuild neither itemChanged nor currentCellChanged fires, so
  // setCurrentCell below does not move the grid cursor; UpdateButtons is therefore called directly
  // at the end.
  const QSignalBlocker blocker(CmnGrd);
  CmnGrd->clearContents();
  CmnGrd->setColumnCount(shown);
  for (int c = 0; c < shown; ++c) {
    const TCmnRec* column = c < grid_.ColumnCount() ? &columns[static_cast<std::size_t>(c)] : nullptr;
    const std::string* texts[3] = {column ? &column->Heading : nullptr, column ? &column->Units : nullptr,
                                   column ? &column->Value : nullptr};
    for (int r = 0; r < 3; ++r) {
      auto* item = new QTableWidgetItem(texts[r] != nullptr ? ToQt(*texts[r]) : QString());
      item->setTextAlignment(r == 2 ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
      // Only a real column's value cell stays editable.
      if (r != kValueRow || column == nullptr) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
      CmnGrd->setItem(r, c, item);
    }
  }
  // Selects the column at grid_'s 1-based cursor, in the heading row.
  CmnGrd->setCurrentCell(0, grid_.Cursor() - 1);
  // The empty column of an empty grid is no column to act on.
  if (!HasColumns()) CmnGrd->clearSelection();
  UpdateButtons();
}

void TComnFrm::UpdateButtons() {
  // Add and Insert need heading, units and value texts that CommonGrid::AddEnabled approves; the
  // other three buttons ask grid_.
  const bool filled = CommonGrid::AddEnabled(HdFrm->HeadingText(), HdFrm->UnitsText(), FromQt(ValEdt->text()));
  AddBtn->setEnabled(filled);
  InsBtn->setEnabled(filled);
  DelBtn->setEnabled(grid_.DeleteEnabled());
  LeftBtn->setEnabled(grid_.MoveLeftEnabled());
  RightBtn->setEnabled(grid_.MoveRightEnabled());
}

}  // namespace quillet
