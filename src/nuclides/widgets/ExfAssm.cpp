/*
 * Builds the ASSUMED editor, in which TAssmFrm stacks a text frame, a heading list of Dictionary
 * 024 codes and an embedded compact reaction frame, and TAssmDlg places that frame in a nuclide
 * editor dialog. A record can be built in steps: the heading "Add" writes "(ASSUM1,", the reaction
 * frame's target "Add" appends "26-FE-56(" to that last line, and the reaction frame's "New
 * Record" checks the reaction, then the heading, and writes "(ASSUM1,26-FE-56(N,G)26-FE-57,,SIG)".
 * headings_ holds the codes that match the list's items, and every heading check goes against
 * those codes.
 */
#include "nuclides/widgets/ExfAssm.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/widgets/QtText.h"
#include "editors/widgets/ExfCdFrm.h"
#include "editors/widgets/ExfTTlFrm.h"
#include "nuclides/heading_records.h"
#include "nuclides/nuclide_lists.h"
#include "nuclides/widgets/ExfMnt.h"
#include "nuclides/widgets/NuclideFields.h"
#include "reactions/frame_setup.h"
#include "reactions/widgets/ExfInpReactFrm.h"

namespace quillet {

TAssmFrm::TAssmFrm(const ReactionFrameSetup& setup, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("AssmFrm"));
  TtlFr = new TTtlFr;
  TtlFr->SetLabel("ASSUMED");

  HdGrp = new QGroupBox(QStringLiteral("Heading Field"));
  HdGrp->setObjectName(QStringLiteral("HdGrp"));
  CmbBx = MakeFieldList("CmbBx");
  AddBtn = MakeFrameButton(QStringLiteral("Add"), "AddBtn", QString());
  auto* heading = new QHBoxLayout(HdGrp);
  heading->addWidget(CmbBx, 1);
  heading->addWidget(AddBtn);

  InpRctFrm = new TInpReactFrm;
  InpRctFrm->setObjectName(QStringLiteral("InpRctFrm"));
  // The ASSUMED record built here starts with its heading, so the reaction frame's pointer input
  // is hidden.
  InpRctFrm->SetPointerGroupVisible(false);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(6);
  layout->addWidget(TtlFr, 1);
  layout->addWidget(HdGrp);
  layout->addWidget(InpRctFrm);

  // The combo box shows only the items ("ASSUM1 - ..."), so the codes are kept in headings_ and
  // typed text or a chosen item is checked against them.
  const CodeList headings = LoadHeadingList(*setup.module, HeadingListKind::Assumed);
  headings_ = headings.codes;
  FillFieldList(CmbBx, headings.items);
  TtlFr->EnableFrame(true);
  InpRctFrm->InitLists(TtlFr, setup);
  InpRctFrm->SetTargetOpensReaction(false);

  // The frame's own target "Add" runs first and only remembers the target; this continues the
  // open record with it.
  if (auto* targetAdd = InpRctFrm->findChild<QPushButton*>(QStringLiteral("TgtAddBtn")))
    connect(targetAdd, &QPushButton::clicked, this, &TAssmFrm::TargetAdded);
  // The frame's "New Record" writes the ASSUMED record in place of a reaction of its own.
  if (auto* newRecord = InpRctFrm->findChild<QPushButton*>(QStringLiteral("NewRctBtn"))) {
    // Every slot the reaction frame attached to its own button is dropped, so a click writes only
    // the ASSUMED record and never also the frame's own reaction record.
    disconnect(newRecord, &QPushButton::clicked, InpRctFrm, nullptr);
    connect(newRecord, &QPushButton::clicked, this, &TAssmFrm::NewRecordClick);
  }
  connect(CmbBx, &QComboBox::editTextChanged, this, &TAssmFrm::UpdateButtons);
  connect(AddBtn, &QPushButton::clicked, this, &TAssmFrm::AddBtnClick);
  // Starting with empty heading text leaves "Add" disabled until something is chosen or typed.
  ClearCodeList(CmbBx);
  UpdateButtons();
}

void TAssmFrm::UpdateButtons() { AddBtn->setEnabled(!CmbBx->currentText().isEmpty()); }

void TAssmFrm::AddBtnClick() {
  const std::optional<std::string> heading =
      CheckHeadingInList(FromQt(CmbBx->currentText()), headings_, TtlFr->DialogPrompter());
  if (!heading) return;
  TtlFr->AddLine(AssumedOpening(*heading));
  ClearCodeList(CmbBx);
}

void TAssmFrm::TargetAdded() { TtlFr->AppendToLastLine(InpRctFrm->LastTarget() + "(", true, true); }

void TAssmFrm::NewRecordClick() {
  Prompter& prompter = TtlFr->DialogPrompter();
  // The reaction is checked before the heading; if either check fails the method returns with both
  // inputs left as they are.
  const std::optional<std::string> reaction = DeterminedReaction(*InpRctFrm, prompter);
  if (!reaction) return;
  const std::optional<std::string> heading = CheckHeadingInList(FromQt(CmbBx->currentText()), headings_, prompter);
  if (!heading) return;
  TtlFr->AddLine(AssumedRecord(*heading, *reaction));
  ClearCodeList(CmbBx);
  // Only after a record is written are the heading list and the reaction boxes cleared for the
  // next record.
  InpRctFrm->ClearInputs();
}

TAssmDlg::TAssmDlg(const ReactionFrameSetup& setup, QWidget* parent, Prompter* prompter)
    : TNuclideEditorDlg("ASSUMED", parent, prompter) {
  setObjectName(QStringLiteral("AssmDlg"));
  AssmFrm = new TAssmFrm(setup);
  ContentLayout()->addWidget(AssmFrm, 1);
  SetTextFrame(AssmFrm->TextFrame());
  resize(820, 700);
}

}  // namespace quillet
