/*
 * The EXP-YEAR editor: a free-text frame with a year field and a "New Record" button below it. The
 * button is enabled only while YearRecordAllowed accepts the typed text. A click appends
 * YearRecord of that text to the frame as a new line and empties the field. TYearDlg registers the
 * frame with the base dialog, which reads and checks its lines.
 */
#include "editors/widgets/ExfYear.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/widgets/QtText.h"
#include "editors/keyword_records.h"
#include "editors/widgets/ExfTTlFrm.h"

namespace quillet {

TYearFrm::TYearFrm(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("YearFrm"));

  TtlFr = new TTtlFr;
  TtlFr->SetLabel("EXP-YEAR");

  YGrp = new QGroupBox(QStringLiteral("Year of Experiment"));
  YGrp->setObjectName(QStringLiteral("YGrp"));
  YEdt = new QLineEdit;
  YEdt->setObjectName(QStringLiteral("YEdt"));
  YEdt->setMaximumWidth(110);
  auto* yLbl = new QLabel(QStringLiteral("Code in Format YYYY:"));
  yLbl->setBuddy(YEdt);
  NewBtn = new QPushButton(QStringLiteral("New Record"));
  NewBtn->setObjectName(QStringLiteral("NewBtn"));
  NewBtn->setAutoDefault(false);
  NewBtn->setMinimumWidth(100);

  auto* group = new QHBoxLayout(YGrp);
  group->setSpacing(8);
  group->addWidget(yLbl);
  group->addWidget(YEdt);
  group->addWidget(NewBtn);
  group->addStretch();

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(8);
  layout->addWidget(TtlFr, 1);
  layout->addWidget(YGrp);

  // Re-evaluating on every change keeps the button in step with the field; the call after the
  // connects sets its state for the empty field at start.
  connect(YEdt, &QLineEdit::textChanged, this, &TYearFrm::UpdateNewBtn);
  connect(NewBtn, &QPushButton::clicked, this, &TYearFrm::NewBtnClick);
  UpdateNewBtn();
}

void TYearFrm::UpdateNewBtn() { NewBtn->setEnabled(YearRecordAllowed(FromQt(YEdt->text()))); }

void TYearFrm::NewBtnClick() {
  const std::string text = FromQt(YEdt->text());
  // The same test as the button's enabling, repeated so a click never adds a record the test
  // rejects.
  if (!YearRecordAllowed(text)) return;
  TtlFr->AddLine(YearRecord(text));
  // Clearing emits textChanged, which runs UpdateNewBtn again for the empty field.
  YEdt->clear();
}

TYearDlg::TYearDlg(QWidget* parent, Prompter* prompter) : TKeywordDlg(parent, prompter) {
  setObjectName(QStringLiteral("YearDlg"));
  setWindowTitle(QStringLiteral("Year of Experiment Performance"));
  YearFrm_ = new TYearFrm;
  ContentLayout()->addWidget(YearFrm_, 1);
  SetTextFrame(YearFrm_->TextFrame());
  SetTopics(QStringLiteral("Year1"), QStringLiteral("Year"));
  resize(560, 360);
}

}  // namespace quillet
