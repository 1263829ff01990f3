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

#include "core/widgets/QtText.h"
#include "editors/widgets/ExfTTlFrm.h"
#include "tables/common_grid.h"
#include "tables/widgets/CmnFrm.h"

namespace quillet {

QTabWidget* MakeFrameTabs(const QString& objectName) {
  auto* tabs = new QTabWidget;
  tabs->setObjectName(objectName);
  return tabs;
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
  auto* item = parent < 0 ? new QTreeWidgetItem(WzrdTr) : new QTreeWidgetItem(nodes_[static_cast<std::size_t>(parent)]);
  item->setText(0, caption);
  item->setIcon(0, style()->standardIcon(QStyle::SP_FileDialogDetailedView));
  nodes_.push_back(item);
  PgCntrl->addWidget(page);
  WzrdTr->expandAll();
  if (nodes_.size() == 1) SelectNode(0);
  UpdateButtons();
  return static_cast<int>(nodes_.size()) - 1;
}

void TSubentryWizard::SetCommonNode(int node, int contextNode, QCheckBox* commonBox) {
  commonNode_ = node;
  contextNode_ = contextNode;
  commonBox_ = commonBox;
  connect(commonBox, &QCheckBox::toggled, this, [this] { UpdateCommonImage(); });
  UpdateCommonImage();
}

void TSubentryWizard::UpdateCommonImage() {
  if (commonNode_ < 0) return;
  const QIcon icon = style()->standardIcon(QStyle::SP_FileDialogDetailedView);
  QTreeWidgetItem* item = nodes_[static_cast<std::size_t>(commonNode_)];
  item->setIcon(0, CommonTicked() ? icon : QIcon(icon.pixmap(16, QIcon::Disabled)));
  item->setForeground(0, palette().brush(CommonTicked() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
}

bool TSubentryWizard::CommonTicked() const { return commonBox_ != nullptr && commonBox_->isChecked(); }

void TSubentryWizard::SelectNode(int node) {
  if (node < 0 || node >= NodeCount()) return;
  if (node == commonNode_ && !CommonTicked()) node = contextNode_;
  current_ = node;
  PgCntrl->setCurrentIndex(node);
  WzrdTr->setCurrentItem(nodes_[static_cast<std::size_t>(node)]);
  UpdateButtons();
}

void TSubentryWizard::NextClick() {
  const int next = current_ + 1;
  if (next >= NodeCount()) return;
  if (next == commonNode_ && !CommonTicked()) return;
  SelectNode(next);
}

void TSubentryWizard::BackClick() {
  if (current_ > 0) SelectNode(current_ - 1);
}

void TSubentryWizard::UpdateButtons() {
  BackBtn->setEnabled(current_ > 0);
  NextBtn->setEnabled(current_ < NodeCount() - 1);
}

void TSubentryWizard::AddFixedKeyword(std::string_view keyword, TTtlFr* text) {
  keywords_.push_back({std::string(keyword), nullptr, text});
}

void TSubentryWizard::AddOptionalKeyword(std::string_view keyword, QCheckBox* box, QWidget* frame, TTtlFr* text) {
  keywords_.push_back({std::string(keyword), box, text});
  frame->setEnabled(box->isChecked());
  connect(box, &QCheckBox::toggled, frame, &QWidget::setEnabled);
}

QCheckBox* TSubentryWizard::ContextBox(std::string_view keyword) {
  auto* box = new QCheckBox(ToQt(keyword));
  box->setObjectName(ToQt(keyword) + QStringLiteral("ChBx"));
  return box;
}

void TSubentryWizard::SetOkHint(const QString& hint) { OKBtn->setToolTip(hint); }

void TSubentryWizard::OkClick() {
  if (CommonTicked() && !CmnFrm->CanAccept()) return;
  accept();
}

WizardSubentry TSubentryWizard::Result() const {
  WizardSubentry result;
  for (const Keyword& k : keywords_) {
    if (k.box != nullptr && !k.box->isChecked()) continue;
    const bool pointer = k.keyword == "REACTION" && ReactionPointer && ReactionPointer();
    result.Keywords.push_back({k.keyword, k.text->Lines(), pointer});
  }
  result.CommonOn = CommonTicked();
  result.Common = CmnFrm->Columns();
  result.UseSpaceInAuthorList = useSpaceInAuthorList_;
  return result;
}

}  // namespace quillet
