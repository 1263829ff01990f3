/*
 * Builds the MONITOR frame, whose option boxes decide which of the pointer, heading, reaction and
 * record groups are shown, and the TMntDlg that hosts it. Every toggle of an option runs
 * ApplyOptions, which also refreshes the Add buttons. pointerUsed_ is shared with the main window
 * through the dialog's SetPointerState and PointerMode. It is set by a user click on "Use Pointer"
 * and by each pointer written, while "Only Free Text" leaves it as it was. New Record writes
 * nothing unless DeterminedReaction finds all three reaction fields filled.
 */
#include "nuclides/widgets/ExfMnt.h"

#include <QCheckBox>
#include <QComboBox>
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
#include "nuclides/nuclide_lists.h"
#include "nuclides/widgets/NuclideFields.h"
#include "reactions/frame_setup.h"
#include "reactions/widgets/ExfInpReactFrm.h"

namespace quillet {

// Checks the target, the incident particle and the process in that order and stops at the first
// one missing, so at most one error is shown; a field holding only spaces counts as missing.
std::optional<std::string> DeterminedReaction(TInpReactFrm& frame, Prompter& prompter) {
  for (ReactionBox box : {ReactionBox::Target, ReactionBox::Incident, ReactionBox::Process}) {
    if (frame.Box(box)->currentText().trimmed().isEmpty()) {
      prompter.ErrorDialog("Reaction fields are not determined");
      return std::nullopt;
    }
  }
  return frame.ComposeReaction();
}

TMntFrm::TMntFrm(const ReactionFrameSetup& setup, QWidget* parent) : QWidget(parent), module_(*setup.module) {
  setObjectName(QStringLiteral("MntFrm"));
  TtlFr = new TTtlFr;
  TtlFr->SetLabel("MONITOR");

  OptGrp = new QGroupBox(QStringLiteral("Options"));
  OptGrp->setObjectName(QStringLiteral("OptGrp"));
  PntChk = new QCheckBox(QStringLiteral("Use Pointer"));
  PntChk->setObjectName(QStringLiteral("PntChk"));
  HdChk = new QCheckBox(QStringLiteral("Use Heading Field"));
  HdChk->setObjectName(QStringLiteral("HdChk"));
  FrChk = new QCheckBox(QStringLiteral("Only Free Text"));
  FrChk->setObjectName(QStringLiteral("FrChk"));
  auto* options = new QVBoxLayout(OptGrp);
  options->addWidget(PntChk);
  options->addWidget(HdChk);
  options->addWidget(FrChk);

  PntGrp = new QGroupBox(QStringLiteral("Pointer"));
  PntGrp->setObjectName(QStringLiteral("PntGrp"));
  VlEdt = MakeValueField("VlEdt", 3);
  VlAddBtn = MakeFrameButton(QStringLiteral("Add"), "VlAddBtn", QStringLiteral("Add pointer value to new line"));
  auto* pointer = new QHBoxLayout(PntGrp);
  pointer->addWidget(new QLabel(QStringLiteral("Value:")));
  pointer->addWidget(VlEdt);
  pointer->addWidget(VlAddBtn);

  HdGrp = new QGroupBox(QStringLiteral("Heading Field"));
  HdGrp->setObjectName(QStringLiteral("HdGrp"));
  HdCmbBx = MakeFieldList("HdCmbBx");
  AddHdBtn = MakeFrameButton(QStringLiteral("Add"), "AddHdBtn", QStringLiteral("Add Heading at cursor position"));
  auto* heading = new QHBoxLayout(HdGrp);
  heading->addWidget(HdCmbBx, 1);
  heading->addWidget(AddHdBtn);

  RctGrp = new QGroupBox(QStringLiteral("Reaction Field"));
  RctGrp->setObjectName(QStringLiteral("RctGrp"));
  InpRctFrm = new TInpReactFrm;
  InpRctFrm->setObjectName(QStringLiteral("InpRctFrm"));
  InpRctFrm->SetPointerGroupVisible(false);
  InpRctFrm->SetRecordButtonVisible(false);
  auto* reaction = new QVBoxLayout(RctGrp);
  reaction->setContentsMargins(4, 4, 4, 4);
  reaction->addWidget(InpRctFrm);

  MntGrp = new QGroupBox(QStringLiteral("Monitor Code"));
  MntGrp->setObjectName(QStringLiteral("MntGrp"));
  NewMntBtn = MakeFrameButton(QStringLiteral("New Record"), "NewMntBtn", QStringLiteral("Create Monitor record on input data"));
  auto* monitor = new QHBoxLayout(MntGrp);
  monitor->addStretch(1);
  monitor->addWidget(NewMntBtn);

  auto* marks = new QHBoxLayout;
  marks->addWidget(OptGrp);
  marks->addWidget(PntGrp);
  marks->addWidget(HdGrp, 1);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(6);
  layout->addWidget(TtlFr, 1);
  layout->addLayout(marks);
  layout->addWidget(RctGrp);
  layout->addWidget(MntGrp);

  for (QCheckBox* option : {PntChk, HdChk, FrChk})
    connect(option, &QCheckBox::toggled, this, &TMntFrm::ApplyOptions);
  // clicked comes only from the user, not from setChecked, so pointerUsed_ follows the user's
  // ticks while ApplyOptions can uncheck the box without changing it.
  connect(PntChk, &QCheckBox::clicked, this, [this](bool on) { pointerUsed_ = on; });
  connect(VlEdt, &QLineEdit::textChanged, this, &TMntFrm::UpdateButtons);
  connect(HdCmbBx, &QComboBox::editTextChanged, this, &TMntFrm::UpdateButtons);
  connect(VlAddBtn, &QPushButton::clicked, this, &TMntFrm::VlAddBtnClick);
  connect(AddHdBtn, &QPushButton::clicked, this, &TMntFrm::AddHdBtnClick);
  connect(NewMntBtn, &QPushButton::clicked, this, &TMntFrm::NewMntBtnClick);

  TtlFr->EnableFrame(true);
  VlEdt->setText(QStringLiteral("1"));
  FillFieldList(HdCmbBx, LoadHeadingList(module_, HeadingListKind::Monitor).items);
  InpRctFrm->InitLists(TtlFr, setup);
  // Starts with the pointer off and runs ApplyOptions once, which hides the pointer and heading
  // groups until their boxes are ticked.
  SetPointerUsed(false);
}

// setChecked runs ApplyOptions through toggled only when the state changes. The explicit call
// keeps the layout right when it does not change, as at construction.
void TMntFrm::SetPointerUsed(bool used) {
  pointerUsed_ = used;
  PntChk->setChecked(used);
  ApplyOptions();
}

bool TMntFrm::OnlyFreeText() const { return FrChk->isChecked(); }

// Ticking "Only Free Text" unticks the other two boxes, which re-enters ApplyOptions through
// toggled. It also disables those boxes and hides every group but the text. Unticking it enables
// the boxes again and shows the reaction and record groups.
void TMntFrm::ApplyOptions() {
  const bool freeText = FrChk->isChecked();
  if (freeText) {
    PntChk->setChecked(false);
    HdChk->setChecked(false);
  }
  PntChk->setEnabled(!freeText);
  HdChk->setEnabled(!freeText);
  PntGrp->setVisible(PntChk->isChecked());
  HdGrp->setVisible(HdChk->isChecked());
  RctGrp->setVisible(!freeText);
  MntGrp->setVisible(!freeText);
  UpdateButtons();
}

void TMntFrm::UpdateButtons() {
  VlAddBtn->setEnabled(!VlEdt->text().isEmpty());
  AddHdBtn->setEnabled(!HdCmbBx->currentText().isEmpty());
}

// PointerAdd gives the line for the typed value and the value that follows it. The line is
// written, the field gets the next value and the pointer counts as used.
void TMntFrm::VlAddBtnClick() {
  const PointerStep step = PointerAdd(FromQt(VlEdt->text()));
  TtlFr->AddLine(step.line);
  VlEdt->setText(ToQt(step.next));
  pointerUsed_ = true;
}

// The heading must be found in the "HdTbl" data set, or nothing is written. The line holds two
// opening parentheses and one closing one, so the record stays open after the heading.
void TMntFrm::AddHdBtnClick() {
  const std::optional<std::string> heading =
      CheckHeadingInDictionary(FromQt(HdCmbBx->currentText()), module_.DataSet("HdTbl"), TtlFr->DialogPrompter());
  if (!heading) return;
  TtlFr->AddLine("((" + *heading + ")");
  ClearCodeList(HdCmbBx);
}

// Nothing changes when the reaction is incomplete, because the check comes before the pointer is
// advanced or the heading is used.
void TMntFrm::NewMntBtnClick() {
  Prompter& prompter = TtlFr->DialogPrompter();
  const std::optional<std::string> reaction = DeterminedReaction(*InpRctFrm, prompter);
  if (!reaction) return;
  std::string pointer;
  if (PntChk->isChecked()) {
    // The record takes the value as typed; of PointerAdd only the next value is used, to advance
    // the field.
    const PointerStep step = PointerAdd(FromQt(VlEdt->text()));
    pointer = FromQt(VlEdt->text());
    VlEdt->setText(ToQt(step.next));
    pointerUsed_ = true;
  }
  std::string heading;
  // A heading is used only when its box is ticked and the list has text. A heading that fails the
  // check stays in the list, and the record is written without it.
  if (HdChk->isChecked() && !HdCmbBx->currentText().isEmpty()) {
    const std::optional<std::string> code =
        CheckHeadingInDictionary(FromQt(HdCmbBx->currentText()), module_.DataSet("HdTbl"), prompter);
    if (code) {
      heading = *code;
      ClearCodeList(HdCmbBx);
    }
  }
  TtlFr->AddLine(MonitorRecord(pointer, heading, *reaction));
  // Only the reaction inputs are cleared here; the pointer and the heading were advanced or
  // cleared above.
  InpRctFrm->ClearInputs();
}

TMntDlg::TMntDlg(const ReactionFrameSetup& setup, QWidget* parent, Prompter* prompter)
    : TNuclideEditorDlg("MONITOR", parent, prompter) {
  setObjectName(QStringLiteral("MntDlg"));
  MntFrm = new TMntFrm(setup);
  ContentLayout()->addWidget(MntFrm, 1);
  SetTextFrame(MntFrm->TextFrame());
  // Lets the base dialog ask whether "Only Free Text" is ticked.
  OnlyFreeText = [this] { return MntFrm->OnlyFreeText(); };
  resize(820, 760);
}

void TMntDlg::SetPointerState(bool used) { MntFrm->SetPointerUsed(used); }

bool TMntDlg::PointerMode() const { return MntFrm->PointerUsed(); }

}  // namespace quillet
