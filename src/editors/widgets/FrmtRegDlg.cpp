/*
 * Presents the four case rules as exclusive radio buttons, each button's id being its index in
 * kRules, so Choice and SetChoice convert between ids and rules through that table alone. No
 * button is checked at opening. ChooseCaseRule therefore yields a rule only when the user picks
 * one and presses OK; Cancel, closing, or OK with nothing picked all give nothing.
 */
#include "editors/widgets/FrmtRegDlg.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <array>

namespace quillet {

namespace {

// This order fixes both the order of the buttons and their ids; Choice reads kRules[id] back, so
// reordering moves captions and rules together.
constexpr std::array<CaseRule, 4> kRules = {CaseRule::Sentence, CaseRule::Lower, CaseRule::Upper,
                                            CaseRule::StartUpper};

}  // namespace

QString TFrmtRegDlg::Caption(CaseRule rule) {
  switch (rule) {
    case CaseRule::Sentence: return QStringLiteral("As in sentence.");
    case CaseRule::Lower: return QStringLiteral("all lower-case chars");
    case CaseRule::Upper: return QStringLiteral("ALL UPPER-CASE CHARS");
    case CaseRule::StartUpper: return QStringLiteral("Start With Upper-Case Chars");
  }
  // Returns an empty caption for a value outside the four handled cases.
  return {};
}

TFrmtRegDlg::TFrmtRegDlg(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmtRegDlg"));
  setWindowTitle(QStringLiteral("Case Format"));

  RgstrGrp = new QGroupBox(QStringLiteral("Format Selection"));
  RgstrGrp->setObjectName(QStringLiteral("RgstrGrp"));
  buttons_ = new QButtonGroup(this);
  buttons_->setExclusive(true);
  auto* choices = new QVBoxLayout(RgstrGrp);
  choices->setSpacing(8);
  for (std::size_t i = 0; i < kRules.size(); ++i) {
    auto* button = new QRadioButton(Caption(kRules[i]));
    // The name carries the index: RgstrBtn0 for Sentence up to RgstrBtn3 for StartUpper.
    button->setObjectName(QStringLiteral("RgstrBtn%1").arg(i));
    // Id i ties the button to kRules[i]; checkedId() later returns it.
    buttons_->addButton(button, static_cast<int>(i));
    choices->addWidget(button);
  }

  OKBtn = new QPushButton(QStringLiteral("OK"));
  OKBtn->setObjectName(QStringLiteral("OKBtn"));
  OKBtn->setDefault(true);
  CancelBtn = new QPushButton(QStringLiteral("Cancel"));
  CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
  auto* buttonRow = new QHBoxLayout;
  buttonRow->addStretch();
  buttonRow->addWidget(OKBtn);
  buttonRow->addWidget(CancelBtn);
  buttonRow->addStretch();

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(RgstrGrp);
  layout->addSpacing(4);
  layout->addLayout(buttonRow);
  // A fixed dialog: the group and the buttons at their natural size, a little wider than the
  // longest caption.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  RgstrGrp->setMinimumWidth(240);

  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

std::optional<CaseRule> TFrmtRegDlg::Choice() const {
  const int id = buttons_->checkedId();
  // checkedId() is -1 while nothing is checked; the upper bound rejects any id that is not an
  // index of kRules.
  if (id < 0 || id >= static_cast<int>(kRules.size())) return std::nullopt;
  return kRules[static_cast<std::size_t>(id)];
}

void TFrmtRegDlg::SetChoice(CaseRule rule) {
  // In the exclusive group, checking the matching button unchecks any other; a rule not in kRules
  // checks nothing.
  for (std::size_t i = 0; i < kRules.size(); ++i)
    if (kRules[i] == rule) buttons_->button(static_cast<int>(i))->setChecked(true);
}

std::optional<CaseRule> TFrmtRegDlg::ChooseCaseRule(QWidget* parent) {
  TFrmtRegDlg dialog(parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  // An OK with no button checked still returns nothing, since Choice() is empty then.
  return dialog.Choice();
}

}  // namespace quillet
