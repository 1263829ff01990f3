/*
 * Builds the two-page "Data Chart" dialog. The curve options frame is filled with the sheet's
 * column headings, and the chart page is drawn from the sheet only when it is shown while stale_
 * is set. ChoiceChanged sets stale_ on every change of the options and enables "Chart" only while
 * both axes are chosen. ShowChart clears stale_ only after BuildSheetChart succeeds, and on
 * failure falls back to the options page.
 */
#include "charts/widgets/ExfDtChrt.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "charts/chart_commands.h"
#include "charts/widgets/ExfAddCrvFrm.h"
#include "charts/widgets/ExfChrtFrm.h"
#include "help/help_topics.h"
#include "help/widgets/ExfHelp.h"

namespace quillet {

namespace {

// Row 1 of the sheet holds the headings, with columns counted from 1. A sheet of three columns
// gives three names; one of none gives an empty list.
std::vector<std::string> HeadingsOf(const TDataSheet& sheet) {
  std::vector<std::string> headings;
  for (int column = 1; column <= sheet.ColumnCount(); ++column) headings.push_back(sheet.Cell(1, column));
  return headings;
}

}  // namespace

TDtChrtDlg::TDtChrtDlg(const TDataSheet& sheet, Prompter& prompter, TSettings* settings, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      sheet_(sheet),
      prompter_(prompter) {
  setObjectName(QStringLiteral("DtChrtDlg"));
  setWindowTitle(QStringLiteral("Data Chart"));
  options_ = new TAddCrvFrm(this);
  options_->FillLists(HeadingsOf(sheet));
  chart_ = new TChrtFrm(this);
  chart_->SetPrompter(&prompter);
  chart_->SetSettings(settings);
  // The chart page stays empty until the first successful build.
  chart_->ClearChart();
  pages_ = new QStackedWidget(this);
  auto* optionsPage = new QWidget(pages_);
  auto* optionsLayout = new QVBoxLayout(optionsPage);
  optionsLayout->addWidget(options_);
  optionsLayout->addStretch(1);
  pages_->addWidget(optionsPage);
  pages_->addWidget(chart_);

  OptBtn = new QPushButton(QStringLiteral("Options"), this);
  OptBtn->setObjectName(QStringLiteral("OptBtn"));
  ChrtBtn = new QPushButton(QStringLiteral("Chart"), this);
  ChrtBtn->setObjectName(QStringLiteral("ChrtBtn"));
  auto* group = new QButtonGroup(this);
  // The button group is exclusive, so checking one page button unchecks the other. Without
  // auto-default on these two, Enter goes to Exit.
  for (QPushButton* page : {OptBtn, ChrtBtn}) {
    page->setCheckable(true);
    page->setAutoDefault(false);
    group->addButton(page);
  }
  OptBtn->setChecked(true);
  auto* exit = new QPushButton(QStringLiteral("Exit"), this);
  exit->setObjectName(QStringLiteral("ExtBtn"));
  exit->setDefault(true);
  auto* help = new QPushButton(QStringLiteral("Help"), this);
  help->setObjectName(QStringLiteral("HlpBtn"));
  help->setAutoDefault(false);
  connect(OptBtn, &QPushButton::clicked, this, &TDtChrtDlg::ShowOptions);
  connect(ChrtBtn, &QPushButton::clicked, this, &TDtChrtDlg::ShowChart);
  connect(exit, &QPushButton::clicked, this, &QDialog::accept);
  connect(help, &QPushButton::clicked, this, [] { ShowHelpTopic(QString::fromLatin1(kTopicChart.data(), kTopicChart.size())); });
  connect(options_, &TAddCrvFrm::ChoiceChanged, this, &TDtChrtDlg::ChoiceChanged);

  auto* side = new QVBoxLayout;
  side->addWidget(OptBtn);
  side->addWidget(ChrtBtn);
  side->addStretch(1);
  side->addWidget(exit);
  side->addWidget(help);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(pages_, 1);
  layout->addLayout(side);
  // With nothing chosen yet, this leaves "Chart" disabled.
  ShowOptions();
  resize(1200, 800);
}

void TDtChrtDlg::ChoiceChanged() {
  stale_ = true;
  ChrtBtn->setEnabled(AxesChosen(options_->Choice()));
}

void TDtChrtDlg::ShowOptions() {
  OptBtn->setChecked(true);
  pages_->setCurrentIndex(0);
  ChrtBtn->setEnabled(AxesChosen(options_->Choice()));
}

void TDtChrtDlg::ShowChart() {
  if (stale_) {
    if (!BuildSheetChart(sheet_, options_->Choice(), *chart_, prompter_)) {
      // stale_ stays set, so the next "Chart" tries again. ShowOptions also checks "Options" again
      // after the click had checked "Chart".
      ShowOptions();
      return;
    }
    stale_ = false;
  }
  ChrtBtn->setChecked(true);
  pages_->setCurrentIndex(1);
}

}  // namespace quillet
