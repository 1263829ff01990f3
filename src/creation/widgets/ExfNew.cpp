/*
 * Builds and runs the dialog that collects a new entry's accession text, its subentry count and
 * one pattern per data subentry. A single TDataPatternFrm serves every data-subentry tab.
 * patterns_ keeps one slot per tab, and SbTabChange stores the frame into the slot of shownTab_
 * before it shows the slot of the new tab, so shownTab_ must always name the tab whose pattern the
 * frame holds. Reset runs at construction and on every show, so each opening starts with default
 * patterns, one data tab and a disabled CREATE. The caller reads EntryText() and Pattern() once
 * the dialog has closed.
 */
#include "creation/widgets/ExfNew.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabBar>
#include <QVBoxLayout>

#include "core/widgets/QtText.h"
#include "creation/widgets/CreationFrames.h"
#include "creation/widgets/PatternFrames.h"
#include "help/help_topics.h"
#include "help/widgets/ExfHelp.h"

namespace quillet {

TExfNewDlg::TExfNewDlg(QWidget* parent, Prompter* prompter) : QDialog(parent) {
  setObjectName(QStringLiteral("ExfNewDlg"));
  setWindowTitle(QStringLiteral("New EXFOR file"));
  auto* layout = new QVBoxLayout(this);

  auto* top = new QHBoxLayout;
  auto* entryLabel = new QLabel(QStringLiteral("ENTRY :"));
  EntrEdt = new QLineEdit;
  EntrEdt->setObjectName(QStringLiteral("EntrEdt"));
  EntrEdt->setMaximumWidth(120);
  // The text names the new file: no folder separator and no character a file name cannot hold.
  EntrEdt->setValidator(new QRegularExpressionValidator(AccessionPattern(), EntrEdt));
  entryLabel->setBuddy(EntrEdt);
  auto* countLabel = new QLabel(QStringLiteral("Number of Subentries : "));
  SubUpDn = MakeCountBox(QStringLiteral("SubUpDn"), QStringLiteral("SubQntEdt"), kMinSubentryCount, kMaxSubentryCount);
  countLabel->setBuddy(SubUpDn);
  top->addWidget(entryLabel);
  top->addWidget(EntrEdt);
  top->addSpacing(24);
  top->addWidget(countLabel);
  top->addWidget(SubUpDn);
  top->addStretch();
  layout->addLayout(top);

  auto* body = new QHBoxLayout;
  auto* first = new QGroupBox(QStringLiteral("SUBENTRY 1 contents"));
  first->setObjectName(QStringLiteral("Sb1Grp"));
  auto* firstLayout = new QVBoxLayout(first);
  Sb1Frm = new TFirstPatternFrm({QStringLiteral("BIB section"), QStringLiteral("COMMON section"),
                                 {QStringLiteral("Column number :"), QStringLiteral("CmnUpDn"), QStringLiteral("CmnQntEdt")}});
  Sb1Frm->SetPrompter(prompter);
  firstLayout->addWidget(Sb1Frm);
  body->addWidget(first);

  auto* data = new QVBoxLayout;
  SbTab = new QTabBar;
  SbTab->setObjectName(QStringLiteral("SbTab"));
  SbTab->setExpanding(false);
  SbTab->setUsesScrollButtons(true);
  data->addWidget(SbTab);
  PatternFrm = new TDataPatternFrm({kDataPatternBoxes, QStringLiteral("CommChBx"),
                                    {QStringLiteral("Column number :"), QStringLiteral("CmUpDn"), QStringLiteral("CmnNmbedt")}});
  PatternFrm->SetPrompter(prompter);
  data->addWidget(PatternFrm);
  data->addStretch();
  body->addLayout(data, 1);
  layout->addLayout(body);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  OkBtn = new QPushButton(QStringLiteral("CREATE"));
  OkBtn->setObjectName(QStringLiteral("OkBtn"));
  OkBtn->setDefault(true);
  CnclBtn = new QPushButton(QStringLiteral("Cancel"));
  CnclBtn->setObjectName(QStringLiteral("CnclBtn"));
  HlpBtn = new QPushButton(QStringLiteral("Help"));
  HlpBtn->setObjectName(QStringLiteral("HlpBtn"));
  for (QPushButton* b : {OkBtn, CnclBtn, HlpBtn}) buttons->addWidget(b);
  layout->addLayout(buttons);

  // CREATE needs five characters or more; with four it stays off.
  connect(EntrEdt, &QLineEdit::textChanged, this, [this](const QString& text) { OkBtn->setEnabled(text.size() > 4); });
  // Upper-casing happens only when the field is left, not while typing.
  connect(EntrEdt, &QLineEdit::editingFinished, this, [this] {
    const QString upper = EntrEdt->text().toUpper();
    if (upper != EntrEdt->text()) EntrEdt->setText(upper);
  });
  connect(SubUpDn, &QSpinBox::valueChanged, this, &TExfNewDlg::SubUpDnChanged);
  connect(SbTab, &QTabBar::currentChanged, this, &TExfNewDlg::SbTabChange);
  connect(OkBtn, &QPushButton::clicked, this, &TExfNewDlg::OkBtnClick);
  connect(CnclBtn, &QPushButton::clicked, this, &TExfNewDlg::CnclBtnClick);
  connect(HlpBtn, &QPushButton::clicked, this, [] { ShowHelpTopic(ToQt(kTopicFileFromPattern)); });
  Reset();
}

// Each showing starts from a fresh state, and choices from an earlier opening of the same dialog
// object are dropped.
void TExfNewDlg::showEvent(QShowEvent* event) {
  Reset();
  QDialog::showEvent(event);
}

void TExfNewDlg::Reset() {
  patterns_.fill(DataSubentryPattern{});
  {
    // Both signals are blocked. Removing and adding tabs would otherwise run SbTabChange and write
    // the frame's old pattern back into a slot that was just reset. Setting the count would
    // otherwise run SubUpDnChanged against the tab bar while it is being rebuilt.
    const QSignalBlocker blockTabs(SbTab);
    const QSignalBlocker blockCount(SubUpDn);
    while (SbTab->count() > 0) SbTab->removeTab(0);
    SbTab->addTab(QStringLiteral("SUBENTRY 2"));
    SbTab->setCurrentIndex(0);
    SubUpDn->setValue(kMinSubentryCount);
  }
  // SbTabChange did not run, so shownTab_ and the frame are set by hand to match the single tab.
  shownTab_ = 0;
  PatternFrm->SetPattern(patterns_[0]);
  EntrEdt->clear();
  // Set explicitly: clearing a field that is already empty emits no textChanged, so the lambda
  // would not switch CREATE off.
  OkBtn->setEnabled(false);
  Sb1Frm->CommonGroup()->UpdateEnabling();
}

// The count includes subentry 001, so it asks for count - 1 tabs. For example, count 4 gives tabs
// SUBENTRY 2 to 4, since each new label is the tab count at that moment plus 2. The tab count
// stays between one and kMaxSubentryPatterns, so every tab has a slot in patterns_.
void TExfNewDlg::SubUpDnChanged(int count) {
  // One tab per data subentry: tabs are added or removed at the end.
  while (SbTab->count() < count - 1 && SbTab->count() < kMaxSubentryPatterns)
    SbTab->addTab(QStringLiteral("SUBENTRY %1").arg(SbTab->count() + 2));
  while (SbTab->count() > count - 1 && SbTab->count() > 1) SbTab->removeTab(SbTab->count() - 1);
}

void TExfNewDlg::SbTabChange(int index) {
  // A negative index means the bar has no current tab, so there is no slot to load.
  if (index < 0) return;
  // This must come before shownTab_ changes, because the frame still holds the pattern of the tab
  // being left.
  patterns_[static_cast<std::size_t>(shownTab_)] = PatternFrm->Pattern();
  shownTab_ = index;
  PatternFrm->SetPattern(patterns_[static_cast<std::size_t>(index)]);
}

void TExfNewDlg::OkBtnClick() {
  // Stores the edits of the shown tab so that patterns_ is complete when the dialog closes.
  patterns_[static_cast<std::size_t>(shownTab_)] = PatternFrm->Pattern();
  accept();
}

void TExfNewDlg::CnclBtnClick() {
  // Clearing the field makes EntryText() return empty text after a cancel.
  EntrEdt->clear();
  reject();
}

std::string TExfNewDlg::EntryText() const { return FromQt(EntrEdt->text()); }

// Tabs stand only for data subentries, so one more is counted for subentry 001.
int TExfNewDlg::SubentryCount() const { return SbTab->count() + 1; }

EntryPattern TExfNewDlg::Pattern() const {
  EntryPattern pattern;
  pattern.EntryText = EntryText();
  pattern.First = Sb1Frm->Pattern();
  for (int k = 0; k < SbTab->count(); ++k) {
    // The shown tab is read from the frame itself, because its slot in patterns_ is refreshed only
    // when the tab is left or CREATE is pressed.
    pattern.DataSubentries.push_back(k == shownTab_ ? PatternFrm->Pattern() : patterns_[static_cast<std::size_t>(k)]);
  }
  return pattern;
}

}  // namespace quillet
