// The decay-data, nuclide-field and heading editors through the main window's commands: one dialog
// of each kind filled on a copy of a real entry, its records read back from the page; a current
// edit with OK on the text as shown changes nothing.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "core/prompter.h"
#include "core/settings.h"
#include "core/widgets/QtText.h"
#include "dictionary/archive_import.h"
#include "dictionary/data_module.h"
#include "editors/widgets/KeywordDialog.h"
#include "testing/widgets/widget_driving.h"
#include "workspace/widgets/ExfMain.h"
#include "workspace/widgets/PageEditor.h"

using namespace quillet;
using namespace quillet::testing;

// Each test opens a fresh window on a copied entry, registers a handler for the keyword dialog the
// command will open, triggers the command and reads the records back from the page; the dictionary
// module is opened once and shared by all tests.
class NuclideCommandsTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;
  ScriptedPrompter prompter_;
  // Opened once from the real store in initTestCase and given to every window.
  std::unique_ptr<TDtMd> module_;

  std::unique_ptr<TMainFrm> OpenWindow(const QString& entry, const QString& folder = QStringLiteral("entries")) {
    // DefaultSettings rather than LoadSettings keeps each window free of saved state.
    auto window = std::make_unique<TMainFrm>(DefaultSettings(FromQt(dir_.path())), BuildProgramPaths(FromQt(dir_.path())),
                                             module_.get());
    window->SetPrompter(prompter_);
    // Answers the input-mode question without a dialog, choosing mode 1.
    window->InputModeHook = [](const std::string&) { return 1; };  // "Add Information"
    window->FillDictionaryPanel();
    const QString file = CopyRealFile(folder + "/" + entry + ".txt", dir_.path() + "/" + entry + ".exf");
    window->FileOpenAccept({file});
    // Recomputes action states so that the keyword commands are enabled before they are triggered.
    window->ActLstUpdate();
    return window;
  }

  // Returns the number of the first line at or after from, counted from 1, that starts with the
  // prefix, or 0 when there is none, which is why callers check for a value above 0.
  static int FindLine(TPageEditor& editor, const std::string& start, int from = 1) {
    for (int n = from; n <= editor.LineCount(); ++n)
      if (editor.Line(n).starts_with(start)) return n;
    return 0;
  }

  // The cursor on the first BIB keyword record of subentry 002.
  static void CursorInSecondSubentry(TPageEditor& editor, const std::string& entry) {
    // The prefix copies the fixed-width SUBENT record, such as "SUBENT        20057002".
    const int subent = FindLine(editor, "SUBENT        " + entry + "002");
    QVERIFY(subent > 0);
    editor.SetCaret({subent + 2, 1});
  }

  // Sets the combo box's edit text as if typed, so values that are not list items can be entered.
  static void SetListText(QWidget& dialog, const char* name, const QString& text) {
    Child<QComboBox>(dialog, name)->setEditText(text);
  }

 private slots:
  void initTestCase() {
    QVERIFY(dir_.isValid());
    qputenv("XDG_CONFIG_HOME", (dir_.path() + "/config").toLocal8Bit());
    module_ = std::make_unique<TDtMd>();
    // The shared module must open before any window is built with it.
    QVERIFY(module_->DataModuleCreate(RealStorePath()));
  }

  void init() { prompter_ = ScriptedPrompter(); }

  void decayDataRecordWrittenIntoTheSubentry() {
    auto w = OpenWindow("20057");
    TPageEditor& editor = *w->ActiveEditor();
    CursorInSecondSubentry(editor, "20057");
    const int line = editor.GetCaret().line;
    // The handler is registered before the trigger because the dialog is modal and the trigger
    // blocks until it closes.
    OnNextDialog([](TKeywordDlg& dialog) {
      QCOMPARE(dialog.windowTitle(), QStringLiteral("Decay Data Description"));
      QVERIFY(dialog.NewInput());
      SetListText(dialog, "NclBx", "26-FE-59");
      Type(Child<QLineEdit>(dialog, "NmbEdt"), "44.6");
      SetListText(dialog, "UntBx", "D - days");
      SetListText(dialog, "Sf1Bx", "DG - Decay Gammas");
      Type(Child<QLineEdit>(dialog, "Sf2Edt"), "1099.2");
      Type(Child<QLineEdit>(dialog, "Sf3Edt"), "0.565");
      // Writes the first record from the fields; the flag, nuclide and OK then assemble the second
      // one piece by piece.
      Click(dialog, "NewCdBtn");
      // A second record built from pieces: the flag opens it, the nuclide follows, OK closes it.
      Child<QCheckBox>(dialog, "FlgChBx")->click();
      Click(dialog, "FlgAddBtn");
      SetListText(dialog, "NclBx", "27-CO-60");
      Click(dialog, "NclAddBtn");
      // Until OK the second record lacks its closing parenthesis; on the page it is closed and
      // indented 11 spaces as a continuation.
      QCOMPARE(dialog.Lines(), (TextLines{"(26-FE-59,44.6D,DG,1099.2,0.565)", "((1.)27-CO-60"}));
      Click(dialog, "OKBtn");
    });
    w->Action("inpDecay")->trigger();
    QCOMPARE(editor.Line(line), std::string("DECAY-DATA (26-FE-59,44.6D,DG,1099.2,0.565)"));
    QCOMPARE(editor.Line(line + 1), std::string("           ((1.)27-CO-60)"));
    QVERIFY(prompter_.Messages().empty());
  }

  // Three radiation groups chained on lines of their own, written as the keyword's records.
  void chainedRadiationGroupsWritten() {
    auto w = OpenWindow("20057");
    TPageEditor& editor = *w->ActiveEditor();
    CursorInSecondSubentry(editor, "20057");
    const int line = editor.GetCaret().line;
    OnNextDialog([](TKeywordDlg& dialog) {
      SetListText(dialog, "NclBx", "23-V-48");
      Click(dialog, "NclAddBtn");
      Type(Child<QLineEdit>(dialog, "NmbEdt"), "15.97");
      SetListText(dialog, "UntBx", "D");
      Click(dialog, "HlfAddBtn");
      for (const char* energy : {"944.3", "983.5", "1311.6"}) {
        SetListText(dialog, "Sf1Bx", "DG");
        Type(Child<QLineEdit>(dialog, "Sf2Edt"), energy);
        Click(dialog, "RadAddBtn");
      }
      Click(dialog, "OKBtn");
    });
    w->Action("inpDecay")->trigger();
    // The commas given back to each line keep the empty abundances: the groups read as three.
    QCOMPARE(editor.Line(line), std::string("DECAY-DATA (23-V-48,15.97D,DG,944.3,,DG,983.5,,DG,1311.6)"));
    QVERIFY(editor.Line(line + 1).starts_with("REACTION"));
  }

  void radDetPointersLandInColumnEleven() {
    auto w = OpenWindow("20057");
    TPageEditor& editor = *w->ActiveEditor();
    CursorInSecondSubentry(editor, "20057");
    const int line = editor.GetCaret().line;
    OnNextDialog([](TKeywordDlg& dialog) {
      QCOMPARE(dialog.windowTitle(), QStringLiteral("Information about Decay Radiation and Nuclides in Reaction"));
      // Pointers enabled: the first record gets pointer 1, and the value 2 entered in VlEdt
      // numbers the second.
      Child<QCheckBox>(dialog, "PntUseBx")->click();
      SetListText(dialog, "NclBx", "26-FE-59");
      SetListText(dialog, "CmbBx", "DG - Decay Gammas");
      Click(dialog, "NewCdBtn");
      Type(Child<QLineEdit>(dialog, "VlEdt"), "2");
      SetListText(dialog, "NclBx", "27-CO-60");
      Click(dialog, "NewCdBtn");
      QCOMPARE(dialog.Lines(), (TextLines{"1(26-FE-59,DG)", "2(27-CO-60)"}));
      Click(dialog, "OKBtn");
    });
    w->Action("inpRadDet")->trigger();
    // "RAD-DET   " is 10 characters long, so each pointer starts in column 11, with continuations
    // indented to match.
    QCOMPARE(editor.Line(line), std::string("RAD-DET   1(26-FE-59,DG)"));
    QCOMPARE(editor.Line(line + 1), std::string("          2(27-CO-60)"));
  }

  void enSecRecordFromHeadingAndNucleus() {
    auto w = OpenWindow("20057");
    TPageEditor& editor = *w->ActiveEditor();
    CursorInSecondSubentry(editor, "20057");
    const int line = editor.GetCaret().line;
    OnNextDialog([](TKeywordDlg& dialog) {
      QCOMPARE(dialog.windowTitle(), QStringLiteral("Information about Secondary Energies"));
      SetListText(dialog, "HdCmbBx", "E - Energy of outgoing particle, lab. system");
      SetListText(dialog, "NclBx", "26-FE-56");
      Click(dialog, "NewRcdBtn");
      Click(dialog, "OKBtn");
    });
    w->Action("inpEnSec")->trigger();
    QCOMPARE(editor.Line(line), std::string("EN-SEC     (E,26-FE-56)"));
  }

  void currentEditOfDecayDataWithOkWritesNothing() {
    auto w = OpenWindow("20057");
    TPageEditor& editor = *w->ActiveEditor();
    const int decay = FindLine(editor, "DECAY-DATA");
    QVERIFY(decay > 0);
    // A caret inside an existing record makes the edit command open it for editing, shown without
    // its keyword.
    editor.SetCaret({decay, 3});
    const QString text = editor.toPlainText();
    bool shown = false;
    OnNextDialog([&shown](TKeywordDlg& dialog) {
      QVERIFY(!dialog.NewInput());
      QCOMPARE(dialog.windowTitle(), QStringLiteral("Decay Data Description"));
      QCOMPARE(dialog.Lines(), TextLines{"(15-P-30,2.55MIN,AR,511.)"});
      shown = true;
      Click(dialog, "OKBtn");
    });
    w->Action("inpEdit")->trigger();
    QVERIFY(shown);
    // OK on unchanged text leaves the page text identical.
    QCOMPARE(editor.toPlainText(), text);
  }

  // One value changed in the first DECAY-DATA line of 10966 subentry 002: that record alone is
  // written again (its identification kept), the other 29 stay byte for byte with their aligned
  // continuations, and the change is one undo step.
  void currentEditRewritesOnlyTheChangedRecord() {
    auto w = OpenWindow("10966", QStringLiteral("corpus"));
    TPageEditor& editor = *w->ActiveEditor();
    // The HISTORY record found after it bounds the 30 lines of the DECAY-DATA records.
    const int decay = FindLine(editor, "DECAY-DATA ((3.)34-SE-83-G,22.6MIN");
    QVERIFY(decay > 0);
    const int history = FindLine(editor, "HISTORY", decay);
    std::vector<std::string> before;
    for (int n = decay; n < history; ++n) before.push_back(editor.Line(n));
    QCOMPARE(before.size(), std::size_t(30));
    editor.SetCaret({decay, 20});
    OnNextDialog([](TKeywordDlg& dialog) {
      TextLines lines = dialog.Lines();
      QCOMPARE(lines.size(), std::size_t(30));
      // "22.6" becomes "22.5", the same length, so no column of the record moves.
      lines[0].replace(lines[0].find("22.6"), 4, "22.5");
      dialog.SetLines(lines);
      Click(dialog, "OKBtn");
    });
    w->Action("inpEdit")->trigger();
    QCOMPARE(FindLine(editor, "HISTORY", decay), history);
    std::string changed = before.front();
    changed.replace(changed.find("22.6"), 4, "22.5");
    // The record's identification starts at offset 66 and stays there because the replacement kept
    // the length.
    QVERIFY(changed.find("1096600200004") == 66);
    QCOMPARE(editor.Line(decay), changed);
    for (int n = decay + 1; n < history; ++n) QCOMPARE(editor.Line(n), before[static_cast<std::size_t>(n - decay)]);
    // A single undo restores the original line, so the rewrite is one undo step.
    editor.undo();
    QCOMPARE(editor.Line(decay), before.front());
  }

  void currentEditOfMonitorKeepsItsCode() {
    auto w = OpenWindow("20057");
    TPageEditor& editor = *w->ActiveEditor();
    const int monitor = FindLine(editor, "MONITOR");
    QVERIFY(monitor > 0);
    editor.SetCaret({monitor, 3});
    OnNextDialog([](TKeywordDlg& dialog) {
      QCOMPARE(dialog.windowTitle(), QStringLiteral("Standard Reference Data (Monitor)"));
      QCOMPARE(dialog.Lines(), TextLines{"(15-P-31(N,A)13-AL-28,,SIG)"});
      // The ")" taken off is put back on OK: the text is as it was, and the record too.
      dialog.SetLines({"(15-P-31(N,A)13-AL-28,,SIG"});
      Click(dialog, "OKBtn");
    });
    const std::string before = editor.Line(monitor);
    w->Action("inpEdit")->trigger();
    QCOMPARE(editor.Line(monitor), before);
    QVERIFY(!editor.document()->isModified());
  }

  // OK on a MONITOR shown for editing writes nothing: free text after the code stays without ")",
  // and so does a text whose parentheses the compiler left open ("(13.8+-0.88 mb.").
  void currentEditOfMonitorFreeTextWritesNothing_data() {
    // Each row gives the folder, the entry and the number of lines the dialog is expected to show.
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("lines");
    QTest::newRow("free text") << "entries" << "41057" << 3;
    QTest::newRow("parenthesis left open") << "corpus" << "c0454" << 3;
  }
  void currentEditOfMonitorFreeTextWritesNothing() {
    QFETCH(QString, folder);
    QFETCH(QString, entry);
    QFETCH(int, lines);
    auto w = OpenWindow(entry, folder);
    TPageEditor& editor = *w->ActiveEditor();
    const int monitor = FindLine(editor, "MONITOR");
    QVERIFY(monitor > 0);
    // The caret is placed in the MONITOR's continuation line, column 15, so the record is opened
    // from its second line.
    editor.SetCaret({monitor + 1, 15});
    const QString text = editor.toPlainText();
    bool shown = false;
    OnNextDialog([&shown, lines](TKeywordDlg& dialog) {
      QCOMPARE(dialog.Lines().size(), std::size_t(lines));
      shown = true;
      Click(dialog, "OKBtn");
    });
    w->Action("inpEdit")->trigger();
    QVERIFY(shown);
    QCOMPARE(editor.toPlainText(), text);
  }
};

QTEST_MAIN(NuclideCommandsTest)
#include "nuclide_commands_test.moc"
