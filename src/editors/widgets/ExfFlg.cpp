/*
 * Builds the FLAG editor: a text frame labelled FLAG above a spin box (0 to 999, starting at 1), a
 * comment field and "Add". Each "Add" hands the value and comment to AddFlag, adds the line it
 * returns, and shows again whatever values AddFlag leaves in the input, which readies the next
 * flag. TFlgDlg keeps "SUBENTRY-001" off, once in its constructor and again on every SetOptions
 * call.
 */
#include "editors/widgets/ExfFlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "core/widgets/QtText.h"
#include "editors/keyword_records.h"
#include "editors/widgets/ExfTTlFrm.h"

namespace quillet {

TFlgFrm::TFlgFrm(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("FlgFrm"));

  TtlFr = new TTtlFr;
  TtlFr->SetLabel("FLAG");

  FlgGrp = new QGroupBox(QStringLiteral("Flag"));
  FlgGrp->setObjectName(QStringLiteral("FlgGrp"));

  FlgUpDn = new QSpinBox;
  FlgUpDn->setObjectName(QStringLiteral("FlgUpDn"));
  FlgUpDn->setRange(0, 999);
  FlgUpDn->setValue(1);
  FlgUpDn->setMinimumWidth(70);
  // The spin box's editor is its child QLineEdit; naming it lets it be found as FlgEdt.
  FlgEdt = FlgUpDn->findChild<QLineEdit*>();
  FlgEdt->setObjectName(QStringLiteral("FlgEdt"));
  auto* flgLbl = new QLabel(QStringLiteral("Flag Value:"));
  flgLbl->setBuddy(FlgUpDn);

  CmntEdt = new QLineEdit;
  CmntEdt->setObjectName(QStringLiteral("CmntEdt"));
  auto* cmntLbl = new QLabel(QStringLiteral("Comment:"));
  cmntLbl->setBuddy(CmntEdt);

  FlgAddBtn = new QPushButton(QStringLiteral("Add"));
  FlgAddBtn->setObjectName(QStringLiteral("FlgAddBtn"));
  FlgAddBtn->setToolTip(QStringLiteral("Add a new Flag record"));
  FlgAddBtn->setAutoDefault(false);
  FlgAddBtn->setMinimumWidth(100);

  auto* group = new QGridLayout(FlgGrp);
  group->setHorizontalSpacing(8);
  group->addWidget(flgLbl, 0, 0);
  group->addWidget(FlgUpDn, 0, 1);
  group->addWidget(cmntLbl, 0, 2);
  group->addWidget(CmntEdt, 0, 3);
  group->addWidget(FlgAddBtn, 0, 4);
  group->setColumnStretch(3, 1);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(8);
  layout->addWidget(TtlFr, 1);
  layout->addWidget(FlgGrp);

  connect(FlgAddBtn, &QPushButton::clicked, this, &TFlgFrm::FlgAddBtnClick);
}

void TFlgFrm::FlgAddBtnClick() {
  // Commits text typed but not yet accepted, so a 5 typed without Enter is read as 5 rather than
  // the previous value.
  FlgUpDn->interpretText();
  FlagInput input{FlgUpDn->value(), FromQt(CmntEdt->text())};
  TtlFr->AddLine(AddFlag(input));
  // AddFlag may change input; the flag and comment it leaves there are put back into the fields
  // for the next record.
  FlgUpDn->setValue(input.flag);
  CmntEdt->setText(ToQt(input.comment));
}

TFlgDlg::TFlgDlg(QWidget* parent, Prompter* prompter) : TKeywordDlg(parent, prompter) {
  setObjectName(QStringLiteral("FlgDlg"));
  setWindowTitle(QStringLiteral("Flags"));
  FlgFrm_ = new TFlgFrm;
  ContentLayout()->addWidget(FlgFrm_, 1);
  SetTextFrame(FlgFrm_->TextFrame());
  SetTopics(QStringLiteral("Flags"), QStringLiteral("Flag"));
  // Set here as well, so the option stays off even before the main window calls SetOptions.
  InputOptions options;
  options.subentry001 = false;
  TKeywordDlg::SetOptions(options);
  resize(640, 400);
}

void TFlgDlg::SetOptions(const InputOptions& options) {
  InputOptions flagOptions = options;
  flagOptions.subentry001 = false;
  // An option 3 is replaced: with currentSubentry true it becomes kCurrentSubentry, with false
  // kEndOfFile; any other option passes unchanged.
  if (flagOptions.option == kSubentry001)
    flagOptions.option = flagOptions.currentSubentry ? kCurrentSubentry : kEndOfFile;
  TKeywordDlg::SetOptions(flagOptions);
}

}  // namespace quillet
