/*
 * Builds the AUTHOR editor: TAuthFrm stacks a TTtlFr text frame over a row of tools, and TAuthDlg
 * places that frame in the keyword dialog's content area and hands the dialog its text frame. The
 * spacing check box writes straight into the shared TSettings reference and pushes the same flag
 * into the text frame, so the two stay in step. The transliteration button reads the frame's text,
 * rewrites its lines and writes it back, while Add appends the collaboration name to the last
 * line. PrepareEdit is called after construction to switch the caption and load existing lines.
 */
#include "editors/widgets/ExfAuth.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/settings.h"
#include "core/widgets/QtText.h"
#include "editors/keyword_records.h"
#include "editors/widgets/ExfTTlFrm.h"

namespace quillet {

TAuthFrm::TAuthFrm(TSettings& settings, QWidget* parent) : QWidget(parent), settings_(settings) {
  setObjectName(QStringLiteral("AuthFrm"));

  TtlFr = new TTtlFr;
  TtlFr->SetLabel("AUTHOR");
  TtlFr->SetSpellCheckVisible(false);
  // The frame and the check box below both start from the same stored flag, so they agree before
  // any click.
  TtlFr->SetUseSpaceInAuthorList(settings_.UseSpaceInAuthorList);

  TrnclBtn = new QPushButton(QStringLiteral("Convert Cyrillic Name"));
  TrnclBtn->setObjectName(QStringLiteral("TrnclBtn"));
  TrnclBtn->setToolTip(QStringLiteral("Transliterate Cyrillic name"));
  TrnclBtn->setAutoDefault(false);
  // The button is made 24 pixels wider than its size hint.
  TrnclBtn->setMinimumWidth(TrnclBtn->sizeHint().width() + 24);

  SpcChBx = new QCheckBox(QStringLiteral("Use spaces between Authors"));
  SpcChBx->setObjectName(QStringLiteral("SpcChBx"));
  SpcChBx->setChecked(settings_.UseSpaceInAuthorList);

  ClbrGrp = new QGroupBox(QStringLiteral("Name of Collaboration"));
  ClbrGrp->setObjectName(QStringLiteral("ClbrGrp"));
  // The box starts filled, so the UpdateAddBtn call at the end of the constructor leaves Add
  // enabled.
  ClbrEdt = new QLineEdit(QStringLiteral("nTOF Collaboration"));
  ClbrEdt->setObjectName(QStringLiteral("ClbrEdt"));
  AddBtn = new QPushButton(QStringLiteral("Add"));
  AddBtn->setObjectName(QStringLiteral("AddBtn"));
  AddBtn->setAutoDefault(false);
  AddBtn->setMinimumWidth(100);
  auto* clbrLayout = new QHBoxLayout(ClbrGrp);
  clbrLayout->addWidget(ClbrEdt, 1);
  clbrLayout->addWidget(AddBtn);

  auto* tools = new QHBoxLayout;
  tools->setSpacing(12);
  auto* left = new QVBoxLayout;
  left->setSpacing(6);
  left->addWidget(TrnclBtn, 0, Qt::AlignLeft);
  left->addWidget(SpcChBx);
  tools->addLayout(left);
  tools->addWidget(ClbrGrp, 1);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(8);
  layout->addWidget(TtlFr, 1);
  layout->addLayout(tools);

  connect(TrnclBtn, &QPushButton::clicked, this, &TAuthFrm::TrnclBtnClick);
  connect(SpcChBx, &QCheckBox::clicked, this, &TAuthFrm::SpcChBxClick);
  connect(AddBtn, &QPushButton::clicked, this, &TAuthFrm::AddBtnClick);
  // Add follows whether the name has non-blank text; the direct call after the connections sets
  // its first state, because textChanged does not fire for the initial text.
  connect(ClbrEdt, &QLineEdit::textChanged, this, &TAuthFrm::UpdateAddBtn);
  UpdateAddBtn();
}

void TAuthFrm::TrnclBtnClick() {
  // Only the lines are replaced; the rest of the FrameText read here is passed back to SetText as
  // it was.
  FrameText text = TtlFr->Text();
  text.lines = TransliterateLines(text.lines);
  TtlFr->SetText(text);
}

void TAuthFrm::SpcChBxClick(bool checked) {
  // The shared settings object changes at once on the click, even if the dialog is later
  // cancelled.
  settings_.UseSpaceInAuthorList = checked;
  TtlFr->SetUseSpaceInAuthorList(checked);
}

void TAuthFrm::AddBtnClick() {
  const std::string name = FromQt(ClbrEdt->text());
  // find_first_not_of(' ') returns npos for "" and for "   ", so an empty or all-space name adds
  // nothing.
  if (name.find_first_not_of(' ') == std::string::npos) return;
  TtlFr->AppendToLastLine(name, true, true);
}

void TAuthFrm::UpdateAddBtn() { AddBtn->setEnabled(!ClbrEdt->text().trimmed().isEmpty()); }

// The frame is created without a parent and reparented by ContentLayout; SetTextFrame hands the
// dialog the frame's TTtlFr.
TAuthDlg::TAuthDlg(TSettings& settings, QWidget* parent, Prompter* prompter) : TKeywordDlg(parent, prompter) {
  setObjectName(QStringLiteral("AuthDlg"));
  setWindowTitle(QStringLiteral("Author List Input"));
  AuthFrm_ = new TAuthFrm(settings);
  ContentLayout()->addWidget(AuthFrm_, 1);
  SetTextFrame(AuthFrm_->TextFrame());
  SetTopics(QStringLiteral("Author1"), QStringLiteral("Author"));
  resize(640, 440);
}

void TAuthDlg::PrepareEdit(const TextLines& existing) {
  setWindowTitle(QStringLiteral("Author List Editing"));
  // The caption changes only here, so a dialog that never gets PrepareEdit keeps its input
  // caption; existing lines go through AuthorEditLines before loading.
  AuthFrm_->TextFrame()->SetLines(AuthorEditLines(existing));
}

}  // namespace quillet
