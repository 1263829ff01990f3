/*
 * Builds the MISC-COL frame, a text frame over one heading list, and the TMscDlg that hosts it.
 * Add writes a line only for a heading that passes the check against the loaded codes.
 */
#include "nuclides/widgets/ExfMscCol.h"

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
#include "nuclides/widgets/NuclideFields.h"

namespace quillet {

TMscColFrm::TMscColFrm(TDtMd& module, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("MscColFrm"));
  TtlFr = new TTtlFr;
  TtlFr->SetLabel("MISC-COL");

  HdGrp = new QGroupBox(QStringLiteral("Heading Field"));
  HdGrp->setObjectName(QStringLiteral("HdGrp"));
  CmbBx = MakeFieldList("CmbBx");
  AddBtn = MakeFrameButton(QStringLiteral("Add"), "AddBtn", QString());
  auto* heading = new QHBoxLayout(HdGrp);
  heading->addWidget(CmbBx, 1);
  heading->addWidget(AddBtn);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(6);
  layout->addWidget(TtlFr, 1);
  layout->addWidget(HdGrp);

  // The codes are kept for the check in AddBtnClick, while the list shows the items.
  const CodeList headings = LoadHeadingList(module, HeadingListKind::MiscCol);
  headings_ = headings.codes;
  FillFieldList(CmbBx, headings.items);
  connect(CmbBx, &QComboBox::editTextChanged, this, [this] { AddBtn->setEnabled(!CmbBx->currentText().isEmpty()); });
  connect(AddBtn, &QPushButton::clicked, this, &TMscColFrm::AddBtnClick);
  TtlFr->EnableFrame(true);
  // Add starts disabled and is enabled whenever the list's edit text is not empty.
  AddBtn->setEnabled(false);
}

// CheckHeadingInList compares the typed text with headings_. On failure nothing is written and the
// text stays in the list.
void TMscColFrm::AddBtnClick() {
  const std::optional<std::string> heading =
      CheckHeadingInList(FromQt(CmbBx->currentText()), headings_, TtlFr->DialogPrompter());
  if (!heading) return;
  TtlFr->AddLine(MiscColLine(*heading));
  ClearCodeList(CmbBx);
}

TMscDlg::TMscDlg(TDtMd& module, QWidget* parent, Prompter* prompter) : TNuclideEditorDlg("MISC-COL", parent, prompter) {
  setObjectName(QStringLiteral("MscDlg"));
  MscColFrm = new TMscColFrm(module);
  ContentLayout()->addWidget(MscColFrm, 1);
  SetTextFrame(MscColFrm->TextFrame());
  resize(640, 400);
}

}  // namespace quillet
