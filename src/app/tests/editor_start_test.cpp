// The editor's real start (StartEditor, the body of main()) with the store of the real archive in
// the program folder and a copy of a real entry among the files open at the last exit: a code
// fault put into the entry is marked in the page and found by "Check...", whose report says that
// the codes were checked; the marks follow the store when it is closed and opened again.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include <memory>

#include "app/editor_start.h"
#include "core/prompter.h"
#include "core/records.h"
#include "core/text_file.h"
#include "core/widgets/QtPath.h"
#include "external/widgets/ExfErrFrm.h"
#include "testing/real_archive.h"
#include "testing/widgets/widget_driving.h"
#include "workspace/widgets/PageCheck.h"
#include "workspace/widgets/PageEditor.h"
#include "workspace/widgets/PageHighlighter.h"

using namespace quillet;
using quillet::testing::Child;

namespace {

// Lines of corpus 12749 (1-based) and the faults put into them: an institute code that is no
// code, a unit of the wrong dimension, a keyword misspelt.
constexpr int kInstituteLine = 4;
constexpr int kMonitorLine = 28;
constexpr int kUnitLine = 43;

void Replace(std::vector<std::string>& lines, int n, const std::string& from, const std::string& to) {
  std::string& line = lines[static_cast<std::size_t>(n - 1)];
  const std::size_t at = line.find(from);
  QVERIFY2(at != std::string::npos, line.c_str());
  line.replace(at, from.size(), to);
}

TPageHighlighter* HighlighterOf(TPageEditor* editor) {
  return editor->document()->findChild<TPageHighlighter*>();
}

bool HasMark(TPageEditor* editor, int line) {
  TPageHighlighter* highlighter = HighlighterOf(editor);
  return highlighter != nullptr && !highlighter->MarksOf(line).empty();
}

}  // namespace

class EditorStartTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;
  QString program_;
  QString entry_;
  ScriptedPrompter prompter_;

  std::unique_ptr<EditorStart> Start(const std::vector<std::string>& open) {
    SettingsLoadResult loaded = LoadSettings();
    loaded.Settings.OpenFiles = open;
    std::unique_ptr<EditorStart> start = StartEditor(BuildProgramPaths(PathFromQt(program_)), std::move(loaded));
    start->mainWindow->SetPrompter(prompter_);
    start->mainWindow->show();
    return start;
  }

 private slots:
  void initTestCase() {
    QVERIFY(dir_.isValid());
    qputenv("XDG_CONFIG_HOME", (dir_.path() + "/config").toLocal8Bit());
    program_ = dir_.path() + "/program";
    QVERIFY(QDir().mkpath(program_));
    QVERIFY(QFile::copy(QString::fromStdString(quillet::testing::RealStorePath()), program_ + "/d4acc1.sqlite"));
    const TextFileResult file = ReadTextFile(quillet::testing::ExforDir() + "/corpus/12749.txt");
    QVERIFY(file.ok);
    std::vector<std::string> lines = SplitLines(file.bytes);
    Replace(lines, kInstituteLine, "(1USAANL)", "(1USAXXX)");
    Replace(lines, kMonitorLine, "MONITOR ", "MONITER ");
    Replace(lines, kUnitLine, "B/SR", "MEV ");
    entry_ = dir_.path() + "/work/12749.exf";
    QVERIFY(QDir().mkpath(dir_.path() + "/work"));
    quillet::testing::WriteFileLines(PathFromQt(entry_), lines);
  }

  void theCodeFaultsAreMarkedAndFoundByCheck() {
    std::unique_ptr<EditorStart> start = Start({PathFromQt(entry_)});
    QVERIFY(start->storeMessage.empty());
    TMainFrm& window = *start->mainWindow;
    QTRY_VERIFY(window.ActiveEditor() != nullptr);
    TPageEditor* editor = window.ActiveEditor();
    QTRY_VERIFY_WITH_TIMEOUT(HasMark(editor, kInstituteLine), 5000);
    QVERIFY(HasMark(editor, kMonitorLine));
    QVERIFY(HasMark(editor, kUnitLine));
    // The lines around them are clean: the marks are the faults'.
    QVERIFY(!HasMark(editor, kInstituteLine + 1));
    QVERIFY(!HasMark(editor, kUnitLine + 1));

    // "Check..." without TRUV: the built-in checker writes the report that the panel shows.
    window.ActLstUpdate();
    window.Action("prcCheck")->trigger();
    QCOMPARE(prompter_.Messages().size(), std::size_t{0});
    const QString shown = Child<QPlainTextEdit>(window.ErrorPanel(), "ErrMem")->toPlainText();
    QVERIFY2(shown.contains(QStringLiteral("structure, layout and codes checked")), qPrintable(shown));
    // Each fault's line is named: subentry 001 line 3, subentry 002 lines 6 and 21.
    for (const char* place : {"12749001      3", "12749002      6", "12749002     21"})
      QVERIFY2(shown.contains(QLatin1String(place)), place);
  }

  void theMarksFollowTheStore() {
    std::unique_ptr<EditorStart> start = Start({PathFromQt(entry_)});
    TMainFrm& window = *start->mainWindow;
    QTRY_VERIFY(window.ActiveEditor() != nullptr);
    TPageEditor* editor = window.ActiveEditor();
    QTRY_VERIFY_WITH_TIMEOUT(HasMark(editor, kInstituteLine), 5000);

    // Without the store the codes are not checked: the institute's mark goes, and "Check..." says so.
    start->dictionaries->DataModuleDestroy();
    QTRY_VERIFY_WITH_TIMEOUT(!HasMark(editor, kInstituteLine), 5000);
    window.Action("prcCheck")->trigger();
    const QString shown = Child<QPlainTextEdit>(window.ErrorPanel(), "ErrMem")->toPlainText();
    QVERIFY2(shown.contains(QStringLiteral("codes not")), qPrintable(shown));

    // The store opened again: the mark is back.
    std::string error;
    QVERIFY(start->dictionaries->DataModuleCreate(PathFromQt(program_ + "/d4acc1.sqlite"), &error));
    QTRY_VERIFY_WITH_TIMEOUT(HasMark(editor, kInstituteLine), 5000);
  }

  // A REACTION code nested 25 000 levels deep (74 KB over continuation records) used to end the
  // reader by exhausting its stack; the page's checker, which has the store, reads every code.
  void aDeeplyNestedReactionIsMarkedNotFatal() {
    const int depth = 25000;
    const std::string code = std::string(depth, '(') + "94-PU-239(N,F),,SIG" + std::string(depth, ')');
    std::vector<std::string> lines = {"ENTRY            12345   20261213",
                                      "SUBENT        12345001   20261213",
                                      "BIB                  1          1",
                                      "TITLE      Deep",
                                      "ENDBIB               1          0",
                                      "NOCOMMON             0          0",
                                      "ENDSUBENT            3          0",
                                      "SUBENT        12345002   20261213",
                                      "BIB                  1          0"};
    const int reactionLine = static_cast<int>(lines.size()) + 1;
    for (std::size_t at = 0; at < code.size(); at += 55)
      lines.push_back((at == 0 ? "REACTION   " : "           ") + code.substr(at, 55));
    for (const char* end : {"ENDBIB", "NOCOMMON", "NODATA", "ENDSUBENT", "ENDENTRY"}) lines.push_back(end);
    const QString path = dir_.path() + "/work/deep.exf";
    quillet::testing::WriteFileLines(PathFromQt(path), lines);

    std::unique_ptr<EditorStart> start = Start({PathFromQt(path)});
    TMainFrm& window = *start->mainWindow;
    QTRY_VERIFY(window.ActiveEditor() != nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(HasMark(window.ActiveEditor(), reactionLine), 10000);
    QString messages;
    for (const PageMark& mark : HighlighterOf(window.ActiveEditor())->MarksOf(reactionLine)) messages += mark.message;
    QVERIFY2(messages.contains(QStringLiteral("nested more than")), qPrintable(messages));
  }

  void aMissingStoreIsToldAndThePagesStillOpen() {
    QTemporaryDir empty;
    SettingsLoadResult loaded = LoadSettings();
    loaded.Settings.OpenFiles = {PathFromQt(entry_)};
    std::unique_ptr<EditorStart> start = StartEditor(BuildProgramPaths(PathFromQt(empty.path())), std::move(loaded));
    QVERIFY(!start->storeMessage.empty());
    start->mainWindow->SetPrompter(prompter_);
    start->mainWindow->show();
    QTRY_VERIFY(start->mainWindow->ActiveEditor() != nullptr);
    // Without a store the codes are not checked, and nothing breaks.
    QTest::qWait(3 * TPageCheck::PauseMs);
    QVERIFY(!HasMark(start->mainWindow->ActiveEditor(), kInstituteLine));
    start->mainWindow->Action("prcCheck")->trigger();
    const QString shown = Child<QPlainTextEdit>(start->mainWindow->ErrorPanel(), "ErrMem")->toPlainText();
    QVERIFY2(shown.contains(QStringLiteral("codes not")), qPrintable(shown));
  }

  void filesOfTheCommandLineOpenAfterThoseOfTheLastRun() {
    const QString other = dir_.path() + "/work/copy.exf";
    QFile::remove(other);
    QVERIFY(QFile::copy(entry_, other));
    std::unique_ptr<EditorStart> start = Start({PathFromQt(entry_)});
    TMainFrm& window = *start->mainWindow;
    QTRY_COMPARE(window.PageCount(), 1);
    const std::size_t before = prompter_.Messages().size();
    const auto line = ParseEditorCommandLine({"/no/such/file.exf", "+25", PathFromQt(other)});
    QVERIFY(line.error.empty());
    OpenCommandLineFiles(window, line.files);
    // The missing file is told; the other opens in a page of its own, the caret on its line 25.
    QCOMPARE(prompter_.Messages().size(), before + 1);
    QVERIFY(prompter_.Messages()[before].text.find("/no/such/file.exf") != std::string::npos);
    QCOMPARE(window.PageCount(), 2);
    QCOMPARE(window.ActiveEditor()->GetCaret().line, 25);
    // A file already open shows its page, at its line.
    OpenCommandLineFiles(window, {{PathFromQt(entry_), 3}});
    QCOMPARE(window.PageCount(), 2);
    QCOMPARE(window.ActiveEditor()->GetCaret().line, 3);
  }
};

QTEST_MAIN(EditorStartTest)
#include "editor_start_test.moc"
