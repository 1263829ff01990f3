/*
 * Builds the "New SUBENTRY" dialog: a number-and-placement group from TSubentNumberGrp sits above
 * a TDataPatternFrm, with OK, Cancel and Help below. OK closes the dialog only when the number
 * group accepts the typed number, and it asks its questions through the given prompter or, if none
 * was given, through a DialogPrompter made for that click. Cancel rejects without a check. The
 * getters only forward to the number group and the pattern frame, so the main window reads them
 * after exec returns.
 */
#include "creation/widgets/ExfSbnt.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/widgets/DialogPrompter.h"
#include "core/widgets/QtText.h"
#include "creation/widgets/PatternFrames.h"
#include "creation/widgets/SubentryNumber.h"
#include "help/help_topics.h"
#include "help/widgets/ExfHelp.h"

namespace quillet {

TExfSbntDlg::TExfSbntDlg(QWidget* parent, Prompter* prompter) : QDialog(parent), prompter_(prompter) {
  setObjectName(QStringLiteral("ExfSbntDlg"));
  setWindowTitle(QStringLiteral("New SUBENTRY"));
  auto* layout = new QVBoxLayout(this);
  // The number group makes two group boxes; the option group gets stretch 1, so it takes any spare
  // width of the top row.
  number_ = new TSubentNumberGrp(QStringLiteral("SUBENT Input Options"), QStringLiteral("After Current SUBENT"),
                                 QStringLiteral("CrSbBtn"), QStringLiteral("End of File"), QStringLiteral("EndBtn"), this);
  auto* top = new QHBoxLayout;
  top->addWidget(number_->NumberGroup());
  top->addWidget(number_->OptionGroup(), 1);
  layout->addLayout(top);
  PatternFrm = new TDataPatternFrm({kNewSubentryBoxes, QStringLiteral("CommCh"),
                                    {QStringLiteral("Column number :"), QStringLiteral("CmUpDn"), QStringLiteral("CmnNmbedt")}});
  // The frame gets the same prompter as the OK check, which may be nullptr.
  PatternFrm->SetPrompter(prompter);
  layout->addWidget(PatternFrm);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  OKBtn = new QPushButton(QStringLiteral("OK"));
  OKBtn->setObjectName(QStringLiteral("OKBtn"));
  // OK is the default button, so Return in the dialog presses it and runs the number check.
  OKBtn->setDefault(true);
  CancelBtn = new QPushButton(QStringLiteral("Cancel"));
  CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
  HelpBtn = new QPushButton(QStringLiteral("Help"));
  HelpBtn->setObjectName(QStringLiteral("HelpBtn"));
  for (QPushButton* b : {OKBtn, CancelBtn, HelpBtn}) buttons->addWidget(b);
  layout->addLayout(buttons);
  connect(OKBtn, &QPushButton::clicked, this, &TExfSbntDlg::OKBtnClick);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  connect(HelpBtn, &QPushButton::clicked, this, [] { ShowHelpTopic(ToQt(kTopicNewSubentry)); });
  // Both options suggest 2 until the main window calls SetSuggestions with the file's real
  // numbers.
  SetSuggestions(2, 2);
}

// Always passes true as the third argument, whereas the SUBENTRY wizard takes that flag from its
// caller.
void TExfSbntDlg::SetSuggestions(int afterCurrent, int endOfFile) { number_->SetSuggestions(afterCurrent, endOfFile, true); }

void TExfSbntDlg::SetNumbersInUse(std::vector<int> numbers) { number_->SetNumbersInUse(std::move(numbers)); }

void TExfSbntDlg::OKBtnClick() {
  DialogPrompter dialogs;
  // A refused number leaves the dialog open so the user can type another; the local DialogPrompter
  // lives only for this click.
  if (number_->NumberAccepted(prompter_ != nullptr ? *prompter_ : dialogs)) accept();
}

std::string TExfSbntDlg::NumberText() const { return number_->NumberText(); }

SubentryPlace TExfSbntDlg::Place() const { return number_->Place(); }

DataSubentryPattern TExfSbntDlg::Pattern() const { return PatternFrm->Pattern(); }

}  // namespace quillet
