// File and subentry creation from the main window: "EXFOR file..." writes the pattern's entry into
// a new file and opens it in a new page; "SUBENTRY", "SUBENTRY-wizard" and "SUBENTRY001" insert a
// whole subentry into the active page as one undo step, read back by the structure scan.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "core/memory_lines.h"
#include "core/position.h"
#include "core/prompter.h"
#include "core/records.h"
#include "core/settings.h"
#include "core/structure.h"
#include "core/text_file.h"
#include "core/widgets/QtPath.h"
#include "core/widgets/QtText.h"
#include "creation/widgets/ExfNew.h"
#include "creation/widgets/ExfSbnt.h"
#include "creation/widgets/ExfSbnt1.h"
#include "creation/widgets/ExfSbntWzrd.h"
#include "dictionary/data_module.h"
#include "editors/widgets/ExfTTlFrm.h"
#include "editors/widgets/InpRgmDlg.h"
#include "reactions/widgets/ExfRctFrm.h"
#include "tables/common_section.h"
#include "tables/widgets/CmnFrm.h"
#include "testing/widgets/widget_driving.h"
#include "workspace/widgets/ExfMain.h"
#include "workspace/widgets/PageEditor.h"

using namespace quillet;
using namespace quillet::testing;

namespace {

// Parses the page into subentries, using the keyword codes from KeywordCodes().
std::vector<TSubent> Scan(const EditorLines& lines) { return ParseStructure(lines, KeywordCodes()); }

// Every subentry of the page complete: ENDBIB, ENDSUBENT, its tables closed.
bool Complete(const EditorLines& lines) {
  // A page with no subentries counts as complete. Otherwise, one stopped scan or one nonzero
  // CheckSubent code makes the page incomplete.
  for (const TSubent& s : Scan(lines))
    if (s.ScanStopped || CheckSubent(s).Code != 0) return false;
  return true;
}

}  // namespace

class SubentryCommandsTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;
  QString work_;
  // Created again in init() for each test, so queued answers and recorded messages never carry
  // over between tests.
  std::unique_ptr<ScriptedPrompter> prompter_;
  // The data module is created once in initTestCase from the real store. Every window created with
  // NewWindow uses it.
  std::unique_ptr<TDtMd> module_;

  // LastOpenCatalog is set to the work folder with a trailing slash, because "EXFOR file..."
  // writes the new file into the last folder. ActLstUpdate then refreshes which actions are
  // enabled.
  std::unique_ptr<TMainFrm> NewWindow() {
    auto window = std::make_unique<TMainFrm>(DefaultSettings(FromQt(dir_.path())), BuildProgramPaths(FromQt(dir_.path())),
                                             module_.get());
    window->SetPrompter(*prompter_);
    window->Settings().LastOpenCatalog = PathFromQt(work_ + "/");
    window->ActLstUpdate();
    return window;
  }

  std::unique_ptr<TMainFrm> OpenWindow(const QString& entry) {
    auto window = NewWindow();
    // A fresh copy of the stored entry is written as .exf before each opening, so changes made by
    // an earlier test never show up.
    window->FileOpenAccept({CopyRealFile("entries/" + entry + ".txt", work_ + "/" + entry + ".exf")});
    window->ActLstUpdate();
    return window;
  }

  // Returns the number (counted from 1) of the first line at or after from that starts with start,
  // or 0 if no line does.
  static int FindLine(const EditorLines& lines, const std::string& start, int from = 1) {
    for (int n = from; n <= lines.LineCount(); ++n)
      if (lines.Line(n).starts_with(start)) return n;
    return 0;
  }

 private slots:
  void initTestCase() {
    QVERIFY(dir_.isValid());
    qputenv("XDG_CONFIG_HOME", (dir_.path() + "/config").toLocal8Bit());
    work_ = dir_.path() + "/work";
    QVERIFY(QDir().mkpath(work_));
    module_ = std::make_unique<TDtMd>();
    std::string error;
    // On failure, the data module's error text is shown.
    QVERIFY2(module_->DataModuleCreate(RealStorePath(), &error), error.c_str());
  }

  void init() { prompter_ = std::make_unique<ScriptedPrompter>(); }

  // "New EXFOR file" with two data subentries, the second with a DATA table: the file is written
  // in the last folder and opened in a new page, complete.
  void patternCreatesTheFileAndOpensItInANewPage() {
    auto w = NewWindow();
    QVERIFY(w->Action("FileNewPattern")->isEnabled());
    OnNextDialog([](TExfNewDlg& dialog) {
      // OK stays disabled until an entry number is typed. The lowercase "a9876" is typed on
      // purpose, to show that it is turned into capitals.
      QVERIFY(!Child<QPushButton>(dialog, "OkBtn")->isEnabled());
      Type(Child<QLineEdit>(dialog, "EntrEdt"), QStringLiteral("a9876"));
      QVERIFY(Child<QPushButton>(dialog, "OkBtn")->isEnabled());
      // Stepping the counter up gives two data subentries, shown as two tabs. The second tab,
      // index 1, is subentry 3, and only that one gets a DATA table of 8 fields and 3 rows.
      Child<QSpinBox>(dialog, "SubUpDn")->stepUp();
      auto* tabs = Child<QTabBar>(dialog, "SbTab");
      QCOMPARE(tabs->count(), 2);
      QCOMPARE(tabs->tabText(1), QStringLiteral("SUBENTRY 3"));
      tabs->setCurrentIndex(1);
      Child<QCheckBox>(dialog, "DtChBx")->click();
      Child<QSpinBox>(dialog, "ClnUpDn")->setValue(8);
      Child<QSpinBox>(dialog, "StrUpDn")->setValue(3);
      Click(dialog, "OkBtn");
    });
    w->Action("FileNewPattern")->trigger();
    QCOMPARE(w->PageCount(), 1);
    // CREATE takes the focus from "ENTRY :", which puts its text into capitals.
    const QString file = work_ + "/A9876.exf";
    QVERIFY(QFileInfo::exists(file));
    TPageEditor& page = *w->ActiveEditor();
    // Columns 1-66; the new file carries its identification in columns 67-80.
    std::string entry = page.Line(1).substr(0, 66);
    // Takes columns 1-66 without trailing blanks, so that the comparison with the ENTRY text and
    // today's date stamp leaves the identification out.
    entry.erase(entry.find_last_not_of(' ') + 1);
    QCOMPARE(entry, std::string("ENTRY            A9876   ") + DateStamp(Today()));
    const std::vector<TSubent> subentries = Scan(page);
    // Three subentries: 001 plus the two data subentries 002 and 003.
    QCOMPARE(subentries.size(), std::size_t{3});
    QCOMPARE(subentries[2].Number, std::string("A9876003"));
    QVERIFY(subentries[2].HasData);
    QCOMPARE(subentries[2].DataFields, 8);
    QCOMPARE(subentries[2].DataRows, 3);
    QVERIFY(!subentries[1].HasData);
    QVERIFY(Complete(page));
    // The page was just opened from the file it wrote, so it is not modified.
    QVERIFY(!page.IsModified());
    // The file on disk is the page's text.
    const MemoryLines disk = MemoryLines::FromText(ReadTextFile(PathFromQt(file)).bytes);
    QCOMPARE(disk.LineCount(), page.LineCount());
    QCOMPARE(LineKey(disk.Line(disk.LineCount())), std::string("ENDENTRY"));
  }

  // An existing file is rewritten only after "Yes".
  void patternAsksBeforeRewritingAFile() {
    WriteFile(work_ + "/B1234.exf", "the compiler's entry\r\n");
    auto w = NewWindow();
    OnNextDialog([](TExfNewDlg& dialog) {
      Type(Child<QLineEdit>(dialog, "EntrEdt"), QStringLiteral("B1234"));
      Click(dialog, "OkBtn");
    });
    // The No answer is queued before the trigger and answers the rewrite question. The window then
    // opens no page, and the file keeps its earlier bytes.
    prompter_->Answer(DialogResult::No);
    w->Action("FileNewPattern")->trigger();
    QCOMPARE(prompter_->Messages().back().text, std::string("File with such name exists. Rewrite it?"));
    QCOMPARE(w->PageCount(), 0);
    QCOMPARE(ReadTextFile(PathFromQt(work_ + "/B1234.exf")).bytes, std::string("the compiler's entry\r\n"));
  }

  // "SUBENTRY Wizard" with a REACTION code and a COMMON section of two columns, after the current
  // subentry of 11448: the subentry reads back with its REACTION and COMMON, and one undo takes
  // it away.
  void wizardInsertsASubentryInOneUndoStep() {
    auto w = OpenWindow(QStringLiteral("11448"));
    TPageEditor& editor = *w->ActiveEditor();
    const std::vector<std::string> before = AllLines(editor);
    const std::vector<TSubent> old = Scan(editor);
    QVERIFY(old.size() >= 2);
    // Places the caret two lines below SUBENT 001, inside that subentry. ReparseAndRefresh makes
    // the window see 001 as the current subentry before the wizard action is checked.
    editor.SetCaret({old[0].SubentLine + 2, 1});
    w->ReparseAndRefresh();
    QVERIFY(w->Action("inpSubentWzrd")->isEnabled());
    // The next free number after subentry 001 (002 and the others are taken).
    const QString free = QString::fromStdString(SubentryNumberText(SuggestedSubentryNumber(old, 0, SubentryPlace::AfterCurrent)));
    QVERIFY(free != QStringLiteral("002"));
    OnNextDialog([free](TExfSbntWzrdDlg& dialog) {
      QCOMPARE(Child<QLineEdit>(dialog, "SbntNmbEdt")->text(), free);
      QVERIFY(Child<QRadioButton>(dialog, "CrSbBtn")->isChecked());
      QCOMPARE(dialog.CurrentNode(), 0);
      dialog.ReactionFrame()->TextFrame()->Editor()->setPlainText(QStringLiteral("(92-U-235(N,F),,SIG)"));
      // Typing 7 overrides the suggestion, which is why the added subentry is 11448007.
      Type(Child<QLineEdit>(dialog, "SbntNmbEdt"), QStringLiteral("7"));
      Child<QCheckBox>(dialog, "CmnChbx")->click();
      Click(dialog, "NextBtn");
      // Three Next presses lead from node 0 to node 3, the COMMON page.
      Click(dialog, "NextBtn");
      Click(dialog, "NextBtn");
      QCOMPARE(dialog.CurrentNode(), 3);
      QVERIFY(Child<QPushButton>(dialog, "NextBtn")->isEnabled());  // the DATA SECTION follows
      TComnFrm* frame = dialog.CommonFrame();
      auto add = [frame](const QString& heading, const QString& units, const QString& value) {
        Type(Child<QComboBox>(frame, "HdCmbBx"), heading);
        // Gives the units box focus and runs pending events before the units are typed.
        Child<QComboBox>(frame, "UntCmbBx")->lineEdit()->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        Type(Child<QComboBox>(frame, "UntCmbBx"), units);
        Type(Child<QLineEdit>(frame, "ValEdt"), value);
        Click(frame, "AddBtn");
      };
      add(QStringLiteral("EN"), QStringLiteral("MEV"), QStringLiteral("14.5"));
      add(QStringLiteral("ANG"), QStringLiteral("ADEG"), QStringLiteral("90"));
      QCOMPARE(frame->Columns().size(), std::size_t{2});
      Click(dialog, "OKBtn");
    });
    w->Action("inpSubentWzrd")->trigger();
    // Any message fails the test. The first message's text is used as the failure note, and an
    // empty string when there is none, so the empty vector is never indexed.
    QVERIFY2(prompter_->Messages().empty(), prompter_->Messages().empty() ? "" : prompter_->Messages()[0].text.c_str());
    const std::vector<TSubent> now = Scan(editor);
    QCOMPARE(now.size(), old.size() + 1);
    // The new subentry starts on the line after subentry 001's ENDSUBENT, so it is second in the
    // scan.
    const TSubent& added = now[1];
    QCOMPARE(added.SubentLine, old[0].EndSubentLine + 1);
    QCOMPARE(added.Number, std::string("11448007"));
    QCOMPARE(editor.Line(added.SubentLine + 2), std::string("REACTION   (92-U-235(N,F),,SIG)"));
    QCOMPARE(Trim(added.ReactionText), std::string("(92-U-235(N,F),,SIG)"));
    QVERIFY(added.HasCommon);
    TCommonTable table;
    QVERIFY(ReadCommonSection(editor, added, table));
    QCOMPARE(table.Count, 2);
    QCOMPARE(table.Columns[0], (TCmnRec{"EN", "MEV", "14.5"}));
    // The value typed as "90" reads back as "90.", while "14.5" reads back unchanged.
    QCOMPARE(table.Columns[1], (TCmnRec{"ANG", "ADEG", "90."}));
    // No DATA section was chosen, so the subentry ends with NODATA.
    QCOMPARE(LineKey(editor.Line(added.EndSubentLine - 1)), std::string("NODATA"));
    QVERIFY(Complete(editor));
    // One undo step.
    w->ActLstUpdate();
    QVERIFY(w->Action("EditUndo")->isEnabled());
    w->Action("EditUndo")->trigger();
    QCOMPARE(editor.LineCount(), static_cast<int>(before.size()));
    // A single undo restores every line exactly, which shows the insertion was one undo step.
    QCOMPARE(AllLines(editor), before);
  }

  // "SUBENTRY" with "End of File" and the largest DATA skeleton: inserted before ENDENTRY, whole.
  void patternSubentryAtTheEndOfTheFile() {
    auto w = OpenWindow(QStringLiteral("11448"));
    TPageEditor& editor = *w->ActiveEditor();
    const int count = editor.LineCount();
    // The dialog should suggest the sequence number that follows the last subentry.
    const int last = static_cast<int>(Scan(editor).back().SeqNo);
    OnNextDialog([last](TExfSbntDlg& dialog) {
      ClickRadio(Child<QRadioButton>(dialog, "EndBtn"));
      QCOMPARE(Child<QLineEdit>(dialog, "SbntNmbEdt")->text(), ToQt(SubentryNumberText(last + 1)));
      Child<QCheckBox>(dialog, "ADD-RESChBx")->click();
      Child<QCheckBox>(dialog, "DtChBx")->click();
      Child<QSpinBox>(dialog, "ClnUpDn")->setValue(18);
      Child<QSpinBox>(dialog, "StrUpDn")->setValue(50);
      Click(dialog, "OKBtn");
    });
    w->Action("inpSubent")->trigger();
    QCOMPARE(LineKey(editor.Line(editor.LineCount())), std::string("ENDENTRY"));
    const TSubent added = Scan(editor).back();
    // The new SUBENT takes the line where ENDENTRY was, so ENDENTRY moves to follow the inserted
    // subentry.
    QCOMPARE(added.SubentLine, count);
    QCOMPARE(added.DataFields, 18);
    QCOMPARE(added.DataRows, 50);
    // Keywords are counted in the window's own structure, and ADD-RES, added by its checkbox, is
    // the third.
    const TSubent& scanned = w->Structure().back();  // keywords by the window's keyword codes
    QCOMPARE(scanned.KeywordCount, 3);
    QCOMPARE(scanned.Keywords[2].Name, std::string("ADD-RES"));
    QVERIFY(Complete(editor));
  }

  // "SUBENTRY001" in a file with subentry 001, "Replace Information": the old one is gone.
  void subentry001ReplacesTheExistingOne() {
    auto w = OpenWindow(QStringLiteral("11448"));
    TPageEditor& editor = *w->ActiveEditor();
    const std::vector<TSubent> old = Scan(editor);
    // Saves the first TITLE record of the file, so that the check below can confirm it is gone.
    const std::string oldTitle = editor.Line(FindLine(editor, "TITLE"));
    OnNextDialog([](TSbnt1Dlg& dialog) {
      QVERIFY(!Child<QPushButton>(dialog, "HelpBtn")->isVisible());
      Child<QCheckBox>(dialog, "CmnChBx")->click();
      Child<QSpinBox>(dialog, "CmnUpDn")->setValue(7);
      Click(dialog, "OKBtn");
    });
    QString message;
    // A second dialog answers the question about the existing subentry 001, records its text and
    // chooses to replace the old subentry.
    OnNextDialog([&message](TInpRgmDlg& dialog) {
      message = dialog.Message();
      dialog.SetChoice(TInpRgmDlg::kReplace);
      Click(dialog, "OKBtn");
    });
    w->Action("inpSubent1")->trigger();
    QCOMPARE(message, QStringLiteral("This ENTRY alredy contains SUBENTRY1"));
    const std::vector<TSubent> now = Scan(editor);
    QCOMPARE(now.size(), old.size());
    QCOMPARE(now[0].Number, std::string("11448001"));
    // No line starts with the old TITLE text any more.
    QCOMPARE(FindLine(editor, oldTitle), 0);
    QCOMPARE(LineKey(editor.Line(now[0].SubentLine + 2)), std::string("TITLE"));
    QCOMPARE(now[0].CommonFields, 7);
    // The count is unchanged, and the next subentry follows directly after the new 001, so nothing
    // of the old 001 is left between them.
    QCOMPARE(now[1].SubentLine, now[0].EndSubentLine + 1);
    QVERIFY(Complete(editor));
  }
};

// QTEST_MAIN creates the application and runs the slots. The .moc include is needed because the
// Q_OBJECT class is defined in this file.
QTEST_MAIN(SubentryCommandsTest)
#include "subentry_commands_test.moc"
