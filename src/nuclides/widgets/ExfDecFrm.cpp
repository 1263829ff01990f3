/*
 * Builds the decay-data frame shared by the DECAY-DATA and DECAY-MON editors: a text frame above a
 * flag group (DECAY-DATA only), a heading group (DECAY-MON only) and the nuclide, half-life and
 * radiation groups. InitDecay has to run after construction; it chooses the keyword, fills every
 * list from the module and keeps the unit and radiation CodeLists against which typed text is
 * checked. Each "Add" button inserts one piece into the text through AddDecayPiece or
 * AddRadiationGroup, while "New Record" checks the half-life, radiation and heading and writes a
 * whole line through DecayRecord. A failed check is reported through the text frame's prompter and
 * nothing is written; UpdateButtons, run on every edit, sets which buttons can be used.
 */
#include "nuclides/widgets/ExfDecFrm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/widgets/QtText.h"
#include "dictionary/data_module.h"
#include "editors/widgets/ExfCdFrm.h"
#include "editors/widgets/ExfTTlFrm.h"
#include "nuclides/field_values.h"
#include "nuclides/heading_records.h"
#include "nuclides/widgets/NuclideFields.h"

namespace quillet {

namespace {

// Both overloads turn a widget's current text into a std::string for the record builders.
std::string TextOf(const QLineEdit* field) { return FromQt(field->text()); }
std::string TextOf(const QComboBox* list) { return FromQt(list->currentText()); }

}  // namespace

// All lists stay empty until InitDecay fills them from module_.
TDecFrm::TDecFrm(TDtMd& module, int elementSort, QWidget* parent)
    : QWidget(parent), module_(module), elementSort_(elementSort) {
  setObjectName(QStringLiteral("DecFrm"));
  TtlFr = new TTtlFr;

  FlgGrp = new TFlagGroup(QStringLiteral("Start new record with flag"));

  HdGrp = new QGroupBox(QStringLiteral("Heading"));
  HdGrp->setObjectName(QStringLiteral("HdGrp"));
  HdChBx = new QCheckBox(QStringLiteral("Use Heading"));
  HdChBx->setObjectName(QStringLiteral("HdChBx"));
  HdCmbBx = MakeFieldList("HdCmbBx");
  AddHdBtn = MakeFrameButton(QStringLiteral("Add"), "AddHdBtn", QStringLiteral("Start new record with flag"));
  auto* heading = new QHBoxLayout(HdGrp);
  heading->addWidget(HdChBx);
  heading->addWidget(HdCmbBx, 1);
  heading->addWidget(AddHdBtn);

  NuclGrp = new TNuclideGroup(QStringLiteral("Nuclide Field"), QStringLiteral("Find Nuclide code"));

  HlfGrp = new QGroupBox(QStringLiteral("Half-Life Field"));
  HlfGrp->setObjectName(QStringLiteral("HlfGrp"));
  NmbEdt = MakeValueField("NmbEdt");
  UntBx = MakeFieldList("UntBx");
  UntBx->setMinimumContentsLength(16);
  HlfAddBtn = MakeFrameButton(QStringLiteral("Add"), "HlfAddBtn", QStringLiteral("Add Half-Life data at cursor position"));
  NewCdBtn = MakeFrameButton(QStringLiteral("New Record"), "NewCdBtn", QStringLiteral("Create Decay-Data record on input data"));
  auto* halfLife = new QHBoxLayout(HlfGrp);
  halfLife->addWidget(new QLabel(QStringLiteral("Number:")));
  halfLife->addWidget(NmbEdt);
  halfLife->addWidget(new QLabel(QStringLiteral("Unit:")));
  halfLife->addWidget(UntBx, 1);
  halfLife->addWidget(HlfAddBtn);
  halfLife->addSpacing(12);
  halfLife->addWidget(NewCdBtn);

  RadGrp = new QGroupBox(QStringLiteral("Radiation Field"));
  RadGrp->setObjectName(QStringLiteral("RadGrp"));
  Sf1Bx = MakeFieldList("Sf1Bx");
  Sf1AddBtn = MakeFrameButton(QStringLiteral("Add"), "Sf1AddBtn", QStringLiteral("Add Radiation type data at cursor position"));
  Sf1SrchBtn = MakeFrameButton(QStringLiteral("Search"), "Sf1SrchBtn", QStringLiteral("Find Radiation type code in dictionary"));
  Sf2Edt = MakeValueField("Sf2Edt");
  Sf2AddBtn = MakeFrameButton(QStringLiteral("Add"), "Sf2AddBtn", QStringLiteral("Add Radiation energy data at cursor position"));
  Sf3Edt = MakeValueField("Sf3Edt");
  Sf3AddBtn = MakeFrameButton(QStringLiteral("Add"), "Sf3AddBtn", QStringLiteral("Add Radiation abundance data at cursor position"));
  RadAddBtn = MakeFrameButton(QStringLiteral("Add"), "RadAddBtn", QStringLiteral("Add Radiation record at cursor position"));
  auto* radiation = new QGridLayout(RadGrp);
  radiation->addWidget(new QLabel(QStringLiteral("SF1. Type of Radiation")), 0, 0);
  radiation->addWidget(Sf1Bx, 0, 1, 1, 3);
  radiation->addWidget(Sf1AddBtn, 0, 4);
  radiation->addWidget(Sf1SrchBtn, 0, 5);
  radiation->addWidget(new QLabel(QStringLiteral("SF2. Energy")), 1, 0);
  radiation->addWidget(Sf2Edt, 1, 1);
  radiation->addWidget(Sf2AddBtn, 1, 2);
  radiation->addWidget(new QLabel(QStringLiteral("SF3. Abundance")), 2, 0);
  radiation->addWidget(Sf3Edt, 2, 1);
  radiation->addWidget(Sf3AddBtn, 2, 2);
  radiation->addWidget(RadAddBtn, 2, 5);
  radiation->setColumnStretch(3, 1);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(6);
  layout->addWidget(TtlFr, 1);
  layout->addWidget(FlgGrp);
  layout->addWidget(HdGrp);
  layout->addWidget(NuclGrp);
  layout->addWidget(HlfGrp);
  layout->addWidget(RadGrp);

  // Every input re-runs UpdateButtons, so each button's state always follows the current text.
  connect(HdChBx, &QCheckBox::toggled, this, [this] { UpdateButtons(); });
  for (QComboBox* list : {HdCmbBx, UntBx, Sf1Bx})
    connect(list, &QComboBox::editTextChanged, this, [this] { UpdateButtons(); });
  for (QLineEdit* field : {NmbEdt, Sf2Edt, Sf3Edt})
    connect(field, &QLineEdit::textChanged, this, [this] { UpdateButtons(); });
  connect(NuclGrp, &TNuclideGroup::TextChanged, this, [this] { UpdateButtons(); });
  connect(FlgGrp, &TFlagGroup::AddClicked, this, &TDecFrm::FlgAddBtnClick);
  connect(AddHdBtn, &QPushButton::clicked, this, &TDecFrm::AddHdBtnClick);
  connect(NuclGrp, &TNuclideGroup::AddClicked, this, &TDecFrm::NclAddBtnClick);
  connect(HlfAddBtn, &QPushButton::clicked, this, &TDecFrm::HlfAddBtnClick);
  connect(Sf1AddBtn, &QPushButton::clicked, this, &TDecFrm::Sf1AddBtnClick);
  connect(Sf2AddBtn, &QPushButton::clicked, this, &TDecFrm::Sf2AddBtnClick);
  connect(Sf3AddBtn, &QPushButton::clicked, this, &TDecFrm::Sf3AddBtnClick);
  connect(RadAddBtn, &QPushButton::clicked, this, &TDecFrm::RadAddBtnClick);
  connect(NewCdBtn, &QPushButton::clicked, this, &TDecFrm::NewCdBtnClick);
  connect(Sf1SrchBtn, &QPushButton::clicked, this, &TDecFrm::Sf1SrchBtnClick);
}

Prompter& TDecFrm::DialogPrompter() { return TtlFr->DialogPrompter(); }

void TDecFrm::InitDecay(bool isDecayData) {
  isDecayData_ = isDecayData;
  TtlFr->SetLabel(isDecayData ? "DECAY-DATA" : "DECAY-MON");
  FlgGrp->setVisible(isDecayData);
  HdGrp->setVisible(!isDecayData);
  TtlFr->EnableFrame(true);
  FlgGrp->SetUseFlag(false);
  HdChBx->setChecked(false);
  // Only DECAY-MON shows headings, and its list holds the DecayMonitor kind, each item with
  // "MONIT" and none with "ERR".
  if (!isDecayData) FillFieldList(HdCmbBx, LoadHeadingList(module_, HeadingListKind::DecayMonitor).items);
  // WithIsomers is used because decay data is often about an isomer such as "40-ZR-89-M".
  NuclGrp->Fill(module_, elementSort_, LoadNuclideList(module_, elementSort_, NuclideRows::WithIsomers));
  // units_ and radiations_ are kept so that HalfLife and RadiationType can check typed text
  // against their codes, not only the shown items.
  units_ = LoadTimeUnits(module_);
  FillFieldList(UntBx, units_.items);
  radiations_ = LoadDecayRadiations(module_);
  FillFieldList(Sf1Bx, radiations_.items);
  NmbEdt->clear();
  UpdateButtons();
}

void TDecFrm::UpdateButtons() {
  // A nuclide code is all a record needs, so it alone enables both the nuclide "Add" and "New
  // Record".
  const bool nuclide = !NuclGrp->Text().empty();
  NuclGrp->AddButton()->setEnabled(nuclide);
  NewCdBtn->setEnabled(nuclide);
  HlfAddBtn->setEnabled(!NmbEdt->text().isEmpty() && !UntBx->currentText().isEmpty());
  Sf1AddBtn->setEnabled(!Sf1Bx->currentText().isEmpty());
  Sf2AddBtn->setEnabled(!Sf2Edt->text().isEmpty());
  Sf3AddBtn->setEnabled(!Sf3Edt->text().isEmpty());
  RadAddBtn->setEnabled(RadiationGiven());
  const bool heading = HdChBx->isChecked();
  HdCmbBx->setEnabled(heading);
  // The heading "Add" is shown only while "Use Heading" is checked, and it is enabled only when
  // there is heading text.
  AddHdBtn->setVisible(heading);
  AddHdBtn->setEnabled(!HdCmbBx->currentText().isEmpty());
}

// Any one of the three radiation inputs is enough for a radiation field to be written.
bool TDecFrm::RadiationGiven() const {
  return !Sf1Bx->currentText().isEmpty() || !Sf2Edt->text().isEmpty() || !Sf3Edt->text().isEmpty();
}

// There are three results: an empty string when the number (after NumberValue) or the unit is
// empty, meaning no half-life field; nullopt after an unknown unit has been reported with
// kTimeCodeMissing; otherwise HalfLifeText joins number and unit code, as in "44.6D".
std::optional<std::string> TDecFrm::HalfLife() {
  const std::string number = NumberValue(TextOf(NmbEdt));
  if (number.empty() || UntBx->currentText().isEmpty()) return std::string();
  const std::optional<std::string> unit = KeptListCode(TextOf(UntBx), units_.codes, kTimeCodeMissing, DialogPrompter());
  if (!unit) return std::nullopt;
  return HalfLifeText(number, *unit);
}

std::optional<std::string> TDecFrm::RadiationType() {
  // Text made only of spaces counts as no type and gives an empty string; any other text is
  // checked by KeptRadiationCode, which gives nullopt after reporting a failure.
  if (Sf1Bx->currentText().trimmed().isEmpty()) return std::string();
  return KeptRadiationCode(TextOf(Sf1Bx), radiations_.codes, DialogPrompter());
}

// AddDecayPiece edits a copy of the frame text using one of the two given forms, and the copy is
// then written back whole.
void TDecFrm::AddPiece(const std::string& newLine, const std::string& piece) {
  FrameText text = TtlFr->Text();
  AddDecayPiece(text, newLine, piece);
  TtlFr->SetText(text);
}

// The flag opens a record that the nuclide continues: ((1.)26-FE-59 (a comma after the flag would
// make the record unreadable).
void TDecFrm::FlgAddBtnClick() { TtlFr->AddLine(FlagOpening(FlgGrp->TakeFlag())); }

// The typed heading is checked against the full HdTbl dictionary, not against the listed items; on
// success a line opening with the heading, as in "((MONIT)", is written and the list is cleared.
void TDecFrm::AddHdBtnClick() {
  const std::optional<std::string> heading =
      CheckHeadingInDictionary(TextOf(HdCmbBx), module_.DataSet("HdTbl"), DialogPrompter());
  if (!heading) return;
  TtlFr->AddLine(HeadingOpening(*heading));
  ClearCodeList(HdCmbBx);
}

void TDecFrm::NclAddBtnClick() {
  const std::string code = NuclGrp->Code();
  // With code "26-FE-59" the two forms are "(26-FE-59" and "26-FE-59".
  AddPiece("(" + code, code);
  NuclGrp->Clear();
}

void TDecFrm::HlfAddBtnClick() {
  const std::optional<std::string> halfLife = HalfLife();
  // A unit that is not a time code was reported; nothing is written and the fields stay.
  if (!halfLife || halfLife->empty()) return;
  // The leading comma separates the half-life from the nuclide before it, so "(26-FE-59" becomes
  // "(26-FE-59,44.6D".
  AddPiece("," + *halfLife, "," + *halfLife);
  NmbEdt->clear();
  ClearCodeList(UntBx);
}

void TDecFrm::Sf1AddBtnClick() {
  const std::optional<std::string> type = RadiationType();
  if (!type) return;
  // The type gets a trailing comma because the energy follows it in the radiation field.
  AddPiece(*type + ",", *type);
  ClearCodeList(Sf1Bx);
}

void TDecFrm::Sf2AddBtnClick() {
  // DecayNumber formats the energy; unlike the abundance, the energy keeps a trailing comma
  // because the abundance comes after it.
  const std::string energy = DecayNumber(TextOf(Sf2Edt));
  AddPiece(energy + ",", energy);
  Sf2Edt->clear();
}

void TDecFrm::Sf3AddBtnClick() {
  const std::string abundance = DecayNumber(TextOf(Sf3Edt));
  AddPiece(abundance, abundance);
  Sf3Edt->clear();
}

void TDecFrm::RadAddBtnClick() {
  const std::optional<std::string> type = RadiationType();
  // A type that is not a decay radiation was reported; nothing is written and the fields stay.
  if (!type) return;
  // Empty energy or abundance goes into the group as it is; AddRadiationGroup puts the group into
  // the frame's lines and the lines are written back.
  const RadiationGroup group = MakeRadiationGroup(*type, DecayNumber(TextOf(Sf2Edt)), DecayNumber(TextOf(Sf3Edt)));
  TextLines lines = TtlFr->Lines();
  AddRadiationGroup(lines, group);
  TtlFr->PutLines(lines);
  ClearCodeList(Sf1Bx);
  Sf2Edt->clear();
  Sf3Edt->clear();
}

void TDecFrm::NewCdBtnClick() {
  DecayRecordInput input;
  // A field that does not check was reported: no record is written, the fields (and the flag
  // value) stay to be mended.
  const std::optional<std::string> halfLife = HalfLife();
  // Half-life, radiation and heading are all checked before TakeFlag runs, so a failed check never
  // uses up a flag number.
  if (!halfLife) return;
  input.halfLife = *halfLife;
  input.radiationGiven = RadiationGiven();
  if (input.radiationGiven) {
    const std::optional<std::string> type = RadiationType();
    if (!type) return;
    input.radiation = MakeRadiationGroup(*type, DecayNumber(TextOf(Sf2Edt)), DecayNumber(TextOf(Sf3Edt)));
  }
  // A heading is used only for DECAY-MON with "Use Heading" checked and text present; if the box
  // is checked but empty, the record is written without a heading.
  if (!isDecayData_ && HdChBx->isChecked() && !HdCmbBx->currentText().isEmpty()) {
    const std::optional<std::string> heading =
        CheckHeadingInDictionary(TextOf(HdCmbBx), module_.DataSet("HdTbl"), DialogPrompter());
    if (!heading) return;
    input.opening = HeadingOpening(*heading);
    ClearCodeList(HdCmbBx);
  }
  // isDecayData_ decides whether the opening is a flag or a heading, so a record never gets both.
  if (isDecayData_ && FlgGrp->UseFlag()) input.opening = FlagOpening(FlgGrp->TakeFlag());
  input.nuclide = NuclGrp->Code();
  TtlFr->AddLine(DecayRecord(input));
  // The heading list was already cleared above if it was used, and the flag group is left as
  // TakeFlag left it.
  ClearRecordFields();
}

// Clears only the nuclide, half-life and radiation inputs; the flag and heading groups keep their
// state for the next record.
void TDecFrm::ClearRecordFields() {
  NuclGrp->Clear();
  NmbEdt->clear();
  ClearCodeList(UntBx);
  ClearCodeList(Sf1Bx);
  Sf2Edt->clear();
  Sf3Edt->clear();
  UpdateButtons();
}

void TDecFrm::Sf1SrchBtnClick() {
  // The search can change Sf1Bx's text, so the buttons are brought up to date after it.
  SearchDecayRadiation(module_, Sf1Bx, this, DialogPrompter());
  UpdateButtons();
}

}  // namespace quillet
