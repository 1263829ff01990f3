/*
 * A modal choice dialog: a bold plain-text message, one radio button per given choice in an
 * exclusive group whose ids equal their positions, and OK/Cancel. The message-only constructor
 * supplies the Replace/Add pair, whose positions match Mode. The static helpers build a dialog and
 * run it, turning Cancel into -1 and OK into the index of the checked button.
 */
#include "editors/widgets/InpRgmDlg.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

#include "core/widgets/QtText.h"

namespace quillet {

TInpRgmDlg::TInpRgmDlg(const QString& message, QWidget* parent)
    : TInpRgmDlg(QStringLiteral("Input Mode"), message,
                 {{QStringLiteral("Replace Information"), QStringLiteral("RplBtn")},
                  {QStringLiteral("Add Information"), QStringLiteral("AddBtn")}},
                 parent) {}

TInpRgmDlg::TInpRgmDlg(const QString& title, const QString& message, const std::vector<ModeChoice>& choices,
                       QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("InpRgmDlg"));
  setWindowTitle(title);

  MsgLbl = new QLabel(message);
  MsgLbl->setObjectName(QStringLiteral("MsgLbl"));
  // Plain text, so a message containing characters such as "<" is shown as typed rather than read
  // as rich text.
  MsgLbl->setTextFormat(Qt::PlainText);
  QFont messageFont = MsgLbl->font();
  messageFont.setBold(true);
  MsgLbl->setFont(messageFont);

  RgmGrp = new QGroupBox(QStringLiteral("What to Do:"));
  RgmGrp->setObjectName(QStringLiteral("RgmGrp"));
  modes_ = new QButtonGroup(this);
  auto* modes = new QVBoxLayout(RgmGrp);
  for (const auto& [caption, name] : choices) {
    auto* button = new QRadioButton(caption);
    button->setObjectName(name);
    // The id is the number of buttons added so far, so the first choice gets 0 and the second 1,
    // matching kReplace and kAdd in the default dialog.
    modes_->addButton(button, static_cast<int>(choices_.size()));
    modes->addWidget(button);
    choices_.push_back(button);
  }
  // Checking the first button makes Choice() meaningful from opening; with an empty list nothing
  // is checked.
  if (!choices_.empty()) choices_.front()->setChecked(true);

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

// checkedId() is -1 only when nothing is checked, as with an empty choice list; that case maps to
// 0.
int TInpRgmDlg::Choice() const { return std::max(modes_->checkedId(), 0); }

void TInpRgmDlg::SetChoice(int mode) {
  // Out-of-range modes are ignored and the current choice stays.
  if (mode >= 0 && mode < static_cast<int>(choices_.size())) choices_[static_cast<std::size_t>(mode)]->setChecked(true);
}

int TInpRgmDlg::ChooseFrom(const QString& title, const QString& message, const std::vector<ModeChoice>& choices,
                           QWidget* parent) {
  TInpRgmDlg dialog(title, message, choices, parent);
  // Cancel, Escape or closing the window all give -1.
  if (dialog.exec() != QDialog::Accepted) return -1;
  return dialog.Choice();
}

int TInpRgmDlg::ChooseInputModeFor(const std::string& message, QWidget* parent) {
  TInpRgmDlg dialog(ToQt(message), parent);
  if (dialog.exec() != QDialog::Accepted) return -1;
  return dialog.Choice();
}

int TInpRgmDlg::ChooseInputMode(const std::string& keyword, QWidget* parent) {
  // For keyword "DETECTOR" the message reads "This SUBENTRY already contains DETECTOR".
  return ChooseInputModeFor("This SUBENTRY already contains " + keyword, parent);
}

}  // namespace quillet
