/*
 * Builds the MONIT-REF editor: a text frame labelled MONIT-REF, a heading list filled by
 * MonitorHeadingNames from HdTbl, and the information-reference frame. The heading "Add" adds a
 * heading line; the info frame's "Add" buttons append their text to the lines already in the text
 * frame, and a page's "New Record" adds a whole record. Lists are filled and the text frame
 * enabled in the constructor, so the dialog only places the frame.
 */
#include "editors/widgets/ExfMntRef.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/widgets/QtText.h"
#include "dictionary/data_module.h"
#include "dictionary/dataset.h"
#include "editors/reference_rules.h"
#include "editors/widgets/ExfCdFrm.h"
#include "editors/widgets/ExfInfRefFrm.h"
#include "editors/widgets/ExfTTlFrm.h"

namespace quillet {

TMntRefFrm::TMntRefFrm(TDtMd& module, QWidget* parent) : QWidget(parent), headings_(module.DataSet("HdTbl")) {
  setObjectName(QStringLiteral("MntRefFrm"));
  TtlFrm = new TTtlFr;
  HdGrp = new QGroupBox(QStringLiteral("Heading Field"));
  HdGrp->setObjectName(QStringLiteral("HdGrp"));
  HdCmbBx = MakeCodeList();
  HdCmbBx->setObjectName(QStringLiteral("HdCmbBx"));
  AddHdBtn = new QPushButton(QStringLiteral("Add"));
  AddHdBtn->setObjectName(QStringLiteral("AddHdBtn"));
  AddHdBtn->setToolTip(QStringLiteral("Add Heading data to a new line"));
  AddHdBtn->setAutoDefault(false);
  AddHdBtn->setMinimumWidth(kCodeButtonWidth);
  auto* row = new QHBoxLayout(HdGrp);
  row->addWidget(HdCmbBx, 1);
  row->addWidget(AddHdBtn);
  InfRefFrm = new TInfRefFrm(module);
  // The info frame's pages prompt through this text frame.
  InfRefFrm->SetMessageFrame(TtlFrm);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(TtlFrm, 1);
  layout->addWidget(HdGrp);
  layout->addWidget(InfRefFrm);

  TtlFrm->SetLabel("MONIT-REF");
  FillCodeList(HdCmbBx, MonitorHeadingNames(headings_), false);
  InfRefFrm->InitInfoFrame();
  TtlFrm->EnableFrame(true);

  connect(AddHdBtn, &QPushButton::clicked, this, &TMntRefFrm::AddHdClick);
  connect(InfRefFrm, &TInfRefFrm::infoAdded, this, &TMntRefFrm::InfoAdded);
  connect(InfRefFrm, &TInfRefFrm::recordBuilt, this, &TMntRefFrm::RecordBuilt);
}

TMntRefFrm::~TMntRefFrm() = default;

void TMntRefFrm::AddHdClick() {
  const std::optional<std::string> heading =
      CheckHeading(FromQt(HdCmbBx->currentText()), headings_, TtlFrm->DialogPrompter());
  if (!heading) return;
  TtlFrm->AddLine(MonitRefHeadingLine(*heading));
  ClearCodeList(HdCmbBx);
}

// All the lines are read, extended by the info text, and written back, so the text continues the
// record already in the frame.
void TMntRefFrm::InfoAdded() { TtlFrm->PutLines(AppendReferencePart(TtlFrm->Lines(), InfRefFrm->InfoText())); }

void TMntRefFrm::RecordBuilt(bool ok) {
  // An empty heading list gives a record without heading; a heading that CheckHeading rejects also
  // leaves it empty, and the record is still added.
  std::optional<std::string> heading;
  if (!HdCmbBx->currentText().isEmpty())
    heading = CheckHeading(FromQt(HdCmbBx->currentText()), headings_, TtlFrm->DialogPrompter());
  // The heading is checked, possibly with a prompt, even when the page built nothing; only ok
  // decides whether a record is added.
  if (ok) TtlFrm->AddLine(MonitRefRecord(heading, InfRefFrm->InfoText()));
}

TMntRefDlg::TMntRefDlg(TDtMd& module, QWidget* parent, Prompter* prompter) : TKeywordDlg(parent, prompter) {
  setObjectName(QStringLiteral("MntRefDlg"));
  setWindowTitle(QStringLiteral("Information Input about Source Reference for Standrad Data"));
  MntRefFrm = new TMntRefFrm(module);
  ContentLayout()->addWidget(MntRefFrm, 1);
  SetTextFrame(MntRefFrm->TextFrame());
  SetTopics(QStringLiteral("Monit_Ref1"), QStringLiteral("Monit_Ref"));
  resize(760, 640);
}

TMntRefDlg::~TMntRefDlg() = default;

}  // namespace quillet
