/*
 * Builds the "New SUBENTRY001" dialog: a group box holding a TFirstPatternFrm, and below it OK,
 * Cancel and a hidden Help button. OK accepts without any check, so Pattern() simply reads
 * whatever the frame holds when exec returns.
 */
#include "creation/widgets/ExfSbnt1.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "creation/widgets/PatternFrames.h"

namespace quillet {

TSbnt1Dlg::TSbnt1Dlg(QWidget* parent, Prompter* prompter) : QDialog(parent) {
  setObjectName(QStringLiteral("Sbnt1Dlg"));
  setWindowTitle(QStringLiteral("New SUBENTRY001"));
  auto* layout = new QVBoxLayout(this);
  auto* contents = new QGroupBox(QStringLiteral("SUBENTRY 001 Contents"));
  contents->setObjectName(QStringLiteral("Sb1Grp"));
  auto* contentsLayout = new QVBoxLayout(contents);
  // The frame is given its two section labels and, for the column count, a label and two object
  // names.
  PatternFrm = new TFirstPatternFrm({QStringLiteral("BIB Section"), QStringLiteral("COMMON Section"),
                                     {QStringLiteral("Number of Columns :"), QStringLiteral("CmnUpDn"),
                                      QStringLiteral("CmnQntEdt")}});
  PatternFrm->SetPrompter(prompter);
  contentsLayout->addWidget(PatternFrm);
  layout->addWidget(contents);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  OKBtn = new QPushButton(QStringLiteral("OK"));
  OKBtn->setObjectName(QStringLiteral("OKBtn"));
  OKBtn->setDefault(true);
  CancelBtn = new QPushButton(QStringLiteral("Cancel"));
  CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
  HelpBtn = new QPushButton(QStringLiteral("Help"));
  HelpBtn->setObjectName(QStringLiteral("HelpBtn"));
  // Help is still created and laid out but hidden, and no slot is connected to its click, so
  // showing it would do nothing.
  HelpBtn->setVisible(false);
  for (QPushButton* b : {OKBtn, CancelBtn, HelpBtn}) buttons->addWidget(b);
  layout->addLayout(buttons);
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

FirstSubentryPattern TSbnt1Dlg::Pattern() const { return PatternFrm->Pattern(); }

}  // namespace quillet
