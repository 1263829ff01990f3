/*
 * Implements the common nuclide editor dialog on top of TKeywordDlg. SetKeyword finds the caption,
 * closing rule and help topics for the keyword. showEvent takes a snapshot of the lines when an
 * existing text is edited. AcceptAllowed uses that snapshot to leave an unchanged text alone and
 * otherwise closes the last record as the rule requires.
 */
#include "nuclides/widgets/NuclideEditorDialog.h"

#include "core/widgets/QtText.h"
#include "editors/widgets/ExfTTlFrm.h"
#include "help/help_topics.h"
#include "nuclides/field_values.h"

namespace quillet {

TNuclideEditorDlg::TNuclideEditorDlg(const std::string& keyword, QWidget* parent, Prompter* prompter)
    : TKeywordDlg(parent, prompter) {
  SetKeyword(keyword);
}

void TNuclideEditorDlg::SetKeyword(const std::string& keyword) {
  keyword_ = keyword;
  // An unknown keyword keeps the previous caption and closing_, which starts as ClosingRule::None.
  if (const NuclideEditorDialog* dialog = FindNuclideEditorDialog(keyword)) {
    setWindowTitle(ToQt(dialog->caption));
    closing_ = dialog->closing;
  }
  if (const KeywordHelpTopics* topics = FindKeywordHelpTopics(keyword))
    SetTopics(ToQt(topics->lexfor), ToQt(topics->program));
}

bool TNuclideEditorDlg::AcceptAllowed() {
  if (closing_ == ClosingRule::NoChecks) return true;
  if (!TKeywordDlg::AcceptAllowed()) return false;
  // Under MonitorRecord the record is closed unless OnlyFreeText is set and returns true; an unset
  // OnlyFreeText counts as not ticked.
  const bool closes = closing_ == ClosingRule::CloseLastRecord ||
                      (closing_ == ClosingRule::MonitorRecord && !(OnlyFreeText && OnlyFreeText()));
  if (closes && !(shown_ && *shown_ == Lines())) {
    TextLines lines = Lines();
    const TextLines before = lines;
    CloseLastRecord(lines);
    // The frame is rewritten only when CloseLastRecord actually changed something.
    if (lines != before) TextFrame()->SetLines(lines);
  }
  return true;
}

void TNuclideEditorDlg::showEvent(QShowEvent* event) {
  // The snapshot is taken only on the first show and only when editing existing text, so later
  // shows keep the original text for comparison.
  if (!NewInput() && !shown_) shown_ = Lines();
  TKeywordDlg::showEvent(event);
}

bool TNuclideEditorDlg::HoldsInput() const {
  // With NoChecks the dialog never reports held input, whatever the base class finds.
  return closing_ != ClosingRule::NoChecks && TKeywordDlg::HoldsInput();
}

}  // namespace quillet
