// The processing commands driven through the main window, with small shell scripts in a temporary
// program folder standing in for TRUV, the transmission checker, the ordering program and the
// Tavex converter and viewer: the error panel with both pages and its jumps, the ordering result
// with "Save", the conversion dialog, and the data sort and equal-abscissa dialogs on a page.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QScrollBar>
#include <QApplication>
#include <QToolButton>

#include "core/memory_lines.h"
#include "core/prompter.h"
#include "core/records.h"
#include "core/settings.h"
#include "core/text_file.h"
#include "core/widgets/QtPath.h"
#include "core/widgets/QtText.h"
#include "datachecks/widgets/ExfChckDgt.h"
#include "datachecks/widgets/ExfSrt.h"
#include "external/widgets/ExfErrFrm.h"
#include "external/widgets/ExfHtmRslt.h"
#include "external/widgets/ExfOrdRslt.h"
#include "testing/widgets/widget_driving.h"
#include "workspace/widgets/ExfMain.h"
#include "workspace/widgets/PageEditor.h"

using namespace quillet;
using quillet::testing::Child;
using quillet::testing::Choose;
using quillet::testing::Click;
using quillet::testing::OnNextDialog;

namespace {

const char* const kFixture[] = {
    "ENTRY            12345   20200101",
    "SUBENT        12345001   19990101",
    "BIB                  1         1",
    "TITLE      First title",
    "ENDBIB               1",
    "NOCOMMON",
    "NODATA",
    "ENDSUBENT",
    "SUBENT        12345007   19990101",
    "BIB                  1         1",
    "TITLE      Second title",
    "ENDBIB               1",
    "NOCOMMON",
    "DATA                 3          4",
    "EN         DATA       ANG",
    "MEV        MB         DEG",
    "        2.0        5.1        30.",
    "       10.0        5.2        30.",
    "    1.5E+00        5.3        30.",
    "        2.0        5.4        40.",
    "ENDDATA              6",
    "ENDSUBENT",
    "ENDENTRY             2",
};

// Adds a shebang and the owner execute bit so that a file named like a Windows .bat or .exe runs
// as a shell script. A file written without this, as checkFailures does, exists but cannot be
// started.
void WriteScript(const QString& path, const QByteArray& body) {
  quillet::testing::WriteFile(path, "#!/bin/sh\n" + body + "\n");
  QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner | QFileDevice::ExeUser);
}

// Empty when the active page has no selection, which is how the tests see that a click cancelled
// the selection.
QString Selected(TMainFrm& w) { return w.ActiveEditor()->textCursor().selectedText(); }

}  // namespace

class ProcessingCommandsTest : public QObject {
  Q_OBJECT

 private:
  // One temporary folder for the whole test case, holding the config, the program folder and the
  // work folder.
  QTemporaryDir dir_;
  // Emptied by init before each test, so no script from an earlier test is left in it.
  QString program_;
  // The blank in this name makes every command get a path with a blank in it.
  QString work_;
  // Records every message in order and hands out the queued answers; init replaces it with a fresh
  // one.
  ScriptedPrompter prompter_;

  // The settings file is removed in init, so each window starts from what LoadSettings returns
  // without a file. No data module is passed here.
  std::unique_ptr<TMainFrm> NewWindow() {
    SettingsLoadResult loaded = LoadSettings();
    auto window = std::make_unique<TMainFrm>(loaded.Settings, BuildProgramPaths(PathFromQt(program_)), nullptr);
    window->SetPrompter(prompter_);
    window->show();
    return window;
  }

  // Writes the fixture with CRLF line ends and opens it. ActLstUpdate then brings the enabled
  // state of the commands in line with the new page. The returned full path is what titles and
  // reports quote.
  QString OpenFixture(TMainFrm& window, const QString& name) {
    const QString path = work_ + "/" + name;
    QByteArray text;
    for (const char* line : kFixture) text += QByteArray(line) + "\r\n";
    quillet::testing::WriteFile(path, text);
    window.FileOpenAccept({path});
    window.ActLstUpdate();
    return path;
  }

  // Only the texts, so that a test can compare the whole sequence of messages at once.
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const auto& m : prompter_.Messages()) texts.push_back(m.text);
    return texts;
  }

 private slots:
  // With XDG_CONFIG_HOME inside the temporary folder, the settings the window reads and writes
  // stay in that folder.
  void initTestCase() {
    QVERIFY(dir_.isValid());
    qputenv("XDG_CONFIG_HOME", (dir_.path() + "/config").toLocal8Bit());
    program_ = dir_.path() + "/program";
    work_ = dir_.path() + "/work dir";
    QVERIFY(QDir().mkpath(program_));
    QVERIFY(QDir().mkpath(work_));
  }

  // Runs before every test: no queued answers, no settings file, an empty program folder.
  void init() {
    prompter_ = ScriptedPrompter();
    QFile::remove(QString::fromStdString(SettingsFilePath()));
    QDir(program_).removeRecursively();
    QDir().mkpath(program_);
  }

  void checkShowsTheFilteredReportAndJumpsFromItsLines() {
    // The report names the second subentry (sequence 2) and its line 3; the file name has a blank
    // and a semicolon, handed over as one argument.
    WriteScript(program_ + "/ZTRUV/rtruv_win.bat",
                "printf 'TRUV report\\r\\nskip\\r\\nskip\\r\\nFile %s\\r\\n\\r\\n** Error **\\r\\n"
                " Wrong title 12345007 3\\r\\nno number here\\r\\n' \"$1\" > \"$1.err\"");
    auto w = NewWindow();
    const QString file = OpenFixture(*w, "a b;c.exf");
    int ticks = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    ticker.start(5);
    w->Action("prcCheck")->trigger();
    ticker.stop();
    QVERIFY(Messages().empty());
    auto* panel = Child<TErrFrm>(w.get(), "ErrFrm");
    QVERIFY(panel->isVisible());
    // The title carries the full path unchanged, blank and semicolon included.
    QCOMPARE(Child<QGroupBox>(panel, "ErrBx")->title(), "Errors for " + file);
    // Page 1 of the stack is the plain-text report; page 0 is the grid of the transmission
    // checker.
    QCOMPARE(Child<QStackedWidget>(panel, "PgCntrl")->currentIndex(), 1);
    auto* text = Child<QPlainTextEdit>(panel, "ErrMem");
    // CRLF becomes a newline, and the two "skip" lines and the empty line are gone.
    QCOMPARE(text->toPlainText(), "TRUV report\nFile " + file + "\n** Error **\n Wrong title 12345007 3\nno number here");

    // "** Error **" sends the click to the line below: line 3 of the second subentry (line 11).
    const auto clickLine = [text](int block) {
      // Waiting past the double-click interval keeps two successive clicks from counting as one
      // double click. Scrolling brings the block into view, and the point 2 pixels right of the
      // cursor centre lies on the line's text.
      QTest::qWait(QApplication::doubleClickInterval() + 50);
      text->verticalScrollBar()->setValue(block);
      const QTextCursor at(text->document()->findBlockByNumber(block));
      QTest::mouseClick(text->viewport(), Qt::LeftButton, {}, text->cursorRect(at).center() + QPoint(2, 0));
    };
    clickLine(2);
    // The 7 is the sequence part of 12345007, the subentry named on the line below "** Error **".
    QCOMPARE(panel->ClickedSubent(), 7);
    QCOMPARE(panel->ClickedLine(), 3);
    QCOMPARE(Selected(*w), QStringLiteral("TITLE      Second title"));
    // A line whose last word is no number only cancels the selection.
    clickLine(4);
    // -1 means no jump was made.
    QCOMPARE(panel->ClickedLine(), -1);
    QCOMPARE(Selected(*w), QString());

    Child<QToolButton>(panel, "ClsBtn")->click();
    QVERIFY(!panel->isVisible());
    // The .err report stays on disk.
    QVERIFY(QFile::exists(file + ".err"));
    Q_UNUSED(ticks);
  }

  void theWindowKeepsProcessingEventsWhileAProgramRuns() {
    WriteScript(program_ + "/ZTRUV/rtruv_win.bat", "sleep 0.4; printf 'a\\r\\n' > \"$1.err\"");
    auto w = NewWindow();
    OpenFixture(*w, "slow.exf");
    int ticks = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    ticker.start(10);
    w->Action("prcCheck")->trigger();
    ticker.stop();
    QVERIFY2(ticks >= 5, qPrintable(QString::number(ticks)));
  }

  // No TRUV script exists after init, so the command falls back to the built-in checker.
  void checkWithoutTruvRunsTheBuiltInCheckerAndJumpsToLineAndColumn() {
    auto w = NewWindow();
    const QString file = OpenFixture(*w, "own check.exf");
    // A value that is no number, on line 18.
    w->ReplaceLine(18, "       10.0        5.X        30.");
    // The page is saved before the check, and the report appears next to the file as file +
    // ".err".
    QVERIFY(w->SaveActive());
    w->Action("prcCheck")->trigger();
    QVERIFY(Messages().empty());
    QVERIFY(QFile::exists(file + ".err"));
    auto* panel = Child<TErrFrm>(w.get(), "ErrFrm");
    QVERIFY(panel->isVisible());
    QCOMPARE(Child<QStackedWidget>(panel, "PgCntrl")->currentIndex(), 1);
    auto* text = Child<QPlainTextEdit>(panel, "ErrMem");
    const QStringList lines = text->toPlainText().split(QLatin1Char('\n'));
    QCOMPARE(lines.front(), "EXFOR check of " + file);
    int fault = -1;
    for (int i = 0; i < lines.size(); ++i)
      if (lines[i].contains(QStringLiteral("\"5.X\"")) && lines[i].startsWith(QStringLiteral("ERROR"))) fault = i;
    QVERIFY2(fault > 0, qPrintable(text->toPlainText()));
    // The report ends with its WARNINGS: summary line.
    QVERIFY(lines.last().startsWith(QStringLiteral("WARNINGS:")));

    // A click on it selects the value on line 18 of the page.
    text->verticalScrollBar()->setValue(fault);
    const QTextCursor at(text->document()->findBlockByNumber(fault));
    QTest::mouseClick(text->viewport(), Qt::LeftButton, {}, text->cursorRect(at).center() + QPoint(2, 0));
    // Unlike TRUV lines, the built-in report jumps to line and column: only the value is selected,
    // not the whole record.
    QCOMPARE(Selected(*w), QStringLiteral("5.X"));
    QCOMPARE(w->ActiveEditor()->GetCaret().line, 18);
  }

  // The first run hits a script without its execute bit ("does not launch"). The second runs a
  // script that leaves no report ("Error in configuration").
  void checkFailures() {
    auto w = NewWindow();
    OpenFixture(*w, "f.exf");
    // TRUV is there but cannot be started.
    quillet::testing::WriteFile(program_ + "/ZTRUV/rtruv_win.bat", "not a program");
    QFile::setPermissions(program_ + "/ZTRUV/rtruv_win.bat", QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    w->Action("prcCheck")->trigger();
    WriteScript(program_ + "/ZTRUV/rtruv_win.bat", "exit 0");
    // The report file is removed so that the second run cannot find one left from before.
    QFile::remove(work_ + "/f.exf.err");
    w->Action("prcCheck")->trigger();
    QCOMPARE(Messages(), (std::vector<std::string>{"Program TRUV does not launch", "Error in configuration of program TRUV"}));
    QVERIFY(!Child<TErrFrm>(w.get(), "ErrFrm")->isVisible());

    // A name of 81 characters runs nothing.
    prompter_ = ScriptedPrompter();
    // The "/" and ".exf" take 5 characters. If work_ were 30 characters long, 46 x's would make a
    // name of 50 and a path of 30 + 1 + 50 = 81.
    const QString longName = QString(81 - work_.size() - 5, QLatin1Char('x')) + ".exf";
    OpenFixture(*w, longName);
    QCOMPARE((work_ + "/" + longName).size(), 81);
    w->Action("prcCheck")->trigger();
    // At 81 characters only the length warning comes, since the prompter was emptied just before.
    QCOMPARE(Messages(), std::vector<std::string>{"ATTENTION! Length of EXFOR file directory is too long. Please, decrease it."});
  }

  void checkerShowsTheGridAndDeletesItsReportOnClose() {
    WriteScript(program_ + "/Trans_Checker/janis-trans-checker.exe",
                "cat > \"$(dirname \"$1\")/$2.xml\" <<'EOF'\n"
                "<?xml version=\"1.0\"?>\n<!-- report -->\n<report>\n"
                "<exception msg1=\"Bad code\" msg2=\"null\"><exforrefs accession_number=\"12345\" subaccession_number=\"7\"/>"
                "<position line=\"11\"/></exception>\n"
                "<warning msg1=\"Unit\" msg2=\"MEV\"><position line=\"4\"/></warning>\n"
                "<warning msg1=\"Other\" msg2=\"x\"/>\n</report>\nEOF");
    auto w = NewWindow();
    OpenFixture(*w, "g.b.exf");
    w->Action("srvChecker")->trigger();
    QVERIFY(Messages().empty());
    auto* panel = Child<TErrFrm>(w.get(), "ErrFrm");
    QVERIFY(panel->isVisible());
    QCOMPARE(Child<QStackedWidget>(panel, "PgCntrl")->currentIndex(), 0);
    // The counters count the kinds: 1 exception, 2 warnings.
    QCOMPARE(Child<QLabel>(panel, "ErrLbl")->text(), QStringLiteral("1"));
    QCOMPARE(Child<QLabel>(panel, "WrnLbl")->text(), QStringLiteral("2"));
    QVERIFY(!Child<QLabel>(panel, "OKLbl")->isVisible());
    auto* grid = Child<QTableWidget>(panel, "XGrd");
    QVERIFY(grid->isVisible());
    QCOMPARE(grid->rowCount(), 3);
    QCOMPARE(grid->item(0, 0)->text(), QStringLiteral("EXCEPTION"));
    // Accession 12345 and subaccession 7 are shown together as 12345007, the sequence padded to
    // three digits.
    QCOMPARE(grid->item(0, 1)->text(), QStringLiteral("12345007"));
    QCOMPARE(grid->item(0, 3)->text(), QString());
    // Only exception rows get this red background; warning rows do not.
    QCOMPARE(grid->item(0, 0)->background().color(), QColor(255, 166, 166));
    QVERIFY(grid->item(1, 0)->background().color() != QColor(255, 166, 166));
    // The header text keeps its trailing blank.
    QCOMPARE(grid->horizontalHeaderItem(1)->text(), QStringLiteral("SUBENTRY "));
    QCOMPARE(grid->columnWidth(2), 293);

    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(0, 2)).center());
    QCOMPARE(panel->ClickedGridLine(), 11);
    QCOMPARE(Selected(*w), QStringLiteral("TITLE      Second title"));
    // Row 2 is the warning with no position, so the click makes no jump (-1) and clears the
    // selection.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(2, 2)).center());
    QCOMPARE(panel->ClickedGridLine(), -1);
    QCOMPARE(Selected(*w), QString());

    // The report name is the file name up to its first dot: g.b.exf gives g.xml in the work
    // folder. The panel deletes it when closed.
    QVERIFY(QFile::exists(work_ + "/g.xml"));
    Child<QToolButton>(panel, "ClsBtn")->click();
    QVERIFY(!panel->isVisible());
    QVERIFY(!QFile::exists(work_ + "/g.xml"));
  }

  // Random bytes, or an XML that declares entities, are no report: the error, and no "OK".
  void checkerWithAnUnreadableReportSaysNoOk() {
    // Each case opens a fresh window, and the prompter is emptied after the comparison so the next
    // case starts with no messages.
    for (const QByteArray& report :
         {QByteArray("printf '\\001\\376\\000garbage'"),
          QByteArray("echo '<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY a \"x\">]><report/>'")}) {
      WriteScript(program_ + "/Trans_Checker/janis-trans-checker.exe",
                  report + " > \"" + program_.toUtf8() + "/$2.xml\"");
      auto w = NewWindow();
      OpenFixture(*w, "ok.exf");
      w->Action("srvChecker")->trigger();
      QCOMPARE(Messages(), std::vector<std::string>{"Error in XML-file"});
      prompter_ = ScriptedPrompter();
      auto* panel = Child<TErrFrm>(w.get(), "ErrFrm");
      QVERIFY(panel->isVisible());
      QVERIFY(!Child<QLabel>(panel, "OKLbl")->isVisible());
      QVERIFY(Child<QLabel>(panel, "UnrdLbl")->isVisible());
      // An unreadable report shows "-" as its error count, beside the unreadable label.
      QCOMPARE(Child<QLabel>(panel, "ErrLbl")->text(), QStringLiteral("-"));
    }
  }

  // An empty report shows the OK label and hides the grid.
  void checkerWithoutFindingsSaysOk() {
    WriteScript(program_ + "/Trans_Checker/janis-trans-checker.exe",
                "echo '<?xml version=\"1.0\"?><report/>' > \"" + program_.toUtf8() + "/$2.xml\"");
    auto w = NewWindow();
    OpenFixture(*w, "ok.exf");
    w->Action("srvChecker")->trigger();
    auto* panel = Child<TErrFrm>(w.get(), "ErrFrm");
    QVERIFY(Child<QLabel>(panel, "OKLbl")->isVisible());
    QVERIFY(!Child<QTableWidget>(panel, "XGrd")->isVisible());
    // The next run deletes the previous report first; a run that leaves none says so.
    WriteScript(program_ + "/Trans_Checker/janis-trans-checker.exe", "exit 0");
    w->Action("srvChecker")->trigger();
    QCOMPARE(Messages(), std::vector<std::string>{"Result File does not exist"});
    // ok.xml is gone although the last run wrote nothing, so the earlier report was deleted before
    // the run started.
    QVERIFY(!QFile::exists(program_ + "/ok.xml"));
  }

  void orderShowsTheResultAndSaveReplacesThePage() {
    WriteScript(program_ + "/ORDER/order_win.bat",
                "{ printf 'TRANS      0001\\r\\n'; cat \"$1\"; printf 'ENDTRANS\\r\\n'; } > \"$1.ord\"");
    auto w = NewWindow();
    const QString file = OpenFixture(*w, "o.exf");
    // Renumbering before ordering saves the page with subentries 001 and 002.
    Child<QCheckBox>(w.get(), "NmbChBx")->setChecked(true);
    Child<QCheckBox>(w.get(), "UsePstnChck")->setChecked(false);
    bool seen = false;
    // The handler drives the result dialog when it opens. The Yes is queued before RwrtBtn is
    // clicked, because that click asks "Replace Source File?".
    OnNextDialog([this](TOrdRsltDlg& dialog) {
      QCOMPARE(dialog.windowTitle(), "ORDER Results for " + work_ + "/o.exf");
      const QString result = Child<QPlainTextEdit>(&dialog, "RsltMem")->toPlainText();
      QVERIFY(result.startsWith(QStringLiteral("ENTRY")));
      QVERIFY(result.contains(QStringLiteral("12345002")));
      QVERIFY(!result.contains(QStringLiteral("TRANS")));
      prompter_.Answer(DialogResult::Yes);
      Click(&dialog, "RwrtBtn");
      Click(&dialog, "OKBtn");
    }, &seen);
    w->Action("prcNumbLn")->trigger();
    QVERIFY(seen);
    QCOMPARE(prompter_.Messages().back().text, std::string("Replace Source File?"));
    TPageEditor* page = w->ActiveEditor();
    QCOMPARE(page->LineCount(), static_cast<int>(std::size(kFixture)));
    for (int n = 1; n <= page->LineCount(); ++n) QCOMPARE(static_cast<int>(page->Line(n).size()), 80);
    QVERIFY(page->Line(9).find("12345002") != std::string::npos);
    QVERIFY(page->IsModified());
    // The position option, cleared before the run, is ticked again afterwards.
    QVERIFY(Child<QCheckBox>(w.get(), "UsePstnChck")->isChecked());
    Q_UNUSED(file);
  }

  // With no ORDER script the built-in ordering runs and does not replace the page.
  void orderWithoutAProgramOrdersTheFileItself() {
    auto w = NewWindow();
    OpenFixture(*w, "builtin.exf");
    bool seen = false;
    OnNextDialog([](TOrdRsltDlg& dialog) {
      const QStringList lines = Child<QPlainTextEdit>(&dialog, "RsltMem")->toPlainText().split(QLatin1Char('\n'));
      QCOMPARE(lines.size(), static_cast<int>(std::size(kFixture)));
      QCOMPARE(lines[0].mid(66), QStringLiteral("1234500000001 "));
      QCOMPARE(lines[13].left(33), QStringLiteral("DATA                 3          4"));
      // The ENDDATA record gains a second number, 0, next to its 6.
      QCOMPARE(lines[20].left(33), QStringLiteral("ENDDATA              6          0"));
      // The ENDSUBENT of subentry 007 gets the sequence 99999 instead of a running line number.
      QCOMPARE(lines[21].mid(66), QStringLiteral("1234500799999 "));
    }, &seen);
    w->Action("prcNumbLn")->trigger();
    QVERIFY(seen);
    QVERIFY(Messages().empty());
  }

  // The script runs but leaves no ".ord" file, which counts as a configuration error.
  void orderWithoutResult() {
    WriteScript(program_ + "/ORDER/order_win.bat", "exit 0");
    auto w = NewWindow();
    OpenFixture(*w, "none.exf");
    w->Action("prcNumbLn")->trigger();
    QCOMPARE(Messages(), std::vector<std::string>{"Error in configuration of program ORDER"});
  }

  void tavexConvertsThenStartsTheViewerAfterEitherButton() {
    WriteScript(program_ + "/tavex/x4totavex.bat", "echo '<html/>' > \"$2\"");
    WriteScript(program_ + "/tavex/tavexView.bat", "echo \"$1\" >> \"" + program_.toUtf8() + "/viewed\"");
    auto w = NewWindow();
    OpenFixture(*w, "t.x4");
    bool seen = false;
    OnNextDialog([](THtmRsltDlg& dialog) {
      QCOMPARE(dialog.windowTitle(), QStringLiteral("Tavex Conversion"));
      Click(&dialog, "CancelBtn");
    }, &seen);
    w->Action("prcCheckView")->trigger();
    QVERIFY(seen);
    QFile viewed(program_ + "/viewed");
    QVERIFY(viewed.open(QIODevice::ReadOnly));
    // The HTML went to the tavex folder as the file name plus ".htm". The viewer started even
    // though the dialog was left by Cancel.
    QCOMPARE(viewed.readAll(), program_.toUtf8() + "/tavex/t.x4.htm\n");
    QVERIFY(Messages().empty());
  }

  // The first run has no converter script at all; the second has one that writes no HTML.
  void tavexFailures() {
    auto w = NewWindow();
    OpenFixture(*w, "t.x4");
    w->Action("prcCheckView")->trigger();
    WriteScript(program_ + "/tavex/x4totavex.bat", "exit 0");
    w->Action("prcCheckView")->trigger();
    QCOMPARE(Messages(), (std::vector<std::string>{"Program TAVEX does not launch", "Error in configuration of program TAVEX"}));
  }

  void sortSortsTheTableAndSaveRewritesItsLines() {
    auto w = NewWindow();
    OpenFixture(*w, "s.exf");
    bool seen = false;
    OnNextDialog([this](TSortDlg& dialog) {
      auto* subentries = Child<QComboBox>(&dialog, "SbntCmbBx");
      // Only subentries holding a DATA table are offered, so 007 is the only one.
      QCOMPARE(subentries->count(), 1);
      QCOMPARE(subentries->itemText(0), QStringLiteral("SUBENTRY 007"));
      // Sort and Save stay disabled until keys are chosen; the blank first item of each key box
      // means no key.
      QVERIFY(!Child<QPushButton>(&dialog, "SrtBtn")->isEnabled());
      QVERIFY(!Child<QPushButton>(&dialog, "SvBtn")->isEnabled());
      auto* primary = Child<QComboBox>(&dialog, "PrmCmbBx");
      QCOMPARE(primary->itemText(0), QStringLiteral("     "));
      Choose(primary, QStringLiteral("EN"));
      Choose(Child<QComboBox>(&dialog, "ScnCmbBx"), QStringLiteral("ANG"));
      Click(&dialog, "SrtBtn");
      auto* grid = Child<QTableWidget>(&dialog, "DtGrd");
      // Grid rows 0 and 1 hold headings and units. Sorting by EN, then ANG, gives 1.5E+00, 2.0
      // with 30., 2.0 with 40., and 10.0 on rows 2 to 5.
      QCOMPARE(grid->item(2, 0)->text(), QStringLiteral("1.5E+00"));
      QCOMPARE(grid->item(3, 2)->text(), QStringLiteral("30."));
      QCOMPARE(grid->item(4, 2)->text(), QStringLiteral("40."));
      QCOMPARE(grid->item(5, 0)->text(), QStringLiteral("10.0"));
      prompter_.Answer(DialogResult::Yes);
      Click(&dialog, "SvBtn");
      Click(&dialog, "ExtBtn");
    }, &seen);
    const int lines = w->ActiveEditor()->LineCount();
    w->Action("prcSort")->trigger();
    QVERIFY(seen);
    QCOMPARE(Messages(), (std::vector<std::string>{"Sorting is completed. Do not forget to save results.",
                                                   "Replace souce table?"}));
    TPageEditor* page = w->ActiveEditor();
    QCOMPARE(page->LineCount(), lines);
    QCOMPARE(page->Line(17), std::string("    1.5E+00        5.3        30."));
    QCOMPARE(page->Line(18), std::string("        2.0        5.1        30."));
    QCOMPARE(page->Line(19), std::string("        2.0        5.4        40."));
    QCOMPARE(page->Line(20), std::string("       10.0        5.2        30."));
  }

  void numericalCheckFlagsEqualRowsAndSavesTheFlagColumn() {
    auto w = NewWindow();
    OpenFixture(*w, "n.exf");
    bool seen = false;
    OnNextDialog([this](TChckDgtDlg& dialog) {
      auto* pages = Child<QTabWidget>(&dialog, "PgCntrl");
      // The result tab stays hidden, and Check disabled, until an X column is chosen and the check
      // has run.
      QVERIFY(!pages->isTabVisible(1));
      QVERIFY(!Child<QPushButton>(&dialog, "ChckBtn")->isEnabled());
      Choose(Child<QComboBox>(&dialog, "XCmbBx"), QStringLiteral("EN"));
      Child<QCheckBox>(&dialog, "FlgChBx")->setChecked(true);
      Click(&dialog, "ChckBtn");
      QVERIFY(pages->isTabVisible(1));
      auto* grid = Child<QTableWidget>(&dialog, "DtGrd");
      QCOMPARE(grid->columnCount(), 4);
      QCOMPARE(grid->item(0, 3)->text(), QStringLiteral("FLAG"));
      // With the flag option a FLAG column is added, its unit NO-DIM. Only rows 2 and 5, the two
      // with EN 2.0, get the flag 1., and their X cells turn red.
      QCOMPARE(grid->item(1, 3)->text(), QStringLiteral("NO-DIM"));
      QCOMPARE(grid->item(2, 3)->text(), QStringLiteral("1."));
      QCOMPARE(grid->item(5, 3)->text(), QStringLiteral("1."));
      QCOMPARE(grid->item(3, 3)->text(), QString());
      QCOMPARE(grid->item(2, 0)->foreground().color(), QColor(Qt::red));
      pages->setCurrentIndex(1);
      Child<QCheckBox>(&dialog, "SvFlgChBx")->setChecked(true);
      prompter_.Answer(DialogResult::Yes);
      Click(&dialog, "SvBtn");
      // Save disables itself once the table has been written.
      QVERIFY(!Child<QPushButton>(&dialog, "SvBtn")->isEnabled());
      Click(&dialog, "OKBtn");
    }, &seen);
    w->Action("srvChDgt")->trigger();
    QVERIFY(seen);
    QCOMPARE(Messages(), (std::vector<std::string>{"ATTENTION! Equal X-values were found.", "Replace souce table?"}));
    TPageEditor* page = w->ActiveEditor();
    QCOMPARE(page->Line(14), TrimRight(MakeDataRecord(4, 4)));
    QCOMPARE(TrimRight(page->Line(15)), std::string("EN         DATA       ANG        FLAG"));
    QCOMPARE(page->Line(17), std::string("        2.0        5.1        30.         1."));
    QCOMPARE(page->Line(21).substr(0, 7), std::string("ENDDATA"));
  }
};

QTEST_MAIN(ProcessingCommandsTest)
#include "processing_commands_test.moc"
