// The page editor as the logic sees it: lines, edits and caret through EditorLines.
#include <QSignalSpy>
#include <QTest>

#include "core/records.h"
#include "core/structure.h"
#include "core/windows1251.h"
#include "workspace/widgets/PageEditor.h"

using quillet::Caret;
using quillet::TPageEditor;

class PageEditorTest : public QObject {
  Q_OBJECT

 private slots:
  void linesOfAFileAndTheFinalEmptyLine() {
    TPageEditor editor;
    editor.SetFileLines({"ENTRY", "EN\t1.0", "\xC0\xE1"});
    QCOMPARE(editor.LineCount(), 3);
    QCOMPARE(editor.document()->blockCount(), 4);  // the empty line after the last line break
    QCOMPARE(editor.Line(2), std::string("EN         1.0"));
    QCOMPARE(editor.RawLine(2), std::string("EN\t1.0"));
    QCOMPARE(editor.Line(3), std::string("\xC0\xE1"));
    QCOMPARE(editor.toPlainText(), QString::fromUtf8("ENTRY\nEN\t1.0\nАб\n"));
    QCOMPARE(editor.Line(4), std::string());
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
    editor.SetCaret({1, 12});
    QCOMPARE(editor.textCursor().positionInBlock(), 3);  // just after the tab
    QCOMPARE(editor.GetCaret().line, 1);
    QCOMPARE(editor.GetCaret().column, 12);
    editor.SetCaret({2, 40});
    QCOMPARE(editor.GetCaret().column, 6);  // the end of the line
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
    QCOMPARE(qRound(editor.tabStopDistance()), editor.ColumnWidth() * 11);
    QVERIFY(editor.font().fixedPitch() || QFontInfo(editor.font()).fixedPitch());
    editor.SetEditorFont(QStringLiteral("Courier New"), 14);
    QCOMPARE(qRound(editor.tabStopDistance()), editor.ColumnWidth() * 11);
  }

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

QTEST_MAIN(PageEditorTest)
#include "page_editor_test.moc"
