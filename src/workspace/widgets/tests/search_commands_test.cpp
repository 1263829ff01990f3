// "Find...", "Find again", "Replace...", "Case Format..." and "Print..." of the main window, driven
// through its actions with the dialogs answered as a user answers them.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

#include <functional>

#include "core/prompter.h"
#include "core/settings.h"
#include "core/widgets/QtText.h"
#include "editors/widgets/FrmtRegDlg.h"
#include "workspace/widgets/ExfFind.h"
#include "workspace/widgets/ExfMain.h"
#include "workspace/widgets/PageEditor.h"
#include "testing/widgets/widget_driving.h"

using namespace quillet;
using namespace quillet::testing;

namespace {

// The lines of the test file (Windows-1251); line 9 holds Cyrillic words.
const std::vector<std::string> kLines = {
    "ENTRY            99001   20261212",
    "SUBENT        99001001   20261212",
    "BIB                  3          3",
    "TITLE      MEASUREMENT of fission cross sections; measurement",
    "           repeated with a new measurement setup",
    "INSTITUTE  (4RUSLIN)",
    "ENDBIB               3",
    "ENDSUBENT            1",
    "COMMENT    \xD1\xE5\xF7\xE5\xED\xE8\xE5 \xE4\xE5\xEB\xE5\xED\xE8\xFF cross section",
    "ENDENTRY             1",
};

// The text the editor's cursor currently selects; empty when there is no selection, which the
// tests use to check whether a search left a match highlighted.
QString Selected(TPageEditor& editor) { return editor.textCursor().selectedText(); }

}  // namespace

// Each test opens a fresh main window on a newly written copy of the entry. Dialogs are answered
// inside OnNextDialog callbacks, and message boxes go to the scripted prompter, so no test waits
// for a user.
class SearchCommandsTest : public QObject {
  Q_OBJECT

 private:
  // Holds the entry file and the PDFs; they are removed when the test object is destroyed.
  QTemporaryDir dir_;
  // Queues the answers given with Answer, in order, and records every message shown. It is reset
  // in init so answers and messages never leak from one test into the next.
  ScriptedPrompter prompter_;

  // Writes kLines to 99001.exf and opens it in a new window. It returns nullptr only when the file
  // cannot be written, which every test checks with QVERIFY(w) before using the window.
  std::unique_ptr<TMainFrm> OpenWindow() {
    auto window = std::make_unique<TMainFrm>(DefaultSettings(FromQt(dir_.path())),
                                             BuildProgramPaths(FromQt(dir_.path())), nullptr);
    window->SetPrompter(prompter_);
    const QString file = dir_.path() + "/99001.exf";
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return nullptr;
    for (const std::string& line : kLines) out.write(QByteArray::fromStdString(line + "\r\n"));
    out.close();
    window->FileOpenAccept({file});
    window->ActLstUpdate();
    return window;
  }

  // ActLstUpdate runs first so the action's enabled state matches the current caret and selection.
  // A failing QVERIFY2 returns from this helper only, with the action's name as its message, and
  // marks the calling test failed.
  static void Trigger(TMainFrm& window, const char* action) {
    window.ActLstUpdate();
    QAction* a = window.Action(QString::fromLatin1(action));
    QVERIFY2(a != nullptr, action);
    QVERIFY2(a->isEnabled(), action);
    a->trigger();
  }

  // Extracts the PDF's text with pdftotext (-layout, output to stdout) and waits up to 20 s. On a
  // timeout or non-zero exit it returns a marker string, so the comparisons that follow fail
  // visibly instead of testing empty text.
  static QString PdfText(const QString& pdf) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!process.waitForFinished(20000) || process.exitCode() != 0) return QStringLiteral("<pdftotext failed>");
    return QString::fromUtf8(process.readAllStandardOutput());
  }

 private slots:
  void initTestCase() { QVERIFY(dir_.isValid()); }
  // A fresh prompter per test: no queued answers and no recorded messages.
  void init() { prompter_ = ScriptedPrompter(); }

  void findOpensWithTheWordAtTheCaretAndSelectsTheMatch() {
    auto w = OpenWindow();
    QVERIFY(w);
    TPageEditor* editor = w->ActiveEditor();
    editor->SetCaret({4, 15});
    bool seen = false;
    OnNextDialog<TFndDlg>(
        [](TFndDlg& d) {
          QCOMPARE(d.windowTitle(), QStringLiteral("Find"));
          QCOMPARE(Child<QLineEdit>(d, "SrchEdt")->text(), QStringLiteral("MEASUREMENT"));
          QVERIFY(Child<QRadioButton>(d, "FrwdRdBtn")->isChecked());
          QCOMPARE(Child<QRadioButton>(d, "BckRdBtn")->text(), QStringLiteral("Up"));
          QVERIFY(!Child<QCheckBox>(d, "MtchChck")->isChecked());
          QCOMPARE(Child<QGroupBox>(d, "OrgBx")->title(), QStringLiteral("Origin"));
          QVERIFY(Child<QRadioButton>(d, "CrsrRdBtn")->isChecked());
          QVERIFY(Child<QPushButton>(d, "OKBtn")->isDefault());
          Child<QPushButton>(d, "OKBtn")->click();
        },
        &seen);
    Trigger(*w, "SrchFnd");
    QVERIFY(seen);
    // Downwards from column 15 of line 4, without regard to case: the lower-case word at its end.
    QCOMPARE(Selected(*editor), QStringLiteral("measurement"));
    QCOMPARE(editor->GetCaret().line, 4);
    QCOMPARE(editor->GetCaret().column, 62);
    QCOMPARE(w->LastSearchText(), std::string("MEASUREMENT"));

    Trigger(*w, "SrchFndAgn");
    QCOMPARE(Selected(*editor), QStringLiteral("measurement"));
    QCOMPARE(editor->GetCaret().line, 5);
    QVERIFY(prompter_.Messages().empty());

    Trigger(*w, "SrchFndAgn");
    QCOMPARE(editor->GetCaret().line, 5);
    QCOMPARE(Selected(*editor), QStringLiteral("measurement"));
    QCOMPARE(prompter_.Messages().size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(prompter_.Messages()[0].text),
             QStringLiteral("Search string 'MEASUREMENT' not found"));
    QVERIFY(prompter_.Messages()[0].kind == ScriptedPrompter::Kind::Inform);
  }

  void cancellingFindKeepsTheWordForFindAgain() {
    auto w = OpenWindow();
    QVERIFY(w);
    TPageEditor* editor = w->ActiveEditor();
    // Before any search "Find again" is off and does nothing.
    QVERIFY(!w->Action("SrchFndAgn")->isEnabled());
    editor->SetCaret({6, 14});
    // The text is edited before Cancel. LastSearchText still holds the word the dialog opened
    // with, not "other", and no match is selected.
    OnNextDialog<TFndDlg>([](TFndDlg& d) {
      QCOMPARE(Child<QLineEdit>(d, "SrchEdt")->text(), QStringLiteral("4RUSLIN"));
      Child<QLineEdit>(d, "SrchEdt")->setText(QStringLiteral("other"));
      Child<QPushButton>(d, "CancelBtn")->click();
    });
    Trigger(*w, "SrchFnd");
    QCOMPARE(w->LastSearchText(), std::string("4RUSLIN"));
    QVERIFY(!editor->textCursor().hasSelection());
    editor->SetCaret({1, 1});
    Trigger(*w, "SrchFndAgn");
    QCOMPARE(Selected(*editor), QStringLiteral("4RUSLIN"));
    QCOMPARE(editor->GetCaret().line, 6);
  }

  void findUpwardsInTheEntireScopeWithMatchCase() {
    auto w = OpenWindow();
    QVERIFY(w);
    TPageEditor* editor = w->ActiveEditor();
    editor->SetCaret({1, 1});
    OnNextDialog<TFndDlg>([](TFndDlg& d) {
      // On a blank: no word at the caret.
      QCOMPARE(Child<QLineEdit>(d, "SrchEdt")->text(), QString());
      QTest::keyClicks(Child<QLineEdit>(d, "SrchEdt"), QStringLiteral("MEASUREMENT"));
      Child<QRadioButton>(d, "BckRdBtn")->click();
      Child<QCheckBox>(d, "MtchChck")->click();
      Child<QRadioButton>(d, "ScpRdBtn")->click();
      Child<QPushButton>(d, "OKBtn")->click();
    });
    editor->SetCaret({1, 6});
    Trigger(*w, "SrchFnd");
    QCOMPARE(Selected(*editor), QStringLiteral("MEASUREMENT"));
    // Block numbers are 0-based, so +1 gives the 1-based line number.
    QCOMPARE(editor->textCursor().block().blockNumber() + 1, 4);
    QVERIFY(w->LastSearchOptions().backwards);
    QVERIFY(w->LastSearchOptions().matchCase);
    QVERIFY(!w->LastSearchOptions().global);
    QVERIFY(!w->LastSearchOptions().wholeWords);
  }

  // Answers are used in the order they are queued: No for the first occurrence, then Yes for the
  // second.
  void replaceReplacesOnlyTheAcceptedOccurrence() {
    auto w = OpenWindow();
    QVERIFY(w);
    TPageEditor* editor = w->ActiveEditor();
    editor->SetCaret({4, 14});
    prompter_.Answer(DialogResult::No);
    prompter_.Answer(DialogResult::Yes);
    bool seen = false;
    OnNextDialog<TReplDlg>(
        [](TReplDlg& d) {
          QCOMPARE(d.windowTitle(), QStringLiteral("Replace Text"));
          QCOMPARE(Child<QLineEdit>(d, "SrchEdt")->text(), QStringLiteral("MEASUREMENT"));
          QCOMPARE(Child<QPushButton>(d, "CnclBtn")->text(), QStringLiteral("&Cancel"));
          QVERIFY(Child<QRadioButton>(d, "DownRdBtn")->isChecked());
          QCOMPARE(Child<QGroupBox>(d, "DrctBx")->title(), QStringLiteral("Direction"));
          Child<QLineEdit>(d, "SrchEdt")->setText(QStringLiteral("measurement"));
          QTest::keyClicks(Child<QLineEdit>(d, "RplEdt"), QStringLiteral("study"));
          Child<QRadioButton>(d, "ScpRdBtn")->click();
          Child<QCheckBox>(d, "MtchCh")->click();
          Child<QPushButton>(d, "OKBtn")->click();
        },
        &seen);
    Trigger(*w, "SrchRpl");
    QVERIFY(seen);
    // Case-sensitive from line 1: "measurement" on line 4 (No), then on line 5 (Yes).
    QCOMPARE(QString::fromStdString(editor->Line(4)),
             QStringLiteral("TITLE      MEASUREMENT of fission cross sections; measurement"));
    QCOMPARE(QString::fromStdString(editor->Line(5)), QStringLiteral("           repeated with a new study setup"));
    QCOMPARE(editor->GetCaret().line, 5);
    QCOMPARE(editor->GetCaret().column, 37);
    QVERIFY(!editor->textCursor().hasSelection());
    QCOMPARE(prompter_.Messages().size(), std::size_t{2});
    for (const auto& m : prompter_.Messages()) {
      QCOMPARE(QString::fromStdString(m.text), QStringLiteral("Replace this occurrence?"));
      QVERIFY(m.withCancel);
    }
    QVERIFY(editor->IsModified());
    // The replacement's options are its own.
    QVERIFY(!w->LastSearchOptions().matchCase);
  }

  void replaceWithNoOnEveryOccurrenceEndsNotFound() {
    auto w = OpenWindow();
    QVERIFY(w);
    TPageEditor* editor = w->ActiveEditor();
    editor->SetCaret({9, 36});
    OnNextDialog<TReplDlg>([](TReplDlg& d) {
      QCOMPARE(Child<QLineEdit>(d, "SrchEdt")->text(), QStringLiteral("section"));
      QTest::keyClicks(Child<QLineEdit>(d, "RplEdt"), QStringLiteral("x"));
      Child<QRadioButton>(d, "UpRdBtn")->click();
      Child<QRadioButton>(d, "ScpRdBtn")->click();
      Child<QCheckBox>(d, "WhlCh")->click();
      Child<QPushButton>(d, "OKBtn")->click();
    });
    Trigger(*w, "SrchRpl");
    // Upwards from the last line, whole words: "section" of line 9; "sections" of line 4 is not a
    // whole word. No (the scripted answer when none is prepared) on it, then nothing more.
    QCOMPARE(prompter_.Messages().size(), std::size_t{2});
    QCOMPARE(QString::fromStdString(prompter_.Messages()[1].text),
             QStringLiteral("Search string 'section' not found"));
    QVERIFY(!editor->IsModified());
    QCOMPARE(editor->GetCaret().line, 9);
    // The caret stays at column 34, where the declined "section" begins. The text is unchanged, so
    // the page is not marked modified.
    QCOMPARE(editor->GetCaret().column, 34);
  }

  void caseFormatConvertsTheSelectedCyrillicText() {
    auto w = OpenWindow();
    QVERIFY(w);
    TPageEditor* editor = w->ActiveEditor();
    w->ActLstUpdate();
    // Case Format is disabled while nothing is selected.
    QVERIFY(!w->Action("cmFormat")->isEnabled());
    // Select the two Cyrillic words and "cross" of line 9.
    QTextCursor cursor(editor->document()->findBlockByNumber(8));
    cursor.setPosition(cursor.block().position() + 11);
    cursor.setPosition(cursor.block().position() + 32, QTextCursor::KeepAnchor);
    editor->setTextCursor(cursor);
    OnNextDialog<TFrmtRegDlg>([](TFrmtRegDlg& d) {
      auto* upper = Child<QRadioButton>(d, "RgstrBtn2");
      QCOMPARE(upper->text(), QStringLiteral("ALL UPPER-CASE CHARS"));
      upper->click();
      Child<QPushButton>(d, "OKBtn")->click();
    });
    Trigger(*w, "cmFormat");
    QCOMPARE(editor->Line(9), std::string("COMMENT    \xD1\xC5\xD7\xC5\xCD\xC8\xC5 \xC4\xC5\xCB\xC5\xCD\xC8\xDF CROSS section"));
    // The selection still covers the converted text, ready for the next format.
    QCOMPARE(Selected(*editor), ToQt("\xD1\xC5\xD7\xC5\xCD\xC8\xC5 \xC4\xC5\xCB\xC5\xCD\xC8\xDF CROSS"));

    OnNextDialog<TFrmtRegDlg>([](TFrmtRegDlg& d) {
      Child<QRadioButton>(d, "RgstrBtn3")->click();
      Child<QPushButton>(d, "OKBtn")->click();
    });
    Trigger(*w, "cmFormat");
    // The ASCII word shows what this choice does: "CROSS" becomes "Cross", with only each word's
    // first letter upper-case.
    QCOMPARE(editor->Line(9), std::string("COMMENT    \xD1\xE5\xF7\xE5\xED\xE8\xE5 \xC4\xE5\xEB\xE5\xED\xE8\xFF Cross section"));

    // Cancel, or OK without a choice, changes nothing.
    OnNextDialog<TFrmtRegDlg>([](TFrmtRegDlg& d) { Child<QPushButton>(d, "OKBtn")->click(); });
    Trigger(*w, "cmFormat");
    OnNextDialog<TFrmtRegDlg>([](TFrmtRegDlg& d) {
      Child<QRadioButton>(d, "RgstrBtn1")->click();
      Child<QPushButton>(d, "CancelBtn")->click();
    });
    Trigger(*w, "cmFormat");
    QCOMPARE(editor->Line(9), std::string("COMMENT    \xD1\xE5\xF7\xE5\xED\xE8\xE5 \xC4\xE5\xEB\xE5\xED\xE8\xFF Cross section"));
  }

  void printAllToPdf() {
    auto w = OpenWindow();
    QVERIFY(w);
    const QString pdf = dir_.path() + "/all.pdf";
    bool selectionOffered = true;
    bool pageRangeOffered = true;
    // The hook stands in for running the print dialog: it reads the offered options, sends output
    // to a PDF file and returns true to accept. With no selection, neither selection nor
    // page-range printing is offered.
    w->PrintDialogHook = [&](QPrintDialog& dialog, QPrinter& printer) {
      selectionOffered = dialog.testOption(QAbstractPrintDialog::PrintSelection);
      pageRangeOffered = dialog.testOption(QAbstractPrintDialog::PrintPageRange);
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(pdf);
      return true;
    };
    Trigger(*w, "PrntDlg");
    QVERIFY(!selectionOffered);
    QVERIFY(!pageRangeOffered);
    QVERIFY(QFile::exists(pdf));
    // The text as printed, blanks squeezed (the extraction measures gaps, not columns).
    const QString text = PdfText(pdf).simplified();
    QVERIFY2(text.startsWith(QStringLiteral("ENTRY 99001 20261212 SUBENT 99001001 20261212 BIB 3 3")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("TITLE MEASUREMENT of fission cross sections; measurement repeated with")));
    QVERIFY(text.endsWith(QStringLiteral("ENDENTRY 1")));
    QVERIFY(text.indexOf(QStringLiteral("INSTITUTE")) < text.indexOf(QStringLiteral("ENDBIB")));
    QVERIFY(text.contains(QStringLiteral("\u0421\u0435\u0447\u0435\u043d\u0438\u0435")));
  }

  void printSelectionToPdf() {
    auto w = OpenWindow();
    QVERIFY(w);
    TPageEditor* editor = w->ActiveEditor();
    // From line 4, column 12 to line 5 after column 24.
    QTextCursor cursor(editor->document()->findBlockByNumber(3));
    cursor.setPosition(cursor.block().position() + 11);
    cursor.setPosition(editor->document()->findBlockByNumber(4).position() + 24, QTextCursor::KeepAnchor);
    editor->setTextCursor(cursor);
    const QString pdf = dir_.path() + "/selection.pdf";
    bool selectionOffered = false;
    w->PrintDialogHook = [&](QPrintDialog& dialog, QPrinter& printer) {
      selectionOffered = dialog.testOption(QAbstractPrintDialog::PrintSelection);
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(pdf);
      printer.setPrintRange(QPrinter::Selection);
      return true;
    };
    Trigger(*w, "PrntDlg");
    // With text selected, the dialog offers selection printing. The printed first line starts with
    // blanks in place of "TITLE", and simplified() removes them.
    QVERIFY(selectionOffered);
    // Blanks instead of "TITLE", the second line cut after "with".
    const QString text = PdfText(pdf).simplified();
    QCOMPARE(text, QStringLiteral("MEASUREMENT of fission cross sections; measurement repeated with"));

    // A page range other than all or the selection prints nothing.
    const QString none = dir_.path() + "/none.pdf";
    w->PrintDialogHook = [&](QPrintDialog&, QPrinter& printer) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(none);
      // A page range is not handled: no PDF file is created.
      printer.setPrintRange(QPrinter::PageRange);
      return true;
    };
    Trigger(*w, "PrntDlg");
    QVERIFY(!QFile::exists(none));
  }
};

QTEST_MAIN(SearchCommandsTest)
#include "search_commands_test.moc"
