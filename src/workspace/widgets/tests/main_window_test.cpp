// The main window driven as a user drives it: by action and object names, on real entries.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>

#include <filesystem>
#include <functional>

#include "core/memory_lines.h"
#include "core/records.h"
#include "core/prompter.h"
#include "core/settings.h"
#include "core/keyword_codes.h"
#include "core/text_file.h"
#include "core/widgets/QtText.h"
#include "dictionary/archive_import.h"
#include "dictionary/data_module.h"
#include "dictionary/dictionary_text.h"
#include "help/lexfor_help_folder.h"
#include "help/widgets/ExfHelp.h"
#include "workspace/widgets/ExfDicPanel.h"
#include "workspace/widgets/ExfMain.h"
#include "workspace/widgets/PageEditor.h"
#include "testing/widgets/widget_driving.h"

using namespace quillet;
using namespace quillet::testing;

namespace {

// Walks the tree depth first, adding each item's column-0 caption before those of its children, so
// the list follows the tree from top to bottom; an empty tree gives an empty list. The walk is
// held in a std::function because a lambda can only call itself through such a named object.
QStringList TreeCaptions(QTreeWidget* tree) {
  QStringList captions;
  std::function<void(QTreeWidgetItem*)> walk = [&](QTreeWidgetItem* item) {
    captions << item->text(0);
    for (int i = 0; i < item->childCount(); ++i) walk(item->child(i));
  };
  for (int i = 0; i < tree->topLevelItemCount(); ++i) walk(tree->topLevelItem(i));
  return captions;
}

// Searches every level for a caption equal to the given one and returns the first match findItems
// reports, or nullptr when none matches, which is why callers QVERIFY the result before using it.
QTreeWidgetItem* FindNode(QTreeWidget* tree, const QString& caption) {
  const auto found = tree->findItems(caption, Qt::MatchExactly | Qt::MatchRecursive);
  return found.isEmpty() ? nullptr : found.front();
}

// Gives the file's bytes as ReadTextFile returns them, so tests can look for exact text and count
// CR and LF characters.
std::string ReadBytes(const QString& path) { return ReadTextFile(FromQt(path)).bytes; }

}  // namespace

// QtTest runs initTestCase once, then init before each private slot, with every slot being one
// test; the slots share the temporary folder, the work folder and the scripted prompter.
class MainWindowTest : public QObject {
  Q_OBJECT

 private:
  // Root of everything the tests write: the config folder, the work copies and the program paths
  // given to each window.
  QTemporaryDir dir_;
  QString work_;
  // Holds the answers queued with Answer() and records each message shown; init replaces it so no
  // answer or message carries over between tests.
  ScriptedPrompter prompter_;

  // Settings are loaded afresh for every window, so a second window sees what an earlier one saved
  // on close, which the restart test depends on. The prompter is attached before any command can
  // ask a question.
  std::unique_ptr<TMainFrm> NewWindow(TDtMd* module = nullptr) {
    SettingsLoadResult loaded = LoadSettings();
    auto window = std::make_unique<TMainFrm>(loaded.Settings, BuildProgramPaths(FromQt(dir_.path())), module);
    window->SetPrompter(prompter_);
    return window;
  }

  // The copy keeps the entry number as its name with the .exf suffix, which is why tabs read like
  // "20057.exf".
  QString CopyEntry(const QString& entry) {
    return CopyRealFile("entries/" + entry + ".txt", work_ + "/" + entry + ".exf");
  }

  QTreeWidget* Tree(TMainFrm& w) { return w.findChild<QTreeWidget*>(QStringLiteral("ExfTree")); }

 private slots:
  // XDG_CONFIG_HOME is redirected into the temporary folder before any settings are loaded, so
  // LoadSettings and SettingsFilePath read and write there rather than in the user's
  // configuration.
  void initTestCase() {
    QVERIFY(dir_.isValid());
    qputenv("XDG_CONFIG_HOME", (dir_.path() + "/config").toLocal8Bit());
    work_ = dir_.path() + "/work";
    QVERIFY(QDir().mkpath(work_));
  }

  // Removing the settings file makes each test start from default settings, which "first run"
  // relies on.
  void init() {
    prompter_ = ScriptedPrompter();
    QFile::remove(QString::fromStdString(SettingsFilePath()));
  }

  void openShowsTheTreeAndTheStatus() {
    auto w = NewWindow();
    w->show();
    // With no page open there is nothing to close.
    QVERIFY(!w->Action("flClose")->isEnabled());
    w->FileOpenAccept({CopyEntry("20057")});
    QCOMPARE(w->PageCount(), 1);
    QCOMPARE(w->findChild<QTabWidget*>("PgCntrl")->tabText(0), QStringLiteral("20057.exf"));
    QVERIFY(w->findChild<TPageEditor*>("TxtEdt0") != nullptr);
    const QStringList captions = TreeCaptions(Tree(*w));
    // The tree starts with the ENTRY record and ends with ENDENTRY; COMMON or NOCOMMON appears as
    // a node but ENDCOMMON does not.
    QVERIFY(captions.size() > 10);
    QVERIFY(captions.front().startsWith("ENTRY"));
    QCOMPARE(captions.back(), QStringLiteral("ENDENTRY"));
    QVERIFY(captions.contains("REACTION"));
    QVERIFY(captions.contains("NOCOMMON") || captions.contains("COMMON"));
    QVERIFY(!captions.contains("ENDCOMMON"));
    // Processing events and waiting lets updates that run after the event loop regains control set
    // the action states and the status panel before they are read.
    QApplication::processEvents();
    QTest::qWait(200);
    QVERIFY(w->Action("flClose")->isEnabled());
    // A freshly opened, unmodified page leaves Save disabled.
    QVERIFY(!w->Action("FileSv")->isEnabled());
    QCOMPARE(w->findChild<QLabel*>("StatusPanel2")->text(),
             QStringLiteral("Total: %1").arg(w->ActiveEditor()->LineCount()));
    QCOMPARE(w->findChild<QLineEdit*>("EnEdt")->text(), QStringLiteral("20057"));
    // Opening the same file again activates its page and adds none.
    w->FileOpenAccept({work_ + "/20057.exf"});
    QCOMPARE(w->PageCount(), 1);
    QCOMPARE(w->OpenFiles().Count(), 1);
  }

  void firstRunHidesThreeButtons() {
    auto w = NewWindow();
    w->show();
    // QVERIFY2 reports the button name as the failure message.
    for (const char* hidden : {"inpRadDet", "inpCorrc", "inpHist"}) QVERIFY2(!w->ButtonShown(hidden), hidden);
    for (const char* shown : {"inpTitle", "inpNewReact", "inpEdit", "inpData", "AltCBtn"})
      QVERIFY2(w->ButtonShown(shown), shown);
    // Their commands stay in the menus.
    QVERIFY(w->Action("inpHist")->isVisible());
  }

  void clickingAReactionNodeMovesTheCaret() {
    auto w = NewWindow();
    w->FileOpenAccept({CopyEntry("20057")});
    QTreeWidgetItem* node = FindNode(Tree(*w), "REACTION");
    QVERIFY(node != nullptr);
    // Each node keeps its record's line number in Qt::UserRole; the line is checked to be the
    // REACTION record before clicking.
    const int line = node->data(0, Qt::UserRole).toInt();
    QVERIFY(w->ActiveEditor()->Line(line).starts_with("REACTION"));
    Tree(*w)->setCurrentItem(node);
    // setCurrentItem does not emit itemClicked, so the signal is emitted by hand to reach the
    // window's click handler.
    emit Tree(*w)->itemClicked(node, 0);
    QCOMPARE(w->ActiveEditor()->GetCaret().line, line);
    // Column 12 is where the record's text begins after its 11-character keyword field, as with
    // "(" in "REACTION   (26-FE-56(N,TOT),,SIG)".
    QCOMPARE(w->ActiveEditor()->GetCaret().column, 12);
    QVERIFY(w->findChild<QLabel*>("StatusPanel5")->text().contains("BIB section"));
  }

  void deletingTheDataNodeLeavesNoData() {
    auto w = NewWindow();
    w->FileOpenAccept({CopyEntry("20057")});
    QTreeWidgetItem* data = FindNode(Tree(*w), "DATA");
    QVERIFY(data != nullptr);
    const int line = data->data(0, Qt::UserRole).toInt();
    const int before = w->ActiveEditor()->LineCount();
    Tree(*w)->setCurrentItem(data);
    // The confirmation dialog is modal and trigger blocks until it closes, so its OK answer has to
    // be arranged before the trigger.
    AnswerNextDialog("OKBtn");
    w->findChild<QAction*>("cmDel")->trigger();
    // The whole DATA section is replaced by a single NODATA record on the DATA line, so the page
    // gets shorter and is marked modified.
    QCOMPARE(w->ActiveEditor()->Line(line), std::string("NODATA"));
    QVERIFY(w->ActiveEditor()->LineCount() < before);
    QVERIFY(TreeCaptions(Tree(*w)).contains("NODATA"));
    QVERIFY(w->ActiveEditor()->IsModified());
  }

  void closeAsksAndObeysCancelNoAndYes() {
    auto w = NewWindow();
    const QString file = CopyEntry("11448");
    w->FileOpenAccept({file});
    w->ActiveEditor()->InsertLineAt(3, "COMMENT    added");
    // The answer is queued before the trigger because the question is asked during it; Cancel
    // keeps the page open.
    prompter_.Answer(DialogResult::Cancel);
    w->Action("flClose")->trigger();
    QCOMPARE(w->PageCount(), 1);
    QCOMPARE(prompter_.Messages().back().text, "Save changes in file " + FromQt(file) + "?");
    QVERIFY(prompter_.Messages().back().withCancel);

    // No closes the page without writing, and the closed file goes to the front of the recent
    // list.
    prompter_.Answer(DialogResult::No);
    w->Action("flClose")->trigger();
    QCOMPARE(w->PageCount(), 0);
    QVERIFY(ReadBytes(file).find("COMMENT    added") == std::string::npos);
    QCOMPARE(w->Recent().Names().front(), FromQt(file));

    // Second round: the same edit answered with Yes is written to the file.
    w->FileOpenAccept({file});
    w->ActiveEditor()->InsertLineAt(3, "COMMENT    added");
    prompter_.Answer(DialogResult::Yes);
    w->Action("flClose")->trigger();
    QCOMPARE(w->PageCount(), 0);
    // Saved with the file's counts and identifications (the record gets its own in columns 67-79).
    QVERIFY(ReadBytes(file).find("COMMENT    added") != std::string::npos);
  }

  void saveKeepsTheBackupAndWritesCrLf() {
    auto w = NewWindow();
    const QString file = CopyEntry("12205");
    const std::string original = ReadBytes(file);
    w->FileOpenAccept({file});
    w->ActiveEditor()->InsertLineAt(4, "COMMENT    saved\tnow");
    // Action states are recomputed only here, and a disabled QAction ignores trigger, so without
    // this call Save would not run after the edit.
    w->ActLstUpdate();
    w->Action("FileSv")->trigger();
    QVERIFY(!w->ActiveEditor()->IsModified());
    // The backup holds the file exactly as it was before the save.
    QCOMPARE(ReadBytes(work_ + "/12205.exf.BAK"), original);
    const std::string saved = ReadBytes(file);
    // The tab becomes spaces: "COMMENT    saved" is 16 characters long, and "now" starts after
    // column 22, the next multiple of 11.
    QVERIFY(saved.find("COMMENT    saved      now ") != std::string::npos);
    QVERIFY(saved.find("\n\n") == std::string::npos);
    // Every line end is written as CR LF: equal counts of both and no empty line from doubled
    // ends.
    QCOMPARE(std::count(saved.begin(), saved.end(), '\n'), std::count(saved.begin(), saved.end(), '\r'));
  }

  void emptyFilesAreNumberedAndSavedUnderAChosenName() {
    auto w = NewWindow();
    // The leftover NewExf01 makes numbering skip its number, so the two new files become NewExf00
    // and NewExf02.
    QFile(work_ + "/NewExf01").open(QIODevice::WriteOnly);  // left over from an earlier run
    w->Settings().LastOpenCatalog = FromQt(work_);
    w->Action("FileNewEmpt")->trigger();
    w->Action("FileNewEmpt")->trigger();
    QCOMPARE(w->OpenFiles()[0].name, FromQt(work_ + "/NewExf00"));
    QCOMPARE(w->OpenFiles()[1].name, FromQt(work_ + "/NewExf02"));
    // An empty file exists on disk as soon as it is created.
    QVERIFY(QFile::exists(work_ + "/NewExf00"));

    w->ActiveEditor()->InsertLineAt(1, "ENTRY            12345   20260101");
    // SaveDialogHook replaces the save-as dialog and returns the chosen path, so the numbered file
    // is saved under the entry's name.
    w->SaveDialogHook = [this](const QString&, const QString&) { return work_ + "/12345.exf"; };
    w->ActLstUpdate();
    w->Action("FileSv")->trigger();
    QVERIFY(QFile::exists(work_ + "/12345.exf"));
    // After the save under the new name the numbered file is gone, no backup is made for a name
    // that did not exist, and the page counts as an opened file.
    QVERIFY(!QFile::exists(work_ + "/NewExf02"));
    QVERIFY(!QFile::exists(work_ + "/12345.exf.BAK"));
    QCOMPARE(w->OpenFiles()[1].kind, FileKind::Opened);
    QCOMPARE(w->findChild<QTabWidget*>("PgCntrl")->tabText(1), QStringLiteral("12345.exf"));
  }

  void threeFilesComeBackAfterARestart() {
    const QStringList files = {CopyEntry("11448"), CopyEntry("12205"), CopyEntry("20057")};
    {
      auto w = NewWindow();
      w->FileOpenAccept(files);
      QCOMPARE(w->PageCount(), 3);
      // With no modified page, close succeeds and records the open files, which the next window
      // restores.
      QVERIFY(w->close());
    }
    auto w = NewWindow();
    w->show();
    QCOMPARE(w->PageCount(), 3);
    auto* pages = w->findChild<QTabWidget*>("PgCntrl");
    QCOMPARE(pages->tabText(0), QStringLiteral("11448.exf"));
    QCOMPARE(pages->tabText(2), QStringLiteral("20057.exf"));
    // After the restart the first page is the active one.
    QCOMPARE(w->ActivePage(), 0);
    // Closing the middle page renames the editors after their pages.
    pages->setCurrentIndex(1);
    w->Action("flClose")->trigger();
    // Closing index 1 moves 20057.exf to index 1, and editors are renamed to match page indexes,
    // so TxtEdt2 no longer exists.
    QCOMPARE(w->ActivePage(), 1);
    QCOMPARE(pages->tabText(1), QStringLiteral("20057.exf"));
    QVERIFY(w->findChild<TPageEditor*>("TxtEdt1") != nullptr);
    QVERIFY(w->findChild<TPageEditor*>("TxtEdt2") == nullptr);
  }

  void exitAnsweredCancelKeepsEverything() {
    auto w = NewWindow();
    w->show();
    w->FileOpenAccept({CopyEntry("11448")});
    w->ActiveEditor()->InsertLineAt(3, "COMMENT    x");
    // Answers are consumed in order: Yes to the exit question, then Cancel to the save question,
    // which stops the close and keeps the page.
    prompter_.Answer(DialogResult::Yes);     // Exit the program?
    prompter_.Answer(DialogResult::Cancel);  // Save changes in file ...?
    QVERIFY(!w->close());
    QCOMPARE(w->PageCount(), 1);
    QCOMPARE(prompter_.Messages()[0].text, "Exit the program?");
  }

  void openingCompletesAMissingEnd() {
    const QString file = work_ + "/incomplete.exf";
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    // Seven lines with LF ends and no ENDSUBENT or ENDENTRY; opening adds both, so 7 + 2 = 9
    // lines, counted from 1.
    out.write("ENTRY            12345   20260101\nSUBENT        12345001   20260101\nBIB\nTITLE      x\n"
              "ENDBIB\nNOCOMMON\nNODATA\n");
    out.close();
    auto w = NewWindow();
    w->FileOpenAccept({file});
    QCOMPARE(w->ActiveEditor()->LineCount(), 9);
    QCOMPARE(Trim(w->ActiveEditor()->Line(8)), std::string("ENDSUBENT"));
    QCOMPARE(Trim(w->ActiveEditor()->Line(9)), std::string("ENDENTRY"));
    QVERIFY(w->ActiveEditor()->IsModified());
  }

  void cuttingTheIdentificationColumns() {
    auto w = NewWindow();
    w->FileOpenAccept({CopyEntry("11448")});
    auto* box = w->findChild<QCheckBox*>("UsePstnChck");
    // The box starts checked; unchecking it cuts every line to at most 66 characters, which
    // changes the page.
    QVERIFY(box->isChecked());
    box->click();
    for (int n = 1; n <= w->ActiveEditor()->LineCount(); ++n) QVERIFY(w->ActiveEditor()->Line(n).size() <= 66);
    QVERIFY(w->ActiveEditor()->IsModified());
  }

  // "EXFOR help" shows the contents of the LEXFOR help built beside the program.
  void exforHelpShowsTheLexforContents() {
    QTemporaryDir programDir;
    QVERIFY(programDir.isValid());
    // Pointing the program folder at a temporary one makes the window look for the help built
    // there; the variable is unset at the end so later tests see the default.
    qputenv("QUILLET_PROGRAM_DIR", QFile::encodeName(programDir.path()));
    const TextFileResult keywords =
        ReadTextFile(FromQt(Exfor() + "/dictionaries/archive-9129/DICT_ARC_NEW.002"));
    QVERIFY2(keywords.ok, keywords.error.c_str());
    // The help folder is built from the documents and the dictionary codes before the window is
    // created.
    const LexforHelpFolderResult built =
        WriteLexforHelpFolder(FromQt(Exfor() + "/docs"), FromQt(programDir.filePath(QStringLiteral("LEXFOR HELP"))),
                              ReadArchiveDictionaryCodes(keywords.bytes));
    QVERIFY2(built.ok, built.error.c_str());
    auto w = NewWindow();
    w->findChild<QAction*>("hlpEXFOR")->trigger();
    QVERIFY(HelpWindow() != nullptr);
    // The LEXFOR help file is shown at its index page, while the current help file is still the
    // program's own.
    QCOMPARE(HelpWindow()->ShownHelpFile(), programDir.filePath(QStringLiteral("LEXFOR HELP.chm")));
    QCOMPARE(HelpWindow()->ShownPage(), QStringLiteral("/index.htm"));
    const QString text = HelpWindow()->Browser()->toPlainText();
    QVERIFY2(text.contains(QStringLiteral("LEXFOR and the EXFOR Formats")), qPrintable(text.left(300)));
    for (const char* item : {"INSTITUTE", "Absorption", "Chapter 7. INFORMATION-IDENTIFIER KEYWORDS"})
      QVERIFY2(text.contains(QString::fromLatin1(item)), item);
    QCOMPARE(CurrentHelpFile(), programDir.filePath(QStringLiteral("Help_Quillet.chm")));
    // Closing the help window keeps it from outliving this test.
    CloseHelpWindow();
    qunsetenv("QUILLET_PROGRAM_DIR");
  }

  void dictionaryPanelFindAndAddSelected() {
    const std::string store = FromQt(dir_.path() + "/d4acc1.sqlite");
    // The archive dictionaries are imported into a new SQLite store, which the module then opens.
    ImportArchiveDictionaries(FromQt(Exfor() + "/dictionaries/archive-9129"), store);
    TDtMd module;
    auto w = NewWindow(&module);
    // The fill callback is set before DataModuleCreate so that the panel is filled when the store
    // opens.
    module.OnFillPanel = [&w] { w->FillDictionaryPanel(); };
    QVERIFY(module.DataModuleCreate(store));
    TDictionaryPanel* panel = w->DictionaryPanel();
    QVERIFY(panel->Model()->rowCount() > 30);
    w->FileOpenAccept({CopyEntry("11448")});
    w->ActiveEditor()->SetCaret({4, 1});

    // A dictionary root and one code selected: the root is reported once, the code inserted.
    QTreeView* tree = panel->Tree();
    // Root row 2 and its first child are both selected; the root is reported with a single message
    // and only the child's code is inserted.
    const QModelIndex institutes = panel->Model()->index(2, 0);
    const QModelIndex firstInstitute = panel->Model()->index(0, 0, institutes);
    tree->selectionModel()->select(institutes, QItemSelectionModel::Select);
    tree->selectionModel()->select(firstInstitute, QItemSelectionModel::Select);
    panel->findChild<QPushButton*>("DicAddBtn")->click();
    QCOMPARE(prompter_.Messages().size(), std::size_t{1});
    QCOMPARE(prompter_.Messages()[0].text, std::string("No item is selected"));
    const std::string code = ReadListCode(FromQt(firstInstitute.data().toString()));
    QVERIFY(w->ActiveEditor()->Line(4).starts_with(code));

    // A code's tool tip shows its long explanation from the store.
    QString tip;
    // The loop stops at the first caption starting with "1USAABD - ", once its tool tip is read.
    for (int row = 0; row < panel->Model()->rowCount(institutes) && tip.isEmpty(); ++row) {
      const QModelIndex entry = panel->Model()->index(row, 0, institutes);
      if (entry.data().toString().startsWith(QStringLiteral("1USAABD - "))) tip = entry.data(Qt::ToolTipRole).toString();
    }
    QVERIFY2(tip.contains(QStringLiteral("Compare 1USABRL which is not the same.")), qPrintable(tip));
    // A root's tool tip is just its caption.
    QCOMPARE(institutes.data(Qt::ToolTipRole).toString(), institutes.data().toString());

    // Find in lower case matches upper-case captions; the ticked results are inserted.
    panel->ShowResults = [](const std::vector<std::string>& found) {
      return std::vector<std::string>(found.begin(), found.begin() + std::min<std::size_t>(2, found.size()));
    };
    panel->findChild<QLineEdit*>("FndEdt")->setText("vienna");
    w->ActiveEditor()->SetCaret({5, 1});
    panel->findChild<QPushButton*>("FndBtn")->click();
    QVERIFY(w->ActiveEditor()->Line(5).find(',') != std::string::npos);
    panel->findChild<QLineEdit*>("FndEdt")->setText("no such text anywhere");
    panel->findChild<QPushButton*>("FndBtn")->click();
    QCOMPARE(prompter_.Messages().back().text, std::string("Nothing was found"));
  }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
