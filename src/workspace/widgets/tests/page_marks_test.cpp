// The page's colours and the marks of the built-in checker, on real entries: the parts of a record
// carry their styles, lines far from view are coloured only when they come into view, and a fault
// typed into a value is underlined at its place after the pause, with its message as tool tip,
// while the marks of the other subentries stay.
#include <QApplication>
#include <QHelpEvent>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolTip>

#include <memory>

#include "checker/diagnostics.h"
#include "core/records.h"
#include "core/text_file.h"
#include "shared_data.h"
#include "workspace/widgets/PageCheck.h"
#include "workspace/widgets/PageEditor.h"
#include "workspace/widgets/PageHighlighter.h"

using namespace quillet;

namespace {

std::vector<std::string> ReadEntry(const std::string& folder, const std::string& name) {
  const TextFileResult file = ReadTextFile((testing_support::ExforDir() / folder / name).string());
  return file.ok ? SplitLines(file.bytes) : std::vector<std::string>();
}

// The format the layout of line n holds at a character.
QTextCharFormat FormatAt(const TPageEditor& editor, int n, int index) {
  const QTextBlock block = editor.document()->findBlockByNumber(n - 1);
  for (const QTextLayout::FormatRange& range : block.layout()->formats())
    if (index >= range.start && index < range.start + range.length) return range.format;
  return {};
}

struct Page {
  std::unique_ptr<TPageEditor> editor = std::make_unique<TPageEditor>();
  TPageHighlighter* highlighter = nullptr;
  TPageCheck* check = nullptr;

  Page(const std::vector<std::string>& lines, const Checker* checker) {
    editor->SetFileLines(lines);
    highlighter = new TPageHighlighter(editor.get());
    check = new TPageCheck(editor.get(), highlighter, checker);
    editor->resize(900, 500);
    editor->show();
    QCoreApplication::processEvents();
  }

  // Replaces one character of line n (1-based column) by typing over it, as the user does.
  void TypeOver(int n, int column, const QString& text) {
    const QTextBlock block = editor->document()->findBlockByNumber(n - 1);
    QTextCursor cursor(block);
    cursor.setPosition(block.position() + column - 1);
    cursor.setPosition(block.position() + column - 1 + static_cast<int>(text.size()), QTextCursor::KeepAnchor);
    editor->setTextCursor(cursor);
    editor->setFocus();
    QTest::keyClicks(editor.get(), text);
  }
};

}  // namespace

class PageMarksTest : public QObject {
  Q_OBJECT

 private slots:
  void EachPartOfARecordHasItsStyle() {
    const std::vector<std::string> lines = ReadEntry("entries", "12205.txt");
    QVERIFY(lines.size() > 50);
    Page page(lines, nullptr);
    const TPageHighlighter& h = *page.highlighter;
    struct Expect {
      int line;
      int column;
      SpanKind kind;
      int field;
    };
    const Expect expects[] = {
        {1, 1, SpanKind::SystemWord, 0},       {1, 18, SpanKind::SystemNumber, 0},
        {1, 67, SpanKind::Identification, 0},  {4, 1, SpanKind::Keyword, 0},
        {4, 12, SpanKind::Code, 0},            {22, 20, SpanKind::FreeText, 0},
        {27, 1, SpanKind::Heading, 1},         {27, 23, SpanKind::Heading, 3},
        {28, 1, SpanKind::Unit, 1},            {29, 2, SpanKind::Value, 1},
        {29, 14, SpanKind::Value, 2}};
    for (const Expect& e : expects) {
      const QTextCharFormat format = FormatAt(*page.editor, e.line, e.column - 1);
      QVERIFY2(format.foreground() == h.FormatOf(e.kind, e.field).foreground(),
               qPrintable(QStringLiteral("line %1 column %2").arg(e.line).arg(e.column)));
    }
    // Neighbouring fields of a table differ, so that a value across their boundary shows.
    QVERIFY(h.FormatOf(SpanKind::Value, 1).foreground() != h.FormatOf(SpanKind::Value, 2).foreground());
  }

  void LinesFarFromViewAreColouredWhenTheyComeIntoView() {
    std::vector<std::string> lines = {"DATA                 2       3000", "EN         DATA", "MEV        B"};
    for (int i = 0; i < 3000; ++i) lines.push_back(" " + std::to_string(i) + ".         1.5");
    lines.push_back("ENDDATA           3002");
    Page page(lines, nullptr);
    QVERIFY(page.highlighter->Coloured(4));
    QVERIFY(!page.highlighter->Coloured(2500));
    QVERIFY(page.editor->document()->findBlockByNumber(2499).layout()->formats().isEmpty());
    page.editor->SetCaret({2500, 1});
    QCoreApplication::processEvents();
    QVERIFY(page.highlighter->Coloured(2500));
    // The line far down was classified in its place all along: a value, not a heading.
    QVERIFY(FormatAt(*page.editor, 2500, 2).foreground() == page.highlighter->FormatOf(SpanKind::Value, 1).foreground());
  }

  void ATypedFaultIsUnderlinedAfterThePause() {
    std::vector<std::string> lines = ReadEntry("entries", "12205.txt");
    // A fault in subentry 003 (whose exponents after a blank are a form the formats manual lists).
    QCOMPARE(lines[50].substr(1, 4), std::string("4.60"));
    lines[50].replace(1, 4, "4.6X");
    const Checker checker(nullptr);
    Page page(lines, &checker);
    page.check->CheckWholePage(true);
    QVERIFY(!page.highlighter->MarksOf(51).empty());
    QCOMPARE(page.highlighter->MarksOf(51).front().severity, Severity::Error);
    QVERIFY(page.highlighter->MarksOf(52).empty());
    QVERIFY(page.highlighter->MarksOf(29).empty());

    page.TypeOver(29, 26, QStringLiteral("X"));  // 4.75 becomes 4.X5
    QCOMPARE(page.editor->Line(29).substr(23, 4), std::string("4.X5"));
    QVERIFY(page.check->Waiting());
    QVERIFY(page.highlighter->MarksOf(29).empty());
    QTRY_VERIFY_WITH_TIMEOUT(!page.highlighter->MarksOf(29).empty(), 3000);
    const PageMark mark = page.highlighter->MarksOf(29).front();
    QCOMPARE(mark.severity, Severity::Error);
    QCOMPARE(mark.column, 24);
    QCOMPARE(mark.length, 4);
    QVERIFY(mark.message.contains(QStringLiteral("is not a number")));
    const QTextCharFormat underlined = FormatAt(*page.editor, 29, 24);
    QCOMPARE(underlined.underlineStyle(), QTextCharFormat::WaveUnderline);
    QCOMPARE(underlined.underlineColor(), page.highlighter->MarkFormat(Severity::Error).underlineColor());
    QVERIFY(FormatAt(*page.editor, 29, 2).underlineStyle() != QTextCharFormat::WaveUnderline);
    // The other subentries were not checked again: their marks stay.
    QVERIFY(!page.highlighter->MarksOf(51).empty());

    // The message is the tool tip of that place.
    const QRect place = page.editor->cursorRect(QTextCursor(page.editor->document()->findBlockByNumber(28)));
    const QPoint at(page.editor->ColumnWidth() * 25 + page.editor->ColumnWidth() / 2 + 2, place.center().y());
    QHelpEvent help(QEvent::ToolTip, at, page.editor->viewport()->mapToGlobal(at));
    QApplication::sendEvent(page.editor->viewport(), &help);
    QVERIFY(QToolTip::text().contains(QStringLiteral("is not a number")));
    QToolTip::hideText();

    // Mended, the mark goes after the next pause.
    page.TypeOver(29, 26, QStringLiteral("7"));
    QTRY_VERIFY_WITH_TIMEOUT(page.highlighter->MarksOf(29).empty(), 3000);
    QVERIFY(FormatAt(*page.editor, 29, 24).underlineStyle() != QTextCharFormat::WaveUnderline);
  }

  void TypingRestartsThePause() {
    const std::vector<std::string> lines = ReadEntry("entries", "12205.txt");
    const Checker checker(nullptr);
    Page page(lines, &checker);
    page.TypeOver(29, 26, QStringLiteral("X"));
    QTest::qWait(TPageCheck::PauseMs / 2);
    page.TypeOver(30, 26, QStringLiteral("Y"));
    QTest::qWait(TPageCheck::PauseMs / 2 + 100);
    QVERIFY(page.highlighter->MarksOf(29).empty());  // the pause began again with the second key
    QTRY_VERIFY_WITH_TIMEOUT(!page.highlighter->MarksOf(29).empty() && !page.highlighter->MarksOf(30).empty(), 3000);
  }
};

QTEST_MAIN(PageMarksTest)
#include "page_marks_test.moc"
