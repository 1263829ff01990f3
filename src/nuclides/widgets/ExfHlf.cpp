/*
 * Builds the HALF-LIFE frame, a text frame over a nuclide group and a heading row, and the THlfDlg
 * that hosts it. Both writers draw the heading number through TakeNumber, so heading Add and New
 * record share one counter held in the spin box. Only the nuclide Add and New record depend on the
 * nuclide group having text; the heading Add stays enabled, so a record can be opened before any
 * nuclide is chosen.
 */
#include "nuclides/widgets/ExfHlf.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "editors/widgets/ExfTTlFrm.h"
#include "nuclides/field_values.h"
#include "nuclides/nuclide_records.h"
#include "nuclides/widgets/NuclideFields.h"

namespace quillet {

THlfFrm::THlfFrm(TDtMd& module, int elementSort, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("HlfFrm"));
  TtlFr = new TTtlFr;
  TtlFr->SetLabel("HALF-LIFE");

  NuclGrp = new TNuclideGroup(QStringLiteral("Nuclide field"), QStringLiteral("Find Nuclide code"));
  NuclGrp->Fill(module, elementSort, LoadNuclideList(module, elementSort, NuclideRows::WithIsomers));

  HdGrp = new QGroupBox(QStringLiteral("Heading Field"));
  HdGrp->setObjectName(QStringLiteral("HdGrp"));
  NmbUpDn = new QSpinBox;
  NmbUpDn->setObjectName(QStringLiteral("NmbUpDn"));
  // Heading numbers run from 0 to 999 and start at 1, so the first record gets 1 unless the user
  // changes it.
  NmbUpDn->setRange(0, 999);
  NmbUpDn->setValue(1);
  NmbUpDn->setMinimumWidth(64);
  NmbEdt = NmbUpDn->findChild<QLineEdit*>();
  NmbEdt->setObjectName(QStringLiteral("NmbEdt"));
  auto* label = new QLabel(QStringLiteral("Heading Number:"));
  label->setBuddy(NmbUpDn);
  NmbAddBtn = MakeFrameButton(QStringLiteral("Add"), "NmbAddBtn", QString());
  NewCdBtn = MakeFrameButton(QStringLiteral("New HALF-LIFE Record"), "NewCdBtn",
                               QStringLiteral("Create Half-life record on input data"));
  auto* row = new QHBoxLayout(HdGrp);
  row->addWidget(label);
  row->addWidget(NmbUpDn);
  row->addWidget(NmbAddBtn);
  row->addStretch(1);
  row->addWidget(NewCdBtn);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(6);
  layout->addWidget(TtlFr, 1);
  layout->addWidget(NuclGrp);
  layout->addWidget(HdGrp);

  connect(NuclGrp, &TNuclideGroup::TextChanged, this, &THlfFrm::UpdateButtons);
  connect(NuclGrp, &TNuclideGroup::AddClicked, this, &THlfFrm::NclAddBtnClick);
  connect(NmbAddBtn, &QPushButton::clicked, this, &THlfFrm::NmbAddBtnClick);
  connect(NewCdBtn, &QPushButton::clicked, this, &THlfFrm::NewCdBtnClick);
  TtlFr->EnableFrame(true);
  UpdateButtons();
}

void THlfFrm::UpdateButtons() {
  const bool nuclide = !NuclGrp->Text().empty();
  NuclGrp->AddButton()->setEnabled(nuclide);
  NewCdBtn->setEnabled(nuclide);
}

// interpretText first commits a number the user typed but did not confirm, so that number is used
// rather than the one shown before. The number is returned and the box is left holding NextFlag of
// it: with 3 typed, the record gets 3 and the box then shows NextFlag(3).
int THlfFrm::TakeNumber() {
  NmbUpDn->interpretText();
  const int number = NmbUpDn->value();
  NmbUpDn->setValue(NextFlag(number));
  return number;
}

void THlfFrm::NmbAddBtnClick() {
  // The caret ends after the open record, where the nuclide "Add" closes it.
  TtlFr->AddLine(HalfLifeHeadingPiece(TakeNumber()));
}

// Closes the open record at the caret with the nuclide code and ")", then clears the group for the
// next record.
void THlfFrm::NclAddBtnClick() {
  TtlFr->InsertAtCursor(NuclGrp->Code() + ")");
  NuclGrp->Clear();
}

// The code is read before the group is cleared, and TakeNumber advances the heading just as the
// heading Add does.
void THlfFrm::NewCdBtnClick() {
  const std::string code = NuclGrp->Code();
  TtlFr->AddLine(HalfLifeRecord(TakeNumber(), code));
  NuclGrp->Clear();
}

THlfDlg::THlfDlg(TDtMd& module, int elementSort, QWidget* parent, Prompter* prompter)
    : TNuclideEditorDlg("HALF-LIFE", parent, prompter) {
  setObjectName(QStringLiteral("HlfDlg"));
  HlfFrm = new THlfFrm(module, elementSort);
  ContentLayout()->addWidget(HlfFrm, 1);
  SetTextFrame(HlfFrm->TextFrame());
  resize(680, 460);
}

}  // namespace quillet
