// The code frame and the coded-keyword editors (INSTITUTE and the other coded dialogs, FACILITY,
// ERR-ANALYS) over the real EXFOR dictionaries, imported once into a temporary store. The dialogs
// are driven by object name as a user would: text typed into the lists and fields, items chosen,
// buttons clicked; questions and errors go to a scripted prompter.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/prompter.h"
#include "core/widgets/QtText.h"
#include "dictionary/archive_import.h"
#include "dictionary/data_module.h"
#include "dictionary/dataset.h"
#include "dictionary/dictionary_text.h"
#include "dictionary/keyword_store.h"
#include "dictionary/widgets/ExfSrch.h"
#include "editors/code_frame.h"
#include "editors/widgets/ExfCdDlg.h"
#include "editors/widgets/ExfCdFrm.h"
#include "editors/widgets/ExfErrAnl.h"
#include "editors/widgets/ExfFclFrm.h"
#include "editors/widgets/ExfTTlFrm.h"
#include "editors/widgets/PnlFrm.h"
#include "help/lexfor_help_folder.h"
#include "help/widgets/ExfHelp.h"
#include "testing/widgets/widget_driving.h"

using namespace quillet;
using namespace quillet::testing;

namespace {

// ArchiveDir is another name for RealArchiveDir, called once in initTestCase to find the
// dictionaries to import.
const auto ArchiveDir = RealArchiveDir;

// Gives the list's item texts in display order, so comparing them with a sorted vector also checks
// the list's sort order.
std::vector<std::string> Items(const QComboBox* list) {
  std::vector<std::string> items;
  for (int i = 0; i < list->count(); ++i) items.push_back(FromQt(list->itemText(i)));
  return items;
}

// Gives the texts of the prompter's messages in the order they were shown; the tests that care
// about a message's kind check it separately.
std::vector<std::string> Texts(const ScriptedPrompter& prompter) {
  std::vector<std::string> texts;
  for (const auto& message : prompter.Messages()) texts.push_back(message.text);
  return texts;
}

// Finds the dialog's free-text frame by its object name TtlFr; the tests type into its editor and
// move its caret.
TTtlFr* TextFrameOf(QWidget* dialog) { return Child<TTtlFr>(dialog, "TtlFr"); }

}  // namespace

// One temporary store is shared by every test. init builds a new TDtMd over that store for each
// test and cleanup drops it. Sorts, filters and ObsoleteUse set on one test's datasets therefore
// never reach the next test's module.
class CodeEditorsTest : public QObject {
  Q_OBJECT

 private:
  // Owns the folder holding the store file for the whole run.
  QTemporaryDir dir_;
  std::string store_;
  // Rebuilt in init for every test; the datasets the tests reach through DataSet belong to it.
  std::unique_ptr<TDtMd> module_;

  // Every Name of a dataset's rows that pass its filter.
  std::vector<std::string> Names(const char* dataset) {
    // Reads the rows in the dataset's current sort and filter. The result is in dataset order and
    // is sorted only where a caller sorts it.
    Dataset& rows = module_->DataSet(dataset);
    std::vector<std::string> names;
    for (int i = 0; i < rows.RecordCount(); ++i) names.emplace_back(rows.NameAt(i));
    return names;
  }

 private slots:
  void initTestCase() {
    QVERIFY(dir_.isValid());
    // The import runs once, before the first test, because it is done in initTestCase rather than
    // in init.
    store_ = dir_.filePath(QStringLiteral("d4acc1.sqlite")).toStdString();
    const ArchiveImportReport report = ImportArchiveDictionaries(ArchiveDir(), store_);
    QVERIFY2(report.ok, report.error.c_str());
  }

  void init() {
    module_ = std::make_unique<TDtMd>();
    std::string error;
    // Each test opens the same store again; a failed open reports its error text as the failure
    // message.
    QVERIFY2(module_->DataModuleCreate(store_, &error), error.c_str());
  }

  void cleanup() { module_.reset(); }

  // ---- The codes the tests use are in the real dictionaries ----------------------------------

  void codesOfTheTestsExist() {
    Dataset& institutes = module_->DataSet("InstTbl");
    // Locate takes the bare code, and Name then gives "code - description", the text the lists
    // show.
    QVERIFY(institutes.Locate("1USABNL"));
    QCOMPARE(std::string(institutes.Name()), std::string("1USABNL - Brookhaven National Laboratory, Upton, NY"));
    QVERIFY(institutes.Locate("2FR SAC"));
    QCOMPARE(std::string(institutes.Name()), std::string("2FR SAC - CEA/Saclay"));
    // Saclay's code has a blank in it: "2FRSAC" is no code.
    QVERIFY(!institutes.Locate("2FRSAC"));
    QVERIFY(institutes.Locate("2FR AAA"));
    // The store flags this code EXT; extinctCodeAsksWithItsDescription depends on this for its
    // question.
    QCOMPARE(std::string(institutes.FieldByName("statFlag")), std::string("EXT"));
    QVERIFY(module_->DataSet("DtctTbl").Locate("SCIN"));
    QVERIFY(module_->DataSet("FacilTbl").Locate("CYCLO"));
    QVERIFY(module_->DataSet("ErrAnlTbl").Locate("ERR-1"));
  }

  // ---- The code frame ---------------------------------------------------------------------

  void codeFrameControls() {
    ScriptedPrompter prompter;
    // The scripted prompter records every question and error, so each test can prove exactly which
    // were shown, or that none were.
    TCodDlg dialog(*module_, "DETECTOR", nullptr, &prompter);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Detector Description"));
    QCOMPARE(dialog.Panel()->LexforTopic(), QStringLiteral("Detector1"));
    QCOMPARE(dialog.Panel()->ProgramTopic(), QStringLiteral("Detector"));
    QCOMPARE(Child<QLabel>(&dialog, "NmLbl")->text(), QStringLiteral("DETECTOR"));
    QCOMPARE(Child<QGroupBox>(&dialog, "DictGrp")->title(), QStringLiteral("Dictionary"));

    struct Button {
      const char* name;
      QString caption;
      QString hint;
    };
    for (const Button& b : {Button{"FndBtn", "Search", "Find code word in dictionary"},
                            Button{"NewBtn", "New Code", "Insert code into a new record"},
                            Button{"AddBtn", "Add to String", "Add code to the same parenthesis"},
                            Button{"ErrAddBtn", "Add", "Add Err-Analys code to cursor position"}}) {
      auto* button = Child<QPushButton>(&dialog, b.name);
      QCOMPARE(button->text(), b.caption);
      QCOMPARE(button->toolTip(), b.hint);
    }
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // ErrAddBtn exists in this frame but is hidden for DETECTOR; isVisible is only meaningful once
    // the window is shown.
    QVERIFY(!Child<QPushButton>(&dialog, "ErrAddBtn")->isVisible());

    // The list: the detectors' Names, sorted, twelve rows dropped down, its text empty.
    auto* list = Child<QComboBox>(&dialog, "CmbBx");
    // Names gives the dataset's order; it is sorted here because the list sorts its items as
    // texts.
    std::vector<std::string> expected = Names("DtctTbl");
    std::sort(expected.begin(), expected.end());
    QCOMPARE(Items(list), expected);
    QVERIFY(list->count() > 50);
    QCOMPARE(list->maxVisibleItems(), 12);
    QVERIFY(list->isEditable());
    QVERIFY(list->currentText().isEmpty());

    // New Code and Add to String follow the list's text.
    auto* newButton = Child<QPushButton>(&dialog, "NewBtn");
    auto* addButton = Child<QPushButton>(&dialog, "AddBtn");
    QVERIFY(!newButton->isEnabled());
    QVERIFY(!addButton->isEnabled());
    QVERIFY(Child<QPushButton>(&dialog, "FndBtn")->isEnabled());
    // Any non-empty text enables both buttons, even text that is no code; the code is checked only
    // when a button is clicked.
    Type(list, QStringLiteral("sc"));
    QVERIFY(newButton->isEnabled());
    QVERIFY(addButton->isEnabled());
    list->lineEdit()->clear();
    QVERIFY(!newButton->isEnabled());
    // Choosing an item sets the list's text as well, so the buttons follow a chosen item just as
    // they follow typed text.
    Choose(list, QStringLiteral("SCIN - Scintillation detector"));
    QVERIFY(addButton->isEnabled());

    // Disabling the frame disables the list and the insert buttons.
    dialog.CodeFrame()->EnableCodeFrame(false);
    QVERIFY(!list->isEnabled());
    QVERIFY(!newButton->isEnabled());
    QVERIFY(!addButton->isEnabled());
    // Re-enabling restores the insert buttons because the list still holds the chosen text.
    dialog.CodeFrame()->EnableCodeFrame(true);
    QVERIFY(list->isEnabled());
    QVERIFY(newButton->isEnabled());
    QVERIFY(prompter.Messages().empty());
  }

  // The list is sorted as texts whatever order the dataset gives.
  void listIsSortedWhateverTheDatasetOrder() {
    Dataset& detectors = module_->DataSet("DtctTbl");
    // A descending sort on Code makes the dataset order differ from the text order, so this test
    // really checks the list's own sort. The is_sorted check below guards that premise.
    QVERIFY(detectors.SetSort("Code DESC"));
    TCodFrm frame(*module_);
    frame.SetKeyword("DETECTOR");
    frame.SetDataset(detectors);
    frame.FillList();
    std::vector<std::string> expected = Names("DtctTbl");
    QVERIFY(!std::is_sorted(expected.begin(), expected.end()));
    std::sort(expected.begin(), expected.end());
    QCOMPARE(Items(frame.List()), expected);
    // Clears the sort on this test's module; init builds a new module for the next test in any
    // case.
    detectors.SetSort("");
  }

  void enterInTheListDoesNotCloseTheDialog() {
    ScriptedPrompter prompter;
    TCodDlg dialog(*module_, "DETECTOR", nullptr, &prompter);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* list = Child<QComboBox>(&dialog, "CmbBx");
    Type(list, QStringLiteral("scin"));
    // Return in the editable list reaches neither OK nor the dialog's accept. The dialog stays
    // open, nothing is asked, and the typed text is kept as typed rather than replaced by an item.
    QTest::keyClick(list->lineEdit(), Qt::Key_Return);
    QVERIFY(dialog.isVisible());
    QVERIFY(prompter.Messages().empty());
    QCOMPARE(list->currentText(), QStringLiteral("scin"));
  }

  // INSTITUTE: "New Code" with a typed code, then "Add to String" with a chosen item.
  void instituteNewCodeThenAddToString() {
    ScriptedPrompter prompter;
    TCodDlg dialog(*module_, "INSTITUTE", nullptr, &prompter);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Laboratory, institute or university input"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* list = Child<QComboBox>(&dialog, "CmbBx");
    // The institute dataset is not filtered here, so the list has one item for each row the
    // dataset reports.
    QCOMPARE(list->count(), module_->DataSet("InstTbl").RecordCount());

    // Typed in lower case; NewBtn writes the code in upper case as a new parenthesis and then
    // clears the list's text.
    Type(list, QStringLiteral("1usabnl"));
    Click(&dialog, "NewBtn");
    QCOMPARE(dialog.Lines(), TextLines{"(1USABNL)"});
    QVERIFY(list->currentText().isEmpty());
    QVERIFY(!Child<QPushButton>(&dialog, "NewBtn")->isEnabled());
    QVERIFY(!Child<QPushButton>(&dialog, "AddBtn")->isEnabled());

    // AddBtn puts the chosen item's code, not its description, into the same parenthesis after a
    // comma.
    Choose(list, QStringLiteral("2FR SAC - CEA/Saclay"));
    Click(&dialog, "AddBtn");
    QCOMPARE(dialog.Lines(), TextLines{"(1USABNL,2FR SAC)"});
    QVERIFY(list->currentText().isEmpty());

    // Free text on a further line, then OK.
    auto* edit = TextFrameOf(&dialog)->Editor();
    // Return at the end of the code line starts a second line, and Lines() hands back the frame's
    // text split into lines.
    edit->moveCursor(QTextCursor::End);
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClicks(edit, QStringLiteral("Neutron group"));
    QCOMPARE(dialog.Lines(), (TextLines{"(1USABNL,2FR SAC)", "Neutron group"}));
    // OK is allowed because the frame has lines, and the dialog closes as Accepted without a
    // question.
    Click(&dialog, "OKBtn");
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
    QVERIFY(prompter.Messages().empty());
  }

  void okWithEmptyTextShowsCodeIsNotDefined() {
    ScriptedPrompter prompter;
    TCodDlg dialog(*module_, "METHOD", nullptr, &prompter);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // With an empty frame, AcceptAllowed shows the default EmptyMessage as an error and refuses,
    // so the dialog stays open.
    Click(&dialog, "OKBtn");
    QVERIFY(dialog.isVisible());
    QCOMPARE(Texts(prompter), std::vector<std::string>{"Code is not defined"});
    QCOMPARE(prompter.Messages()[0].kind, ScriptedPrompter::Kind::Error);
  }

  void closingWithTextAsks() {
    // Answers are used in order: No to the first question keeps the dialog open, and Yes to the
    // second lets it close.
    ScriptedPrompter prompter({DialogResult::No, DialogResult::Yes});
    TCodDlg dialog(*module_, "ANALYSIS", nullptr, &prompter);
    // SetOptions makes this a new input; only a new input asks on Cancel, as
    // editModeCaptionTopicsAndLines shows for edit mode.
    dialog.SetOptions(InputOptions{});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The lines are set after showing, so HoldsInput sees text when Cancel is clicked.
    dialog.SetLines({"(MLA)"});
    Click(&dialog, "CancelBtn");
    QVERIFY(dialog.isVisible());
    Click(&dialog, "CancelBtn");
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(Texts(prompter), (std::vector<std::string>{"Close without adding?", "Close without adding?"}));
  }

  void unknownCodeInsertsNothing() {
    ScriptedPrompter prompter;
    TCodDlg dialog(*module_, "INSTITUTE", nullptr, &prompter);
    auto* list = Child<QComboBox>(&dialog, "CmbBx");
    // Without its blank, the code is not in the dictionary. NewBtn and AddBtn each check it and
    // each shows the error once, hence two messages.
    Type(list, QStringLiteral("2FRSAC"));
    Click(&dialog, "NewBtn");
    Click(&dialog, "AddBtn");
    QVERIFY(dialog.Lines().empty());
    QCOMPARE(Texts(prompter), (std::vector<std::string>{"Code does not exist", "Code does not exist"}));
    // The text stays for correcting.
    QCOMPARE(list->currentText(), QStringLiteral("2FRSAC"));
  }

  void extinctCodeAsksWithItsDescription() {
    ScriptedPrompter prompter({DialogResult::No, DialogResult::Yes});
    TCodDlg dialog(*module_, "INSTITUTE", nullptr, &prompter);
    auto* list = Child<QComboBox>(&dialog, "CmbBx");
    // The chosen item's code is flagged EXT. The first NewBtn asks and No inserts nothing; the
    // second asks again and Yes inserts it.
    Choose(list, QStringLiteral("2FR AAA - Groupement Atomique Alsacienne Atlantique"));
    Click(&dialog, "NewBtn");
    QVERIFY(dialog.Lines().empty());
    Click(&dialog, "NewBtn");
    QCOMPARE(dialog.Lines(), TextLines{"(2FR AAA)"});
    const std::string question = "Code is no longer applied, but valid for older data sets. Continue to insert?";
    QCOMPARE(Texts(prompter), (std::vector<std::string>{question, question}));
  }

  void codeAlreadyEnteredAsks() {
    ScriptedPrompter prompter({DialogResult::No});
    // A single answer, No: repeating SCIN in the same parenthesis asks and is refused, so the line
    // keeps one code.
    TCodDlg dialog(*module_, "DETECTOR", nullptr, &prompter);
    auto* list = Child<QComboBox>(&dialog, "CmbBx");
    Type(list, QStringLiteral("scin"));
    Click(&dialog, "NewBtn");
    Type(list, QStringLiteral("scin"));
    Click(&dialog, "AddBtn");
    QCOMPARE(dialog.Lines(), TextLines{"(SCIN)"});
    QCOMPARE(Texts(prompter), std::vector<std::string>{"This code is already entered. Continue to add?"});
  }

  // "Add to String" with the caret on the second of two code lines.
  void addToStringJoinsTheCaretLinesGroup() {
    ScriptedPrompter prompter;
    TCodDlg dialog(*module_, "DETECTOR", nullptr, &prompter);
    // Two code lines; moving to the end puts the caret on the second one.
    dialog.SetLines({"(SCIN)", "(NAICR) crystal"});
    auto* edit = TextFrameOf(&dialog)->Editor();
    edit->moveCursor(QTextCursor::End);
    Type(Child<QComboBox>(&dialog, "CmbBx"), QStringLiteral("GELI"));
    // AddBtn joins the parenthesis on the caret's line and keeps the text after it, so GELI goes
    // into "(NAICR)", not into "(SCIN)".
    Click(&dialog, "AddBtn");
    QCOMPARE(dialog.Lines(), (TextLines{"(SCIN)", "(NAICR,GELI) crystal"}));
  }

  void searchPutsTheChosenNameIntoTheList() {
    ScriptedPrompter prompter;
    TCodDlg dialog(*module_, "DETECTOR", nullptr, &prompter);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* list = Child<QComboBox>(&dialog, "CmbBx");
    Type(list, QStringLiteral("germanium"));
    QString searched;
    QString chosen;
    // The handler is registered before Click, because the search dialog is modal and Click returns
    // only after the handler has closed it.
    WhenModal<TSrchDlg>([&](TSrchDlg& search) {
      searched = Child<QLineEdit>(&search, "FndEdt")->text();
      QTest::mouseClick(Child<QPushButton>(&search, "OKBtn"), Qt::LeftButton);
    });
    Click(&dialog, "FndBtn");
    // The list's typed text is handed to the search as its search text.
    QCOMPARE(searched, QStringLiteral("germanium"));
    QVERIFY2(list->currentText().contains(QStringLiteral("Germanium"), Qt::CaseInsensitive),
             qPrintable(list->currentText()));
    // The search puts a whole list item into the list, so NewBtn below finds its code and writes a
    // parenthesised line.
    QVERIFY(list->findText(list->currentText()) >= 0);
    QVERIFY(Child<QPushButton>(&dialog, "NewBtn")->isEnabled());
    // After the search the module's NameFilter is empty again, while the detector dataset reports
    // itself filtered.
    QVERIFY(module_->NameFilter.empty());
    QVERIFY(module_->DataSet("DtctTbl").Filtered());
    Click(&dialog, "NewBtn");
    QCOMPARE(dialog.Lines().size(), std::size_t{1});
    QVERIFY(QString::fromStdString(dialog.Lines()[0]).startsWith(QLatin1Char('(')));
  }

  void searchFromAKnownCodeStartsUnfiltered() {
    ScriptedPrompter prompter;
    TCodDlg dialog(*module_, "DETECTOR", nullptr, &prompter);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* list = Child<QComboBox>(&dialog, "CmbBx");
    Choose(list, QStringLiteral("SCIN - Scintillation detector"));
    // A value the handler must overwrite, proving that it ran: when the list holds a known item,
    // the search opens with an empty field.
    QString searched = QStringLiteral("not shown");
    WhenModal<TSrchDlg>([&](TSrchDlg& search) {
      searched = Child<QLineEdit>(&search, "FndEdt")->text();
      QTest::mouseClick(Child<QPushButton>(&search, "CancelBtn"), Qt::LeftButton);
    });
    Click(&dialog, "FndBtn");
    QCOMPARE(searched, QString());
    // Cancel leaves the list as it was.
    QCOMPARE(list->currentText(), QStringLiteral("SCIN - Scintillation detector"));
  }

  // ---- The coded dialog in edit mode ---------------------------------------------------------

  void editModeCaptionTopicsAndLines() {
    struct Case {
      const char* keyword;
      QString caption, lexfor, program;
    };
    for (const Case& c : {Case{"DETECTOR", "Detector edit", "Detector1", "Detector"},
                          Case{"INC-SOURCE", "Inc-source edit", "Inc-source1", "Inc-source"},
                          Case{"ADD-RES", "Add-res edit", "Add-res1", "Add-res"}}) {
      ScriptedPrompter prompter;
      TCodDlg dialog(*module_, c.keyword, nullptr, &prompter);
      // EditKeyword switches to edit mode: the caption ends in "edit", the options are hidden so
      // Option() gives kInPlaceOfEdited, and the frame holds the given lines.
      dialog.EditKeyword({"(SCIN)", "Description"});
      QCOMPARE(dialog.windowTitle(), c.caption);
      QCOMPARE(dialog.Panel()->LexforTopic(), c.lexfor);
      QCOMPARE(dialog.Panel()->ProgramTopic(), c.program);
      QVERIFY(!dialog.NewInput());
      QCOMPARE(dialog.Option(), int(kInPlaceOfEdited));
      QCOMPARE(dialog.Lines(), (TextLines{"(SCIN)", "Description"}));
      dialog.show();
      QVERIFY(QTest::qWaitForWindowExposed(&dialog));
      // Closing an edit holding text asks nothing.
      Click(&dialog, "CancelBtn");
      QVERIFY(!dialog.isVisible());
      QVERIFY(prompter.Messages().empty());
    }
  }

  // "EXFOR-Help" opens the keyword's page of "LEXFOR HELP", here the folder built from the real
  // manuals in the program folder.
  void exforHelpShowsTheRulesOfTheKeyword() {
    QTemporaryDir programDir;
    QVERIFY(programDir.isValid());
    // The help folder is written under a temporary program folder named by this variable; the
    // variable is unset before the test ends.
    qputenv("QUILLET_PROGRAM_DIR", QFile::encodeName(programDir.path()));
    // WriteLexforHelpFolder builds the LEXFOR pages from the manuals in the EXFOR folder's docs
    // and the keyword codes read from the store.
    const LexforHelpFolderResult built =
        WriteLexforHelpFolder(ExforDir() + "/docs", programDir.filePath(QStringLiteral("LEXFOR HELP")).toStdString(),
                              KeywordCodesFromStore(*module_->Store()));
    QVERIFY2(built.ok, built.error.c_str());

    ScriptedPrompter prompter;
    TCodDlg dialog(*module_, "INSTITUTE", nullptr, &prompter);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    Click(&dialog, "ExfHelpBtn");
    QVERIFY(HelpWindow() != nullptr);
    // INSTITUTE's LEXFOR topic is Institute1, shown as the page Institute1.htm.
    QCOMPARE(HelpWindow()->ShownPage(), QStringLiteral("/Institute1.htm"));
    const QString text = HelpWindow()->Browser()->toPlainText();
    QVERIFY2(text.contains(QStringLiteral("INSTITUTE. Designates the laboratory, institute, or university")),
             qPrintable(text.left(400)));
    QVERIFY(text.contains(QStringLiteral("is entered in coded form under the information-identifier keyword INSTITUTE")));
    // The same dialog editing an existing INSTITUTE asks for "Institute1" too.
    dialog.EditKeyword({"(1USABNL)"});
    Click(&dialog, "ExfHelpBtn");
    QCOMPARE(HelpWindow()->ShownPage(), QStringLiteral("/Institute1.htm"));
    // The program's own help stays current.
    QCOMPARE(CurrentHelpFile(), programDir.filePath(QStringLiteral("Help_Quillet.chm")));
    // The help window outlives the dialog, so it is closed before the program-folder variable is
    // unset.
    CloseHelpWindow();
    qunsetenv("QUILLET_PROGRAM_DIR");
    Click(&dialog, "CancelBtn");
  }

  void everyCodedKeywordHasItsDictionary() {
    // Each entry of the coded-keyword table gives a caption and a dataset; the dialog must use
    // that dataset and list every row it reports.
    for (const CodedKeywordDialog& coded : kCodedKeywordDialogs) {
      TCodDlg dialog(*module_, coded.keyword);
      QCOMPARE(dialog.windowTitle(), ToQt(coded.caption));
      QCOMPARE(dialog.CodeFrame()->CurrentDataset(), &module_->DataSet(coded.dataset));
      QCOMPARE(Child<QComboBox>(&dialog, "CmbBx")->count(), module_->DataSet(coded.dataset).RecordCount());
    }
    // A keyword that is not in the table makes the constructor throw std::invalid_argument.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, TCodDlg(*module_, "TITLE"));
  }

  // ---- FACILITY ------------------------------------------------------------------------------

  void facilityWithTwoInstitutesListsOnlyThose() {
    ScriptedPrompter prompter;
    // With two institute codes given, the institute list holds just those, as bare codes, and the
    // institute dataset is left filtered.
    TFacDlg dialog(*module_, {"1USABNL", "2FR SAC"}, nullptr, &prompter);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Facility Description"));
    QCOMPARE(dialog.Panel()->LexforTopic(), QStringLiteral("Facility1"));
    QCOMPARE(dialog.Panel()->ProgramTopic(), QStringLiteral("Facility"));
    auto* facilities = Child<QWidget>(&dialog, "CdFrm");
    auto* institutes = Child<QGroupBox>(&dialog, "InstGrp");
    QCOMPARE(Child<QGroupBox>(facilities, "DictGrp")->title(), QStringLiteral("Facility Dictionary"));
    QCOMPARE(institutes->title(), QStringLiteral("Institute Dictionary"));
    QCOMPARE(Child<QPushButton>(institutes, "AddBtn")->text(), QStringLiteral("Add to string"));
    QCOMPARE(Child<QPushButton>(institutes, "AddBtn")->toolTip(),
             QStringLiteral("Add Institute code to the same parenthesis"));
    QCOMPARE(Child<QPushButton>(institutes, "FndBtn")->text(), QStringLiteral("Search"));
    QCOMPARE(Child<QPushButton>(institutes, "FndBtn")->toolTip(), QStringLiteral("Find Institute code in dictionary"));

    // Every facility (the facility dataset is not filtered), and the two institutes only.
    const RowSet rows = module_->Store()->Query("SELECT Code FROM Dictionary018");
    QCOMPARE(Child<QComboBox>(facilities, "CmbBx")->count(), int(rows.RowCount()));
    QCOMPARE(Items(Child<QComboBox>(institutes, "CmbBx")), (std::vector<std::string>{"1USABNL", "2FR SAC"}));
    QVERIFY(module_->DataSet("InstTbl").Filtered());
  }

  void facilityWithOneInstituteListsEveryInstitute() {
    // Obsolete institutes hidden, so that the filter shows.
    module_->ObsoleteUse = false;
    Dataset& institutes = module_->DataSet("InstTbl");
    // With ObsoleteUse off, the filter drops some rows, so passing is smaller than the table's
    // count, as checked below.
    institutes.SetFiltered(true);
    const int passing = institutes.RecordCount();
    {
      // With one institute given, the list shows every passing institute as a full item, not just
      // that code.
      TFacDlg dialog(*module_, {"1USABNL"});
      auto* list = Child<QComboBox>(Child<QGroupBox>(&dialog, "InstGrp"), "CmbBx");
      QCOMPARE(list->count(), passing);
      QVERIFY(list->findText(QStringLiteral("1USABNL - Brookhaven National Laboratory, Upton, NY")) >= 0);
    }
    // The institutes' filter stays off: later lists hold every status.
    QVERIFY(!institutes.Filtered());
    // The whole institute table; once the dialog has gone, the dataset reports all of its rows.
    const RowSet all = module_->Store()->Query("SELECT Code FROM Dictionary003");
    QCOMPARE(institutes.RecordCount(), int(all.RowCount()));
    QVERIFY(institutes.RecordCount() > passing);
    // With no institutes given, the list holds every row, because the filter stays off.
    TFacDlg again(*module_, {});
    QCOMPARE(Child<QComboBox>(Child<QGroupBox>(&again, "InstGrp"), "CmbBx")->count(), int(all.RowCount()));
  }

  void facilityInstituteGoesIntoTheFacilityGroup() {
    ScriptedPrompter prompter;
    TFacDlg dialog(*module_, {"1USABNL", "2FR SAC"}, nullptr, &prompter);
    auto* facilities = Child<QWidget>(&dialog, "CdFrm");
    auto* institutes = Child<QGroupBox>(&dialog, "InstGrp");
    auto* instituteList = Child<QComboBox>(institutes, "CmbBx");
    auto* instituteAdd = Child<QPushButton>(institutes, "AddBtn");
    // The institute AddBtn starts disabled while its list's text is empty.
    QVERIFY(!instituteAdd->isEnabled());

    Type(Child<QComboBox>(facilities, "CmbBx"), QStringLiteral("cyclo"));
    Click(facilities, "NewBtn");
    QCOMPARE(dialog.Lines(), TextLines{"(CYCLO)"});

    // These items are bare codes, so choosing "1USABNL" gives the code itself.
    Choose(instituteList, QStringLiteral("1USABNL"));
    QVERIFY(instituteAdd->isEnabled());
    QTest::mouseClick(instituteAdd, Qt::LeftButton);
    QCOMPARE(dialog.Lines(), TextLines{"(CYCLO,1USABNL)"});
    QVERIFY(instituteList->currentText().isEmpty());
    QVERIFY(!instituteAdd->isEnabled());

    // A bare code that is no institute, and an item whose code is unknown (silently).
    Type(instituteList, QStringLiteral("2frsac"));
    QTest::mouseClick(instituteAdd, Qt::LeftButton);
    Type(instituteList, QStringLiteral("9XXXXXX - Nowhere"));
    QTest::mouseClick(instituteAdd, Qt::LeftButton);
    QCOMPARE(dialog.Lines(), TextLines{"(CYCLO,1USABNL)"});
    // Two refused clicks, one message: only the bare code that is no institute is reported.
    QCOMPARE(Texts(prompter), std::vector<std::string>{"Institute code does not exist"});

    // A typed institute of the whole dictionary, in lower case.
    Type(instituteList, QStringLiteral("2fr sac"));
    // The typed code is found in the whole institute dictionary although the list holds two codes,
    // and it is written in upper case.
    QTest::mouseClick(instituteAdd, Qt::LeftButton);
    QCOMPARE(dialog.Lines(), TextLines{"(CYCLO,1USABNL,2FR SAC)"});
  }

  void facilitySearchKeepsTheFacilitiesUnfiltered() {
    ScriptedPrompter prompter;
    TFacDlg dialog(*module_, {"1USABNL", "2FR SAC"}, nullptr, &prompter);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* facilities = Child<QWidget>(&dialog, "CdFrm");
    Type(Child<QComboBox>(facilities, "CmbBx"), QStringLiteral("cyclotron"));
    // OK in the search puts the chosen name into the facility list.
    WhenModal<TSrchDlg>([](TSrchDlg& search) {
      QTest::mouseClick(Child<QPushButton>(&search, "OKBtn"), Qt::LeftButton);
    });
    Click(facilities, "FndBtn");
    QVERIFY2(Child<QComboBox>(facilities, "CmbBx")->currentText().contains(QStringLiteral("Cyclotron")),
             qPrintable(Child<QComboBox>(facilities, "CmbBx")->currentText()));
    // The facility dataset is still unfiltered after the search, unlike the detector dataset in
    // searchPutsTheChosenNameIntoTheList.
    QVERIFY(!module_->DataSet("FacilTbl").Filtered());
    QVERIFY(module_->NameFilter.empty());

    // The institute search works the same way on the institutes.
    auto* institutes = Child<QGroupBox>(&dialog, "InstGrp");
    Type(Child<QComboBox>(institutes, "CmbBx"), QStringLiteral("Saclay"));
    QString searched;
    WhenModal<TSrchDlg>([&](TSrchDlg& search) {
      searched = Child<QLineEdit>(&search, "FndEdt")->text();
      QTest::mouseClick(Child<QPushButton>(&search, "OKBtn"), Qt::LeftButton);
    });
    // The institute frame's own FndBtn starts the search on the institute list's text.
    QTest::mouseClick(Child<QPushButton>(institutes, "FndBtn"), Qt::LeftButton);
    QCOMPARE(searched, QStringLiteral("Saclay"));
    QVERIFY2(Child<QComboBox>(institutes, "CmbBx")->currentText().contains(QStringLiteral("Saclay")),
             qPrintable(Child<QComboBox>(institutes, "CmbBx")->currentText()));
    // The institute AddBtn follows the text the search put into the list.
    QVERIFY(Child<QPushButton>(institutes, "AddBtn")->isEnabled());
  }

  // ---- ERR-ANALYS ------------------------------------------------------------------------------

  void errAnalysFilterOnWhileTheDialogIsOpen() {
    Dataset& headings = module_->DataSet("ErrAnlTbl");
    // The filter is switched off first, so that the dialog switching it on can be seen.
    headings.SetFiltered(false);
    {
      ScriptedPrompter prompter;
      TErrAnlDlg dialog(*module_, nullptr, &prompter);
      // Constructing the dialog turns the heading filter on, and the list then holds only codes
      // containing ERR.
      QVERIFY(headings.Filtered());
      QCOMPARE(dialog.windowTitle(), QStringLiteral("Error Souce Description"));
      QCOMPARE(dialog.Panel()->LexforTopic(), QStringLiteral("Err-Analysis1"));
      QCOMPARE(dialog.Panel()->ProgramTopic(), QStringLiteral("Err-Analysis"));
      auto* list = Child<QComboBox>(&dialog, "CmbBx");
      QVERIFY(list->count() > 10);
      // ReadListCode takes the code part of a list item, which is what the check looks at.
      for (const std::string& item : Items(list)) QVERIFY2(ReadListCode(item).find("ERR") != std::string::npos, item.c_str());

      dialog.show();
      QVERIFY(QTest::qWaitForWindowExposed(&dialog));
      // A refused OK does not close it: the filter stays on.
      Click(&dialog, "OKBtn");
      QVERIFY(dialog.isVisible());
      QVERIFY(headings.Filtered());
      Click(&dialog, "CancelBtn");
      QVERIFY(!dialog.isVisible());
      // The filter goes off when the dialog closes, not when OK is refused.
      QVERIFY(!headings.Filtered());
    }
    // It is still off after the dialog is destroyed.
    QVERIFY(!headings.Filtered());
  }

  void errAnalysAddThenValues() {
    ScriptedPrompter prompter;
    TErrAnlDlg dialog(*module_, nullptr, &prompter);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* codes = Child<QWidget>(&dialog, "CodFrm");
    QCOMPARE(Child<QLabel>(codes, "NmLbl")->text(), QStringLiteral("ERR-ANALYS"));
    auto* errAdd = Child<QPushButton>(codes, "ErrAddBtn");
    QVERIFY(errAdd->isVisible());
    // For ERR-ANALYS, ErrAddBtn is shown in place of NewBtn and AddBtn.
    QVERIFY(!Child<QPushButton>(codes, "NewBtn")->isVisible());
    QVERIFY(!Child<QPushButton>(codes, "AddBtn")->isVisible());
    QVERIFY(!errAdd->isEnabled());

    struct Button {
      const char* name;
      QString caption;
      QString hint;
    };
    for (const Button& b : {Button{"NewErrBtn", "New Record", "Create Err-Analys record on input data"},
                            Button{"AddMxBtn", "Add", "Add uncertainty maximum value"},
                            Button{"CfBtn", "Add", "Add uncertainty maximum value"}}) {
      QCOMPARE(Child<QPushButton>(&dialog, b.name)->text(), b.caption);
      QCOMPARE(Child<QPushButton>(&dialog, b.name)->toolTip(), b.hint);
    }
    auto* minimumGroup = Child<QGroupBox>(&dialog, "MinGrp");
    QCOMPARE(minimumGroup->title(), QStringLiteral("Minimum Value"));
    QCOMPARE(Child<QPushButton>(minimumGroup, "AddBtn")->toolTip(), QStringLiteral("Add uncertainty minimum value"));
    QCOMPARE(Child<QGroupBox>(&dialog, "MaxGrp")->title(), QStringLiteral("Maximum Value"));
    QCOMPARE(Child<QGroupBox>(&dialog, "CfGrp")->title(), QStringLiteral("Correlation Coefficient"));

    // A typed code enables ErrAddBtn, which opens a parenthesis and leaves it unclosed so that
    // values can follow.
    Type(Child<QComboBox>(codes, "CmbBx"), QStringLiteral("err-1"));
    QVERIFY(errAdd->isEnabled());
    QTest::mouseClick(errAdd, Qt::LeftButton);
    QCOMPARE(dialog.Lines(), TextLines{"(ERR-1"});
    QVERIFY(!errAdd->isEnabled());

    QTest::keyClicks(Child<QLineEdit>(&dialog, "MinVlEdt"), QStringLiteral("0.5"));
    // Each value is appended after a comma: the 1 typed as the maximum is written as "1.", while
    // 0.5 stays as typed.
    QTest::mouseClick(Child<QPushButton>(minimumGroup, "AddBtn"), Qt::LeftButton);
    QTest::keyClicks(Child<QLineEdit>(&dialog, "MaxVlEdt"), QStringLiteral("1"));
    Click(&dialog, "AddMxBtn");
    QCOMPARE(dialog.Lines(), TextLines{"(ERR-1,0.5,1."});
    QTest::keyClicks(Child<QLineEdit>(&dialog, "CfEdt"), QStringLiteral("0.3"));
    // The correlation closes the parenthesis, and each field is cleared after its own add.
    Click(&dialog, "CfBtn");
    QCOMPARE(dialog.Lines(), TextLines{"(ERR-1,0.5,1.,0.3)"});
    for (const char* field : {"MinVlEdt", "MaxVlEdt", "CfEdt"}) QVERIFY(Child<QLineEdit>(&dialog, field)->text().isEmpty());
    QVERIFY(prompter.Messages().empty());
  }

  // Each row gives the three typed values and the line NewErrBtn must add. A missing value before
  // a given one leaves an empty place, as in "(ERR-1,,2.)", and trailing empty values are dropped.
  // A correlation given without minimum or maximum is left out, and an information message is
  // shown.
  void errAnalysNewRecord_data() {
    QTest::addColumn<QString>("minimum");
    QTest::addColumn<QString>("maximum");
    QTest::addColumn<QString>("correlation");
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("valuesAbsent");
    QTest::newRow("code only") << "" << "" << "" << "(ERR-1)" << false;
    QTest::newRow("minimum") << "0.5" << "" << "" << "(ERR-1,0.5)" << false;
    QTest::newRow("minimum and maximum") << "0.5" << "1" << "" << "(ERR-1,0.5,1.)" << false;
    QTest::newRow("maximum only") << "" << "2" << "" << "(ERR-1,,2.)" << false;
    QTest::newRow("minimum and correlation") << "0.5" << "" << "0.3" << "(ERR-1,0.5,,0.3)" << false;
    QTest::newRow("all three") << "0.5" << "1" << "0.3" << "(ERR-1,0.5,1.,0.3)" << false;
    QTest::newRow("correlation only") << "" << "" << "0.3" << "(ERR-1)" << true;
  }

  void errAnalysNewRecord() {
    QFETCH(QString, minimum);
    QFETCH(QString, maximum);
    QFETCH(QString, correlation);
    QFETCH(QString, line);
    QFETCH(bool, valuesAbsent);
    ScriptedPrompter prompter;
    TErrAnlDlg dialog(*module_, nullptr, &prompter);
    // An existing line before the click shows that NewErrBtn adds a line of its own after it
    // instead of joining it.
    dialog.SetLines({"(ERR-S) Counting statistics"});
    Choose(Child<QComboBox>(&dialog, "CmbBx"),
           QStringLiteral("ERR-1 - 1st partial uncertainty, defined under ERR-ANALYS"));
    QTest::keyClicks(Child<QLineEdit>(&dialog, "MinVlEdt"), minimum);
    QTest::keyClicks(Child<QLineEdit>(&dialog, "MaxVlEdt"), maximum);
    QTest::keyClicks(Child<QLineEdit>(&dialog, "CfEdt"), correlation);
    Click(&dialog, "NewErrBtn");
    QCOMPARE(dialog.Lines(), (TextLines{"(ERR-S) Counting statistics", FromQt(line)}));
    for (const char* field : {"MinVlEdt", "MaxVlEdt", "CfEdt"}) QVERIFY(Child<QLineEdit>(&dialog, field)->text().isEmpty());
    QVERIFY(Child<QComboBox>(&dialog, "CmbBx")->currentText().isEmpty());
    if (valuesAbsent) {
      QCOMPARE(Texts(prompter), std::vector<std::string>{"Attention: Error Values are abcent"});
      QCOMPARE(prompter.Messages()[0].kind, ScriptedPrompter::Kind::Inform);
    } else {
      QVERIFY(prompter.Messages().empty());
    }
  }

  void errAnalysNewRecordWithAnUnknownCodeKeepsTheValues() {
    ScriptedPrompter prompter;
    TErrAnlDlg dialog(*module_, nullptr, &prompter);
    // EN is refused as no error code, so no line is added and the typed minimum stays for
    // correcting.
    Type(Child<QComboBox>(&dialog, "CmbBx"), QStringLiteral("EN"));
    QTest::keyClicks(Child<QLineEdit>(&dialog, "MinVlEdt"), QStringLiteral("0.5"));
    Click(&dialog, "NewErrBtn");
    QVERIFY(dialog.Lines().empty());
    QCOMPARE(Child<QLineEdit>(&dialog, "MinVlEdt")->text(), QStringLiteral("0.5"));
    QCOMPARE(Texts(prompter), std::vector<std::string>{"Code does not exist"});
  }

  void droppedDownListShowsTwelveRowsWide() {
    TCodDlg dialog(*module_, "INSTITUTE");
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* list = Child<QComboBox>(&dialog, "CmbBx");
    list->showPopup();
    QAbstractItemView* view = list->view();
    QTRY_VERIFY(view->isVisible());
    // Visible rows are the viewport height divided by one row's height: a viewport of 240 with
    // rows of 20 gives 12, and 11 allows for a partly cut last row.
    const int rowHeight = view->sizeHintForRow(0);
    QVERIFY(rowHeight > 0);
    const int rows = view->viewport()->height() / rowHeight;
    QVERIFY2(rows >= 11 && rows <= 12, qPrintable(QString::number(rows)));
    // Wider than the box, so that long expansions can be read.
    QVERIFY(view->width() > list->width());
    // A screenshot is saved only when the variable names a folder.
    const QString shots = qEnvironmentVariable("QUILLET_SCREENSHOT_DIR");
    if (!shots.isEmpty()) view->window()->grab().save(QDir(shots).filePath(QStringLiteral("CodDlg-list.png")));
    list->hidePopup();
  }

  // ---- Layout: every button shows its whole caption ----------------------------------------------

  void dialogsShowEveryCaptionWhole() {
    // The three dialogs are driven through their common base. Each gets the same options, position
    // and lines, so the option group, the position row and a filled frame all take their space.
    std::vector<std::unique_ptr<TKeywordDlg>> dialogs;
    dialogs.push_back(std::make_unique<TCodDlg>(*module_, "INSTITUTE"));
    dialogs.push_back(std::make_unique<TFacDlg>(*module_, std::vector<std::string>{"1USABNL", "2FR SAC"}));
    dialogs.push_back(std::make_unique<TErrAnlDlg>(*module_));
    const QString shots = qEnvironmentVariable("QUILLET_SCREENSHOT_DIR");
    for (auto& dialog : dialogs) {
      dialog->SetOptions(InputOptions{});
      dialog->SetPosition("SUBENTRY 12345001, BIB");
      dialog->SetLines({"(1USABNL,2FR SAC)", "Neutron physics group"});
      dialog->show();
      QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
      for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        if (!button->isVisible()) continue;
        // A button narrower than its size hint would cut its caption, and each visible button must
        // also lie wholly inside the dialog.
        QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(button->objectName()));
        const QRect inDialog(button->mapTo(dialog.get(), QPoint(0, 0)), button->size());
        QVERIFY2(dialog->rect().contains(inDialog), qPrintable(button->objectName()));
      }
      // Every list in the dialog must be at least 250 pixels wide.
      for (QComboBox* list : dialog->findChildren<QComboBox*>()) QVERIFY(list->width() >= 250);
      const QPixmap picture = dialog->grab();
      QVERIFY(!picture.isNull());
      if (!shots.isEmpty()) picture.save(QDir(shots).filePath(dialog->objectName() + QStringLiteral(".png")));
      dialog->hide();
    }
  }
};

// QTEST_MAIN creates the QApplication the widgets need and runs each private slot as a test, with
// init and cleanup around it.
QTEST_MAIN(CodeEditorsTest)
#include "code_editors_test.moc"
