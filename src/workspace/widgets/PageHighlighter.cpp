/*
 * Colours the lines of one page lazily and keeps the checker's marks with them. highlightBlock
 * classifies each line with ClassifyRecord and stores the state the line leaves as the block
 * state, so every line is classified in order, but it sets formats only on lines near the view
 * unless colourAll_ is set. A TLineMarks on each block holds its marks and whether its colours are
 * on it. ColourVisible, run on the editor's updateRequest and on viewport resizes, and SetMarks,
 * which replaces marks, both recolour nearby lines by setting colourAll_ around rehighlightBlock.
 * Tool-tip events on the viewport are answered from the marks.
 */
#include "workspace/widgets/PageHighlighter.h"

#include <QHelpEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QToolTip>

#include <algorithm>

#include "checker/page_check.h"
#include "core/records.h"
#include "core/widgets/QtText.h"
#include "workspace/widgets/PageEditor.h"

namespace quillet {

namespace {

// What the highlighter keeps with a line: whether its colours are on it, and its marks.
class TLineMarks : public QTextBlockUserData {
 public:
  // Cleared when a line is classified far from view or its marks change; ColourVisible
  // rehighlights only blocks where this is false or that have no data.
  bool coloured = false;
  std::vector<PageMark> marks;
};

// Null when the block has no user data; the cast relies on every user data set in this file being
// a TLineMarks.
TLineMarks* MarksData(const QTextBlock& block) { return static_cast<TLineMarks*>(block.userData()); }

// The new TLineMarks is handed to the block with setUserData, and the document then owns and
// deletes it.
TLineMarks& EnsureMarksData(QTextBlock block) {
  auto* data = MarksData(block);
  if (data == nullptr) {
    data = new TLineMarks;
    block.setUserData(data);
  }
  return *data;
}

QTextCharFormat Foreground(QRgb colour) {
  QTextCharFormat format;
  format.setForeground(QColor(colour));
  return format;
}

// Lines coloured beyond the visible ones, above and below, so that a short scroll shows them ready.
constexpr int kViewMargin = 40;

}  // namespace

TPageHighlighter::TPageHighlighter(TPageEditor* editor) : QSyntaxHighlighter(editor->document()), editor_(editor) {
  formats_[static_cast<int>(SpanKind::Keyword)] = Foreground(qRgb(0x1F, 0x3F, 0x8F));
  formats_[static_cast<int>(SpanKind::Pointer)] = Foreground(qRgb(0xB0, 0x4A, 0x00));
  formats_[static_cast<int>(SpanKind::Pointer)].setBackground(QColor(0xFF, 0xF1, 0xD6));
  formats_[static_cast<int>(SpanKind::Code)] = Foreground(qRgb(0x00, 0x6A, 0x55));
  formats_[static_cast<int>(SpanKind::FreeText)] = Foreground(qRgb(0x26, 0x26, 0x26));
  formats_[static_cast<int>(SpanKind::SystemWord)] = Foreground(qRgb(0x74, 0x2A, 0x8C));
  formats_[static_cast<int>(SpanKind::SystemNumber)] = Foreground(qRgb(0x8A, 0x5A, 0x9E));
  formats_[static_cast<int>(SpanKind::Heading)] = Foreground(qRgb(0x1F, 0x3F, 0x8F));
  formats_[static_cast<int>(SpanKind::Unit)] = Foreground(qRgb(0x4E, 0x6E, 0x8A));
  formats_[static_cast<int>(SpanKind::Value)] = Foreground(qRgb(0x26, 0x26, 0x26));
  formats_[static_cast<int>(SpanKind::Identification)] = Foreground(qRgb(0xA8, 0xA8, 0xA8));
  formats_[static_cast<int>(SpanKind::Misplaced)] = Foreground(qRgb(0x9C, 0x2A, 0x00));
  formats_[static_cast<int>(SpanKind::Misplaced)].setBackground(QColor(0xFF, 0xDF, 0xD0));
  // Every other table field a little bluer: a value that crosses a field boundary shows two colours.
  evenValue_ = Foreground(qRgb(0x2A, 0x55, 0x80));
  editor_->viewport()->installEventFilter(this);
  connect(editor_, &QPlainTextEdit::updateRequest, this, [this] { ColourVisible(); });
}

const QTextCharFormat& TPageHighlighter::FormatOf(SpanKind kind, int field) const {
  // Only values in even fields above zero are bluer: field 2 or 4 gets evenValue_, while fields 0,
  // 1 and 3 keep the plain Value format.
  if (kind == SpanKind::Value && field % 2 == 0 && field > 0) return evenValue_;
  return formats_[static_cast<std::size_t>(kind)];
}

QTextCharFormat TPageHighlighter::MarkFormat(Severity severity) const {
  QTextCharFormat format;
  format.setUnderlineStyle(QTextCharFormat::WaveUnderline);
  format.setUnderlineColor(severity == Severity::Error ? QColor(0xD0, 0x10, 0x10) : QColor(0xE0, 0x90, 0x00));
  return format;
}

bool TPageHighlighter::NearView(int blockNumber) const {
  const int first = editor_->FirstVisibleLine() - 1;
  return blockNumber >= first - kViewMargin && blockNumber <= first + editor_->VisibleLineCount() + kViewMargin;
}

void TPageHighlighter::highlightBlock(const QString& text) {
  const bool tabs = text.contains(QLatin1Char('\t'));
  // Tabs are expanded so that the span columns match the 80-column record; a line without tabs
  // skips the expansion.
  const std::string bytes = tabs ? ExpandTabs(FromQt(text)) : FromQt(text);
  // The first block has no previous state (-1), so it starts from kStartOfFile.
  const int before = previousBlockState();
  // The state is set before the early return, so lines far from view still pass their state on to
  // the next line.
  setCurrentBlockState(ClassifyRecord(bytes, before < 0 ? kStartOfFile : before, spans_));

  const QTextBlock block = currentBlock();
  TLineMarks* data = MarksData(block);
  if (!colourAll_ && !NearView(block.blockNumber())) {
    // Coloured when it comes into view.
    if (data != nullptr) data->coloured = false;
    return;
  }
  // Columns (tabs expanded) to characters of the block's own text.
  auto index = [&](int column0) { return tabs ? ColumnToIndex(text, column0 + 1) : column0; };
  for (const RecordSpan& span : spans_) {
    const int from = index(span.start);
    setFormat(from, index(span.start + span.length) - from, FormatOf(span.kind, span.field));
  }
  if (data != nullptr) {
    for (const PageMark& mark : data->marks) {
      const int from = index(mark.column - 1);
      const int to = index(mark.column - 1 + mark.length);
      // Each character is merged on its own so that the wavy underline keeps that character's span
      // colour.
      for (int i = from; i < to; ++i) {
        QTextCharFormat merged = format(i);
        merged.merge(MarkFormat(mark.severity));
        setFormat(i, 1, merged);
      }
    }
  }
  (data != nullptr ? *data : EnsureMarksData(block)).coloured = true;
}

void TPageHighlighter::ColourVisible() {
  // Returns at once while a forced colouring is already under way, so a call made during it does
  // not start another.
  if (colourAll_) return;
  colourAll_ = true;
  // The start is clamped at 0; the end needs no clamp because the loop stops at the first invalid
  // block.
  const int first = std::max(editor_->FirstVisibleLine() - 1 - kViewMargin, 0);
  const int last = editor_->FirstVisibleLine() - 1 + editor_->VisibleLineCount() + kViewMargin;
  for (QTextBlock block = document()->findBlockByNumber(first); block.isValid() && block.blockNumber() <= last;
       block = block.next()) {
    const TLineMarks* data = MarksData(block);
    if (data == nullptr || !data->coloured) rehighlightBlock(block);
  }
  colourAll_ = false;
}

void TPageHighlighter::SetMarks(int firstLine, int lastLine, const std::vector<Diagnostic>& diagnostics) {
  const int blocks = document()->blockCount();
  firstLine = std::max(firstLine, 1);
  // Lines past the last block are dropped, so diagnostics there are never shown.
  lastLine = std::min(lastLine, blocks);
  if (firstLine > lastLine) return;
  std::vector<std::vector<PageMark>> marks(static_cast<std::size_t>(lastLine - firstLine + 1));
  for (const Diagnostic& d : diagnostics) {
    if (d.line < firstLine || d.line > lastLine) continue;
    const QTextBlock block = document()->findBlockByNumber(d.line - 1);
    // MarkExtent turns the diagnostic's column into the mark's column and length on the line with
    // tabs expanded.
    const MarkPlace place = MarkExtent(ExpandTabs(FromQt(block.text())), d.column);
    marks[static_cast<std::size_t>(d.line - firstLine)].push_back(
        {place.column, place.length, d.severity, ToQt(d.message)});
  }
  QTextBlock block = document()->findBlockByNumber(firstLine - 1);
  for (int line = firstLine; line <= lastLine && block.isValid(); ++line, block = block.next()) {
    std::vector<PageMark>& fresh = marks[static_cast<std::size_t>(line - firstLine)];
    TLineMarks* data = MarksData(block);
    // A line with no old data and no new marks needs no user data and no recolouring.
    if (data == nullptr && fresh.empty()) continue;
    TLineMarks& held = data != nullptr ? *data : EnsureMarksData(block);
    if (held.marks.empty() && fresh.empty()) continue;
    held.marks = std::move(fresh);
    // Cleared so that a line far from view gets its new marks when it is scrolled in.
    held.coloured = false;
    if (NearView(block.blockNumber())) {
      // Forced on so that highlightBlock sets formats even when the line is outside the view
      // margin.
      colourAll_ = true;
      rehighlightBlock(block);
      colourAll_ = false;
    }
  }
}

std::vector<PageMark> TPageHighlighter::MarksOf(int line) const {
  // A line number outside the document gives an invalid block with no user data, so the result is
  // empty.
  const TLineMarks* data = MarksData(document()->findBlockByNumber(line - 1));
  return data != nullptr ? data->marks : std::vector<PageMark>();
}

QString TPageHighlighter::MarkMessagesAt(int line, int column) const {
  QStringList messages;
  for (const PageMark& mark : MarksOf(line))
    if (column >= mark.column && column < mark.column + mark.length)
      messages.append((mark.severity == Severity::Error ? QStringLiteral("Error: ") : QStringLiteral("Warning: ")) +
                      mark.message);
  return messages.join(QLatin1Char('\n'));
}

bool TPageHighlighter::Coloured(int line) const {
  const TLineMarks* data = MarksData(document()->findBlockByNumber(line - 1));
  return data != nullptr && data->coloured;
}

bool TPageHighlighter::eventFilter(QObject* watched, QEvent* event) {
  // The tool-tip event is consumed even when no mark is under the point; in that case any shown
  // tip is hidden.
  if (watched == editor_->viewport() && event->type() == QEvent::ToolTip) {
    const auto* help = static_cast<QHelpEvent*>(event);
    const QTextCursor cursor = editor_->cursorForPosition(help->pos());
    const QTextBlock block = cursor.block();
    // The cursor's character index is turned into a column with tabs expanded, the same measure
    // the marks use.
    const QString text = MarkMessagesAt(block.blockNumber() + 1, IndexToColumn(block.text(), cursor.positionInBlock()));
    if (text.isEmpty())
      QToolTip::hideText();
    else
      QToolTip::showText(help->globalPos(), text, editor_->viewport());
    return true;
  }
  // A resize can show lines that were never coloured, so they are coloured before the event goes
  // on.
  if (watched == editor_->viewport() && event->type() == QEvent::Resize) ColourVisible();
  return QSyntaxHighlighter::eventFilter(watched, event);
}

}  // namespace quillet
