/*
 * Runs the full REACTION input frame as a view over a FullReactionFrame model. It has eleven
 * subfield boxes (SF1-SF4, a reaction-type page with the combined quantity and its data type, and
 * an SF5-SF9 page), pointer controls, and buttons that write codes into a TTtlFr text frame.
 * InitLists must run first: it builds the code reader and the model from the dictionary lists and
 * opens the reaction-type table TpRctTbl. An edit flows from a box to BoxEdited, then to the
 * model, then to Sync, which writes every box text and enabled state back while syncing_ is set so
 * the boxes' change signals do not feed the model again. Actions that change text go through
 * Write.
 */
#include "reactions/widgets/ExfInpRctNewFrm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/widgets/QtPath.h"
#include "core/widgets/QtText.h"
#include "dictionary/data_module.h"
#include "dictionary/dictionary_text.h"
#include "dictionary/widgets/DatasetGrid.h"
#include "editors/widgets/ExfTTlFrm.h"
#include "reactions/reaction_edit.h"
#include "reactions/reaction_help.h"
#include "reactions/reaction_lists.h"
#include "reactions/widgets/ExfRctHlpDlg.h"
#include "reactions/widgets/ExfSrchRct.h"
#include "reactions/widgets/ReactionPickers.h"
#include "reactions/widgets/ReactionWidgets.h"

namespace quillet {

namespace {

using Box = FullReactionFrame::Box;

// One subfield box: its enum value, its label caption, the object name of its combo box, and the
// object name of its Search button.
struct BoxDef {
  Box box;
  const char* label;
  const char* list;
  const char* search;  // nullptr: no "Search"
};

// In the order of FullReactionFrame::Box.
constexpr std::array<BoxDef, 11> kBoxes = {{
    {Box::Target, "Target Nucleus", "TgtBx", "TgtFndBtn"},
    {Box::Incident, "Incident Particle", "IncBx", "IncFndBtn"},
    {Box::Process, "Process", "PrcBx", "PrcFndBtn"},
    {Box::Product, "Reaction Product", "PrdBx", "PrdFndBtn"},
    {Box::Quantity, "Quantity Fields SF5-SF8", "QntBx", nullptr},
    {Box::DataType, "Data Type SF9", "SF9Bx", nullptr},
    {Box::Branch, "Branch", "SF5Bx", "QntSrchBtn"},
    {Box::Parameter, "Parameter", "SF6Bx", "PrmSrchBtn"},
    {Box::Particle, "Particle Considered", "SF7Bx", "PrtclSrchBtn"},
    {Box::Modifier, "Modifier", "SF8Bx", "MdfSrchBtn"},
    {Box::DetailDataType, "Data Type SF9", "Sf9Bx1", nullptr},
}};

// kBoxes is in the enum's order, so kBoxes[Index(box)] is that box's own definition and
// boxes_[Index(box)] is its combo box.
constexpr std::size_t Index(Box box) { return static_cast<std::size_t>(box); }

// DataType and DetailDataType share one list. The return after the switch only covers a value
// outside the enum.
const std::vector<std::string>& ItemsOf(const ReactionListItems& lists, Box box) {
  switch (box) {
    case Box::Target: return lists.Target;
    case Box::Incident: return lists.Incident;
    case Box::Process: return lists.Process;
    case Box::Product: return lists.Product;
    case Box::Quantity: return lists.Quantity;  // empty: the reaction type fills it
    case Box::DataType:
    case Box::DetailDataType: return lists.DataType;
    case Box::Branch: return lists.Branch;
    case Box::Parameter: return lists.Parameter;
    case Box::Particle: return lists.Particle;
    case Box::Modifier: return lists.Modifier;
  }
  return lists.Target;
}

}  // namespace

TInpRctFrm::TInpRctFrm(QWidget* parent) : TReactionInputFrm(parent) {
  setObjectName(QStringLiteral("InpRctFrm"));
  // boxes_ is sized before addRow stores each combo box by Index.
  boxes_.resize(kBoxes.size());
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);

  // A labelled box with its "Search" as the next row of a grid.
  auto addRow = [this](QGridLayout* grid, QWidget* owner, const BoxDef& def) {
    // rowCount places each new row after the rows already in the grid.
    const int r = grid->rowCount();
    QComboBox* list = MakeSubfieldBox(owner, def.list);
    boxes_[Index(def.box)] = list;
    auto* label = new QLabel(QString::fromLatin1(def.label), owner);
    label->setBuddy(list);
    grid->addWidget(label, r, 0);
    grid->addWidget(list, r, 1);
    if (def.search != nullptr) {
      QPushButton* search = MakeButton(owner, "Search", def.search);
      grid->addWidget(search, r, 2);
      connect(search, &QPushButton::clicked, this, [this, box = def.box] { Search(box); });
    }
    // Every text change reaches BoxEdited, which ignores the changes Sync makes itself.
    connect(list, &QComboBox::editTextChanged, this, [this, box = def.box] { BoxEdited(box); });
  };

  // SF1-SF4 with the pointer and "Add".
  auto* head = new QGroupBox(QStringLiteral("SF1-SF4"), this);
  head->setObjectName(QStringLiteral("SF14GrpBx"));
  auto* headGrid = new QGridLayout(head);
  headGrid->setColumnStretch(1, 1);
  // The first four kBoxes entries are Target, Incident, Process and Product, that is, SF1-SF4.
  for (std::size_t i = 0; i < 4; ++i) addRow(headGrid, head, kBoxes[i]);
  auto* headButtons = new QHBoxLayout;
  auto* pointerLabel = new QLabel(QStringLiteral("Pointer:"), head);
  PntUseBx = new QCheckBox(QStringLiteral("Use"), head);
  PntUseBx->setObjectName(QStringLiteral("PntUseBx"));
  VlEdt = new QLineEdit(QStringLiteral("1"), head);
  VlEdt->setObjectName(QStringLiteral("VlEdt"));
  // The pointer edit starts at "1" and is sized to two wide characters plus padding.
  VlEdt->setFixedWidth(VlEdt->fontMetrics().horizontalAdvance(QStringLiteral("WW")) + 12);
  VlAddBtn = MakeButton(head, "Add", "VlAddBtn", "Add pointer to a new string");
  SF14AddBtn = MakeButton(head, "Add", "SF14AddBtn", "Add SF1-SF4 as a new string");
  headButtons->addWidget(pointerLabel);
  headButtons->addWidget(PntUseBx);
  headButtons->addWidget(VlEdt);
  headButtons->addWidget(VlAddBtn);
  headButtons->addStretch();
  headButtons->addWidget(SF14AddBtn);
  headGrid->addLayout(headButtons, headGrid->rowCount(), 0, 1, 3);
  layout->addWidget(head);

  PgCntrl = new QTabWidget(this);
  PgCntrl->setObjectName(QStringLiteral("PgCntrl"));

  // First page: the reaction type of Dictionary 213 and its quantity codes of Dictionary 236.
  auto* first = new QWidget;
  first->setObjectName(QStringLiteral("TbSht1"));
  auto* firstLayout = new QHBoxLayout(first);
  auto* types = new QGroupBox(QStringLiteral("Reaction Type"), first);
  types->setObjectName(QStringLiteral("RctTpGrpBx"));
  auto* typesLayout = new QVBoxLayout(types);
  DBGrid1 = new TDatasetGrid({{"Expansion", {}}, {"statFlag", {}}}, types);
  DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
  DBGrid1->SetColumnWidth("Expansion", 280);
  DBGrid1->setMinimumSize(360, 170);
  DBGrid1->horizontalHeader()->setStretchLastSection(true);
  typesLayout->addWidget(DBGrid1, 1);
  auto* find = new QHBoxLayout;
  FndEdt = new QLineEdit(types);
  FndEdt->setObjectName(QStringLiteral("FndEdt"));
  FndBtn = MakeButton(types, "Find", "FndBtn", "Search combination in dictionary");
  find->addWidget(FndEdt, 1);
  find->addWidget(FndBtn);
  typesLayout->addLayout(find);
  firstLayout->addWidget(types, 1);
  auto* quantity = new QWidget(first);
  auto* quantityGrid = new QGridLayout(quantity);
  quantityGrid->setContentsMargins(0, 0, 0, 0);
  quantityGrid->setColumnStretch(1, 1);
  // The Quantity box starts empty; LoadQuantities fills it from the chosen reaction type.
  addRow(quantityGrid, quantity, kBoxes[Index(Box::Quantity)]);
  addRow(quantityGrid, quantity, kBoxes[Index(Box::DataType)]);
  auto* firstButtons = new QHBoxLayout;
  SF59AddBtn = MakeButton(quantity, "Add", "SF59AddBtn", "Add SF5-SF9 to the string");
  NewRctBtn = MakeButton(quantity, "New Record", "NewRctBtn");
  QPushButton* examples = MakeButton(quantity, "Reaction  Examples", "ExmpBtn");
  firstButtons->addWidget(SF59AddBtn);
  firstButtons->addWidget(NewRctBtn);
  firstButtons->addStretch();
  firstButtons->addWidget(examples);
  quantityGrid->addLayout(firstButtons, quantityGrid->rowCount(), 0, 1, 3);
  quantityGrid->setRowStretch(quantityGrid->rowCount(), 1);
  firstLayout->addWidget(quantity, 1);
  PgCntrl->addTab(first, QStringLiteral("Use 213th and 236th DICTIONARIES"));

  // Second page: SF5-SF9 one by one.
  auto* second = new QWidget;
  second->setObjectName(QStringLiteral("TbSht2"));
  auto* secondGrid = new QGridLayout(second);
  secondGrid->setColumnStretch(1, 1);
  for (Box box : {Box::Branch, Box::Parameter, Box::Particle, Box::Modifier, Box::DetailDataType})
    addRow(secondGrid, second, kBoxes[Index(box)]);
  auto* secondButtons = new QHBoxLayout;
  SF59AddBtn1 = MakeButton(second, "Add SF5-SF9", "SF59AddBtn1");
  NewRctbtn1 = MakeButton(second, "New Record", "NewRctbtn1");
  QPushButton* examples1 = MakeButton(second, "Reaction  Examples", "ExmpBtn1");
  RctHlpBtn = MakeButton(second, "Reaction  LEXFOR Help", "RctHlpBtn");
  secondButtons->addWidget(SF59AddBtn1);
  secondButtons->addWidget(NewRctbtn1);
  secondButtons->addStretch();
  secondButtons->addWidget(examples1);
  secondButtons->addWidget(RctHlpBtn);
  secondGrid->addLayout(secondButtons, secondGrid->rowCount(), 0, 1, 3);
  secondGrid->setRowStretch(secondGrid->rowCount(), 1);
  PgCntrl->addTab(second, QStringLiteral("Use SF5-SF9 one by one"));
  layout->addWidget(PgCntrl);

  // The codes already in the text.
  auto* codes = new QGroupBox(QStringLiteral("Codes in the Text"), this);
  codes->setObjectName(QStringLiteral("CdsGrpBx"));
  auto* codesLayout = new QHBoxLayout(codes);
  RdCdBtn = MakeButton(codes, "Read Code", "RdCdBtn", "Fill the subfields from the code at the cursor");
  RplcBtn = MakeButton(codes, "Replace Code", "RplcBtn", "Put the composed code in place of the code at the cursor");
  CmbOpBx = new QComboBox(codes);
  CmbOpBx->setObjectName(QStringLiteral("CmbOpBx"));
  // The operator box offers kOfferedOperators in their given order. CmbnBtnClick passes the chosen
  // text to CombineLastTwo.
  for (const std::string_view op : kOfferedOperators) CmbOpBx->addItem(ToQt(std::string(op)));
  CmbnBtn = MakeButton(codes, "Combine Last Two", "CmbnBtn", "Join the last two codes into a combination");
  codesLayout->addWidget(RdCdBtn);
  codesLayout->addWidget(RplcBtn);
  codesLayout->addStretch();
  codesLayout->addWidget(new QLabel(QStringLiteral("Operator:"), codes));
  codesLayout->addWidget(CmbOpBx);
  codesLayout->addWidget(CmbnBtn);
  layout->addWidget(codes);
  connect(RdCdBtn, &QPushButton::clicked, this, &TInpRctFrm::RdCdBtnClick);
  connect(RplcBtn, &QPushButton::clicked, this, &TInpRctFrm::RplcBtnClick);
  connect(CmbnBtn, &QPushButton::clicked, this, &TInpRctFrm::CmbnBtnClick);

  // clicked, unlike toggled, is not emitted by setChecked, so the calls in Sync and SetPointerUse
  // do not come back here. Only a user's click sets the model and tells the owner through
  // PointerUseChanged.
  connect(PntUseBx, &QCheckBox::clicked, this, [this](bool on) {
    if (model_ == nullptr) return;
    model_->SetPointerUse(on);
    Sync();
    emit PointerUseChanged(on);
  });
  connect(VlEdt, &QLineEdit::textChanged, this, [this] {
    // textChanged also fires for setText, so the syncing_ check keeps Sync's own setText from
    // being written back to the model.
    if (model_ != nullptr && !syncing_) model_->SetPointerValue(FromQt(VlEdt->text()));
  });
  // Each Add and New Record button runs its model operation through Write, which takes the current
  // frame text first and puts the result back.
  connect(VlAddBtn, &QPushButton::clicked, this, [this] { Write([this] { model_->AddPointer(); }); });
  connect(SF14AddBtn, &QPushButton::clicked, this, [this] { Write([this] { model_->AddHead(); }); });
  connect(SF59AddBtn, &QPushButton::clicked, this, [this] { Write([this] { model_->AddQuantity(); }); });
  connect(SF59AddBtn1, &QPushButton::clicked, this, [this] { Write([this] { model_->AddDetail(); }); });
  connect(NewRctBtn, &QPushButton::clicked, this, [this] { Write([this] { model_->NewRecord(); }); });
  connect(NewRctbtn1, &QPushButton::clicked, this, [this] { Write([this] { model_->NewDetailRecord(); }); });
  connect(DBGrid1, &TDatasetGrid::CurrentRowChanged, this, [this] { ReactionTypeChosen(); });
  connect(FndBtn, &QPushButton::clicked, this, &TInpRctFrm::FndBtnClick);
  RunOnEnter(FndEdt, [this] { FndBtnClick(); });
  connect(examples, &QPushButton::clicked, this, &TInpRctFrm::ExamplesClick);
  connect(examples1, &QPushButton::clicked, this, &TInpRctFrm::ExamplesClick);
  connect(RctHlpBtn, &QPushButton::clicked, this, &TInpRctFrm::RctHlpBtnClick);
  // These start disabled; Sync enables them from the model once InitLists has built it.
  for (QPushButton* button : {SF14AddBtn, SF59AddBtn, SF59AddBtn1, NewRctBtn, NewRctbtn1, RplcBtn})
    button->setEnabled(false);
  VlEdt->setEnabled(false);
  VlAddBtn->setEnabled(false);
}

TInpRctFrm::~TInpRctFrm() {
  // Only InitLists opens TpRctTbl. Cleanup therefore runs only when the table was opened: it
  // detaches the grid, closes the table and clears the module's NameFilter.
  if (!typesOpen_) return;
  DBGrid1->SetDataset(nullptr);
  setup_.module->DataSet("TpRctTbl").Close();
  setup_.module->NameFilter.clear();
}

QComboBox* TInpRctFrm::BoxOf(Box box) const { return boxes_[Index(box)]; }

void TInpRctFrm::InitLists(TTtlFr* textFrame, const ReactionFrameSetup& setup) {
  setup_ = setup;
  textFrame_ = textFrame;
  const bool connected = setup_.module != nullptr && setup_.module->Connected();
  ReactionListItems lists;
  // Without a connected module the lists stay empty, but the reader and model are still built, so
  // the other methods work with empty boxes.
  if (connected) lists = LoadReactionLists(*setup_.module, ReactionFrameKind::Full, setup_.sort);
  // The old model is dropped before reader_ is replaced. The new model is built over the new
  // reader and over text_, the buffer that Write fills.
  model_.reset();
  reader_ = std::make_unique<ReactionCodeReader>(ReactionFrameKind::Full, setup_.sort, lists.IsotopeCodes,
                                                 lists.CompoundCodes);
  model_ = std::make_unique<FullReactionFrame>(*reader_, text_);
  // Refilling the boxes changes their text, so syncing_ keeps those changes away from the model
  // until the lists are in place.
  syncing_ = true;
  for (const BoxDef& def : kBoxes) SetSubfieldItems(BoxOf(def.box), ItemsOf(lists, def.box));
  PntUseBx->setChecked(false);
  VlEdt->setText(QStringLiteral("1"));
  FndEdt->clear();
  syncing_ = false;
  if (connected) {
    // A filter left by an earlier search would otherwise narrow the reaction types.
    setup_.module->NameFilter.clear();
    Dataset& types = setup_.module->DataSet("TpRctTbl");
    types.SetFiltered(true);
    types.Open();
    types.First();
    typesOpen_ = true;
    DBGrid1->SetDataset(&types);
  }
  PgCntrl->setCurrentIndex(0);
  // The Quantity box follows the type row made current by First(), and the model is told of the
  // new type before Sync shows it.
  LoadQuantities();
  model_->ReactionTypeChanged();
  Sync();
}

void TInpRctFrm::SetPointerUse(bool on) {
  // The checkbox is set even without a model. setChecked does not emit clicked, so
  // PointerUseChanged is not raised.
  PntUseBx->setChecked(on);
  if (model_ == nullptr) return;
  model_->SetPointerUse(on);
  Sync();
}

bool TInpRctFrm::PointerUse() const { return PntUseBx->isChecked(); }

void TInpRctFrm::SetPointerValue(const std::string& value) {
  if (model_ == nullptr) return;
  model_->SetPointerValue(value);
  Sync();
}

void TInpRctFrm::LoadQuantities() {
  std::vector<std::string> items;
  if (typesOpen_) {
    Dataset& types = setup_.module->DataSet("TpRctTbl");
    // Quantities load only while the table stands on a record (RecNo() > 0); otherwise the box is
    // emptied. The type code is trimmed before the lookup.
    if (types.RecNo() > 0) items = QuantityItemsOfType(*setup_.module, TrimText(types.FieldByName("Code")));
  }
  SetSubfieldItems(BoxOf(Box::Quantity), items);
}

std::string TInpRctFrm::ExtractCode(Box box) const { return model_ != nullptr ? model_->Code(box) : std::string(); }
std::string TInpRctFrm::ComposeHead() const { return model_ != nullptr ? model_->ComposeHead() : std::string(); }
std::string TInpRctFrm::ComposeQuantity() const {
  return model_ != nullptr ? model_->ComposeQuantity() : std::string();
}
std::string TInpRctFrm::ComposeDetail() const { return model_ != nullptr ? model_->ComposeDetail() : std::string(); }

void TInpRctFrm::BoxEdited(Box box) {
  // Ignored while Sync or InitLists fill the boxes, so the model sees only user edits.
  if (model_ == nullptr || syncing_) return;
  model_->SetBoxText(box, BoxText(BoxOf(box)));
  Sync();
}

void TInpRctFrm::Search(Box box) {
  if (textFrame_ == nullptr) return;
  Prompter& prompter = textFrame_->DialogPrompter();
  std::optional<std::string> picked;
  switch (box) {
    case Box::Target: picked = PickTarget(setup_, this); break;
    case Box::Incident: picked = PickIncident(setup_, this); break;
    case Box::Process: picked = PickProcess(setup_, this); break;
    case Box::Product: picked = PickProduct(setup_, this); break;
    case Box::Branch: picked = SearchBranch(setup_, this, prompter); break;
    case Box::Parameter: picked = SearchParameter(setup_, this, prompter); break;
    case Box::Particle: picked = PickParticle(setup_, this); break;
    case Box::Modifier: picked = SearchModifier(setup_, this, prompter); break;
    case Box::Quantity:
    case Box::DataType:
    // These boxes have no Search button in kBoxes, so nothing is picked.
    case Box::DetailDataType: break;
  }
  // A cancelled picker leaves the box and the model unchanged.
  if (!picked) return;
  SetBoxText(BoxOf(box), *picked);
  // BoxEdited is called directly, so the model takes the picked text whatever signals SetBoxText
  // raises.
  BoxEdited(box);
}

void TInpRctFrm::ReactionTypeChosen() {
  if (model_ == nullptr) return;
  LoadQuantities();
  model_->ReactionTypeChanged();
  Sync();
}

// Only possible once InitLists has opened the type table.
void TInpRctFrm::FndBtnClick() {
  if (!typesOpen_) return;
  Dataset& types = setup_.module->DataSet("TpRctTbl");
  setup_.module->NameFilter = FromQt(FndEdt->text());
  types.SetFiltered(true);
  // First() moves to the first matching type, and ReactionTypeChosen reloads the quantities for
  // it.
  types.First();
  DBGrid1->Refresh();
  ReactionTypeChosen();
}

void TInpRctFrm::ExamplesClick() {
  // Examples need a connected module as well as a model and a text frame.
  if (model_ == nullptr || textFrame_ == nullptr || setup_.module == nullptr || !setup_.module->Connected()) return;
  const ReactionExampleValues values = {ExtractCode(Box::Target), ExtractCode(Box::Incident),
                                        ExtractCode(Box::Process), ExtractCode(Box::Product),
                                        ExtractCode(Box::Quantity)};
  RunReactionExamples(*setup_.module, values, *textFrame_, this);
}

void TInpRctFrm::RctHlpBtnClick() {
  if (model_ == nullptr || textFrame_ == nullptr) return;
  // The help picture is chosen from the parameter, particle and modifier codes. A missing choice,
  // or a path that is not a file, gives the no-help message instead.
  const std::optional<std::string> picture = ReactionPicturePath(
      setup_.picturesDir, ExtractCode(Box::Parameter), ExtractCode(Box::Particle), ExtractCode(Box::Modifier));
  if (!picture || !QFileInfo(PathToQt(*picture)).isFile()) {
    textFrame_->DialogPrompter().InformDialog(std::string(kNoReactionHelpMessage));
    return;
  }
  TRctHlpDlg dialog(PathToQt(*picture), this);
  dialog.exec();
}

void TInpRctFrm::Write(const std::function<void()>& operation) {
  if (model_ == nullptr || textFrame_ == nullptr) return;
  // The frame's current text is copied into text_ first, so the operation works on what is in the
  // frame now, including anything typed since the last Write.
  text_ = textFrame_->Text();
  operation();
  // The frame gets text_ back even when the operation changed nothing. Sync then updates the
  // buttons for the new state.
  textFrame_->SetText(text_);
  Sync();
}

// Returns false when no code is found at the line or the code is not a simple reaction. On success
// it fills the model and switches to the SF5-SF9 page (index 1).
bool TInpRctFrm::LoadCode(int line) {
  if (model_ == nullptr || textFrame_ == nullptr) return false;
  const std::optional<TextCode> code = CodeAtLine(textFrame_->Lines(), line);
  if (!code) return false;
  const std::optional<ReactionUnit> unit = SimpleReaction(code->code);
  if (!unit) return false;
  model_->LoadReaction(*unit);
  PgCntrl->setCurrentIndex(1);
  Sync();
  return true;
}

void TInpRctFrm::RdCdBtnClick() {
  if (textFrame_ == nullptr) return;
  const FrameText text = textFrame_->Text();
  // The line holding the caret is the one read.
  LoadCode(CaretLine(text.lines, text.caret));
}

void TInpRctFrm::RplcBtnClick() {
  if (model_ == nullptr || textFrame_ == nullptr) return;
  Write([this] {
    const std::optional<TextCode> at = CodeAtLine(text_.lines, CaretLine(text_.lines, text_.caret));
    // With no code at the caret line, the lines are left as they were.
    if (at) text_.lines = ReplaceCode(text_.lines, *at, model_->ComposedCode());
  });
}

void TInpRctFrm::CmbnBtnClick() {
  if (model_ == nullptr || textFrame_ == nullptr) return;
  Write([this] {
    const std::optional<std::vector<std::string>> combined = CombineLastTwo(text_.lines, FromQt(CmbOpBx->currentText()));
    // When CombineLastTwo gives nothing, the text stays as it was.
    if (combined) text_.lines = *combined;
  });
}

void TInpRctFrm::Sync() {
  if (model_ == nullptr) return;
  // syncing_ is held for the whole pass, so the setText and setChecked calls below do not flow
  // back to the model.
  syncing_ = true;
  for (const BoxDef& def : kBoxes) SetBoxText(BoxOf(def.box), model_->BoxText(def.box));
  SF14AddBtn->setEnabled(model_->HeadAddEnabled());
  SF59AddBtn->setEnabled(model_->QuantityAddEnabled());
  SF59AddBtn1->setEnabled(model_->DetailAddEnabled());
  NewRctBtn->setEnabled(model_->NewRecordEnabled());
  NewRctbtn1->setEnabled(model_->NewDetailRecordEnabled());
  // Replace Code is enabled on the same condition as New Record on the SF5-SF9 page.
  RplcBtn->setEnabled(model_->NewDetailRecordEnabled());
  PntUseBx->setChecked(model_->PointerUse());
  VlEdt->setEnabled(model_->PointerUse());
  VlAddBtn->setEnabled(model_->PointerUse() && !model_->PointerValue().empty());
  // The edit is rewritten only when its text differs, so an equal value does not reset the text
  // and caret the user is typing in.
  if (FromQt(VlEdt->text()) != model_->PointerValue()) VlEdt->setText(ToQt(model_->PointerValue()));
  syncing_ = false;
}

}  // namespace quillet
