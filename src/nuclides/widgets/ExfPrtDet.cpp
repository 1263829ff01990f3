/*
 * Builds the PART-DET frame, a text frame over one particle list, and the TPrtDetDlg that hosts
 * it. The list offers decay radiations and then nuclides. Whatever is typed or picked goes through
 * reader_ to a code, which is written either as a new record or into the same parenthesis. Search
 * opens the SF7 particle picker and puts its choice into the list's edit text.
 */
#include "nuclides/widgets/ExfPrtDet.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/widgets/QtText.h"
#include "editors/widgets/ExfCdFrm.h"
#include "editors/widgets/ExfTTlFrm.h"
#include "nuclides/widgets/NuclideFields.h"
#include "reactions/widgets/ExfSf7Dlg.h"

namespace quillet {

// programDir is kept only to open the particle picker.
TPrtDetFrm::TPrtDetFrm(TDtMd& module, int elementSort, std::string programDir, QWidget* parent)
    : QWidget(parent), module_(module), programDir_(std::move(programDir)) {
  setObjectName(QStringLiteral("PrtDetFrm"));
  TtlFr = new TTtlFr;
  TtlFr->SetLabel("PART-DET");

  PrtGrp = new QGroupBox(QStringLiteral("Particles"));
  PrtGrp->setObjectName(QStringLiteral("PrtGrp"));
  CmbBx = MakeFieldList("CmbBx");
  FndBtn = MakeFrameButton(QStringLiteral("Search"), "FndBtn", QStringLiteral("Find detected particles"));
  NewBtn = MakeFrameButton(QStringLiteral("New code"), "NewBtn", QStringLiteral("Insert Particle to a new record"));
  AddBtn = MakeFrameButton(QStringLiteral("Add to string"), "AddBtn",
                             QStringLiteral("Add Particle to the same parenthesis"));
  auto* row = new QHBoxLayout(PrtGrp);
  row->addWidget(CmbBx, 1);
  row->addWidget(FndBtn);
  row->addSpacing(8);
  row->addWidget(NewBtn);
  row->addWidget(AddBtn);

  // Radiations come first in the list, then nuclides without isomers. Only the nuclide codes go to
  // reader_, which turns list text into codes.
  const CodeList particles = LoadDecayRadiations(module);
  const CodeList nuclides = LoadNuclideList(module, elementSort, NuclideRows::WithoutIsomers);
  reader_ = NuclideCodeReader(elementSort, nuclides.codes);
  std::vector<std::string> items = particles.items;
  items.insert(items.end(), nuclides.items.begin(), nuclides.items.end());
  FillFieldList(CmbBx, items);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(6);
  layout->addWidget(TtlFr, 1);
  layout->addWidget(PrtGrp);

  connect(CmbBx, &QComboBox::editTextChanged, this, &TPrtDetFrm::UpdateButtons);
  connect(NewBtn, &QPushButton::clicked, this, &TPrtDetFrm::NewBtnClick);
  connect(AddBtn, &QPushButton::clicked, this, &TPrtDetFrm::AddBtnClick);
  connect(FndBtn, &QPushButton::clicked, this, &TPrtDetFrm::FndBtnClick);
  TtlFr->EnableFrame(true);
  UpdateButtons();
}

// Both writers take their code from here, so typed text and a picked item go through the same
// reader.
std::string TPrtDetFrm::Code() const { return reader_.Code(FromQt(CmbBx->currentText())); }

// Both writers need only some text in the list; the code itself is not checked here.
void TPrtDetFrm::UpdateButtons() {
  const bool given = !CmbBx->currentText().isEmpty();
  NewBtn->setEnabled(given);
  AddBtn->setEnabled(given);
}

void TPrtDetFrm::NewBtnClick() {
  TtlFr->AddCodeLine(Code());
  ClearCodeList(CmbBx);
}

void TPrtDetFrm::AddBtnClick() {
  TtlFr->AddCodeToGroup(Code());
  ClearCodeList(CmbBx);
}

void TPrtDetFrm::FndBtnClick() {
  // The particle picker of SF7 without its combinations.
  TSf7Dlg picker(module_, programDir_, this);
  // The picker's "CmbGrpBx" child is hidden only when it is found; the picker then runs modal.
  if (auto* combinations = picker.findChild<QWidget*>(QStringLiteral("CmbGrpBx"))) combinations->hide();
  // A cancelled picker leaves the list and the buttons as they were; an accepted one replaces the
  // edit text with its choice.
  if (picker.exec() != QDialog::Accepted) return;
  CmbBx->setEditText(ToQt(picker.PickedText()));
  UpdateButtons();
}

// Hosts the frame and hands its text frame to the base dialog, as the other editors do.
TPrtDetDlg::TPrtDetDlg(TDtMd& module, int elementSort, const std::string& programDir, QWidget* parent,
                       Prompter* prompter)
    : TNuclideEditorDlg("PART-DET", parent, prompter) {
  setObjectName(QStringLiteral("PrtDetDlg"));
  PrtDetFrm = new TPrtDetFrm(module, elementSort, programDir);
  ContentLayout()->addWidget(PrtDetFrm, 1);
  SetTextFrame(PrtDetFrm->TextFrame());
  resize(700, 420);
}

}  // namespace quillet
