#include "editors/widgets/InpRgmDlg.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/widgets/QtText.h"

namespace quillet {

TInpRgmDlg::TInpRgmDlg(const QString& message, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("InpRgmDlg"));
  setWindowTitle(QStringLiteral("Input Mode"));

  MsgLbl = new QLabel(message);
  MsgLbl->setObjectName(QStringLiteral("MsgLbl"));
  MsgLbl->setTextFormat(Qt::PlainText);
  QFont messageFont = MsgLbl->font();
  messageFont.setBold(true);
  MsgLbl->setFont(messageFont);

  RgmGrp = new QGroupBox(QStringLiteral("What to Do:"));
  RgmGrp->setObjectName(QStringLiteral("RgmGrp"));
  RplBtn = new QRadioButton(QStringLiteral("Replace Information"));
  RplBtn->setObjectName(QStringLiteral("RplBtn"));
  AddBtn = new QRadioButton(QStringLiteral("Add Information"));
  AddBtn->setObjectName(QStringLiteral("AddBtn"));
  modes_ = new QButtonGroup(this);
  modes_->addButton(RplBtn, kReplace);
  modes_->addButton(AddBtn, kAdd);
  RplBtn->setChecked(true);
  auto* modes = new QVBoxLayout(RgmGrp);
  modes->addWidget(RplBtn);
  modes->addWidget(AddBtn);

  OKBtn = new QPushButton(QStringLiteral("OK"));
  OKBtn->setObjectName(QStringLiteral("OKBtn"));
  OKBtn->setDefault(true);
  CancelBtn = new QPushButton(QStringLiteral("Cancel"));
  CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(OKBtn);
  buttons->addWidget(CancelBtn);
  buttons->addStretch();

  auto* layout = new QVBoxLayout(this);
  layout->setSpacing(10);
  layout->addWidget(MsgLbl);
  layout->addWidget(RgmGrp);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  RgmGrp->setMinimumWidth(280);

  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

QString TInpRgmDlg::Message() const { return MsgLbl->text(); }

int TInpRgmDlg::Choice() const { return modes_->checkedId() == kAdd ? kAdd : kReplace; }

void TInpRgmDlg::SetChoice(int mode) { (mode == kAdd ? AddBtn : RplBtn)->setChecked(true); }

int TInpRgmDlg::ChooseInputModeFor(const std::string& message, QWidget* parent) {
  TInpRgmDlg dialog(ToQt(message), parent);
  if (dialog.exec() != QDialog::Accepted) return -1;
  return dialog.Choice();
}

int TInpRgmDlg::ChooseInputMode(const std::string& keyword, QWidget* parent) {
  return ChooseInputModeFor("This SUBENTRY already contains " + keyword, parent);
}

}  // namespace quillet
