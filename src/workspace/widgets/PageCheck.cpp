/*
 * Runs the checker on a page after a pause in typing. DocumentChanged widens a 1-based range of
 * edited lines and restarts the single-shot timer. RunCheck then checks either the whole page or
 * the subentry around that range, hands the diagnostics for those lines to the highlighter, and
 * clears both the range and the whole-page request.
 */
#include "workspace/widgets/PageCheck.h"

#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

#include "checker/diagnostics.h"
#include "checker/page_check.h"
#include "workspace/widgets/PageEditor.h"
#include "workspace/widgets/PageHighlighter.h"

namespace quillet {

TPageCheck::TPageCheck(TPageEditor* editor, TPageHighlighter* highlighter, const Checker* checker)
    : QObject(editor), editor_(editor), highlighter_(highlighter), checker_(checker) {
  timer_.setSingleShot(true);
  timer_.setInterval(PauseMs);
  connect(&timer_, &QTimer::timeout, this, &TPageCheck::RunCheck);
  revision_ = editor_->document()->revision();
  connect(editor_->document(), &QTextDocument::contentsChange, this, &TPageCheck::DocumentChanged);
}

void TPageCheck::DocumentChanged(int position, int, int added) {
  // The colours and marks put on lines change the layout, not the text: no check for them.
  const int revision = editor_->document()->revision();
  // Format-only changes, such as the highlighter's marks, leave the revision unchanged and are
  // skipped here, so marking lines never starts another check.
  if (revision == revision_) return;
  revision_ = revision;
  const QTextDocument* doc = editor_->document();
  const int first = doc->findBlock(std::max(position, 0)).blockNumber() + 1;
  // The end is clamped to the last character so an edit at the very end still finds a block. The
  // +1 turns block numbers into 1-based lines: typing in block 4 gives first = last = 5.
  const int last = doc->findBlock(std::clamp(position + added, 0, doc->characterCount() - 1)).blockNumber() + 1;
  // 0 means no range yet, so the first edit sets the start outright instead of taking a minimum
  // with 0.
  firstEdited_ = firstEdited_ == 0 ? first : std::min(firstEdited_, first);
  lastEdited_ = std::max(lastEdited_, last);
  timer_.start();
}

void TPageCheck::CheckWholePage(bool now) {
  wholePage_ = true;
  if (now)
    RunCheck();
  else
    timer_.start();
}

void TPageCheck::CheckNow() {
  // Does nothing when no pause is running, so no check is started when nothing has changed.
  if (!timer_.isActive()) return;
  timer_.stop();
  RunCheck();
}

void TPageCheck::RunCheck() {
  timer_.stop();
  if (checker_ == nullptr) return;
  const std::vector<std::string>& lines = editor_->CurrentLines();
  const int count = editor_->LineCount();
  if (wholePage_) {
    // The line cache can end with an empty block after the final newline; only LineCount lines go
    // to CheckFile.
    const std::vector<std::string> file(lines.begin(), lines.begin() + std::min<std::ptrdiff_t>(count, static_cast<std::ptrdiff_t>(lines.size())));
    highlighter_->SetMarks(1, editor_->document()->blockCount(), checker_->CheckFile(file));
  } else if (firstEdited_ > 0) {
    const CheckedLines range = CheckedRange(lines, count, firstEdited_, lastEdited_);
    // A range.first of 0 means CheckedRange found nothing to check, and the existing marks stay.
    if (range.first > 0) highlighter_->SetMarks(range.first, range.last, checker_->CheckRange(lines, range.first, range.last));
  }
  wholePage_ = false;
  firstEdited_ = lastEdited_ = 0;
}

}  // namespace quillet
