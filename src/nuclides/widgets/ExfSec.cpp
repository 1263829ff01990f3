/*
 * Builds the EN-SEC/MOM-SEC frame and dialog. The constructor only lays out the controls;
 * SetSecondaryKind sets the label and fills the heading, particle and nucleus lists, and the
 * dialog calls it on construction and on every switch. The heading Add checks the heading against
 * the dictionary's HdTbl data set and opens a new line with SecondaryOpening. The particle and
 * nucleus Add buttons append to the last line. New Record checks the heading the same way and
 * writes a whole line through SecondaryRecord, leaving out any blank particle or nucleus.
 */
#include "nuclides/widgets/ExfSec.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/widgets/QtText.h"
#include "dictionary/data_module.h"
#include "dictionary/dictionary_text.h"
#include "editors/widgets/ExfCdFrm.h"
#include "editors/widgets/ExfTTlFrm.h"
#include "nuclides/heading_records.h"
#include "nuclides/nuclide_lists.h"
#include "nuclides/widgets/NuclideFields.h"

namespace quillet {

// No list is filled and UpdateButtons is not called here, so the frame stays empty until
// SetSecondaryKind runs.
TSecFrm::TSecFrm(TDtMd& module, int elementSort, QWidget* parent)
    : QWidget(parent), module_(module), elementSort_(elementSort) {
  setObjectName(QStringLiteral("SecFrm"));
  TtlFr = new TTtlFr;

  HdGrp = new QGroupBox(QStringLiteral("Heading"));
  HdGrp->setObjectName(QStringLiteral("HdGrp"));
  HdCmbBx = MakeFieldList("HdCmbBx");
  AddHdBtn = MakeFrameButton(QStringLiteral("Add"), "AddHdBtn", QString());
  auto* heading = new QHBoxLayout(HdGrp);
  heading->addWidget(HdCmbBx, 1);
  heading->addWidget(AddHdBtn);

  PrtGrp = new QGroupBox(QStringLiteral("Particle Field"));
  PrtGrp->setObjectName(QStringLiteral("PrtGrp"));
  PrtBx = MakeFieldList("PrtBx");
  PrtAddBtn = MakeFrameButton(QStringLiteral("Add"), "PrtAddBtn", QStringLiteral("Add incident particle at cursor position"));
  NclGrp = new TNuclideGroup(QStringLiteral("Nucleus"), QStringLiteral("Find target nucleus"));
  NclGrp->setObjectName(QStringLiteral("NclGrp"));
  NclGrp->AddButton()->setToolTip(QStringLiteral("Add target nucleus at cursor position"));
  // The nucleus Search opens the element picker in kTargetMode with the caption "Target".
  NclGrp->SetPicker(QStringLiteral("Target"), kTargetMode);
  NewRcdBtn = MakeFrameButton(QStringLiteral("New Record"), "NewRcdBtn", QStringLiteral("Create Reaction record on input data"));
  auto* particle = new QGroupBox(QStringLiteral("Particle"));
  particle->setObjectName(QStringLiteral("PrtclGrp"));
  auto* particleRow = new QHBoxLayout(particle);
  particleRow->addWidget(PrtBx, 1);
  particleRow->addWidget(PrtAddBtn);
  auto* fields = new QVBoxLayout(PrtGrp);
  fields->addWidget(particle);
  fields->addWidget(NclGrp);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(NewRcdBtn);
  fields->addLayout(buttons);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(6);
  layout->addWidget(TtlFr, 1);
  layout->addWidget(HdGrp);
  layout->addWidget(PrtGrp);

  connect(HdCmbBx, &QComboBox::editTextChanged, this, &TSecFrm::UpdateButtons);
  connect(PrtBx, &QComboBox::editTextChanged, this, &TSecFrm::UpdateButtons);
  connect(NclGrp, &TNuclideGroup::TextChanged, this, &TSecFrm::UpdateButtons);
  connect(AddHdBtn, &QPushButton::clicked, this, &TSecFrm::AddHdBtnClick);
  connect(PrtAddBtn, &QPushButton::clicked, this, &TSecFrm::PrtAddBtnClick);
  connect(NclGrp, &TNuclideGroup::AddClicked, this, &TSecFrm::NclAddBtnClick);
  connect(NewRcdBtn, &QPushButton::clicked, this, &TSecFrm::NewRcdBtnClick);
}

void TSecFrm::SetSecondaryKind(bool energy) {
  TtlFr->EnableFrame(true);
  TtlFr->SetLabel(energy ? "EN-SEC" : "MOM-SEC");
  module_.NameFilter.clear();
  // Only the heading list depends on the kind; the particle list reuses the decay radiations, and
  // the nucleus list holds nuclides followed by compounds.
  FillFieldList(HdCmbBx, LoadHeadingList(module_, energy ? HeadingListKind::EnSec : HeadingListKind::MomSec).items);
  FillFieldList(PrtBx, LoadDecayRadiations(module_).items);
  NclGrp->Fill(module_, elementSort_, LoadNuclideList(module_, elementSort_, NuclideRows::All),
               LoadCompoundList(module_, elementSort_));
  UpdateButtons();
}

// ReadListCode extracts the code from the list text, so a chosen list entry yields only its code.
std::string TSecFrm::Particle() const { return ReadListCode(FromQt(PrtBx->currentText())); }

void TSecFrm::UpdateButtons() {
  const bool heading = !HdCmbBx->currentText().isEmpty();
  const bool particle = !PrtBx->currentText().isEmpty();
  const bool nucleus = !NclGrp->Text().empty();
  AddHdBtn->setEnabled(heading);
  PrtAddBtn->setEnabled(particle);
  NclGrp->AddButton()->setEnabled(nucleus);
  // A heading alone is not enough; heading E with only nucleus 26-FE-56 enables New Record, and so
  // does heading E with only particle N.
  NewRcdBtn->setEnabled(heading && (particle || nucleus));
}

// An empty optional means the heading was rejected; no line is written and the typed heading
// stays.
void TSecFrm::AddHdBtnClick() {
  const std::optional<std::string> heading =
      CheckHeadingInDictionary(FromQt(HdCmbBx->currentText()), module_.DataSet("HdTbl"), TtlFr->DialogPrompter());
  if (!heading) return;
  TtlFr->AddLine(SecondaryOpening(*heading));
  ClearCodeList(HdCmbBx);
}

void TSecFrm::PrtAddBtnClick() {
  // The particle is appended to whatever line is last, normally the one the heading Add just
  // opened.
  TtlFr->AppendToLastLine(Particle(), true, true);
  ClearCodeList(PrtBx);
}

void TSecFrm::NclAddBtnClick() {
  TtlFr->AppendToLastLine(NclGrp->Code(), true, true);
  NclGrp->Clear();
}

void TSecFrm::NewRcdBtnClick() {
  const std::optional<std::string> heading =
      CheckHeadingInDictionary(FromQt(HdCmbBx->currentText()), module_.DataSet("HdTbl"), TtlFr->DialogPrompter());
  if (!heading) return;
  // A blank field becomes an empty string, which SecondaryRecord receives for the missing part.
  const std::string particle = PrtBx->currentText().isEmpty() ? std::string() : Particle();
  const std::string nucleus = NclGrp->Text().empty() ? std::string() : NclGrp->Code();
  TtlFr->AddLine(SecondaryRecord(*heading, particle, nucleus));
  // The fields are cleared only after the line is written; a rejected heading returns earlier and
  // keeps all three.
  ClearCodeList(HdCmbBx);
  ClearCodeList(PrtBx);
  NclGrp->Clear();
}

TSecDlg::TSecDlg(TDtMd& module, int elementSort, QWidget* parent, Prompter* prompter)
    : TNuclideEditorDlg("EN-SEC", parent, prompter) {
  setObjectName(QStringLiteral("SecDlg"));
  SecFrm = new TSecFrm(module, elementSort);
  ContentLayout()->addWidget(SecFrm, 1);
  SetTextFrame(SecFrm->TextFrame());
  // The base constructor already set EN-SEC. This call repeats it and also fills the frame's
  // lists, which nothing else does.
  SetSecondaryKind(true);
  resize(680, 520);
}

// The keyword comes first, so the caption, help topics and closing rule switch together with the
// frame's label and lists.
void TSecDlg::SetSecondaryKind(bool energy) {
  SetKeyword(energy ? "EN-SEC" : "MOM-SEC");
  SecFrm->SetSecondaryKind(energy);
}

}  // namespace quillet
