/*
 * Stacks a text frame labelled REFERENCE over a reference base frame and a DOI row, and wraps them
 * in a keyword dialog. The base frame's newRecordClicked signal is handled here. The built
 * reference becomes a record line in the text frame, followed by a DOI line when the DOI field
 * holds text. "Add DOI" writes a DOI line on its own, and the DOI field is emptied after each of
 * these actions.
 */
#include "editors/widgets/ExfRfrnFrm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/widgets/QtText.h"
#include "editors/reference_rules.h"
#include "editors/widgets/ExfCdFrm.h"
#include "editors/widgets/ExfRfrnBsFrm.h"
#include "editors/widgets/ExfTTlFrm.h"

namespace quillet {

TRfrnFrm::TRfrnFrm(TDtMd& module, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("RfrnFrm"));
  TtlFrm = new TTtlFr;
  RfrnBsFrm = new TRfrnBsFrm(module);
  RfrnBsFrm->SetMessageFrame(TtlFrm);
  DoiLbl = new QLabel(QStringLiteral("#doi:"));
  DoiLbl->setObjectName(QStringLiteral("DoiLbl"));
  DoiEdt = new QLineEdit;
  DoiEdt->setObjectName(QStringLiteral("DoiEdt"));
  NewBtn = new QPushButton(QStringLiteral("Add DOI"));
  NewBtn->setObjectName(QStringLiteral("NewBtn"));
  NewBtn->setToolTip(QStringLiteral("Add new line with DOI#"));
  NewBtn->setAutoDefault(false);
  NewBtn->setMinimumWidth(kCodeButtonWidth);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(TtlFrm, 1);
  layout->addWidget(RfrnBsFrm);
  auto* doi = new QHBoxLayout;
  doi->addWidget(DoiLbl);
  doi->addWidget(DoiEdt, 1);
  doi->addWidget(NewBtn);
  layout->addLayout(doi);

  TtlFrm->SetLabel("REFERENCE");
  RfrnBsFrm->LoadTypes();
  TtlFrm->EnableFrame(true);
  // Add DOI starts disabled and is enabled only while the DOI field holds text, through the
  // textChanged connection below.
  NewBtn->setEnabled(false);

  connect(RfrnBsFrm, &TRfrnBsFrm::newRecordClicked, this, &TRfrnFrm::NewRecordClick);
  // A new type choice clears the base frame's fields and also re-enables the text frame.
  connect(RfrnBsFrm, &TRfrnBsFrm::typeChanged, this, [this] { TtlFrm->EnableFrame(true); });
  connect(DoiEdt, &QLineEdit::textChanged, this, [this] { NewBtn->setEnabled(!DoiEdt->text().isEmpty()); });
  connect(NewBtn, &QPushButton::clicked, this, &TRfrnFrm::AddDoiClick);
}

TRfrnFrm::~TRfrnFrm() = default;

void TRfrnFrm::NewRecordClick() {
  // The reference is built with messages on. A refused build adds no lines, but the DOI field is
  // still cleared below, so a typed DOI is dropped.
  const std::optional<std::string> reference = RfrnBsFrm->BuildReference(true);
  if (reference) {
    TtlFrm->AddLine(ReferenceRecord(*reference));
    if (!DoiEdt->text().isEmpty()) TtlFrm->AddLine(DoiLine(FromQt(DoiEdt->text())));
  }
  DoiEdt->clear();
}

void TRfrnFrm::AddDoiClick() {
  if (DoiEdt->text().isEmpty()) return;
  TtlFrm->AddLine(DoiLine(FromQt(DoiEdt->text())));
  DoiEdt->clear();
}

TRfrnDlg::TRfrnDlg(TDtMd& module, QWidget* parent, Prompter* prompter) : TKeywordDlg(parent, prompter) {
  setObjectName(QStringLiteral("RfrnDlg"));
  setWindowTitle(QStringLiteral("Reference Input"));
  RfrnFrm = new TRfrnFrm(module);
  ContentLayout()->addWidget(RfrnFrm, 1);
  // The dialog works on the frame's text frame, which holds the REFERENCE lines.
  SetTextFrame(RfrnFrm->TextFrame());
  SetTopics(QStringLiteral("Reference1"), QStringLiteral("Reference"));
  resize(760, 560);
}

TRfrnDlg::~TRfrnDlg() = default;

}  // namespace quillet
