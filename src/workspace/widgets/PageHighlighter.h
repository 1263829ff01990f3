// TPageHighlighter colours the EXFOR records of one page and draws the checker's marks on them.
//
// Each line is split into its parts by ClassifyRecord (editors/record_spans.h): keyword field,
// pointer, codes, free text, system identifiers and their numbers, table headings, units and
// values, the identification columns and text where nothing belongs, each in its own calm style.
// The state a line leaves (inside a table's headings, an open code, ...) is the line's block state,
// so an edit classifies the edited lines and, only when their state changed, the lines after them.
// Formats are put only on the lines near the visible part of the page: a line classified far from
// view keeps its state but gets its colours when it is scrolled into view, so opening or editing
// the 4 MB entries costs a classification of the lines, not a layout of each.
//
// The marks (errors and warnings of the built-in checker) are kept with the lines they belong to,
// drawn as wavy underlines (red for errors, amber for warnings) from the diagnostic's column to
// the end of its word, and shown as the tool tip of that place. The page's check (TPageCheck)
// replaces the marks of the lines it checked with SetMarks.
#pragma once

#include <QSyntaxHighlighter>
#include <QTextCharFormat>

#include <array>
#include <vector>

#include "checker/diagnostics.h"
#include "editors/record_spans.h"

namespace quillet {

class TPageEditor;

// One mark of a line: 1-based column and length (columns, tabs expanded), severity and message.
struct PageMark {
  int column = 1;
  int length = 1;
  Severity severity = Severity::Error;
  QString message;
};

class TPageHighlighter : public QSyntaxHighlighter {
  Q_OBJECT

 public:
  explicit TPageHighlighter(TPageEditor* editor);

  // The diagnostics of the lines firstLine..lastLine (1-based) replace the marks these lines held;
  // a diagnostic outside the range is not shown.
  void SetMarks(int firstLine, int lastLine, const std::vector<Diagnostic>& diagnostics);
  // The marks of a line (1-based); empty when it has none.
  std::vector<PageMark> MarksOf(int line) const;
  // The messages of the marks at a column of a line, one per line of text ("" when none).
  QString MarkMessagesAt(int line, int column) const;
  // Whether line n (1-based) carries its colours now.
  bool Coloured(int line) const;

  // Colours the lines in view that do not carry their colours yet.
  void ColourVisible();

  // The format of each kind of span (tests and the screenshot compare them).
  const QTextCharFormat& FormatOf(SpanKind kind, int field = 0) const;
  QTextCharFormat MarkFormat(Severity severity) const;

 protected:
  void highlightBlock(const QString& text) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool NearView(int blockNumber) const;

  TPageEditor* editor_;
  std::vector<RecordSpan> spans_;
  std::array<QTextCharFormat, 11> formats_;
  QTextCharFormat evenValue_;
  bool colourAll_ = false;
};

}  // namespace quillet
