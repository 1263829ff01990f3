/*
 * Builds the LEVEL-PROP frame and the TLvlPrpDlg that hosts it. The identification, properties and
 * nuclide Adds each turn one group into a piece and place it in a copy of the text, through
 * InsertDecayPiece or AddDecayPiece; that copy is then set back into the frame. New Record writes
 * a whole line from all the groups at once. UpdateButtons runs on every edit of a field it reads,
 * and the fields a writer used are cleared after it writes.
 */
#include "nuclides/widgets/ExfLvlPrp.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/widgets/QtText.h"
#include "editors/widgets/ExfTTlFrm.h"
#include "nuclides/decay_records.h"
#include "nuclides/field_values.h"
#include "nuclides/nuclide_records.h"
#include "nuclides/widgets/NuclideFields.h"

namespace quillet {

namespace {

std::string TextOf(const QLineEdit* field) { return FromQt(field->text()); }

// A label and its field, side by side in a row of a group.
void AddLabelled(QHBoxLayout* row, const QString& label, QWidget* field) {
  auto* text = new QLabel(label);
  text->setBuddy(field);
  row->addWidget(text);
  row->addWidget(field, 1);
  row->addSpacing(6);
}

}  // namespace

TLvlPrpFrm::TLvlPrpFrm(TDtMd& module, int elementSort, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("LvlPrpFrm"));
  TtlFr = new TTtlFr;
  TtlFr->SetLabel("LEVEL-PROP");

  NuclGrp = new TNuclideGroup(QStringLiteral("Nuclide Field"), QStringLiteral("Find Nuclide code"));
  NuclGrp->Fill(module, elementSort, LoadNuclideList(module, elementSort, NuclideRows::WithIsomers));

  LvlGrp = new QGroupBox(QStringLiteral("Level Identification Field"));
  LvlGrp->setObjectName(QStringLiteral("LvlGrp"));
  ELvlEdt = MakeValueField("ELvlEdt", 8);
  LNmbEdt = MakeValueField("LNmbEdt", 4);
  INmbEdt = MakeValueField("INmbEdt", 4);
  IAddBtn = MakeFrameButton(QStringLiteral("Add"), "IAddBtn", QString());
  auto* level = new QHBoxLayout(LvlGrp);
  AddLabelled(level, QStringLiteral("E-LVL="), ELvlEdt);
  AddLabelled(level, QStringLiteral("LVL-NUMB="), LNmbEdt);
  AddLabelled(level, QStringLiteral("IAS-NUMB="), INmbEdt);
  level->addWidget(IAddBtn);

  PrpGrp = new QGroupBox(QStringLiteral("Level Properties Field"));
  PrpGrp->setObjectName(QStringLiteral("PrpGrp"));
  SpnEdt = MakeValueField("SpnEdt", 6);
  PrtBx = new QComboBox;
  PrtBx->setObjectName(QStringLiteral("PrtBx"));
  PrtBx->setEditable(true);
  // No parity is preselected. Without index -1 and an empty edit text, the editable box would show
  // the first item, PropertiesGiven would be true and the properties Add would be enabled with
  // nothing typed.
  for (std::string_view parity : kParityItems) PrtBx->addItem(ToQt(parity));
  PrtBx->setCurrentIndex(-1);
  PrtBx->setEditText(QString());
  RadAddBtn = MakeFrameButton(QStringLiteral("Add"), "RadAddBtn", QString());
  auto* properties = new QHBoxLayout(PrpGrp);
  AddLabelled(properties, QStringLiteral("SPIN="), SpnEdt);
  AddLabelled(properties, QStringLiteral("PARITY="), PrtBx);
  properties->addWidget(RadAddBtn);

  FlgGrp = new TFlagGroup(QStringLiteral("Start new record with flag"));
  NewCdBtn = MakeFrameButton(QStringLiteral("New Record"), "NewCdBtn", QString());
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(FlgGrp, 1);
  bottom->addWidget(NewCdBtn, 0, Qt::AlignBottom);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(6);
  layout->addWidget(TtlFr, 1);
  layout->addWidget(NuclGrp);
  layout->addWidget(LvlGrp);
  layout->addWidget(PrpGrp);
  layout->addLayout(bottom);

  connect(NuclGrp, &TNuclideGroup::TextChanged, this, &TLvlPrpFrm::UpdateButtons);
  // Every field that UpdateButtons reads is connected to it, so each button follows its group as
  // the user types.
  for (QLineEdit* field : {ELvlEdt, LNmbEdt, INmbEdt, SpnEdt})
    connect(field, &QLineEdit::textChanged, this, &TLvlPrpFrm::UpdateButtons);
  connect(PrtBx, &QComboBox::editTextChanged, this, &TLvlPrpFrm::UpdateButtons);
  connect(FlgGrp, &TFlagGroup::UseChanged, this, &TLvlPrpFrm::UpdateButtons);
  connect(IAddBtn, &QPushButton::clicked, this, &TLvlPrpFrm::IAddBtnClick);
  connect(RadAddBtn, &QPushButton::clicked, this, &TLvlPrpFrm::RadAddBtnClick);
  connect(FlgGrp, &TFlagGroup::AddClicked, this, &TLvlPrpFrm::FlgAddBtnClick);
  connect(NuclGrp, &TNuclideGroup::AddClicked, this, &TLvlPrpFrm::NclAddBtnClick);
  connect(NewCdBtn, &QPushButton::clicked, this, &TLvlPrpFrm::NewCdBtnClick);
  TtlFr->EnableFrame(true);
  UpdateButtons();
}

// The identification counts as given when any one of its three fields has text; the properties
// count as given likewise when the spin or the parity has text.
bool TLvlPrpFrm::IdentificationGiven() const {
  return !ELvlEdt->text().isEmpty() || !LNmbEdt->text().isEmpty() || !INmbEdt->text().isEmpty();
}

bool TLvlPrpFrm::PropertiesGiven() const { return !SpnEdt->text().isEmpty() || !PrtBx->currentText().isEmpty(); }

std::string TLvlPrpFrm::Identification() const {
  return LevelIdentification(TextOf(ELvlEdt), TextOf(LNmbEdt), TextOf(INmbEdt));
}

std::string TLvlPrpFrm::Properties() const { return LevelProperties(TextOf(SpnEdt), FromQt(PrtBx->currentText())); }

void TLvlPrpFrm::UpdateButtons() {
  const bool nuclide = !NuclGrp->Text().empty();
  NuclGrp->AddButton()->setEnabled(nuclide);
  IAddBtn->setEnabled(IdentificationGiven());
  RadAddBtn->setEnabled(PropertiesGiven());
  // New Record needs a nuclide and either a flag to open with or some identification; properties
  // alone do not enable it.
  NewCdBtn->setEnabled(nuclide && (FlgGrp->UseFlag() || IdentificationGiven()));
}

// Works on a copy of the text: InsertDecayPiece places the piece, and the whole text is then set
// back into the frame.
void TLvlPrpFrm::InsertPiece(const std::string& piece) {
  FrameText text = TtlFr->Text();
  InsertDecayPiece(text, piece);
  TtlFr->SetText(text);
}

void TLvlPrpFrm::ClearIdentification() {
  ELvlEdt->clear();
  LNmbEdt->clear();
  INmbEdt->clear();
}

// Resets the parity box the same way the constructor does, so no item stays selected.
void TLvlPrpFrm::ClearProperties() {
  SpnEdt->clear();
  PrtBx->setCurrentIndex(-1);
  PrtBx->setEditText(QString());
}

void TLvlPrpFrm::IAddBtnClick() {
  // The identification piece ends with a comma because the properties follow it in the record; the
  // properties piece gets none.
  InsertPiece(Identification() + ",");
  ClearIdentification();
}

void TLvlPrpFrm::RadAddBtnClick() {
  InsertPiece(Properties());
  ClearProperties();
}

void TLvlPrpFrm::FlgAddBtnClick() { TtlFr->AddLine(FlagOpening(FlgGrp->TakeFlag())); }

void TLvlPrpFrm::NclAddBtnClick() {
  const std::string code = NuclGrp->Code();
  FrameText text = TtlFr->Text();
  // AddDecayPiece receives both forms of the nuclide piece, with its opening parenthesis and
  // without, and places one of them in the text copy.
  AddDecayPiece(text, "(" + code + ",", code + ",");
  TtlFr->SetText(text);
  NuclGrp->Clear();
}

void TLvlPrpFrm::NewCdBtnClick() {
  // A flag is taken only when the group is set to use one; otherwise the record starts with an
  // empty opening.
  const std::string opening = FlgGrp->UseFlag() ? FlagOpening(FlgGrp->TakeFlag()) : std::string();
  TtlFr->AddLine(LevelPropRecord(opening, NuclGrp->Code(), Identification(), Properties()));
  // All groups are cleared after the record, so the next one starts from empty fields.
  NuclGrp->Clear();
  ClearIdentification();
  ClearProperties();
}

TLvlPrpDlg::TLvlPrpDlg(TDtMd& module, int elementSort, QWidget* parent, Prompter* prompter)
    : TNuclideEditorDlg("LEVEL-PROP", parent, prompter) {
  setObjectName(QStringLiteral("LvlPrpDlg"));
  LvlPrpFrm = new TLvlPrpFrm(module, elementSort);
  ContentLayout()->addWidget(LvlPrpFrm, 1);
  SetTextFrame(LvlPrpFrm->TextFrame());
  resize(700, 560);
}

}  // namespace quillet
