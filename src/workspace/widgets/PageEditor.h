// The text editor of one file page: 80-column records in a fixed-pitch font, tab stops every
// 11 columns, a rule after column 80, insert and overwrite mode. It is the page's EditorLines.
// It keeps every line of its document as Windows-1251 bytes with tabs expanded (the line cache),
// brought up to date from the document's change signal with only the lines an edit touched, so
// that a scan of the whole page (Snapshot) does not read the document again after each edit.
#pragma once

#include <QPlainTextEdit>

#include <functional>

#include "core/editor_lines.h"
#include "core/memory_lines.h"

namespace quillet {

class TPageEditor : public QPlainTextEdit, public EditorLines {
  Q_OBJECT

 public:
  explicit TPageEditor(QWidget* parent = nullptr);

  // The lines of a file (Windows-1251 bytes); the page shows an empty line after the last one.
  void SetFileLines(const std::vector<std::string>& lines);
  void SetEditorFont(const QString& family, int pointSize);
  // Width of one column at the current font, in pixels.
  int ColumnWidth() const;
  // Width of an editor that shows that many columns without scrolling: frame, margins and the
  // vertical scroll bar included.
  int WidthForColumns(int columns) const;

  int LineCount() const override;
  std::string Line(int n) const override;
  std::string RawLine(int n) const override;
  void ReplaceLine(int n, const std::string& text) override;
  void InsertLineAt(int n, const std::string& text) override;
  void DeleteLines(int first, int count) override;
  Caret GetCaret() const override;
  void SetCaret(Caret caret) override;
  void SetRedraw(bool on) override;
  bool IsModified() const override;
  void SetModified(bool modified) override;

  // Every line, tabs expanded, as the page shows it now: what a scan of the whole page reads.
  // Taken from the line cache; read from the document only while an edit is still open.
  MemoryLines Snapshot() const;
  // The line cache as it stands: one entry per block of the document, the final empty line
  // included. Tests compare it with the document.
  const std::vector<std::string>& CachedLines() const { return lines_; }
  // The line cache brought up to date first: every line as Snapshot has it, without a copy, and
  // the final empty line as well. Valid until the next edit.
  const std::vector<std::string>& CurrentLines() const;

  // The first line (1-based) shown at the top of the page, and how many lines the page shows.
  int FirstVisibleLine() const;
  int VisibleLineCount() const;

  // Inserts text at the caret; line breaks in it make new lines.
  void InsertAtCaret(const std::string& text);
  // Caret to the line and column under a point of the viewport.
  void MoveCaretToPoint(const QPoint& point);

  // Called when entries of the dictionary panel are dropped; the caret stands at the drop point.
  std::function<void()> DictionaryDrop;

 signals:
  // Line and column of the caret (1-based, tabs expanded), the line count and the insert mode.
  void StatusChanged(int line, int column, int lines, bool insertMode);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  // Drags are taken only from the dictionary panel.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void EmitStatus();
  QTextBlock BlockOfLine(int n) const;
  bool HasFinalEmptyLine() const;
  // The change signal of the document: the blocks from the one at position to the one at
  // position + added replace as many cached lines as the block count says they replaced.
  void DocumentChanged(int position, int removed, int added);
  void ReadAllLines() const;
  // Whether the cache may lag behind the document: an edit block is still open.
  bool CacheStale() const;

  int redrawOffDepth_ = 0;
  mutable std::vector<std::string> lines_;
  // The document's revision when the cache was last brought up to date.
  mutable int cachedRevision_ = -1;
};

// The drag format of entries dragged from the dictionary panel.
inline constexpr char kDictionaryEntriesMime[] = "application/x-quillet-dictionary-entries";

// Colour of the rule after column 80.
inline constexpr QRgb kRightMarginColour = qRgb(0xC0, 0xDC, 0xC0);
inline constexpr int kRightMarginColumn = 80;

// Character index within a raw line (tabs kept) of a 1-based column counted with tabs expanded.
int ColumnToIndex(const QString& rawLine, int column);
// 1-based column, tabs expanded, of a character index within a raw line.
int IndexToColumn(const QString& rawLine, int index);

}  // namespace quillet
