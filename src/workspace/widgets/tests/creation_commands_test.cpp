// The commands "Wizard..." and "EXFOR Dummy..." of the main window: a wizard run of an entry with
// two data subentries, each with its REACTION and a COMMON section, written into a new file that
// opens in a page of its own; a dummy run; the question before an existing file is rewritten.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <memory>
#include <string>
#include <vector>

#include "core/memory_lines.h"
#include "core/prompter.h"
#include "core/records.h"
#include "core/settings.h"
#include "core/structure.h"
#include "core/text_file.h"
#include "core/widgets/QtPath.h"
#include "core/widgets/QtText.h"
#include "creation/widgets/ExfDumDlg.h"
#include "creation/widgets/ExfNewMstr.h"
#include "creation/wizard_tree.h"
#include "dictionary/data_module.h"
#include "tables/common_section.h"
#include "testing/widgets/widget_driving.h"
#include "workspace/widgets/ExfMain.h"
#include "workspace/widgets/PageEditor.h"

using namespace quillet;
using namespace quillet::testing;

namespace {

// Focuses the plain-text editor named "TtlEdt" inside the given frame and types into it key by
// key. The title, author, reaction and status frames are all filled this way, so each of them must
// hold a child with that name.
void TypeText(QWidget* frame, const QString& text) {
  auto* edit = Child<QPlainTextEdit>(frame, "TtlEdt");
  edit->setFocus();
  QTest::keyClicks(edit, text);
}

// Fills one COMMON column in the order heading, units, value, then presses Add. The units box gets
// focus with a tab reason, and events are processed before the units are typed, so anything the
// focus change queued is handled first.
void AddColumn(QWidget* frame, const QString& heading, const QString& units, const QString& value) {
  Type(Child<QComboBox>(frame, "HdCmbBx"), heading);
  Child<QComboBox>(frame, "UntCmbBx")->lineEdit()->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  Type(Child<QComboBox>(frame, "UntCmbBx"), units);
  Type(Child<QLineEdit>(frame, "ValEdt"), value);
  Click(frame, "AddBtn");
}

// Columns 1-66 of a record without trailing blanks: the new file's records carry identifications.
std::string Text(const std::string& line) { return TrimRight(line.substr(0, std::min<std::size_t>(line.size(), 66))); }

// Reads the file and splits it into records. An unreadable file stops the whole test run through
// qFatal, not just the current test.
std::vector<std::string> FileLines(const QString& path) {
  const TextFileResult file = ReadTextFile(PathFromQt(path));
  if (!file.ok) qFatal("cannot read %s", qPrintable(path));
  return SplitLines(file.bytes);
}

// Returns the first Count columns that ReadCommonSection put into the table. The result is an
// empty vector when the subentry has no COMMON section or the read fails, so a comparison with an
// expected column list fails in either case.
std::vector<TCmnRec> Common(const MemoryLines& page, const TSubent& s) {
  TCommonTable table;
  if (!s.HasCommon || !ReadCommonSection(page, s, table)) return {};
  return {table.Columns.begin(), table.Columns.begin() + table.Count};
}

}  // namespace

// All tests share one temporary directory and one data module, built once in initTestCase. Files
// written by one test, such as 12345.exf, therefore stay in new/ for the tests after it.
class CreationCommandsTest : public QObject {
  Q_OBJECT

 private:
  // Holds new/, the catalog created files go to, and config/, where XDG_CONFIG_HOME points.
  // QTemporaryDir removes it when the test object is destroyed.
  QTemporaryDir dir_;
  // Passed as a raw pointer to every window, so it must outlive every window a test creates.
  std::unique_ptr<TDtMd> module_;
  // Records every message a window shows and supplies the answers queued with Answer. It is
  // recreated in init so that no messages or answers carry over from one test to the next.
  std::unique_ptr<ScriptedPrompter> prompter_;

  // Settings and program paths are rooted in the temporary directory. LastOpenCatalog points at
  // new/, which is why the tests look for created files there.
  std::unique_ptr<TMainFrm> NewWindow() {
    auto window = std::make_unique<TMainFrm>(DefaultSettings(FromQt(dir_.path())),
                                             BuildProgramPaths(FromQt(dir_.path())), module_.get());
    window->SetPrompter(*prompter_);
    window->Settings().LastOpenCatalog = PathFromQt(dir_.path() + "/new/");
    return window;
  }

 private slots:
  // Creates new/ before any window exists and moves the config location into the temporary
  // directory. If the data module cannot be built from the real store, the error text becomes the
  // failure message.
  void initTestCase() {
    QVERIFY(dir_.isValid());
    QVERIFY(QDir().mkpath(dir_.path() + "/new"));
    qputenv("XDG_CONFIG_HOME", (dir_.path() + "/config").toLocal8Bit());
    module_ = std::make_unique<TDtMd>();
    std::string error;
    QVERIFY2(module_->DataModuleCreate(RealStorePath(), &error), error.c_str());
  }

  // Each test starts with an empty message log and no queued answers.
  void init() { prompter_ = std::make_unique<ScriptedPrompter>(); }

  // The menu and the tool button of both commands.
  void commandsAreInTheirPlaces() {
    auto w = NewWindow();
    QCOMPARE(w->Action("FileNewWizard")->text(), QStringLiteral("Wizard..."));
    QCOMPARE(Child<QToolButton>(*w, "FileNewWizardBtn")->text(), QStringLiteral("Wizard"));
    QCOMPARE(Child<QToolButton>(*w, "FileNewDummyBtn")->text(), QStringLiteral("Dummy"));
    QVERIFY(w->Action("FileNewWizard")->isEnabled());
    QVERIFY(w->Action("FileNewDummy")->isEnabled());
  }

  // A wizard run: entry 12345 with subentries 002 and 003, each with its REACTION and a COMMON
  // section; the file is written and opens in a new page, complete for the structure scan.
  void wizardRunWritesAndOpensTheFile() {
    auto w = NewWindow();
    // The handler is set up before the command is triggered, so it is in place when the wizard
    // opens and drives the wizard to completion from inside that call.
    OnNextDialog([](TNewExfMstrDlg& wizard) {
      Type(Child<QLineEdit>(wizard, "EntrEdt"), QStringLiteral("12345"));
      TypeText(Child<QWidget>(wizard, "TtlFrm"), QStringLiteral("Fission cross sections of U-235 and Pu-239"));
      TypeText(Child<QWidget>(wizard, "AuthFrm"), QStringLiteral("A.Smith, B.Jones"));
      // After one Add, the loop below finds context nodes 2 and 3. The checks later expect three
      // subentries: 001 without COMMON, then 002 and 003.
      Click(wizard, "AddSbBtn");
      for (const int k : {2, 3}) {
        // Ticking COMMON and STATUS makes those pages part of the run. Without them, the third
        // Next would not land on the COMMON page that the QCOMPARE below checks.
        wizard.SelectNode(WizardContextNode(k));
        Child<QCheckBox>(wizard, "SbCmnChBx")->click();
        Child<QCheckBox>(wizard, "STATUSChBx")->click();
        Click(wizard, "NxtBtn");  // REACTION
        TypeText(Child<QWidget>(wizard, "ReacFrm"),
                 k == 2 ? QStringLiteral("(92-U-235(N,F),,SIG)") : QStringLiteral("(94-PU-239(N,F),,SIG)"));
        Click(wizard, "NxtBtn");  // BIB SECTION
        TypeText(Child<QWidget>(wizard, "StatFrm"), QStringLiteral("(TABLE)"));
        Click(wizard, "NxtBtn");  // COMMON SECTION
        QCOMPARE(wizard.SelectedNode(), WizardNodeOf(k, kCommonPage));
        AddColumn(Child<QWidget>(wizard, "CmnFrm"), QStringLiteral("EN"), QStringLiteral("MEV"),
                  k == 2 ? QStringLiteral("14.1") : QStringLiteral("2.5"));
      }
      // Create writes the file into new/ and closes the wizard; the window then opens the file as
      // its only page.
      Click(wizard, "CrtBtn");
    });
    w->Action("FileNewWizard")->trigger();
    QCOMPARE(w->PageCount(), 1);
    QCOMPARE(Child<QTabWidget>(*w, "PgCntrl")->tabText(0), QStringLiteral("12345.exf"));

    const std::vector<std::string> lines = FileLines(dir_.path() + "/new/12345.exf");
    const MemoryLines page(lines);
    // The structure is scanned from the text as written on disk, not from the editor.
    const std::vector<TSubent> subentries = ParseStructure(page, KeywordCodes());
    MemoryLines copy(lines);
    // CompleteStructure runs on a copy so that page keeps the written text. The test expects it to
    // return false for this file.
    QVERIFY(!CompleteStructure(copy, subentries));
    QCOMPARE(subentries.size(), std::size_t{3});
    QCOMPARE(subentries[1].Number, std::string("12345002"));
    QCOMPARE(subentries[1].ReactionText, std::string("(92-U-235(N,F),,SIG)"));
    QCOMPARE(subentries[2].ReactionText, std::string("(94-PU-239(N,F),,SIG)"));
    QCOMPARE(Common(page, subentries[1]), (std::vector<TCmnRec>{{"EN", "MEV", "14.1"}}));
    QCOMPARE(Common(page, subentries[2]), (std::vector<TCmnRec>{{"EN", "MEV", "2.5"}}));
    QVERIFY(!subentries[0].HasCommon);
    // Indices start at 0, so these are the fourth and fifth records, after ENTRY, SUBENT and BIB.
    // The authors come back in parentheses with the blank after the comma removed.
    QCOMPARE(Text(lines[3]), std::string("TITLE      Fission cross sections of U-235 and Pu-239"));
    QCOMPARE(Text(lines[4]), std::string("AUTHOR     (A.Smith,B.Jones)"));
    QCOMPARE(LineKey(lines.back()), std::string("ENDENTRY"));
    // The page holds the file's text and its tree the three subentries.
    QCOMPARE(w->ActiveEditor()->LineCount(), static_cast<int>(lines.size()));
    QCOMPARE(w->Structure().size(), std::size_t{3});
    // A clean run shows no message at all.
    QVERIFY(prompter_->Messages().empty());
  }

  // A dummy run, then the same name again: "Rewrite it?" answered No leaves the file as it was.
  void dummyRunAndTheRewriteQuestion() {
    auto w = NewWindow();
    OnNextDialog([](TDumDlg& dummy) {
      // The lowercase entry typed here yields the file name V0001.exf, read below.
      Type(Child<QLineEdit>(dummy, "EnEdt"), QStringLiteral("v0001"));
      QTreeWidget* tree = Child<QTreeWidget>(dummy, "SbntTree");
      // Selects the second top-level item of the subentry tree, so the reaction typed next belongs
      // to the data subentry.
      tree->setCurrentItem(tree->topLevelItem(1));
      TypeText(Child<QWidget>(dummy, "ReacFrm"), QStringLiteral("(79-AU-197(N,G)79-AU-198,,SIG)"));
      Click(dummy, "CrtBtn");
    });
    w->Action("FileNewDummy")->trigger();
    QCOMPARE(w->PageCount(), 1);
    const QString file = dir_.path() + "/new/V0001.exf";
    const std::vector<std::string> lines = FileLines(file);
    // Two subentries are expected. Only the second has REACTION and STATUS, and it holds NODATA in
    // place of a table.
    const std::vector<std::string> expectedKeys = {"ENTRY",  "SUBENT", "BIB",      "TITLE",    "AUTHOR",    "INSTITUTE",
                                                   "REFERENCE", "FACILITY", "HISTORY", "ENDBIB", "NOCOMMON", "ENDSUBENT",
                                                   "SUBENT", "BIB",    "REACTION", "STATUS",   "ENDBIB",    "NOCOMMON",
                                                   "NODATA", "ENDSUBENT", "ENDENTRY"};
    std::vector<std::string> keys;
    for (const std::string& line : lines) keys.push_back(KeywordKey(line));
    QCOMPARE(keys, expectedKeys);
    // Record 15 (from 0) is STATUS, and it reads (UNOBT) although no status was typed in this run.
    QCOMPARE(Text(lines[15]), std::string("STATUS     (UNOBT)"));
    QCOMPARE(Text(lines[14]), std::string("REACTION   (79-AU-197(N,G)79-AU-198,,SIG)"));

    // The same entry number again leads to the same file name, so the window must ask before
    // rewriting.
    OnNextDialog([](TDumDlg& dummy) {
      Type(Child<QLineEdit>(dummy, "EnEdt"), QStringLiteral("V0001"));
      Click(dummy, "CrtBtn");
    });
    // The No is queued before the trigger, because the question is asked while the command runs.
    prompter_->Answer(DialogResult::No);
    w->Action("FileNewDummy")->trigger();
    QCOMPARE(prompter_->Messages().back().text, std::string("File with such name exists. Rewrite it?"));
    QCOMPARE(w->PageCount(), 1);
    // The file read back equals the lines of the first run, and no second page was opened.
    QCOMPARE(FileLines(file), lines);
  }

  // "CANCEL" writes nothing.
  void cancelWritesNothing() {
    // Cancel right after typing an entry number: no page opens, and no 55555.exf appears in new/.
    auto w = NewWindow();
    OnNextDialog([](TNewExfMstrDlg& wizard) {
      Type(Child<QLineEdit>(wizard, "EntrEdt"), QStringLiteral("55555"));
      Click(wizard, "CnclBtn");
    });
    w->Action("FileNewWizard")->trigger();
    QCOMPARE(w->PageCount(), 0);
    QVERIFY(!QFile::exists(dir_.path() + "/new/55555.exf"));
  }
};

QTEST_MAIN(CreationCommandsTest)
#include "creation_commands_test.moc"
