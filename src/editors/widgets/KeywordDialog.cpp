/*
 * Base of the keyword editors: a modal dialog with a content layout that subclasses fill, and the
 * input panel TPnl below it, whose OK and Cancel both go through done(). A subclass registers one
 * free-text frame with SetTextFrame. Lines, SetLines and the author-list setting then act on that
 * frame, and do nothing while none is registered. done() closes on OK only when AcceptAllowed
 * agrees, and asks before discarding new input.
 */
#include "editors/widgets/KeywordDialog.h"

#include <QVBoxLayout>

#include "core/prompter.h"
#include "core/widgets/DialogPrompter.h"
#include "editors/widgets/ExfTTlFrm.h"
#include "editors/widgets/PnlFrm.h"

namespace quillet {

TKeywordDlg::TKeywordDlg(QWidget* parent, Prompter* prompter) : QDialog(parent), prompter_(prompter) {
  setModal(true);
  setSizeGripEnabled(true);

  content_ = new QVBoxLayout;
  content_->setContentsMargins(0, 0, 0, 0);
  content_->setSpacing(8);

  Pnl = new TPnl;

  auto* layout = new QVBoxLayout(this);
  layout->setSpacing(10);
  layout->addLayout(content_, 1);
  layout->addWidget(Pnl);

  connect(Pnl, &TPnl::okClicked, this, &QDialog::accept);
  connect(Pnl, &TPnl::cancelClicked, this, &QDialog::reject);
}

TKeywordDlg::~TKeywordDlg() = default;

void TKeywordDlg::SetOptions(const InputOptions& options) { Pnl->SetOptions(options); }

void TKeywordDlg::HideOptions() { Pnl->HideOptions(); }

bool TKeywordDlg::NewInput() const { return Pnl->OptionsVisible(); }

void TKeywordDlg::SetPosition(const std::string& text) { Pnl->SetPosition(text); }

void TKeywordDlg::SetTopics(const QString& lexforTopic, const QString& programTopic) {
  Pnl->SetTopics(lexforTopic, programTopic);
}

TextLines TKeywordDlg::Lines() const { return textFrame_ != nullptr ? textFrame_->Lines() : TextLines{}; }

void TKeywordDlg::SetLines(const TextLines& lines) {
  if (textFrame_ != nullptr) textFrame_->SetLines(lines);
}

int TKeywordDlg::Option() const { return Pnl->Option(); }

void TKeywordDlg::SetUseSpaceInAuthorList(bool on) {
  if (textFrame_ != nullptr) textFrame_->SetUseSpaceInAuthorList(on);
}

void TKeywordDlg::SetPrompter(Prompter* prompter) {
  prompter_ = prompter;
  // The frame gets the same prompter (possibly null), so its duplicate-code question and the
  // dialog's messages go to one place.
  if (textFrame_ != nullptr) textFrame_->SetPrompter(prompter_);
}

Prompter& TKeywordDlg::DialogPrompter() {
  if (prompter_ != nullptr) return *prompter_;
  // Created once on first use and owned by the dialog; a prompter set later takes precedence over
  // it.
  if (!ownPrompter_) ownPrompter_ = std::make_unique<quillet::DialogPrompter>();
  return *ownPrompter_;
}

// A subclass calls this from its constructor, after the base has stored the prompter; a later
// SetPrompter still reaches the frame.
void TKeywordDlg::SetTextFrame(TTtlFr* frame) {
  textFrame_ = frame;
  if (textFrame_ == nullptr) return;
  textFrame_->SetPrompter(prompter_);
  textFrame_->EnableFrame(true);
}

bool TKeywordDlg::HoldsInput() const { return textFrame_ != nullptr && textFrame_->HasLines(); }

bool TKeywordDlg::AcceptAllowed() {
  if (textFrame_ != nullptr && !textFrame_->Lines().empty()) return true;
  DialogPrompter().ErrorDialog(emptyMessage_);
  return false;
}

void TKeywordDlg::done(int result) {
  if (result == QDialog::Accepted) {
    // Returning without QDialog::done keeps the dialog open with its text.
    if (!AcceptAllowed()) return;
  } else if (NewInput() && HoldsInput()) {
    // Any answer other than Yes keeps the dialog open.
    if (DialogPrompter().ConfirmDialog("Close without adding?", false) != DialogResult::Yes) return;
  }
  QDialog::done(result);
}

}  // namespace quillet
