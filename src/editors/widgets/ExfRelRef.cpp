/*
 * Builds the REL-REF editor: a text frame labelled REL-REF, a code list holding every record name
 * of RelRefTbl in row order, and the information-reference frame. The code "Add" starts a record
 * line with the checked code, the info frame's "Add" buttons append their text to the lines
 * already in the frame, and a page's "New Record" adds a whole record. Unlike MONIT-REF, a record
 * is added only when the code list's text passes CheckRelCode.
 */
#include "editors/widgets/ExfRelRef.h"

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

TRelRefFrm::TRelRefFrm(TDtMd& module, QWidget* parent)
    : QWidget(parent), relations_(module.DataSet("RelRefTbl")) {
  setObjectName(QStringLiteral("RelRefFrm"));
  TtlFrm = new TTtlFr;
  CodeGrp = new QGroupBox(QStringLiteral("Code Field"));
  CodeGrp->setObjectName(QStringLiteral("CodeGrp"));
  RelCmbBx = MakeCodeList();
  RelCmbBx->setObjectName(QStringLiteral("RelCmbBx"));
  RelAddBtn = new QPushButton(QStringLiteral("Add"));
  RelAddBtn->setObjectName(QStringLiteral("RelAddBtn"));
  RelAddBtn->setToolTip(QStringLiteral("Start new Rel-Ref record with Code field"));
  RelAddBtn->setAutoDefault(false);
  RelAddBtn->setMinimumWidth(kCodeButtonWidth);
  auto* row = new QHBoxLayout(CodeGrp);
  row->addWidget(RelCmbBx, 1);
  row->addWidget(RelAddBtn);
  InfRefFrm = new TInfRefFrm(module);
  InfRefFrm->SetMessageFrame(TtlFrm);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(TtlFrm, 1);
  layout->addWidget(CodeGrp);
  layout->addWidget(InfRefFrm);

  TtlFrm->SetLabel("REL-REF");
  std::vector<std::string> names;
  // Every relation name goes in, in row order, whatever the table's filter state.
  for (int row = 0; row < relations_.RecordCount(); ++row) names.emplace_back(relations_.NameAt(row));
  FillCodeList(RelCmbBx, std::move(names), false);
  InfRefFrm->InitInfoFrame();
  TtlFrm->EnableFrame(true);

  connect(RelAddBtn, &QPushButton::clicked, this, &TRelRefFrm::RelAddClick);
  connect(InfRefFrm, &TInfRefFrm::infoAdded, this, &TRelRefFrm::InfoAdded);
  connect(InfRefFrm, &TInfRefFrm::recordBuilt, this, &TRelRefFrm::RecordBuilt);
}

TRelRefFrm::~TRelRefFrm() = default;

void TRelRefFrm::RelAddClick() {
  const std::optional<std::string> code =
      CheckRelCode(FromQt(RelCmbBx->currentText()), relations_, TtlFrm->DialogPrompter());
  if (!code) return;
  TtlFrm->AddLine(RelRefCodeLine(*code));
  ClearCodeList(RelCmbBx);
}

// All the lines are read, extended by the info text, and written back.
void TRelRefFrm::InfoAdded() { TtlFrm->PutLines(AppendReferencePart(TtlFrm->Lines(), InfRefFrm->InfoText())); }

void TRelRefFrm::RecordBuilt(bool ok) {
  const std::optional<std::string> code =
      CheckRelCode(FromQt(RelCmbBx->currentText()), relations_, TtlFrm->DialogPrompter());
  // Both are needed: a valid code and a built reference or library; failing either adds nothing.
  if (code && ok) TtlFrm->AddLine(RelRefRecord(*code, InfRefFrm->InfoText()));
}

TRelRefDlg::TRelRefDlg(TDtMd& module, QWidget* parent, Prompter* prompter) : TKeywordDlg(parent, prompter) {
  setObjectName(QStringLiteral("RelRefDlg"));
  setWindowTitle(QStringLiteral("Input of Related Reference Information"));
  RelRefFrm = new TRelRefFrm(module);
  ContentLayout()->addWidget(RelRefFrm, 1);
  // The keyword dialog reads and writes this frame's text frame, which holds the REL-REF lines.
  SetTextFrame(RelRefFrm->TextFrame());
  SetTopics(QStringLiteral("Rel_Ref1"), QStringLiteral("Rel-Ref"));
  resize(760, 640);
}

TRelRefDlg::~TRelRefDlg() = default;

}  // namespace quillet
