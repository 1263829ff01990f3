/*
 * Builds the SAMPLE frame and dialog from a nuclide group and an abundance row, which combines a
 * prefix from kAbundancePrefixes with a typed value. The nuclide Add writes "(" plus the code as a
 * new line, and the abundance Add appends the prefix-and-value piece to the last line. New Record
 * passes the code, prefix and value to SampleRecord in one step. The module is used only to fill
 * the nuclide list; the frame keeps no reference to it.
 */
#include "nuclides/widgets/ExfSmpl.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/records.h"
#include "core/widgets/QtText.h"
#include "editors/widgets/ExfTTlFrm.h"
#include "nuclides/nuclide_records.h"
#include "nuclides/widgets/NuclideFields.h"

namespace quillet {

TSmplFrm::TSmplFrm(TDtMd& module, int elementSort, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("SmplFrm"));
  TtlFr = new TTtlFr;

  RabGrp = new QGroupBox(QStringLiteral("Data Modifier = RAB (SF8 under REACTION Keyword)"));
  RabGrp->setObjectName(QStringLiteral("RabGrp"));
  NuclGrp = new TNuclideGroup(QStringLiteral("Nuclide Field"), QStringLiteral("Find Nuclide code"));
  NuclGrp->Fill(module, elementSort, LoadNuclideList(module, elementSort, NuclideRows::All));

  AbdGrp = new QGroupBox(QStringLiteral("Abundance Field"));
  AbdGrp->setObjectName(QStringLiteral("AbdGrp"));
  AbCmbBx = new QComboBox;
  AbCmbBx->setObjectName(QStringLiteral("AbCmbBx"));
  for (std::string_view prefix : kAbundancePrefixes) AbCmbBx->addItem(ToQt(prefix));
  // The first prefix is the default. Adding a piece never resets the prefix, only the value.
  AbCmbBx->setCurrentIndex(0);
  ValEdt = MakeValueField("ValEdt");
  AbdAddBtn = MakeFrameButton(QStringLiteral("Add"), "AbdAddBtn", QString());
  auto* abundance = new QHBoxLayout(AbdGrp);
  abundance->addWidget(AbCmbBx);
  abundance->addWidget(ValEdt, 1);
  abundance->addWidget(AbdAddBtn);

  auto* rab = new QVBoxLayout(RabGrp);
  rab->addWidget(NuclGrp);
  rab->addWidget(AbdGrp);

  NewBtn = MakeFrameButton(QStringLiteral("New Record"), "NewBtn", QString());
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(NewBtn);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(6);
  layout->addWidget(TtlFr, 1);
  layout->addWidget(RabGrp);
  layout->addLayout(buttons);

  connect(NuclGrp, &TNuclideGroup::TextChanged, this, &TSmplFrm::UpdateButtons);
  connect(ValEdt, &QLineEdit::textChanged, this, &TSmplFrm::UpdateButtons);
  connect(NuclGrp, &TNuclideGroup::AddClicked, this, &TSmplFrm::NclAddBtnClick);
  connect(AbdAddBtn, &QPushButton::clicked, this, &TSmplFrm::AbdAddBtnClick);
  connect(NewBtn, &QPushButton::clicked, this, &TSmplFrm::NewBtnClick);
  TtlFr->EnableFrame(true);
  UpdateButtons();
}

std::string TSmplFrm::Prefix() const { return FromQt(AbCmbBx->currentText()); }

// The value is trimmed, so a whitespace-only entry counts as empty and keeps both the abundance
// Add and New Record disabled.
std::string TSmplFrm::Value() const { return Trim(FromQt(ValEdt->text())); }

void TSmplFrm::UpdateButtons() {
  const bool nuclide = !NuclGrp->Text().empty();
  const bool value = !Value().empty();
  NuclGrp->AddButton()->setEnabled(nuclide);
  AbdAddBtn->setEnabled(value);
  // New Record needs both a nuclide and a value, while each Add button needs only its own field.
  NewBtn->setEnabled(nuclide && value);
}

void TSmplFrm::NclAddBtnClick() {
  // Only the "(" is written here; the closing part comes from the abundance Add, which appends to
  // this line as long as it is still the last one.
  TtlFr->AddLine("(" + NuclGrp->Code());
  NuclGrp->Clear();
}

void TSmplFrm::AbdAddBtnClick() {
  // ValEdt is cleared but AbCmbBx keeps its prefix, so several values can be added with the same
  // prefix.
  TtlFr->AppendToLastLine(AbundancePiece(Prefix(), Value()), true, true);
  ValEdt->clear();
}

void TSmplFrm::NewBtnClick() {
  TtlFr->AddLine(SampleRecord(NuclGrp->Code(), Prefix(), Value()));
  NuclGrp->Clear();
  ValEdt->clear();
}

TSmplDlg::TSmplDlg(TDtMd& module, int elementSort, QWidget* parent, Prompter* prompter)
    : TNuclideEditorDlg("SAMPLE", parent, prompter) {
  setObjectName(QStringLiteral("SmplDlg"));
  SmplFrm = new TSmplFrm(module, elementSort);
  // The label is set by the dialog, not by the frame, so a TSmplFrm built elsewhere has no label.
  SmplFrm->TextFrame()->SetLabel("SAMPLE:");
  ContentLayout()->addWidget(SmplFrm, 1);
  SetTextFrame(SmplFrm->TextFrame());
  resize(680, 500);
}

}  // namespace quillet
