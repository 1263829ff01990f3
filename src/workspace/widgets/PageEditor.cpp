/*
 * A plain-text editor for one page that keeps a cache of its lines with tabs expanded. The cache
 * is patched on each contentsChange, and read again whenever its size or revision no longer
 * matches the document. Lines are 1-based, and an empty last block after the final newline is not
 * counted as a line. Columns are display columns in which a tab advances to the next tab stop;
 * GetCaret and SetCaret convert between these columns and character indices. The editor also draws
 * a right-margin line, toggles overwrite with Insert, and hands drops of dictionary entries to
 * DictionaryDrop.
 */
#include "workspace/widgets/PageEditor.h"

#include <QFontDatabase>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QStyle>
#include <QTextBlock>

#include <algorithm>
#include <cmath>

#include "core/records.h"
#include "core/widgets/QtText.h"

namespace quillet {


// Tab stops fall at columns 1, kTabSize+1, 2·kTabSize+1 and so on. A tab at column 3 spans columns
// 3 to kTabSize, so any of those columns maps to the tab's index. A column past the end of the
// line returns the line's length.
int ColumnToIndex(const QString& rawLine, int column) {
  int col = 1;
  for (int i = 0; i < rawLine.size(); ++i) {
    const int next = rawLine[i] == QLatin1Char('\t') ? ((col - 1) / kTabSize + 1) * kTabSize + 1 : col + 1;
    if (column < next) return i;
    col = next;
  }
  return static_cast<int>(rawLine.size());
}

// The inverse of ColumnToIndex. An index past the end of the line counts only the characters that
// exist.
int IndexToColumn(const QString& rawLine, int index) {
  int col = 1;
  for (int i = 0; i < index && i < rawLine.size(); ++i)
    col = rawLine[i] == QLatin1Char('\t') ? ((col - 1) / kTabSize + 1) * kTabSize + 1 : col + 1;
  return col;
}

TPageEditor::TPageEditor(QWidget* parent) : QPlainTextEdit(parent) {
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setWordWrapMode(QTextOption::NoWrap);
  setTabChangesFocus(false);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  document()->setDocumentMargin(2);
  SetEditorFont(QStringLiteral("Courier New"), 10);
  connect(this, &QPlainTextEdit::cursorPositionChanged, this, &TPageEditor::EmitStatus);
  connect(document(), &QTextDocument::blockCountChanged, this, &TPageEditor::EmitStatus);
  connect(document(), &QTextDocument::contentsChange, this, &TPageEditor::DocumentChanged);
  ReadAllLines();
}

void TPageEditor::ReadAllLines() const {
  const QTextDocument* doc = document();
  lines_.clear();
  lines_.reserve(static_cast<std::size_t>(doc->blockCount()));
  for (QTextBlock block = doc->firstBlock(); block.isValid(); block = block.next())
    lines_.push_back(ExpandTabs(FromQt(block.text())));
  cachedRevision_ = doc->revision();
}

// The removed count is ignored; the old line count is derived from the change in block count
// instead. Example: pasting two new lines into block 4 raises the block count by 2 and gives
// blocks 4 to 6, so newCount is 3 and oldCount is 1. One cached line is replaced and two are
// inserted.
void TPageEditor::DocumentChanged(int position, int, int added) {
  const QTextDocument* doc = document();
  const int blocks = doc->blockCount();
  const QTextBlock first = doc->findBlock(std::max(position, 0));
  const QTextBlock last = doc->findBlock(std::clamp(position + added, 0, doc->characterCount() - 1));
  if (!first.isValid() || !last.isValid()) {
    ReadAllLines();
    return;
  }
  const int from = first.blockNumber();
  const int newCount = last.blockNumber() - from + 1;
  const int oldCount = newCount - (blocks - static_cast<int>(lines_.size()));
  // Any range that does not fit the old cache falls back to a full read, so a wrong patch cannot
  // be left behind.
  if (newCount < 1 || oldCount < 0 || from + oldCount > static_cast<int>(lines_.size())) {
    ReadAllLines();
    return;
  }
  std::vector<std::string> fresh;
  fresh.reserve(static_cast<std::size_t>(newCount));
  for (QTextBlock block = first; block.isValid() && static_cast<int>(fresh.size()) < newCount; block = block.next())
    fresh.push_back(ExpandTabs(FromQt(block.text())));
  const auto at = lines_.begin() + from;
  const int common = std::min(oldCount, newCount);
  std::move(fresh.begin(), fresh.begin() + common, at);
  if (oldCount > newCount)
    lines_.erase(at + common, at + oldCount);
  else if (newCount > oldCount)
    lines_.insert(at + common, std::make_move_iterator(fresh.begin() + common), std::make_move_iterator(fresh.end()));
  cachedRevision_ = doc->revision();
}

bool TPageEditor::CacheStale() const {
  // Either a size mismatch or a changed revision forces a full read on the next access.
  return static_cast<int>(lines_.size()) != document()->blockCount() || cachedRevision_ != document()->revision();
}

void TPageEditor::SetEditorFont(const QString& family, int pointSize) {
  QFont font(family, pointSize > 0 ? pointSize : 10);
  font.setStyleHint(QFont::Monospace);
  font.setFixedPitch(true);
  // If the named family is not fixed-pitch, the system fixed font is used instead, so that display
  // columns line up with characters.
  if (!QFontInfo(font).fixedPitch()) {
    font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(pointSize > 0 ? pointSize : 10);
  }
  setFont(font);
  document()->setDefaultFont(font);
  // Tab stops are set to kTabSize column widths so the screen agrees with the cache's expanded
  // tabs.
  setTabStopDistance(ColumnWidth() * kTabSize);
  viewport()->update();
}

int TPageEditor::ColumnWidth() const { return QFontMetrics(font()).horizontalAdvance(QLatin1Char('0')); }

int TPageEditor::WidthForColumns(int columns) const {
  const int margin = static_cast<int>(std::ceil(document()->documentMargin()));
  // The width adds the frame, both document margins, the vertical scroll bar and 4 pixels of slack
  // to the text columns.
  return ColumnWidth() * columns + 2 * (frameWidth() + margin) + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this) + 4;
}

void TPageEditor::SetFileLines(const std::vector<std::string>& lines) {
  QString text;
  std::size_t size = 0;
  // Every line gets a newline, so the document ends in an empty block that LineCount excludes.
  // Loading is then marked as unmodified.
  for (const auto& line : lines) size += line.size() + 1;
  text.reserve(static_cast<qsizetype>(size));
  for (const auto& line : lines) {
    text += ToQt(line);
    text += QLatin1Char('\n');
  }
  setPlainText(text);
  document()->setModified(false);
  EmitStatus();
}

bool TPageEditor::HasFinalEmptyLine() const {
  const QTextBlock last = document()->lastBlock();
  return document()->blockCount() > 1 && last.text().isEmpty();
}

int TPageEditor::LineCount() const {
  const int blocks = document()->blockCount();
  // Examples: "" gives 0 lines, "a\n" has 2 blocks with an empty last one and gives 1 line, and
  // "a" gives 1 line.
  if (blocks == 1 && document()->firstBlock().text().isEmpty()) return 0;
  return HasFinalEmptyLine() ? blocks - 1 : blocks;
}

QTextBlock TPageEditor::BlockOfLine(int n) const { return document()->findBlockByNumber(n - 1); }

std::string TPageEditor::RawLine(int n) const {
  if (n < 1 || n > LineCount()) return {};
  return FromQt(BlockOfLine(n).text());
}

MemoryLines TPageEditor::Snapshot() const {
  if (CacheStale()) ReadAllLines();
  const auto count = static_cast<std::size_t>(LineCount());
  // The cache also holds the empty final block; the copy is cut to LineCount lines.
  return MemoryLines(std::vector<std::string>(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(std::min(count, lines_.size()))));
}

const std::vector<std::string>& TPageEditor::CurrentLines() const {
  if (CacheStale()) ReadAllLines();
  // Returns the whole cache, including a possible empty final block, so callers limit it to
  // LineCount themselves.
  return lines_;
}

int TPageEditor::FirstVisibleLine() const { return firstVisibleBlock().blockNumber() + 1; }

int TPageEditor::VisibleLineCount() const {
  const int height = std::max(fontMetrics().lineSpacing(), 1);
  // The +1 counts a line that is only partly visible.
  return viewport()->height() / height + 1;
}

std::string TPageEditor::Line(int n) const { return ExpandTabs(RawLine(n)); }

void TPageEditor::ReplaceLine(int n, const std::string& text) {
  if (n < 1 || n > LineCount()) return;
  // Only the block's text is selected and replaced; its line break stays.
  QTextCursor cursor(BlockOfLine(n));
  cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  cursor.insertText(ToQt(text));
}

void TPageEditor::InsertLineAt(int n, const std::string& text) {
  const int count = LineCount();
  if (n < 1) n = 1;
  // Before an existing line, or into the empty final block, the text and a newline go at the
  // block's start. Otherwise the file has no final newline, and a break is added before the text:
  // "a" with InsertLineAt(2, "b") becomes "a\nb".
  if (n <= count || HasFinalEmptyLine() || count == 0) {
    QTextCursor cursor(n <= count ? BlockOfLine(n) : document()->lastBlock());
    cursor.movePosition(QTextCursor::StartOfBlock);
    cursor.insertText(ToQt(text) + QLatin1Char('\n'));
  } else {
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(QLatin1Char('\n') + ToQt(text));
  }
}

void TPageEditor::DeleteLines(int first, int count) {
  const int lines = LineCount();
  if (first < 1 || first > lines || count <= 0) return;
  const int last = std::min(lines, first + count - 1);
  QTextCursor cursor(BlockOfLine(first));
  // Selecting from the start of the first line to the start of line last+1 removes the lines
  // together with their breaks.
  if (last < document()->blockCount()) {
    cursor.setPosition(BlockOfLine(last + 1).position(), QTextCursor::KeepAnchor);
  } else {
    // The last block itself goes: take the line break before it too.
    if (first > 1) cursor.setPosition(BlockOfLine(first - 1).position() + BlockOfLine(first - 1).length() - 1);
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
  }
  cursor.removeSelectedText();
}

Caret TPageEditor::GetCaret() const {
  const QTextCursor cursor = textCursor();
  const QTextBlock block = cursor.block();
  // The column is a display column, so a caret after a leading tab reports kTabSize+1.
  return {block.blockNumber() + 1, IndexToColumn(block.text(), cursor.positionInBlock())};
}

void TPageEditor::SetCaret(Caret caret) {
  const int blocks = document()->blockCount();
  // The line is clamped to the existing blocks, and the column to at least 1.
  const QTextBlock block = document()->findBlockByNumber(std::clamp(caret.line, 1, blocks) - 1);
  QTextCursor cursor(block);
  const QString text = block.text();
  const int index = ColumnToIndex(text, std::max(caret.column, 1));
  cursor.setPosition(block.position() + index);
  // Columns beyond the end of the line cannot hold the caret: it stays at the line's end.
  setTextCursor(cursor);
  ensureCursorVisible();
}

void TPageEditor::SetRedraw(bool on) {
  // A depth counter: nested RedrawOff guards turn updates back on only when the outermost one
  // ends, and extra calls cannot take the depth below zero.
  redrawOffDepth_ += on ? -1 : 1;
  if (redrawOffDepth_ < 0) redrawOffDepth_ = 0;
  setUpdatesEnabled(redrawOffDepth_ == 0);
}

bool TPageEditor::IsModified() const { return document()->isModified(); }

void TPageEditor::SetModified(bool modified) { document()->setModified(modified); }

void TPageEditor::InsertAtCaret(const std::string& text) { textCursor().insertText(ToQt(text)); }

void TPageEditor::MoveCaretToPoint(const QPoint& point) { setTextCursor(cursorForPosition(point)); }

void TPageEditor::keyPressEvent(QKeyEvent* event) {
  // Only a bare Insert toggles overwrite mode; with any modifier the key goes to QPlainTextEdit.
  if (event->key() == Qt::Key_Insert && event->modifiers() == Qt::NoModifier) {
    setOverwriteMode(!overwriteMode());
    EmitStatus();
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

void TPageEditor::dragEnterEvent(QDragEnterEvent* event) {
  // Only drags carrying dictionary entries are accepted; all other drags, plain text included, are
  // refused.
  if (event->mimeData()->hasFormat(kDictionaryEntriesMime))
    QPlainTextEdit::dragEnterEvent(event);
  else
    event->ignore();
}

void TPageEditor::dragMoveEvent(QDragMoveEvent* event) {
  if (event->mimeData()->hasFormat(kDictionaryEntriesMime))
    QPlainTextEdit::dragMoveEvent(event);
  else
    event->ignore();
}

bool TPageEditor::canInsertFromMimeData(const QMimeData* source) const {
  // Ordinary pastes are still allowed; only drags are limited to dictionary entries.
  return source->hasFormat(kDictionaryEntriesMime) || QPlainTextEdit::canInsertFromMimeData(source);
}

void TPageEditor::insertFromMimeData(const QMimeData* source) {
  if (!source->hasFormat(kDictionaryEntriesMime)) {
    QPlainTextEdit::insertFromMimeData(source);
    return;
  }
  // The editor does not insert dictionary entries itself; without a DictionaryDrop callback the
  // drop inserts nothing.
  if (DictionaryDrop) DictionaryDrop();
}

void TPageEditor::paintEvent(QPaintEvent* event) {
  QPlainTextEdit::paintEvent(event);
  QPainter painter(viewport());
  // The x position follows horizontal scrolling through contentOffset and sits kRightMarginColumn
  // columns from the text's left edge.
  const int x = static_cast<int>(contentOffset().x() + document()->documentMargin()) +
                ColumnWidth() * kRightMarginColumn;
  painter.setPen(QColor(kRightMarginColour));
  painter.drawLine(x, 0, x, viewport()->height());
}

void TPageEditor::EmitStatus() {
  const Caret caret = GetCaret();
  // The last argument is true in insert mode and false in overwrite mode.
  emit StatusChanged(caret.line, caret.column, LineCount(), !overwriteMode());
}

}  // namespace quillet
