// Keyword commands of the main window as a compiler uses them: a dialog filled and confirmed, its
// text written as records; the current edit of an existing keyword.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

#include "core/prompter.h"
#include "core/records.h"
#include "core/settings.h"
#include "core/widgets/QtText.h"
#include "dictionary/archive_import.h"
#include "dictionary/data_module.h"
#include "editors/widgets/ExfTTlFrm.h"
#include "editors/widgets/KeywordDialog.h"
#include "workspace/widgets/ExfMain.h"
#include "workspace/widgets/PageEditor.h"
#include "testing/widgets/widget_driving.h"

using namespace quillet;
using namespace quillet::testing;

// Each slot opens a copied entry in a window backed by a dictionary module imported once, then
// drives a keyword dialog through OnNextDialog and checks the records written to the page.
class KeywordCommandsTest : public QObject {
  Q_OBJECT

 private:
  // Holds the config home, the imported dictionary store and the copied entries.
  QTemporaryDir dir_;
  ScriptedPrompter prompter_;
  // Built once in initTestCase from the imported store and lent by raw pointer to every window, so
  // it must outlive them.
  std::unique_ptr<TDtMd> module_;
  // Keywords for which the window asked the input-mode question, in order; cleared before each
  // test.
  std::vector<std::string> inputModeAsked_;

  // Uses default settings under dir_, not the settings file; the hook records each keyword and
  // answers 0 without showing anything.
  std::unique_ptr<TMainFrm> OpenWindow(const QString& entry, const QString& folder = QStringLiteral("entries")) {
    auto window = std::make_unique<TMainFrm>(DefaultSettings(FromQt(dir_.path())), BuildProgramPaths(FromQt(dir_.path())),
                                             module_.get());
    window->SetPrompter(prompter_);
    window->InputModeHook = [this](const std::string& keyword) {
      inputModeAsked_.push_back(keyword);
      return 0;
    };
    window->FillDictionaryPanel();
    // The entry is copied from the chosen set ("entries" or "corpus") straight into dir_ as
    // <entry>.exf.
    const QString file = CopyRealFile(folder + "/" + entry + ".txt", dir_.path() + "/" + entry + ".exf");
    window->FileOpenAccept({file});
    // Refreshes the actions for the opened page, so the isEnabled checks in the tests see its
    // state.
    window->ActLstUpdate();
    return window;
  }

  int FindLine(TPageEditor& editor, const std::string& start) {
    for (int n = 1; n <= editor.LineCount(); ++n)
      if (editor.Line(n).starts_with(start)) return n;
    return 0;
  }

 private slots:
  // If the module cannot be created from the imported store, the whole run fails here.
  void initTestCase() {
    QVERIFY(dir_.isValid());
    qputenv("XDG_CONFIG_HOME", (dir_.path() + "/config").toLocal8Bit());
    const std::string store = FromQt(dir_.path() + "/d4acc1.sqlite");
    ImportArchiveDictionaries(FromQt(Exfor() + "/dictionaries/archive-9129"), store);
    module_ = std::make_unique<TDtMd>();
    QVERIFY(module_->DataModuleCreate(store));
  }

  void init() {
    prompter_ = ScriptedPrompter();
    inputModeAsked_.clear();
  }

  void institutesFromTheCodedDialog() {
    auto w = OpenWindow("11448");
    TPageEditor& editor = *w->ActiveEditor();
    // The cursor in the BIB section of the first subentry, on its TITLE record.
    const int title = FindLine(editor, "TITLE");
    QVERIFY(title > 0);
    editor.SetCaret({title, 1});
    QVERIFY(w->Action("inpInstitute")->isEnabled());
    // Registered before the trigger that opens the dialog, and runs against that dialog.
    OnNextDialog([](TKeywordDlg& dialog) {
      auto* list = dialog.findChild<QComboBox*>("CmbBx");
      QVERIFY(list != nullptr);
      // Typed in lower case and written as 1USABNL: NewBtn starts the record and AddBtn puts 2FR
      // SAC into the same one, giving a single line with both codes.
      list->setEditText("1usabnl");
      Click(dialog, "NewBtn");
      list->setEditText("2FR SAC");
      Click(dialog, "AddBtn");
      QCOMPARE(dialog.Lines(), TextLines{"(1USABNL,2FR SAC)"});
      Click(dialog, "OKBtn");
    });
    w->Action("inpInstitute")->trigger();
    // The first subentry already has INSTITUTE: asked, the answer "Replace" puts the new records
    // in place of the old ones.
    QCOMPARE(inputModeAsked_, std::vector<std::string>{"INSTITUTE"});
    QVERIFY(FindLine(editor, "INSTITUTE  (1USABNL,2FR SAC)") > 0);
    // The earlier institute is gone, not kept beside the new one.
    QCOMPARE(FindLine(editor, "INSTITUTE  (1USAORL)"), 0);
  }

  void currentEditOfAComment() {
    auto w = OpenWindow("20057");
    TPageEditor& editor = *w->ActiveEditor();
    const int correction = FindLine(editor, "CORRECTION");
    QVERIFY(correction > 0);
    // The caret sits in the line after CORRECTION, which still belongs to that record.
    editor.SetCaret({correction + 1, 5});
    const int before = editor.LineCount();
    OnNextDialog([](TKeywordDlg& dialog) {
      QVERIFY(!dialog.NewInput());
      QCOMPARE(dialog.windowTitle(), QStringLiteral("Correction Editing"));
      TextLines lines = dialog.Lines();
      QVERIFY(lines.size() >= 3);
      QVERIFY(lines.front().starts_with(".For Compton"));
      dialog.SetLines({"Corrected for Compton scattering."});
      Click(dialog, "OKBtn");
    });
    w->Action("inpEdit")->trigger();
    QCOMPARE(editor.Line(correction), std::string("CORRECTION Corrected for Compton scattering."));
    // The record's lines are replaced by one, so the page is two lines shorter and ERR-ANALYS now
    // follows directly.
    QCOMPARE(editor.LineCount(), before - 2);
    QVERIFY(editor.Line(correction + 1).starts_with("ERR-ANALYS"));
  }

  // METHOD of subentry 002 of 23224 mixes a code without pointer, free text and two pointered
  // codes: OK on the text as shown leaves every byte of the page as it was.
  void currentEditWithOkOnUnchangedTextWritesNothing() {
    auto w = OpenWindow("23224", "corpus");
    TPageEditor& editor = *w->ActiveEditor();
    int method = 0;
    // The search starts at subentry 002's SUBENT line so an earlier METHOD is skipped; setting
    // method ends the loop at the first match.
    for (int n = FindLine(editor, "SUBENT        23224002"); n <= editor.LineCount() && method == 0; ++n)
      if (editor.Line(n).starts_with("METHOD")) method = n;
    QVERIFY(method > 0);
    editor.SetCaret({method + 1, 5});
    // The whole page text is kept to compare after OK.
    const QString text = editor.toPlainText();
    bool shown = false;
    OnNextDialog([&shown](TKeywordDlg& dialog) {
      QVERIFY(!dialog.NewInput());
      QCOMPARE(dialog.Lines().size(), std::size_t{6});
      QCOMPARE(dialog.Lines()[4], std::string("M(ACTIV) 4 or 10 daily irradiations for 2 hrs"));
      shown = true;
      Click(dialog, "OKBtn");
    });
    w->Action("inpEdit")->trigger();
    QVERIFY(shown);
    QCOMPARE(editor.toPlainText(), text);
    QVERIFY(!editor.document()->isModified());
  }

  void cancellingWithTextAsks() {
    auto w = OpenWindow("11448");
    TPageEditor& editor = *w->ActiveEditor();
    editor.SetCaret({FindLine(editor, "TITLE"), 1});
    const std::string text = FromQt(editor.toPlainText());
    prompter_.Answer(DialogResult::No);   // Close without adding? No: stays open
    prompter_.Answer(DialogResult::Yes);  // and then Yes
    OnNextDialog([](TKeywordDlg& dialog) {
      dialog.TextFrame()->AddLine("Some comment");
      Click(dialog, "CancelBtn");
      // The first Cancel with text gets the queued No, so the dialog stays open; the second gets
      // Yes and closes it.
      QVERIFY(dialog.isVisible());
      Click(dialog, "CancelBtn");
    });
    w->Action("inpCmnt")->trigger();
    QCOMPARE(FromQt(editor.toPlainText()), text);
    // Both messages are the same question, one for each Cancel.
    QCOMPARE(prompter_.Messages().size(), std::size_t{2});
    QCOMPARE(prompter_.Messages()[0].text, std::string("Close without adding?"));
  }

  void currentEditOfAReference() {
    auto w = OpenWindow("11448");
    TPageEditor& editor = *w->ActiveEditor();
    const int reference = FindLine(editor, "REFERENCE");
    QVERIFY(reference > 0);
    editor.SetCaret({reference, 3});
    QVERIFY(w->Action("inpREFERENCE")->isEnabled());
    QVERIFY(w->Action("inpSTATUS")->isEnabled());
    QVERIFY(w->Action("inpRelRef")->isEnabled());
    QVERIFY(w->Action("inpMonRef")->isEnabled());
    OnNextDialog([](TKeywordDlg& dialog) {
      QVERIFY(!dialog.NewInput());
      QCOMPARE(dialog.windowTitle(), QStringLiteral("Reference Input"));
      QCOMPARE(dialog.Lines(), TextLines{"(R,ORNL-CF-53-8-22,195308)"});
      auto* types = dialog.findChild<QComboBox*>("RfrTpBx");
      QVERIFY(types != nullptr);
      types->setCurrentIndex(types->findText("Thesis or dissertation"));
      dialog.findChild<QLineEdit*>("AuthEdt")->setText("Reese");
      dialog.findChild<QLineEdit*>("YearEdt")->setText("53");
      // The text frame is cleared so the page gets only the record built from the form.
      dialog.TextFrame()->Clear();
      // "New Record" of the reference form (the frame's "Add DOI" has the same object name).
      Click(*dialog.findChild<QWidget*>("RfrnBsFrm"), "NewBtn");
      Click(dialog, "OKBtn");
    });
    w->Action("inpEdit")->trigger();
    // For example, type "Thesis or dissertation", author Reese and year "53" become
    // (T,Reese,1953).
    QVERIFY(editor.Line(reference).starts_with("REFERENCE  (T,Reese,1953)"));
  }

  void keywordsWithoutAnEditorSayTheyCannotBeEdited() {
    // COVARIANCE has no editor of its own.
    auto w = OpenWindow("33148");
    TPageEditor& editor = *w->ActiveEditor();
    editor.SetCaret({FindLine(editor, "COVARIANCE"), 3});
    w->Action("inpEdit")->trigger();
    QCOMPARE(prompter_.Messages().back().text, std::string("Edit is not provided for this keyword"));
    // At the start of the page the same command asks for a position instead of naming a keyword.
    editor.SetCaret({1, 1});
    w->Action("inpEdit")->trigger();
    QCOMPARE(prompter_.Messages().back().text, std::string("Select position for editing in file"));
  }
};

QTEST_MAIN(KeywordCommandsTest)
#include "keyword_commands_test.moc"
