/*
 * Runs a tree-driven wizard. AddNode adds tree item i and stacked page i together, so one index
 * addresses both. Section nodes tied to a check box are skipped by NEXT and BACK while unticked,
 * and selecting one redirects to the context node. Result reads back the keywords the subclasses
 * registered. The free functions keep keyword frames and their tabs enabled together.
 */
#include "creation/widgets/SubentryWizard.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "core/widgets/DialogPrompter.h"
#include "core/widgets/QtText.h"
#include "creation/widgets/ExfDatFrm.h"
#include "editors/widgets/ExfTTlFrm.h"
#include "tables/common_grid.h"
#include "tables/widgets/CmnFrm.h"

namespace quillet {

QTabWidget* MakeFrameTabs(const QString& objectName) {
  auto* tabs = new QTabWidget;
  tabs->setObjectName(objectName);
  return tabs;
}

void EnableFrameTab(QWidget* frame, bool on) {
  frame->setEnabled(on);
  // A tab's page has the tab widget's internal stack as its direct parent, so the walk looks for
  // the nearest QTabWidget and stops there. If the frame is not itself a tab of that widget, only
  // the frame changes.
  for (QWidget* w = frame->parentWidget(); w != nullptr; w = w->parentWidget())
    if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
      const int index = tabs->indexOf(frame);
      if (index >= 0) tabs->setTabEnabled(index, on);
      return;
    }
}

void ShowTickedTab(QTabWidget& tabs) {
  const int current = tabs.currentIndex();
  // For example, with tabs REACTION (off) and STATUS (on) and REACTION current, STATUS is shown.
  // If no tab is enabled, the index stays where it is.
  if (current >= 0 && tabs.isTabEnabled(current) && tabs.widget(current)->isEnabled()) return;
  for (int i = 0; i < tabs.count(); ++i)
    if (tabs.isTabEnabled(i) && tabs.widget(i)->isEnabled()) {
      tabs.setCurrentIndex(i);
      return;
    }
}

TSubentryWizard::TSubentryWizard(TDtMd& module, QWidget* parent, Prompter* prompter)
    : QDialog(parent), module_(module), prompter_(prompter) {
  auto* layout = new QVBoxLayout(this);
  top_ = new QHBoxLayout;
  layout->addLayout(top_);
  auto* body = new QHBoxLayout;
  WzrdTr = new QTreeWidget;
  WzrdTr->setObjectName(QStringLiteral("WzrdTr"));
  WzrdTr->setHeaderHidden(true);
  // Wide enough for "Context of SUBENTRY001" and "Obligatory information".
  WzrdTr->setFixedWidth(230);
  body->addWidget(WzrdTr);
  PgCntrl = new QStackedWidget;
  PgCntrl->setObjectName(QStringLiteral("WzrdPgs"));
  body->addWidget(PgCntrl, 1);
  layout->addLayout(body, 1);

  CmnFrm = new TComnFrm(module);
  CmnFrm->SetPrompter(prompter);

  auto* buttons = new QHBoxLayout;
  // A null hint leaves the button without a tooltip; OK's hint comes from SetOkHint instead.
  auto button = [&](const char* name, const char* caption, const char* hint) {
    auto* b = new QPushButton(QString::fromLatin1(caption));
    b->setObjectName(QString::fromLatin1(name));
    if (hint != nullptr) b->setToolTip(QString::fromLatin1(hint));
    buttons->addWidget(b);
    return b;
  };
  buttons->addStretch();
  BackBtn = button("BackBtn", "BACK", "Return back on one step");
  NextBtn = button("NextBtn", "NEXT", "Go to the next page");
  OKBtn = button("OKBtn", "OK", nullptr);
  CancelBtn = button("CancelBtn", "CANCEL", "Close window without creation");
  HelpBtn = button("HelpBtn", "HELP", "Help on the program");
  ExfHelpBtn = button("ExfHelpBtn", "EXFOR-HELP", "Help on EXFOR and LEXFOR");
  HelpBtn->setVisible(false);
  ExfHelpBtn->setVisible(false);
  layout->addLayout(buttons);

  connect(BackBtn, &QPushButton::clicked, this, &TSubentryWizard::BackClick);
  connect(NextBtn, &QPushButton::clicked, this, &TSubentryWizard::NextClick);
  connect(OKBtn, &QPushButton::clicked, this, &TSubentryWizard::OkClick);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  connect(WzrdTr, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
    const auto found = std::find(nodes_.begin(), nodes_.end(), item);
    if (found != nodes_.end()) SelectNode(static_cast<int>(found - nodes_.begin()));
  });
}

int TSubentryWizard::AddNode(const QString& caption, QWidget* page, int parent) {
  // parent must be the number of a node already added.
  auto* item = parent < 0 ? new QTreeWidgetItem(WzrdTr) : new QTreeWidgetItem(nodes_[static_cast<std::size_t>(parent)]);
  item->setText(0, caption);
  item->setIcon(0, style()->standardIcon(QStyle::SP_FileDialogDetailedView));
  nodes_.push_back(item);
  PgCntrl->addWidget(page);
  WzrdTr->expandAll();
  // Only the first node added is selected automatically.
  if (nodes_.size() == 1) SelectNode(0);
  UpdateButtons();
  return static_cast<int>(nodes_.size()) - 1;
}

void TSubentryWizard::SetCommonNode(int node, int contextNode, QCheckBox* commonBox) {
  contextNode_ = contextNode;
  commonBox_ = commonBox;
  // A later call replaces the COMMON box and the context node, but each call adds another section.
  sections_.push_back({node, commonBox});
  connect(commonBox, &QCheckBox::toggled, this, [this] { UpdateSectionImages(); });
  UpdateSectionImages();
}

void TSubentryWizard::SetDataNode(int node, TDatFrm* frame, QCheckBox* dataBox) {
  DatFrm = frame;
  dataBox_ = dataBox;
  sections_.push_back({node, dataBox});
  connect(dataBox, &QCheckBox::toggled, this, [this] { UpdateSectionImages(); });
  UpdateSectionImages();
}

void TSubentryWizard::UpdateSectionImages() {
  const QIcon icon = style()->standardIcon(QStyle::SP_FileDialogDetailedView);
  for (const Section& section : sections_) {
    const bool on = section.box->isChecked();
    QTreeWidgetItem* item = nodes_[static_cast<std::size_t>(section.node)];
    // Unticked sections get the icon's disabled-mode pixmap and the palette's disabled text
    // colour.
    item->setIcon(0, on ? icon : QIcon(icon.pixmap(16, QIcon::Disabled)));
    item->setForeground(0, palette().brush(on ? QPalette::Active : QPalette::Disabled, QPalette::Text));
  }
}

bool TSubentryWizard::CommonTicked() const { return commonBox_ != nullptr && commonBox_->isChecked(); }

bool TSubentryWizard::DataTicked() const { return dataBox_ != nullptr && dataBox_->isChecked(); }

bool TSubentryWizard::SectionOff(int node) const {
  return std::any_of(sections_.begin(), sections_.end(),
                     [node](const Section& s) { return s.node == node && !s.box->isChecked(); });
}

void TSubentryWizard::SelectNode(int node) {
  if (node < 0 || node >= NodeCount()) return;
  // For example, with context node 0 and COMMON node 2 unticked, SelectNode(2) shows page 0 and
  // sets current_ to 0.
  if (SectionOff(node)) node = contextNode_;
  current_ = node;
  // The ticked tab is chosen before the page is shown, so the page never opens on a disabled
  // keyword frame.
  if (auto* tabs = qobject_cast<QTabWidget*>(PgCntrl->widget(node))) ShowTickedTab(*tabs);
  PgCntrl->setCurrentIndex(node);
  WzrdTr->setCurrentItem(nodes_[static_cast<std::size_t>(node)]);
  UpdateButtons();
}

void TSubentryWizard::NextClick() {
  int next = current_ + 1;
  while (next < NodeCount() && SectionOff(next)) ++next;
  if (next >= NodeCount()) return;
  SelectNode(next);
}

void TSubentryWizard::BackClick() {
  int back = current_ - 1;
  while (back > 0 && SectionOff(back)) --back;
  if (back >= 0) SelectNode(back);
}

void TSubentryWizard::UpdateButtons() {
  BackBtn->setEnabled(current_ > 0);
  // Only the position decides the buttons, so NEXT stays enabled when only unticked sections
  // follow.
  NextBtn->setEnabled(current_ < NodeCount() - 1);
}

void TSubentryWizard::AddFixedKeyword(std::string_view keyword, TTtlFr* text) {
  keywords_.push_back({std::string(keyword), nullptr, text});
}

void TSubentryWizard::AddOptionalKeyword(std::string_view keyword, QCheckBox* box, QWidget* frame, TTtlFr* text) {
  keywords_.push_back({std::string(keyword), box, text});
  EnableFrameTab(frame, box->isChecked());
  // With the frame as the connection's context, the link ends when the frame is destroyed.
  connect(box, &QCheckBox::toggled, frame, [frame](bool on) { EnableFrameTab(frame, on); });
}

QCheckBox* TSubentryWizard::ContextBox(std::string_view keyword) {
  auto* box = new QCheckBox(ToQt(keyword));
  box->setObjectName(ToQt(keyword) + QStringLiteral("ChBx"));
  return box;
}

void TSubentryWizard::SetOkHint(const QString& hint) { OKBtn->setToolTip(hint); }

Prompter& TSubentryWizard::Messages() {
  if (prompter_ != nullptr) return *prompter_;
  // The fallback prompter is made on first use and kept for the wizard's lifetime.
  if (!ownPrompter_) ownPrompter_ = std::make_unique<quillet::DialogPrompter>();
  return *ownPrompter_;
}

void TSubentryWizard::OkClick() {
  if (!CanCreate()) return;
  if (CommonTicked() && !CmnFrm->CanAccept()) return;
  accept();
}

WizardSubentry TSubentryWizard::Result() const {
  WizardSubentry result;
  for (const Keyword& k : keywords_) {
    if (k.box != nullptr && !k.box->isChecked()) continue;
    // The pointer flag is true only for REACTION, and only when ReactionPointer is set and returns
    // true.
    const bool pointer = k.keyword == "REACTION" && ReactionPointer && ReactionPointer();
    result.Keywords.push_back({k.keyword, k.text->Lines(), pointer});
  }
  result.CommonOn = CommonTicked();
  // The columns are copied even while COMMON is unticked, and CommonOn tells the reader whether to
  // use them. Data stays default when there is no DATA frame.
  result.Common = CmnFrm->Columns();
  result.DataOn = DataTicked();
  if (DatFrm != nullptr) result.Data = DatFrm->Sheet();
  result.UseSpaceInAuthorList = useSpaceInAuthorList_;
  return result;
}

}  // namespace quillet
