/*
 * TTitFrm stacks two free-text frames, TITLE and COMMENT, under a "NO TITLE" check box whose
 * toggle shows one of them. TTtlDlg registers only the TITLE frame with the base dialog, so the
 * base's Lines and SetLines act on it. It overrides the OK check and the held-input test to count
 * lines in either frame, since a comment alone is accepted input.
 */
#include "editors/widgets/ExfTtl.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/prompter.h"
#include "core/widgets/QtText.h"
#include "editors/keyword_records.h"
#include "editors/widgets/ExfTTlFrm.h"

namespace quillet {

TTitFrm::TTitFrm(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("TitFrm"));

  NoTtlChBx = new QCheckBox(QStringLiteral("NO TITLE"));
  NoTtlChBx->setObjectName(QStringLiteral("NoTtlChBx"));

  TtlFr = new TTtlFr;
  TtlFr->setObjectName(QStringLiteral("TtlFr"));
  TtlFr->SetLabel("TITLE");

  CmntTtlFr = new TTtlFr;
  CmntTtlFr->setObjectName(QStringLiteral("CmntTtlFr"));
  CmntTtlFr->SetLabel("COMMENT");
  // The COMMENT frame is enabled here because the base dialog's SetTextFrame enables only the
  // registered TITLE frame; it stays hidden until "NO TITLE" is ticked.
  CmntTtlFr->EnableFrame(true);
  CmntTtlFr->hide();

  auto* top = new QHBoxLayout;
  top->setContentsMargins(0, 0, 0, 0);
  top->addWidget(NoTtlChBx);
  top->addStretch();

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(6);
  layout->addLayout(top);
  layout->addWidget(TtlFr, 1);
  layout->addWidget(CmntTtlFr, 1);

  connect(NoTtlChBx, &QCheckBox::toggled, this, &TTitFrm::NoTtlChBxToggled);
}

bool TTitFrm::NoTitle() const { return NoTtlChBx->isChecked(); }

void TTitFrm::SetNoTitle(bool noTitle) { NoTtlChBx->setChecked(noTitle); }

// Only visibility changes: the hidden frame keeps its lines, so both frames still count for OK and
// for the close question.
void TTitFrm::NoTtlChBxToggled(bool checked) {
  TtlFr->setVisible(!checked);
  CmntTtlFr->setVisible(checked);
}

TTtlDlg::TTtlDlg(QWidget* parent, Prompter* prompter) : TKeywordDlg(parent, prompter) {
  setObjectName(QStringLiteral("TtlDlg"));
  setWindowTitle(QStringLiteral("Title Input"));
  TitFrm_ = new TTitFrm;
  ContentLayout()->addWidget(TitFrm_, 1);
  SetTextFrame(TitFrm_->TitleFrame());
  SetEmptyMessage("TITLE information is not defined");
  SetTopics(QStringLiteral("Title1"), QStringLiteral("Title"));
  resize(640, 440);
}

void TTtlDlg::PrepareEdit(const TextLines& existing) {
  // The edit caption is derived from the caption currently shown, which is the one set in the
  // constructor.
  setWindowTitle(ToQt(EditCaption(FromQt(windowTitle()))));
  TitFrm_->TitleFrame()->SetLines(existing);
}

TextLines TTtlDlg::TitleLines() const { return TitFrm_->TitleFrame()->Lines(); }

TextLines TTtlDlg::CommentLines() const { return TitFrm_->CommentFrame()->Lines(); }

bool TTtlDlg::NoTitle() const { return TitFrm_->NoTitle(); }

// Unlike the base check, lines in either frame allow OK; the message shown is the TITLE message
// set in the constructor.
bool TTtlDlg::AcceptAllowed() {
  if (TitFrm_->TitleFrame()->HasLines() || TitFrm_->CommentFrame()->HasLines()) return true;
  DialogPrompter().ErrorDialog(EmptyMessage());
  return false;
}

// Lines in either frame make a cancel of new input ask for confirmation in TKeywordDlg::done.
bool TTtlDlg::HoldsInput() const {
  return TitFrm_->TitleFrame()->HasLines() || TitFrm_->CommentFrame()->HasLines();
}

}  // namespace quillet
