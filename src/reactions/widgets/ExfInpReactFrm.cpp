/*
 * Composes REACTION codes in the compact input frame by keeping one combo box per subfield in step
 * with a CompactReactionFrame model. The constructor builds the widgets from kRows, and InitLists
 * must run before any box or button takes effect, because it creates the code reader, the model
 * and the box lists. Each user edit is passed to the model, then Sync copies the model's state
 * back into the widgets, with syncing_ stopping those copies from being fed back in. Write runs a
 * model operation on a copy of the text frame's text in text_ and puts the result back.
 */
#include "reactions/widgets/ExfInpReactFrm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

#include "core/widgets/QtText.h"
#include "dictionary/data_module.h"
#include "editors/widgets/ExfTTlFrm.h"
#include "reactions/frame_models.h"
#include "reactions/reaction_lists.h"
#include "reactions/widgets/ReactionPickers.h"
#include "reactions/widgets/ReactionWidgets.h"

namespace quillet {

namespace {

// One subfield row of the grid, from which the constructor builds the label, box and buttons;
// list, search and add are object names.
struct RowDef {
  ReactionBox box;
  const char* label;
  const char* list;
  const char* search;  // nullptr: no "Search"
  const char* add;
  bool quantity;       // in the group of SF5-SF9
};

// The constructor stores entry i in rows_[i], while RowOf finds a row by the ReactionBox's numeric
// value. This table must therefore list the boxes in the enum's order.
constexpr std::array<RowDef, 10> kRows = {{
    {ReactionBox::Target, "Target Nucleus", "TgtBx", "TgtFndBtn", "TgtAddBtn", false},
    {ReactionBox::Incident, "Incident Particle", "IncBx", "IncFndBtn", "IncAddBtn", false},
    {ReactionBox::Process, "Process", "PrcBx", "PrcFndBtn", "PrcAddBtn", false},
    {ReactionBox::Product, "Reaction Product", "PrdBx", "PrdFndBtn", "PrdAddBtn", false},
    {ReactionBox::Branch, "Branch", "Sf5Bx", "Sf5SrchBtn", "Sf5AddBtn", true},
    {ReactionBox::Parameter, "Parameter", "Sf6Bx", "Sf6SrchBtn", "Sf6AddBtn", true},
    {ReactionBox::Particle, "Particle Considered", "SF7Bx", "Sf7SrchBtn", "Sf7AddBtn", true},
    {ReactionBox::Modifier, "Modifier", "SF8Bx", "Sf8SrchBtn", "Sf8AddBtn", true},
    {ReactionBox::DataType, "Data Type SF9", "Sf9Bx", nullptr, "Sf9AddBtn", true},
    {ReactionBox::Quantity, "All Quantity Fields", "QntBx", "QntSrchBtn", "QntAddBtn", true},
}};

// The list items of a box.
const std::vector<std::string>& ItemsOf(const ReactionListItems& lists, ReactionBox box) {
  switch (box) {
    case ReactionBox::Target: return lists.Target;
    case ReactionBox::Incident: return lists.Incident;
    case ReactionBox::Process: return lists.Process;
    case ReactionBox::Product: return lists.Product;
    case ReactionBox::Branch: return lists.Branch;
    case ReactionBox::Parameter: return lists.Parameter;
    case ReactionBox::Particle: return lists.Particle;
    case ReactionBox::Modifier: return lists.Modifier;
    case ReactionBox::DataType: return lists.DataType;
    case ReactionBox::Quantity: return lists.Quantity;
  }
  // Reached only with a value outside the listed cases.
  return lists.Target;
}

}  // namespace

TInpReactFrm::TInpReactFrm(QWidget* parent) : TReactionInputFrm(parent) {
  setObjectName(QStringLiteral("InpReactFrm"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* groups = new QHBoxLayout;
  auto* head = new QGroupBox(QStringLiteral("Reaction SF1-SF4"), this);
  head->setObjectName(QStringLiteral("RctGrpBx"));
  auto* quantity = new QGroupBox(QStringLiteral("Quantity SF5-SF9"), this);
  quantity->setObjectName(QStringLiteral("QntGrpBx"));
  auto* headGrid = new QGridLayout(head);
  auto* quantityGrid = new QGridLayout(quantity);
  for (QGridLayout* grid : {headGrid, quantityGrid}) {
    grid->setColumnStretch(1, 1);
    grid->setVerticalSpacing(4);
  }

  // Rows with quantity set go into the SF5-SF9 group and the others into the SF1-SF4 group. Each
  // grid's own row count places the new row after the rows already in that grid.
  for (std::size_t i = 0; i < kRows.size(); ++i) {
    const RowDef& def = kRows[i];
    QGroupBox* group = def.quantity ? quantity : head;
    QGridLayout* grid = def.quantity ? quantityGrid : headGrid;
    const int r = grid->rowCount();
    Row& row = rows_[i];
    row.box = def.box;
    row.list = MakeSubfieldBox(group, def.list);
    auto* label = new QLabel(QString::fromLatin1(def.label), group);
    label->setBuddy(row.list);
    grid->addWidget(label, r, 0);
    grid->addWidget(row.list, r, 1);
    if (def.search != nullptr) {
      row.search = MakeButton(group, "Search", def.search);
      grid->addWidget(row.search, r, 2);
      // Only rows with a search name get this button, so the DataType row keeps a null search.
      connect(row.search, &QPushButton::clicked, this, [this, box = def.box] { Search(box); });
    }
    row.add = MakeButton(group, "Add", def.add);
    grid->addWidget(row.add, r, 3);
    connect(row.add, &QPushButton::clicked, this, [this, box = def.box] { Add(box); });
    // This signal also fires when Sync or InitLists sets the text, which is why BoxEdited ignores
    // it while syncing_ is set.
    connect(row.list, &QComboBox::editTextChanged, this, [this, box = def.box] { BoxEdited(box); });
  }
  // A combined quantity is read by its code and the start of its expansion.
  RowOf(ReactionBox::Quantity).list->setMinimumContentsLength(30);
  // The head group has four rows against six in the quantity group, so a stretch row under them
  // keeps them at the top.
  headGrid->setRowStretch(headGrid->rowCount(), 1);
  groups->addWidget(head, 1);
  groups->addWidget(quantity, 1);
  layout->addLayout(groups);

  auto* bottom = new QHBoxLayout;
  PntGrpBx = new QGroupBox(QStringLiteral("Pointer"), this);
  PntGrpBx->setObjectName(QStringLiteral("PntGrpBx"));
  auto* pointer = new QHBoxLayout(PntGrpBx);
  PntUseBx = new QCheckBox(QStringLiteral("Use"), PntGrpBx);
  PntUseBx->setObjectName(QStringLiteral("PntUseBx"));
  VlLbl = new QLabel(QStringLiteral("Value"), PntGrpBx);
  VlLbl->setObjectName(QStringLiteral("VlLbl"));
  VlEdt = new QLineEdit(QStringLiteral("1"), PntGrpBx);
  VlEdt->setObjectName(QStringLiteral("VlEdt"));
  // Wide enough for two "W" characters plus a 12-pixel margin.
  VlEdt->setFixedWidth(VlEdt->fontMetrics().horizontalAdvance(QStringLiteral("WW")) + 12);
  VlAddBtn = MakeButton(PntGrpBx, "Add", "VlAddBtn", "Add pointer to a new string");
  pointer->addWidget(PntUseBx);
  pointer->addWidget(VlLbl);
  pointer->addWidget(VlEdt);
  pointer->addWidget(VlAddBtn);
  PntGrpBx->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
  bottom->addWidget(PntGrpBx);
  bottom->addStretch();
  NewRctBtn = MakeButton(this, "New Record", "NewRctBtn");
  bottom->addWidget(NewRctBtn, 0, Qt::AlignBottom);
  layout->addLayout(bottom);

  // clicked is emitted only on user clicks, not on setChecked. As a result, Sync and SetPointerUse
  // can set the box without raising PointerUseChanged again.
  connect(PntUseBx, &QCheckBox::clicked, this, [this](bool on) {
    if (model_ == nullptr) return;
    model_->SetPointerUse(on);
    Sync();
    emit PointerUseChanged(on);
  });
  // textChanged also fires from setText in InitLists and Sync, hence the syncing_ check.
  connect(VlEdt, &QLineEdit::textChanged, this, [this] {
    if (model_ == nullptr || syncing_) return;
    model_->SetPointerValue(FromQt(VlEdt->text()));
    Sync();
  });
  connect(VlAddBtn, &QPushButton::clicked, this, &TInpReactFrm::VlAddBtnClick);
  connect(NewRctBtn, &QPushButton::clicked, this, &TInpReactFrm::NewRctBtnClick);
  // Everything stays disabled until InitLists creates the model and Sync enables what it allows.
  for (Row& row : rows_) row.add->setEnabled(false);
  NewRctBtn->setEnabled(false);
}

TInpReactFrm::~TInpReactFrm() = default;

TInpReactFrm::Row& TInpReactFrm::RowOf(ReactionBox box) { return rows_[static_cast<std::size_t>(box)]; }
const TInpReactFrm::Row& TInpReactFrm::RowOf(ReactionBox box) const { return rows_[static_cast<std::size_t>(box)]; }

QComboBox* TInpReactFrm::Box(ReactionBox box) const { return RowOf(box).list; }

void TInpReactFrm::InitLists(TTtlFr* textFrame, const ReactionFrameSetup& setup) {
  setup_ = setup;
  textFrame_ = textFrame;
  ReactionListItems lists;
  // Without a connected module the lists stay empty, and the reader and model are still built from
  // them.
  if (setup_.module != nullptr && setup_.module->Connected())
    lists = LoadReactionLists(*setup_.module, ReactionFrameKind::Compact, setup_.sort);
  // The old model goes first so that it never outlives the reader it was built on, which is
  // replaced next.
  model_.reset();
  reader_ = std::make_unique<ReactionCodeReader>(ReactionFrameKind::Compact, setup_.sort, lists.IsotopeCodes,
                                                 lists.CompoundCodes);
  model_ = std::make_unique<CompactReactionFrame>(*reader_, text_);
  // While the lists and pointer controls are reset, syncing_ keeps their change signals from
  // reaching the new model. Sync then shows the model's own state.
  syncing_ = true;
  for (Row& row : rows_) SetSubfieldItems(row.list, ItemsOf(lists, row.box));
  PntUseBx->setChecked(false);
  VlEdt->setText(QStringLiteral("1"));
  syncing_ = false;
  Sync();
}

void TInpReactFrm::SetPointerUse(bool on) {
  // Set before the model check so the box reflects the value even before InitLists.
  PntUseBx->setChecked(on);
  if (model_ == nullptr) return;
  model_->SetPointerUse(on);
  Sync();
}

bool TInpReactFrm::PointerUse() const { return PntUseBx->isChecked(); }

void TInpReactFrm::SetPointerValue(const std::string& value) {
  if (model_ == nullptr) return;
  model_->SetPointerValue(value);
  Sync();
}

std::string TInpReactFrm::ExtractCode(ReactionBox box) const {
  // Empty until InitLists has created the reader.
  return reader_ != nullptr ? reader_->ExtractCode(BoxText(RowOf(box).list), box) : std::string();
}

std::string TInpReactFrm::ComposeReaction() const { return model_ != nullptr ? model_->ComposeReaction() : std::string(); }

void TInpReactFrm::ClearInputs() {
  if (model_ == nullptr) return;
  model_->ClearInputs();
  Sync();
}

void TInpReactFrm::SetTargetOpensReaction(bool on) {
  if (model_ != nullptr) model_->TargetOpensReaction = on;
}

// With no model yet, the target counts as opening a reaction.
bool TInpReactFrm::TargetOpensReaction() const { return model_ == nullptr || model_->TargetOpensReaction; }

const std::string& TInpReactFrm::LastTarget() const {
  // A static empty string lets the method return a reference even when there is no model.
  static const std::string none;
  return model_ != nullptr ? model_->LastTarget : none;
}

void TInpReactFrm::SetPointerGroupVisible(bool visible) { PntGrpBx->setVisible(visible); }
void TInpReactFrm::SetRecordButtonVisible(bool visible) { NewRctBtn->setVisible(visible); }

void TInpReactFrm::BoxEdited(ReactionBox box) {
  if (model_ == nullptr || syncing_) return;
  model_->SetBoxText(box, BoxText(RowOf(box).list));
  Sync();
}

void TInpReactFrm::Search(ReactionBox box) {
  if (textFrame_ == nullptr) return;
  Prompter& prompter = textFrame_->DialogPrompter();
  std::optional<std::string> picked;
  // DataType has no picker, so its case leaves picked empty. A cancelled picker also yields no
  // value, and in both cases the box is left unchanged.
  switch (box) {
    case ReactionBox::Target: picked = PickTarget(setup_, this); break;
    case ReactionBox::Incident: picked = PickIncident(setup_, this); break;
    case ReactionBox::Process: picked = PickProcess(setup_, this); break;
    case ReactionBox::Product: picked = PickProduct(setup_, this); break;
    case ReactionBox::Branch: picked = SearchBranch(setup_, this, prompter); break;
    case ReactionBox::Parameter: picked = SearchParameter(setup_, this, prompter); break;
    case ReactionBox::Particle: picked = PickParticle(setup_, this); break;
    case ReactionBox::Modifier: picked = SearchModifier(setup_, this, prompter); break;
    case ReactionBox::Quantity: picked = SearchQuantity(setup_, this); break;
    case ReactionBox::DataType: break;
  }
  if (!picked) return;
  // The pick is handed to the model the same way as typed text.
  SetBoxText(RowOf(box).list, *picked);
  BoxEdited(box);
}

void TInpReactFrm::Write(const std::function<void()>& operation, bool deleteSelection) {
  if (textFrame_ == nullptr) return;
  // Only a box's "Add" passes true, so its piece replaces a selected span. The cursor is written
  // back so the editor itself drops that text before Text() is read.
  if (deleteSelection) {
    QTextCursor cursor = textFrame_->Editor()->textCursor();
    if (cursor.hasSelection()) {
      cursor.removeSelectedText();
      textFrame_->Editor()->setTextCursor(cursor);
    }
  }
  // The model was built on text_, so the operation works on this copy. SetText then writes the
  // result to the frame.
  text_ = textFrame_->Text();
  operation();
  textFrame_->SetText(text_);
}

void TInpReactFrm::Add(ReactionBox box) {
  if (model_ == nullptr) return;
  Write([this, box] { model_->Add(box); }, true);
  // Sync follows every write so the boxes and buttons show the model's state after the operation,
  // for example boxes it cleared or a pointer it stepped.
  Sync();
}

void TInpReactFrm::NewRctBtnClick() {
  if (model_ == nullptr) return;
  Write([this] { model_->NewRecord(); }, false);
  Sync();
}

void TInpReactFrm::VlAddBtnClick() {
  if (model_ == nullptr) return;
  Write([this] { model_->AddPointer(); }, false);
  Sync();
}

void TInpReactFrm::Sync() {
  if (model_ == nullptr) return;
  // Every box and pointer setter below would otherwise feed its own change back into the model.
  syncing_ = true;
  for (Row& row : rows_) {
    SetBoxText(row.list, model_->BoxText(row.box));
    row.add->setEnabled(model_->AddEnabled(row.box));
  }
  const bool product = model_->ProductEnabled();
  // The product's box and Search button are enabled or disabled together, for example when the
  // incident particle is "0".
  RowOf(ReactionBox::Product).list->setEnabled(product);
  RowOf(ReactionBox::Product).search->setEnabled(product);
  NewRctBtn->setEnabled(model_->NewRecordEnabled());
  PntUseBx->setChecked(model_->PointerUse());
  VlLbl->setEnabled(model_->PointerControlsEnabled());
  VlEdt->setEnabled(model_->PointerControlsEnabled());
  VlAddBtn->setEnabled(model_->PointerAddEnabled());
  // Written only when different, so the caret of a value being typed is not reset by the same
  // text.
  if (FromQt(VlEdt->text()) != model_->PointerValue()) VlEdt->setText(ToQt(model_->PointerValue()));
  syncing_ = false;
  // Emitted after every sync, whether or not anything visible changed.
  emit InputChanged();
}

}  // namespace quillet
