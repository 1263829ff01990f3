// The page editor as the logic sees it: lines, edits and caret through EditorLines, and its line
// cache, compared with the document after edits of every kind.
#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>

#include <random>

#include "core/records.h"
#include "core/structure.h"
#include "core/widgets/QtText.h"
#include "core/windows1251.h"
#include "workspace/widgets/PageEditor.h"

using quillet::Caret;
using quillet::TPageEditor;

namespace {

// Every block of the document as the cache should hold it: Windows-1251 bytes, tabs expanded.
std::vector<std::string> DocumentLines(const TPageEditor& editor) {
  // Walks every QTextBlock, including the empty one after a final line break. Each block's text is
  // converted to Windows-1251 bytes with tabs expanded.
  std::vector<std::string> lines;
  for (QTextBlock block = editor.document()->firstBlock(); block.isValid(); block = block.next())
    lines.push_back(quillet::ExpandTabs(quillet::FromQt(block.text())));
  return lines;
}

// The cache as the change signals left it (read without the refresh that Snapshot may do), and
// the snapshot a scan gets, both against the document.
bool CacheMatches(const TPageEditor& editor) {
  // The cache keeps the trailing empty block, so it is compared with every block. LineCount, Line
  // and Snapshot leave that block out.
  const std::vector<std::string> expected = DocumentLines(editor);
  if (editor.CachedLines() != expected) return false;
  const std::vector<std::string> snapshot = editor.Snapshot().Lines();
  // The snapshot must have exactly LineCount lines, each equal to Line(n) for the same 1-based n.
  if (static_cast<int>(snapshot.size()) != editor.LineCount()) return false;
  for (int n = 1; n <= editor.LineCount(); ++n)
    if (snapshot[static_cast<std::size_t>(n - 1)] != editor.Line(n)) return false;
  return true;
}

// Takes a 1-based line and a 0-based index. The index is clamped to block.length() - 1, the
// position just before the block's end. For example, index 10 on "two" lands at 3, the end of the
// line.
QTextCursor CursorAt(const TPageEditor& editor, int line, int index) {
  const QTextBlock block = editor.document()->findBlockByNumber(line - 1);
  QTextCursor cursor(block);
  cursor.setPosition(block.position() + std::min(index, block.length() - 1));
  return cursor;
}

}  // namespace

// Tests the editor through the line interface the rest of the code uses, and checks the line cache
// after each kind of edit.
class PageEditorTest : public QObject {
  Q_OBJECT

 private slots:
  void linesOfAFileAndTheFinalEmptyLine() {
    TPageEditor editor;
    editor.SetFileLines({"ENTRY", "EN\t1.0", "\xC0\xE1"});
    QCOMPARE(editor.LineCount(), 3);
    // LineCount is 3 while the document holds 4 blocks.
    QCOMPARE(editor.document()->blockCount(), 4);  // the empty line after the last line break
    // The tab is expanded to the next stop at eleven columns: "EN" plus nine spaces, then "1.0".
    QCOMPARE(editor.Line(2), std::string("EN         1.0"));
    QCOMPARE(editor.RawLine(2), std::string("EN\t1.0"));
    // The Windows-1251 bytes come back unchanged from Line. toPlainText shows them as Unicode
    // letters.
    QCOMPARE(editor.Line(3), std::string("\xC0\xE1"));
    QCOMPARE(editor.toPlainText(), QString::fromUtf8("ENTRY\nEN\t1.0\nАб\n"));
    // Asking for a line past the count gives an empty string.
    QCOMPARE(editor.Line(4), std::string());
    // Loading a file does not mark the editor modified.
    QVERIFY(!editor.IsModified());
  }

  void editsThroughEditorLines() {
    TPageEditor editor;
    editor.SetFileLines({"one", "two", "three"});
    editor.InsertLineAt(2, "one and a half");
    editor.ReplaceLine(4, "THREE");
    editor.InsertLineAt(editor.LineCount() + 1, "four");
    editor.DeleteLines(1, 1);
    QCOMPARE(editor.toPlainText(), QStringLiteral("one and a half\ntwo\nTHREE\nfour\n"));
    QVERIFY(editor.IsModified());
    // The second argument is a count, and a count running past the end stops at the last line.
    editor.DeleteLines(3, 5);
    QCOMPARE(editor.toPlainText(), QStringLiteral("one and a half\ntwo\n"));
    QCOMPARE(editor.LineCount(), 2);
  }

  void editsWithoutAFinalLineBreak() {
    TPageEditor editor;
    editor.setPlainText(QStringLiteral("a\nb"));
    QCOMPARE(editor.LineCount(), 2);
    editor.InsertLineAt(3, "c");
    QCOMPARE(editor.toPlainText(), QStringLiteral("a\nb\nc"));
    editor.DeleteLines(2, 2);
    QCOMPARE(editor.toPlainText(), QStringLiteral("a"));
    editor.DeleteLines(1, 1);
    QCOMPARE(editor.LineCount(), 0);
    editor.InsertLineAt(1, "x");
    QCOMPARE(editor.LineCount(), 1);
    QCOMPARE(editor.Line(1), std::string("x"));
  }

  void completionWorksOnTheEditor() {
    TPageEditor editor;
    editor.SetFileLines({"ENTRY            12345", "SUBENT        12345001", "BIB", "ENDBIB", "NOCOMMON", "NODATA",
                         "", "   "});
    // The two blank lines at the end are reused for ENDSUBENT and ENDENTRY. The line count
    // therefore stays at 8 instead of growing.
    const bool changed = quillet::CompleteStructure(editor, quillet::ParseStructure(editor, {}));
    QVERIFY(changed);
    QVERIFY(editor.IsModified());
    QCOMPARE(editor.LineCount(), 8);
    QCOMPARE(editor.Line(7), quillet::SectionWord(quillet::kEndSubent));
    QCOMPARE(editor.Line(8), quillet::SectionWord(quillet::kEndEntry));
    QVERIFY(editor.toPlainText().endsWith(QStringLiteral("ENDENTRY   \n")));
  }

  void caretColumnsCountTabsExpanded() {
    TPageEditor editor;
    editor.SetFileLines({"EN\t1.0", "plain"});
    // Columns are 1-based and tab-expanded. "EN\t" fills columns 1 to 11, so column 12 is index 3.
    editor.SetCaret({1, 12});
    QCOMPARE(editor.textCursor().positionInBlock(), 3);  // just after the tab
    QCOMPARE(editor.GetCaret().line, 1);
    QCOMPARE(editor.GetCaret().column, 12);
    editor.SetCaret({2, 40});
    // Column 40 on "plain" clamps to column 6, just past its last letter.
    QCOMPARE(editor.GetCaret().column, 6);  // the end of the line
    // Two tabs fill columns 1 to 22, so column 23 is the X at index 2. Likewise "ab\t" fills
    // columns 1 to 11, so index 3 is column 12.
    QCOMPARE(quillet::ColumnToIndex(QStringLiteral("\t\tX"), 23), 2);
    QCOMPARE(quillet::IndexToColumn(QStringLiteral("ab\tX"), 3), 12);
  }

  void insertKeyTogglesOverwriteAndReportsStatus() {
    TPageEditor editor;
    editor.SetFileLines({"abc"});
    QSignalSpy spy(&editor, &TPageEditor::StatusChanged);
    QTest::keyClick(&editor, Qt::Key_Insert);
    QVERIFY(editor.overwriteMode());
    QVERIFY(!spy.isEmpty());
    // The fourth StatusChanged argument turns false once overwrite mode is on.
    QCOMPARE(spy.last().at(3).toBool(), false);
    QTest::keyClick(&editor, Qt::Key_X);
    QCOMPARE(editor.Line(1), std::string("xbc"));
    QTest::keyClick(&editor, Qt::Key_Insert);
    QVERIFY(!editor.overwriteMode());
    QCOMPARE(spy.last().at(0).toInt(), 1);
    QCOMPARE(spy.last().at(1).toInt(), 2);
    QCOMPARE(spy.last().at(2).toInt(), 1);
  }

  void tabStopsAreElevenColumnsWide() {
    TPageEditor editor;
    // Tab stops are eleven character widths. SetEditorFont must recompute them for the new font.
    QCOMPARE(qRound(editor.tabStopDistance()), editor.ColumnWidth() * 11);
    QVERIFY(editor.font().fixedPitch() || QFontInfo(editor.font()).fixedPitch());
    editor.SetEditorFont(QStringLiteral("Courier New"), 14);
    QCOMPARE(qRound(editor.tabStopDistance()), editor.ColumnWidth() * 11);
  }

  void cacheFollowsTyping() {
    TPageEditor editor;
    editor.SetFileLines({"ENTRY            12345", "SUBENT        12345001", "BIB"});
    QVERIFY(CacheMatches(editor));
    editor.SetCaret({2, 7});
    QTest::keyClicks(&editor, "xyz");
    QVERIFY(CacheMatches(editor));
    QTest::keyClick(&editor, Qt::Key_Return);
    QVERIFY(CacheMatches(editor));
    QCOMPARE(editor.LineCount(), 4);
    // Backspace at the start of the line made by Return joins it back, returning to three lines.
    QTest::keyClick(&editor, Qt::Key_Backspace);  // joins the two lines again
    QVERIFY(CacheMatches(editor));
    QCOMPARE(editor.LineCount(), 3);
    editor.SetCaret({1, 200});
    QTest::keyClick(&editor, Qt::Key_Delete);  // at the end of line 1: joins line 2 to it
    QVERIFY(CacheMatches(editor));
    QTest::keyClick(&editor, Qt::Key_Insert);
    editor.SetCaret({1, 1});
    QTest::keyClicks(&editor, "OVER");  // overwrite mode
    QVERIFY(CacheMatches(editor));
    // Overwrite replaced the first four letters of "ENTRY", leaving "OVERY".
    QCOMPARE(editor.Line(1).substr(0, 5), std::string("OVERY"));
    QTest::keyClick(&editor, Qt::Key_Tab);
    QVERIFY(CacheMatches(editor));
    // RawLine keeps the typed tab, while the cache holds the expanded form.
    QVERIFY(editor.RawLine(1).find('\t') != std::string::npos);
    QVERIFY(editor.CachedLines()[0].find('\t') == std::string::npos);
    QCOMPARE(editor.CachedLines()[0].substr(0, 4), std::string("OVER"));
  }

  void cacheFollowsPasteAndDeletionAcrossLines() {
    TPageEditor editor;
    editor.SetFileLines({"one", "two", "three", "four", "five"});
    QApplication::clipboard()->setText(QStringLiteral("A\tB\nsecond\nthird"));
    // Pasting after the "t" of "two" splits that line. The result is "tA\tB", "second" and
    // "thirdwo", two more lines for seven in all.
    editor.setTextCursor(CursorAt(editor, 2, 1));
    editor.paste();
    QVERIFY(CacheMatches(editor));
    QCOMPARE(editor.LineCount(), 7);
    QCOMPARE(editor.CachedLines()[1], std::string("tA         B"));
    QTextCursor cursor = CursorAt(editor, 3, 2);
    cursor.setPosition(CursorAt(editor, 6, 1).position(), QTextCursor::KeepAnchor);
    editor.setTextCursor(cursor);
    QTest::keyClick(&editor, Qt::Key_Delete);
    QVERIFY(CacheMatches(editor));
    QCOMPARE(editor.LineCount(), 4);
    editor.selectAll();
    editor.cut();
    QVERIFY(CacheMatches(editor));
    // Cutting everything leaves no counted lines, and pasting the cut text brings all four back.
    QCOMPARE(editor.LineCount(), 0);
    editor.paste();
    QVERIFY(CacheMatches(editor));
    QCOMPARE(editor.LineCount(), 4);
  }

  void cacheFollowsUndoAndRedo() {
    TPageEditor editor;
    editor.SetFileLines({"a", "b", "c"});
    editor.InsertLineAt(2, "inserted");
    editor.ReplaceLine(4, "C");
    editor.DeleteLines(1, 1);
    editor.setTextCursor(CursorAt(editor, 1, 0));
    editor.textCursor().insertText(QStringLiteral("x\ny\nz"));
    QVERIFY(CacheMatches(editor));
    const std::vector<std::string> edited = editor.CachedLines();
    while (editor.document()->isUndoAvailable()) {
      editor.undo();
      QVERIFY(CacheMatches(editor));
    }
    // Undoing every step returns to the loaded file, including its trailing empty block.
    QCOMPARE(editor.CachedLines(), (std::vector<std::string>{"a", "b", "c", ""}));
    while (editor.document()->isRedoAvailable()) {
      editor.redo();
      QVERIFY(CacheMatches(editor));
    }
    QCOMPARE(editor.CachedLines(), edited);
  }

  void cacheFollowsLineOperations() {
    TPageEditor editor;
    editor.setPlainText(QStringLiteral("a\nb"));  // no final line break
    QVERIFY(CacheMatches(editor));
    editor.InsertLineAt(3, "c\td");
    QVERIFY(CacheMatches(editor));
    editor.ReplaceLine(1, "first\tline");
    editor.DeleteLines(2, 2);
    QVERIFY(CacheMatches(editor));
    editor.DeleteLines(1, 1);
    QVERIFY(CacheMatches(editor));
    QCOMPARE(editor.LineCount(), 0);
    editor.InsertLineAt(1, "x");
    editor.InsertLineAt(1, "w");
    QVERIFY(CacheMatches(editor));
    editor.SetFileLines({"new", "file"});
    QVERIFY(CacheMatches(editor));
    QCOMPARE(editor.CachedLines(), (std::vector<std::string>{"new", "file", ""}));
  }

  // While an edit block is open, the cache's change signals lag behind. Snapshot must still read
  // the current document.
  void snapshotInsideAnOpenEditSeesTheEdit() {
    TPageEditor editor;
    editor.SetFileLines({"one", "two", "three"});
    QTextCursor group(editor.document());
    group.beginEditBlock();
    editor.ReplaceLine(2, "TWO");  // same line count: only the revision tells the cache lags
    QCOMPARE(editor.Snapshot().Line(2), std::string("TWO"));
    editor.InsertLineAt(1, "zero");
    QCOMPARE(editor.Snapshot().Lines(), (std::vector<std::string>{"zero", "one", "TWO", "three"}));
    group.endEditBlock();
    QVERIFY(CacheMatches(editor));
    // The whole edit block undoes as one step, back to the three loaded lines.
    editor.undo();
    QVERIFY(CacheMatches(editor));
    QCOMPARE(editor.LineCount(), 3);
  }

  // A long series of edits of every kind at places drawn from a fixed seed.
  void cacheFollowsAMixOfEdits() {
    TPageEditor editor;
    std::vector<std::string> lines;
    for (int i = 0; i < 40; ++i) lines.push_back("LINE " + std::to_string(i) + (i % 3 == 0 ? "\tTAB" : ""));
    editor.SetFileLines(lines);
    // A fixed seed makes any failure repeat, and the failing step number is reported.
    std::mt19937 random(20240611);
    // Returns 1 to count. A count below 1 is treated as 1, so picks on an empty editor still work.
    auto pick = [&random](int count) { return static_cast<int>(random() % static_cast<unsigned>(std::max(count, 1))) + 1; };
    const QString pieces[] = {QStringLiteral("x"), QStringLiteral("\n"), QStringLiteral("ab\ncd"),
                              QStringLiteral("\t"), QStringLiteral("p\nq\nr\n"), QStringLiteral("\u0410\u0431")};
    for (int step = 0; step < 400; ++step) {
      const int lineCount = std::max(editor.LineCount(), 1);
      switch (random() % 8) {
        case 0:
          editor.setTextCursor(CursorAt(editor, pick(lineCount), pick(12) - 1));
          editor.textCursor().insertText(pieces[random() % std::size(pieces)]);
          break;
        case 1: {
          QTextCursor cursor = CursorAt(editor, pick(lineCount), pick(10) - 1);
          cursor.setPosition(CursorAt(editor, pick(lineCount), pick(10) - 1).position(), QTextCursor::KeepAnchor);
          cursor.removeSelectedText();
          break;
        }
        case 2:
          editor.ReplaceLine(pick(lineCount), "R" + std::to_string(step));
          break;
        case 3:
          // count + 1 allows the insert to append after the last line.
          editor.InsertLineAt(pick(lineCount + 1), "I" + std::to_string(step));
          break;
        case 4:
          // Deletes one to three lines from the picked line.
          editor.DeleteLines(pick(lineCount), pick(3));
          break;
        case 5:
          editor.undo();
          break;
        case 6:
          editor.redo();
          break;
        default:
          editor.setTextCursor(CursorAt(editor, pick(lineCount), pick(12) - 1));
          // Return splits the line at the caret, and Backspace joins it with the line above when
          // at its start.
          QTest::keyClick(&editor, random() % 2 == 0 ? Qt::Key_Return : Qt::Key_Backspace);
          break;
      }
      if (!CacheMatches(editor)) QFAIL(qPrintable(QStringLiteral("cache differs after step %1").arg(step)));
    }
  }

  // SetRedraw counts its calls. Updates come back only when every false has been matched by a
  // true.
  void redrawOffNests() {
    TPageEditor editor;
    editor.SetRedraw(false);
    editor.SetRedraw(false);
    editor.SetRedraw(true);
    QVERIFY(!editor.updatesEnabled());
    editor.SetRedraw(true);
    QVERIFY(editor.updatesEnabled());
  }
};

// Runs every private slot of PageEditorTest under a QApplication.
QTEST_MAIN(PageEditorTest)
#include "page_editor_test.moc"
