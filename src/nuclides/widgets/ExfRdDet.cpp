/*
 * Builds the RAD-DET frame and its dialog, where a radiation list, a nuclide group, a pointer
 * group and a flag group all write into one TTtlFr text frame. The piece buttons go through
 * AddPiece or AddLine. "New RAD-DET Record" collects every field into a RadDetRecordInput and
 * writes it as a single line. Each edit is wired to UpdateButtons, so button states follow the
 * field contents. pointerUsed_ tracks whether pointers are in use; the dialog sets it through
 * SetPointerState and reads it back through PointerMode.
 */
#include "nuclides/widgets/ExfRdDet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/widgets/QtText.h"
#include "editors/widgets/ExfCdFrm.h"
#include "editors/widgets/ExfTTlFrm.h"
#include "nuclides/decay_records.h"
#include "nuclides/field_values.h"
#include "nuclides/nuclide_records.h"
#include "nuclides/widgets/NuclideFields.h"

namespace quillet {

TRdDetFrm::TRdDetFrm(TDtMd& module, int elementSort, QWidget* parent) : QWidget(parent), module_(module) {
  setObjectName(QStringLiteral("RdDetFrm"));
  TtlFr = new TTtlFr;
  TtlFr->SetLabel("RAD-DET");

  RadGrp = new QGroupBox(QStringLiteral("Radiation Field"));
  RadGrp->setObjectName(QStringLiteral("RadGrp"));
  CmbBx = MakeFieldList("CmbBx");
  FndBtn = MakeFrameButton(QStringLiteral("Search"), "FndBtn", QStringLiteral("Find Radiation code in dictionary"));
  AddBtn = MakeFrameButton(QStringLiteral("Add"), "AddBtn", QStringLiteral("Add Radiation data at cursor position"));
  auto* radiation = new QHBoxLayout(RadGrp);
  radiation->addWidget(CmbBx, 1);
  radiation->addWidget(FndBtn);
  radiation->addWidget(AddBtn);
  // radiations_ is kept beyond the fill because RadiationCode checks the typed text against
  // radiations_.codes, while the combo box only shows radiations_.items.
  radiations_ = LoadDecayRadiations(module);
  FillFieldList(CmbBx, radiations_.items);

  NuclGrp = new TNuclideGroup(QStringLiteral("Nuclide field"), QStringLiteral("Find code for nuclide"));
  NuclGrp->Fill(module, elementSort, LoadNuclideList(module, elementSort, NuclideRows::WithIsomers));

  PntGrp = new QGroupBox(QStringLiteral("Pointer"));
  PntGrp->setObjectName(QStringLiteral("PntGrp"));
  PntUseBx = new QCheckBox(QStringLiteral("Use Pointer"));
  PntUseBx->setObjectName(QStringLiteral("PntUseBx"));
  VlEdt = MakeValueField("VlEdt", 3);
  // The pointer value starts at 1; after each pointer Add, VlAddBtnClick replaces it with the next
  // value that PointerAdd returns.
  VlEdt->setText(QStringLiteral("1"));
  VlAddBtn = MakeFrameButton(QStringLiteral("Add"), "VlAddBtn", QStringLiteral("Add pointer value to a new line"));
  auto* pointer = new QHBoxLayout(PntGrp);
  pointer->addWidget(PntUseBx);
  pointer->addSpacing(8);
  pointer->addWidget(new QLabel(QStringLiteral("Value:")));
  pointer->addWidget(VlEdt);
  pointer->addWidget(VlAddBtn);
  pointer->addStretch(1);

  FlgGrp = new TFlagGroup(QStringLiteral("Add flag to a new line"));
  NewCdBtn = MakeFrameButton(QStringLiteral("New RAD-DET Record"), "NewCdBtn",
                               QStringLiteral("Create Rad-Det record on input data"));
  auto* marks = new QHBoxLayout;
  marks->addWidget(PntGrp, 1);
  marks->addWidget(FlgGrp, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(NewCdBtn);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(6);
  layout->addWidget(TtlFr, 1);
  layout->addWidget(RadGrp);
  layout->addWidget(NuclGrp);
  layout->addLayout(marks);
  layout->addLayout(buttons);

  connect(CmbBx, &QComboBox::editTextChanged, this, &TRdDetFrm::UpdateButtons);
  connect(NuclGrp, &TNuclideGroup::TextChanged, this, &TRdDetFrm::UpdateButtons);
  connect(VlEdt, &QLineEdit::textChanged, this, &TRdDetFrm::UpdateButtons);
  connect(PntUseBx, &QCheckBox::clicked, this, &TRdDetFrm::PntUseBxClick);
  connect(VlAddBtn, &QPushButton::clicked, this, &TRdDetFrm::VlAddBtnClick);
  connect(FlgGrp, &TFlagGroup::AddClicked, this, &TRdDetFrm::FlgAddBtnClick);
  connect(NuclGrp, &TNuclideGroup::AddClicked, this, &TRdDetFrm::NclAddBtnClick);
  connect(AddBtn, &QPushButton::clicked, this, &TRdDetFrm::AddBtnClick);
  connect(NewCdBtn, &QPushButton::clicked, this, &TRdDetFrm::NewCdBtnClick);
  connect(FndBtn, &QPushButton::clicked, this, &TRdDetFrm::FndBtnClick);
  // SetPointerUsed runs last because it calls UpdateButtons, which reads every control and would
  // dereference a null member if any were not yet built.
  TtlFr->EnableFrame(true);
  SetPointerUsed(false);
}

// The dialog's SetPointerState comes here. setChecked does not emit QCheckBox::clicked, so
// PntUseBxClick is not re-entered.
void TRdDetFrm::SetPointerUsed(bool used) {
  pointerUsed_ = used;
  PntUseBx->setChecked(used);
  UpdateButtons();
}

void TRdDetFrm::PntUseBxClick(bool on) { SetPointerUsed(on); }

// "New RAD-DET Record" depends only on the nuclide, because NewCdBtnClick treats the radiation,
// pointer and flag as optional. The value field and its Add button stay disabled unless "Use
// Pointer" is ticked.
void TRdDetFrm::UpdateButtons() {
  const bool pointer = PntUseBx->isChecked();
  VlEdt->setEnabled(pointer);
  VlAddBtn->setEnabled(pointer && !VlEdt->text().isEmpty());
  AddBtn->setEnabled(!CmbBx->currentText().isEmpty());
  const bool nuclide = !NuclGrp->Text().empty();
  NuclGrp->AddButton()->setEnabled(nuclide);
  NewCdBtn->setEnabled(nuclide);
}

// An empty optional means the typed radiation was rejected, and every caller returns at once
// without writing text.
std::optional<std::string> TRdDetFrm::RadiationCode() {
  return KeptRadiationCode(FromQt(CmbBx->currentText()), radiations_.codes, TtlFr->DialogPrompter());
}

// Copies the whole frame text, lets AddDecayPiece apply the edit at the caret, then writes it
// back. For nuclide 26-FE-59 the pair is "(26-FE-59" as a new line and "26-FE-59" as a piece; for
// radiation DG it is "DG," and "DG".
void TRdDetFrm::AddPiece(const std::string& newLine, const std::string& piece) {
  FrameText text = TtlFr->Text();
  AddDecayPiece(text, newLine, piece);
  TtlFr->SetText(text);
}

// Unlike a new record, this path advances the value field (a value of 1 becomes step.next). It
// also marks pointers as used, so PointerMode reports true.
void TRdDetFrm::VlAddBtnClick() {
  const PointerStep step = PointerAdd(FromQt(VlEdt->text()));
  TtlFr->AddLine(step.line);
  VlEdt->setText(ToQt(step.next));
  pointerUsed_ = true;
}

// The flag opens a record that the nuclide continues: ((1.)26-FE-59 (a comma after the flag would
// make the record unreadable).
void TRdDetFrm::FlgAddBtnClick() { TtlFr->AddLine(FlagOpening(FlgGrp->TakeFlag())); }

// Reads the code before Clear, because Code reads the group's current text.
void TRdDetFrm::NclAddBtnClick() {
  const std::string code = NuclGrp->Code();
  AddPiece("(" + code, code);
  NuclGrp->Clear();
}

// On a rejected code the text and the list are left untouched, so the user can correct the entry.
void TRdDetFrm::AddBtnClick() {
  const std::optional<std::string> code = RadiationCode();
  if (!code) return;
  AddPiece(*code + ",", *code);
  ClearCodeList(CmbBx);
}

// A blank or whitespace-only radiation field counts as no radiation, so the record is written with
// only the nuclide and any pointer or flag.
void TRdDetFrm::NewCdBtnClick() {
  RadDetRecordInput input;
  input.radiationGiven = !CmbBx->currentText().trimmed().isEmpty();
  // A radiation code that does not exist was reported: no record is written, the fields stay.
  if (input.radiationGiven) {
    const std::optional<std::string> radiation = RadiationCode();
    if (!radiation) return;
    input.radiation = *radiation;
  }
  // The pointer value is used as typed and, unlike VlAddBtnClick, is not advanced here.
  if (PntUseBx->isChecked()) {
    input.pointer = FromQt(VlEdt->text());
    pointerUsed_ = true;
  }
  // TakeFlag also moves the spin box on, so consecutive records get successive flags.
  if (FlgGrp->UseFlag()) input.opening = FlagOpening(FlgGrp->TakeFlag());
  input.nuclide = NuclGrp->Code();
  TtlFr->AddLine(RadDetRecord(input));
  // The inputs are cleared only after the line is written. A rejected radiation returns earlier
  // and keeps every field.
  NuclGrp->Clear();
  ClearCodeList(CmbBx);
}

// UpdateButtons runs again because the search may have put new text into the list.
void TRdDetFrm::FndBtnClick() {
  SearchDecayRadiation(module_, CmbBx, this, TtlFr->DialogPrompter());
  UpdateButtons();
}

TRdDetDlg::TRdDetDlg(TDtMd& module, int elementSort, QWidget* parent, Prompter* prompter)
    : TNuclideEditorDlg("RAD-DET", parent, prompter) {
  setObjectName(QStringLiteral("RdDetDlg"));
  RdDetFrm = new TRdDetFrm(module, elementSort);
  ContentLayout()->addWidget(RdDetFrm, 1);
  SetTextFrame(RdDetFrm->TextFrame());
  resize(700, 540);
}

// Both the pointer override and PointerMode below go straight to the frame, whose pointerUsed_ is
// the only state involved.
void TRdDetDlg::SetPointerState(bool used) { RdDetFrm->SetPointerUsed(used); }

bool TRdDetDlg::PointerMode() const { return RdDetFrm->PointerUsed(); }

}  // namespace quillet
