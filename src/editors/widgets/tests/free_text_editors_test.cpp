// The free-text keyword editors: the generic dialog (COMMENT, CORRECTION, CRITIQUE, INC-SPECT),
// TITLE with NO TITLE and COMMENT, AUTHOR, FLAG, EXP-YEAR and HISTORY, the last over the real
// Dictionary 015 imported into a temporary store. Driven by object name as a user would.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdlib>
#include <memory>
#include <string>

#include "core/prompter.h"
#include "core/settings.h"
#include "core/widgets/QtText.h"
#include "dictionary/archive_import.h"
#include "dictionary/data_module.h"
#include "editors/free_text.h"
#include "editors/widgets/ExfAuth.h"
#include "editors/widgets/ExfFlg.h"
#include "editors/widgets/ExfHist.h"
#include "editors/widgets/ExfTTlFrm.h"
#include "editors/widgets/ExfTitl.h"
#include "editors/widgets/ExfTtl.h"
#include "editors/widgets/ExfYear.h"
#include "editors/keyword_insertion.h"
#include "editors/widgets/PnlFrm.h"
#include "testing/widgets/widget_driving.h"

using namespace quillet;
using namespace quillet::testing;

// Declares TextLines to Qt's meta-type system so values of that type can be held in a QVariant, as
// QtTest data handling requires.
Q_DECLARE_METATYPE(TextLines)

namespace {

// Called as ArchiveDir() in initTestCase to get the directory whose dictionaries are imported once
// into the temporary store.
const auto ArchiveDir = RealArchiveDir;

// Types text into a frame's text area at the end, as a user would.
void TypeInto(TTtlFr& frame, const QString& text) {
  // Focus comes first so the key clicks reach the editor as typed input, and moving to End makes
  // the text append after whatever the frame already holds instead of landing at an earlier cursor
  // position.
  frame.Editor()->setFocus();
  frame.Editor()->moveCursor(QTextCursor::End);
  QTest::keyClicks(frame.Editor(), text);
}

// Returns the editor's whole plain text, so a multi-line frame comes back with its lines joined by
// newlines, as titleEditCaptionAndText compares.
QString Shown(const TTtlFr& frame) { return frame.Editor()->toPlainText(); }

// Keeps only the text of each recorded prompt and drops its kind, so a test can compare the
// sequence of messages with a plain vector; the kind is checked on its own where it matters.
std::vector<std::string> Messages(const ScriptedPrompter& prompter) {
  std::vector<std::string> texts;
  for (const auto& m : prompter.Messages()) texts.push_back(m.text);
  return texts;
}

}  // namespace

// One temporary store is built for the whole run in initTestCase, while init opens a fresh data
// module over it before each test and cleanup drops it afterwards, so dataset state such as
// HistTbl being active cannot carry from one test into the next.
class FreeTextEditorsTest : public QObject {
  Q_OBJECT

 private:
  // Owns the temporary directory for the lifetime of the test object, so the store file inside it
  // survives until the whole run ends.
  QTemporaryDir dir_;
  // Path of the store file inside dir_, filled by initTestCase and reused by every init.
  std::string store_;
  // Rebuilt before each test and reset after it; the HISTORY tests read their datasets through it.
  std::unique_ptr<TDtMd> module_;

 private slots:
  void initTestCase() {
    // Without a usable directory the import would have nowhere to write, so the run stops here.
    QVERIFY(dir_.isValid());
    store_ = dir_.filePath(QStringLiteral("d4acc1.sqlite")).toStdString();
    // The import runs once per run; a report with ok false fails initTestCase with the report's
    // error text.
    const ArchiveImportReport report = ImportArchiveDictionaries(ArchiveDir(), store_);
    QVERIFY2(report.ok, report.error.c_str());
  }

  void init() {
    module_ = std::make_unique<TDtMd>();
    std::string error;
    // DataModuleCreate opens the shared store; on failure it fills error, which becomes the
    // failure message.
    QVERIFY2(module_->DataModuleCreate(store_, &error), error.c_str());
  }

  // Releasing the module ends the per-test state that init created.
  void cleanup() { module_.reset(); }

  // ---- The generic free-text dialog ----

  void genericDialogTakesKeywordSetUp_data() {
    // Each row gives the keyword, whether the dialog is in edit mode, and the caption, label text
    // and two panel topic names the dialog should end up with.
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<bool>("editMode");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("lexfor");
    QTest::addColumn<QString>("program");
    QTest::newRow("comment") << "COMMENT" << false << "Pertinent Information" << "COMMENT :" << "Comment1"
                             << "Comment";
    QTest::newRow("inc-spect") << "INC-SPECT" << false << "Characteristics of Incident-Projectile Beam"
                               << "INC-SPECT :" << "Inc_spect1" << "Inc_spect";
    // The only edit-mode row, which checks that edit mode changes the caption.
    QTest::newRow("correction edit") << "CORRECTION" << true << "Correction Editing" << "CORRECTION :"
                                     << "Correction" << "Correction";
  }

  void genericDialogTakesKeywordSetUp() {
    QFETCH(QString, keyword);
    QFETCH(bool, editMode);
    QFETCH(QString, caption);
    QFETCH(QString, label);
    QFETCH(QString, lexfor);
    QFETCH(QString, program);
    TTitlDlg dialog;
    // SetKeyword returns true for a keyword the generic dialog takes; the checks that follow read
    // what it set up.
    QVERIFY(dialog.SetKeyword(FromQt(keyword), editMode));
    QCOMPARE(dialog.windowTitle(), caption);
    QCOMPARE(Child<QLabel>(dialog, "NmLbl")->text(), label);
    QCOMPARE(dialog.Panel()->LexforTopic(), lexfor);
    QCOMPARE(dialog.Panel()->ProgramTopic(), program);
  }

  void genericDialogRefusesOtherKeywords() {
    TTitlDlg dialog;
    // TITLE is refused: SetKeyword returns false and leaves the caption set here untouched,
    // showing that a refused keyword changes nothing.
    dialog.setWindowTitle(QStringLiteral("Kept"));
    QVERIFY(!dialog.SetKeyword("TITLE", false));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Kept"));
  }

  void genericDialogWithoutTextSaysInformationIsNotDefined() {
    ScriptedPrompter prompter;
    // The scripted prompter records the messages the dialog raises, which Messages reads back.
    TTitlDlg dialog(nullptr, &prompter);
    dialog.SetKeyword("COMMENT", false);
    dialog.show();
    // The window must be exposed before clicks and isVisible checks mean anything.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // With no text, OK only raises the message and the dialog stays open.
    Click(dialog, "OKBtn");
    QCOMPARE(Messages(prompter), std::vector<std::string>{"Information is not defined"});
    QVERIFY(dialog.isVisible());
    // Once text is typed, a second OK closes the dialog and Lines returns the text as a single
    // line.
    TypeInto(*Child<TTtlFr>(dialog, "TtlFr"), QStringLiteral("Data read from a graph."));
    Click(dialog, "OKBtn");
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.Lines(), TextLines{"Data read from a graph."});
  }

  // ---- TITLE ----

  void titleStartsWithTheTitleTextOnly() {
    ScriptedPrompter prompter;
    TTtlDlg dialog(nullptr, &prompter);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Title Input"));
    auto* title = Child<TTtlFr>(dialog, "TtlFr");
    auto* comment = Child<TTtlFr>(dialog, "CmntTtlFr");
    auto* noTitle = Child<QCheckBox>(dialog, "NoTtlChBx");
    QCOMPARE(noTitle->text(), QStringLiteral("NO TITLE"));
    QCOMPARE(Child<QLabel>(*title, "NmLbl")->text(), QStringLiteral("TITLE"));
    QCOMPARE(Child<QLabel>(*comment, "NmLbl")->text(), QStringLiteral("COMMENT"));
    QVERIFY(title->isVisible());
    QVERIFY(!comment->isVisible());

    // The click lands 8 pixels in from the left edge at half height, where the check indicator
    // sits, so it toggles the box regardless of how wide the widget is.
    QTest::mouseClick(noTitle, Qt::LeftButton, {}, QPoint(8, noTitle->height() / 2));
    QVERIFY(noTitle->isChecked());
    QVERIFY(!title->isVisible());
    QVERIFY(comment->isVisible());
    // Checking NO TITLE swaps the visible frame from TITLE to COMMENT, and NoTitle follows the
    // box.
    QVERIFY(dialog.NoTitle());

    // A second click undoes both: TITLE is shown again and NoTitle is false.
    QTest::mouseClick(noTitle, Qt::LeftButton, {}, QPoint(8, noTitle->height() / 2));
    QVERIFY(title->isVisible());
    QVERIFY(!comment->isVisible());
    QVERIFY(!dialog.NoTitle());
    QCOMPARE(dialog.Panel()->ProgramTopic(), QStringLiteral("Title"));
    QCOMPARE(dialog.Panel()->LexforTopic(), QStringLiteral("Title1"));
  }

  void titleWithNoTitleAndOnlyCommentClosesWithOK() {
    ScriptedPrompter prompter;
    TTtlDlg dialog(nullptr, &prompter);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* noTitle = Child<QCheckBox>(dialog, "NoTtlChBx");
    QTest::mouseClick(noTitle, Qt::LeftButton, {}, QPoint(8, noTitle->height() / 2));
    TypeInto(*Child<TTtlFr>(dialog, "CmntTtlFr"), QStringLiteral("Data of a thesis"));
    // With NO TITLE on, comment text alone is enough: OK raises no message, accepts, and leaves
    // TitleLines empty.
    Click(dialog, "OKBtn");
    QVERIFY(prompter.Messages().empty());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
    QVERIFY(dialog.NoTitle());
    QVERIFY(dialog.TitleLines().empty());
    QCOMPARE(dialog.CommentLines(), TextLines{"Data of a thesis"});
  }

  void titleWithoutTextStaysOpenWithItsMessage() {
    ScriptedPrompter prompter;
    TTtlDlg dialog(nullptr, &prompter);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    Click(dialog, "OKBtn");
    QCOMPARE(Messages(prompter), std::vector<std::string>{"TITLE information is not defined"});
    // The empty-title message is raised as an error, not as a question.
    QCOMPARE(prompter.Messages()[0].kind, ScriptedPrompter::Kind::Error);
    QVERIFY(dialog.isVisible());

    TypeInto(*Child<TTtlFr>(dialog, "TtlFr"), QStringLiteral("Fission cross sections"));
    Click(dialog, "OKBtn");
    // Still one message: the second OK, with text present, adds none.
    QCOMPARE(prompter.Messages().size(), std::size_t{1});
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.TitleLines(), TextLines{"Fission cross sections"});
    QVERIFY(!dialog.NoTitle());
  }

  void titleCancelAsksWhenTheHiddenCommentHoldsText() {
    // The answers are used in order: the first question gets No, the second Yes.
    ScriptedPrompter prompter({DialogResult::No, DialogResult::Yes});
    TTtlDlg dialog(nullptr, &prompter);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* noTitle = Child<QCheckBox>(dialog, "NoTtlChBx");
    QTest::mouseClick(noTitle, Qt::LeftButton, {}, QPoint(8, noTitle->height() / 2));
    // The comment frame gets text while NO TITLE is on; unchecking then hides the frame but keeps
    // its text, and Cancel still asks about it.
    TypeInto(*Child<TTtlFr>(dialog, "CmntTtlFr"), QStringLiteral("x"));
    QTest::mouseClick(noTitle, Qt::LeftButton, {}, QPoint(8, noTitle->height() / 2));  // COMMENT hidden again
    // The first Cancel asks and receives No, so the dialog stays; the second Cancel receives Yes
    // and closes it as Rejected.
    Click(dialog, "CancelBtn");
    QCOMPARE(Messages(prompter), std::vector<std::string>{"Close without adding?"});
    QVERIFY(dialog.isVisible());
    Click(dialog, "CancelBtn");
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
  }

  void titleEditCaptionAndText() {
    TTtlDlg dialog;
    // PrepareEdit switches the caption to the edit form and puts the given lines into the TITLE
    // frame, one line each.
    dialog.PrepareEdit({"Fission cross sections of", "U-235"});
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Title Edit"));
    QCOMPARE(Shown(*Child<TTtlFr>(dialog, "TtlFr")), QStringLiteral("Fission cross sections of\nU-235"));
  }

  // ---- AUTHOR ----

  void authorControls() {
    // A settings object with its default values; the author dialog reads it when constructed.
    TSettings settings;
    TAuthDlg dialog(settings);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Author List Input"));
    auto* frame = Child<TTtlFr>(dialog, "TtlFr");
    QCOMPARE(frame->Label(), std::string("AUTHOR"));
    QVERIFY(frame->IsAuthor());
    // The author frame hides its spell-check button.
    QVERIFY(!Child<QPushButton>(*frame, "SplChckBtn")->isVisible());
    auto* convert = Child<QPushButton>(dialog, "TrnclBtn");
    QCOMPARE(convert->text(), QStringLiteral("Convert Cyrillic Name"));
    QCOMPARE(convert->toolTip(), QStringLiteral("Transliterate Cyrillic name"));
    QCOMPARE(Child<QCheckBox>(dialog, "SpcChBx")->text(), QStringLiteral("Use spaces between Authors"));
    QCOMPARE(Child<QGroupBox>(dialog, "ClbrGrp")->title(), QStringLiteral("Name of Collaboration"));
    // The collaboration field starts filled, which is why Add is enabled just below.
    QCOMPARE(Child<QLineEdit>(dialog, "ClbrEdt")->text(), QStringLiteral("nTOF Collaboration"));
    QCOMPARE(dialog.Panel()->ProgramTopic(), QStringLiteral("Author"));
    QCOMPARE(dialog.Panel()->LexforTopic(), QStringLiteral("Author1"));

    // "Add" is there only for a name.
    auto* add = Child<QPushButton>(dialog, "AddBtn");
    QVERIFY(add->isEnabled());
    // Clearing the name disables Add, since Add needs a name to insert.
    Child<QLineEdit>(dialog, "ClbrEdt")->clear();
    QVERIFY(!add->isEnabled());
  }

  void authorConvertsCyrillicNames() {
    TSettings settings;
    TAuthDlg dialog(settings);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* frame = Child<TTtlFr>(dialog, "TtlFr");
    // "A.Иванов, Б.Щукин-2;" and "C.Smith 1999"
    // (Key clicks carry Latin-1 text only; the letters are entered as an input method does.)
    frame->Editor()->insertPlainText(QString::fromUtf8("A.Иванов, Б.Щукин-2;\nC.Smith 1999"));
    // Only the Cyrillic letters are replaced, letter by letter (Щ becomes Shch), while Latin
    // letters, digits, punctuation and the line break stay as they were.
    Click(dialog, "TrnclBtn");
    QCOMPARE(Shown(*frame), QStringLiteral("A.Ivanov, B.Shchukin-2;\nC.Smith 1999"));
    // A programmatic change: Undo does not bring the Cyrillic letters back.
    QVERIFY(!frame->Editor()->document()->isUndoAvailable());
  }

  void authorCollaborationGoesIntoTheList() {
    TSettings settings;
    TAuthDlg dialog(settings);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* frame = Child<TTtlFr>(dialog, "TtlFr");
    // Add puts the collaboration name inside the closing parenthesis, after a comma with no space.
    TypeInto(*frame, QStringLiteral("(A.B.Smith)"));
    Click(dialog, "AddBtn");
    QCOMPARE(Shown(*frame), QStringLiteral("(A.B.Smith,nTOF Collaboration)"));

    auto* name = Child<QLineEdit>(dialog, "ClbrEdt");
    name->clear();
    // The leading and trailing spaces typed here are trimmed, so "CERN Group" is appended as it
    // stands in the expected text.
    QTest::keyClicks(name, QStringLiteral("  CERN Group "));
    Click(dialog, "AddBtn");
    QCOMPARE(Shown(*frame), QStringLiteral("(A.B.Smith,nTOF Collaboration,CERN Group)"));
  }

  void authorSpaceBoxIsTheSetting() {
    TSettings settings;
    // Starts from false so the box's first click can be seen turning the setting on.
    settings.UseSpaceInAuthorList = false;
    TAuthDlg dialog(settings);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* box = Child<QCheckBox>(dialog, "SpcChBx");
    QVERIFY(!box->isChecked());
    auto* frame = Child<TTtlFr>(dialog, "TtlFr");
    TypeInto(*frame, QStringLiteral("a.b.smith, c.d.jones and e.f.brown"));

    // The click writes through to the settings object the dialog was given, which the test reads
    // directly.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    QVERIFY(settings.UseSpaceInAuthorList);
    // CmprBtn reformats the list: initials are capitalised, "and" becomes a separator, the list is
    // wrapped in parentheses, and with the space setting on names are joined by ", ".
    Click(*frame, "CmprBtn");
    QCOMPARE(Shown(*frame), QStringLiteral("(A.B.Smith, C.D.Jones, E.F.Brown)"));

    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    QVERIFY(!settings.UseSpaceInAuthorList);
    // With the setting off again the same list is joined by bare commas.
    Click(*frame, "CmprBtn");
    QCOMPARE(Shown(*frame), QStringLiteral("(A.B.Smith,C.D.Jones,E.F.Brown)"));
  }

  void authorSpaceBoxShowsTheSettingAtSetUp() {
    TSettings settings;
    settings.UseSpaceInAuthorList = true;
    TAuthDlg dialog(settings);
    QVERIFY(Child<QCheckBox>(dialog, "SpcChBx")->isChecked());
    // The frame also picks up the setting at construction, not only the check box.
    QVERIFY(Child<TTtlFr>(dialog, "TtlFr")->UseSpaceInAuthorList());
  }

  void authorEditTakesTheListWithoutItsParentheses() {
    TSettings settings;
    TAuthDlg dialog(settings);
    // Edit strips the outer parentheses and trailing blanks, so "E.F.Brown)  " becomes
    // "E.F.Brown".
    dialog.PrepareEdit({"(A.B.Smith,C.D.Jones,", "E.F.Brown)  "});
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Author List Editing"));
    QCOMPARE(dialog.Lines(), (TextLines{"A.B.Smith,C.D.Jones,", "E.F.Brown"}));
  }

  void authorWithoutTextSaysCodeIsNotDefined() {
    TSettings settings;
    ScriptedPrompter prompter;
    TAuthDlg dialog(settings, nullptr, &prompter);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    Click(dialog, "OKBtn");
    // The author dialog's empty-text message differs from the generic dialog's.
    QCOMPARE(Messages(prompter), std::vector<std::string>{"Code is not defined"});
    QVERIFY(dialog.isVisible());
  }

  // ---- FLAG ----

  void flagAddTwiceStepsTheValue() {
    // The flag value starts at 1.
    TFlgDlg dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Flags"));
    QCOMPARE(Child<QGroupBox>(dialog, "FlgGrp")->title(), QStringLiteral("Flag"));
    auto* value = Child<QLineEdit>(dialog, "FlgEdt");
    auto* comment = Child<QLineEdit>(dialog, "CmntEdt");
    auto* add = Child<QPushButton>(dialog, "FlgAddBtn");
    QCOMPARE(add->toolTip(), QStringLiteral("Add a new Flag record"));
    QCOMPARE(value->text(), QStringLiteral("1"));

    QTest::keyClicks(comment, QStringLiteral("Data taken from a figure"));
    // Add writes "(value.) comment", steps the value by one and clears the comment field.
    QTest::mouseClick(add, Qt::LeftButton);
    QCOMPARE(value->text(), QStringLiteral("2"));
    QVERIFY(comment->text().isEmpty());

    // An empty comment still yields a line, "(2.) ", with nothing after the value.
    QTest::mouseClick(add, Qt::LeftButton);
    QCOMPARE(value->text(), QStringLiteral("3"));
    QCOMPARE(dialog.Lines(), (TextLines{"(1.) Data taken from a figure", "(2.) "}));
  }

  void flagTakesATypedValueAndTheUpDown() {
    TFlgDlg dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* value = Child<QLineEdit>(dialog, "FlgEdt");
    auto* upDown = Child<QSpinBox>(dialog, "FlgUpDn");
    // Selecting everything first makes the typed 7 replace the starting 1.
    value->selectAll();
    QTest::keyClicks(value, QStringLiteral("7"));
    QTest::mouseClick(Child<QPushButton>(dialog, "FlgAddBtn"), Qt::LeftButton);
    // Adding 7 stepped the value to 8; stepping the spin box down brings it back to 7, so the
    // second line repeats "(7.) ".
    upDown->stepDown();
    QTest::mouseClick(Child<QPushButton>(dialog, "FlgAddBtn"), Qt::LeftButton);
    QCOMPARE(dialog.Lines(), (TextLines{"(7.) ", "(7.) "}));
  }

  void flagNeverOffersSubentry001_data() {
    QTest::addColumn<int>("option");
    QTest::addColumn<bool>("currentSubentry");
    QTest::addColumn<QString>("checked");
    // With subentry 001 requested, the dialog checks CrSbBtn when currentSubentry is on and EndBtn
    // when it is off; a kCursorPosition option checks CrBtn.
    QTest::newRow("subentry 001 asked, current subentry on") << int(kSubentry001) << true << "CrSbBtn";
    QTest::newRow("subentry 001 asked, current subentry off") << int(kSubentry001) << false << "EndBtn";
    QTest::newRow("cursor position kept") << int(kCursorPosition) << true << "CrBtn";
  }

  void flagNeverOffersSubentry001() {
    QFETCH(int, option);
    QFETCH(bool, currentSubentry);
    QFETCH(QString, checked);
    TFlgDlg dialog;
    QVERIFY(!Child<QRadioButton>(dialog, "Sb1Btn")->isEnabled());
    InputOptions options;
    options.option = option;
    options.subentry001 = true;
    options.currentSubentry = currentSubentry;
    // Called through a TKeywordDlg reference, the way a caller holding the base type would call
    // it.
    TKeywordDlg& asKeywordDialog = dialog;
    asKeywordDialog.SetOptions(options);
    // Sb1Btn stays disabled even after the options ask for subentry 001.
    QVERIFY(!Child<QRadioButton>(dialog, "Sb1Btn")->isEnabled());
    // Child takes the object name as a C string, so the row's QString is converted.
    QVERIFY(Child<QRadioButton>(dialog, checked.toLatin1().constData())->isChecked());
  }

  // ---- EXP-YEAR ----

  void yearNewRecordNeedsFourCharacters() {
    TYearDlg dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Year of Experiment Performance"));
    QCOMPARE(Child<QGroupBox>(dialog, "YGrp")->title(), QStringLiteral("Year of Experiment"));
    QCOMPARE(Child<TTtlFr>(dialog, "TtlFr")->Label(), std::string("EXP-YEAR"));
    auto* year = Child<QLineEdit>(dialog, "YEdt");
    auto* record = Child<QPushButton>(dialog, "NewBtn");
    QCOMPARE(record->text(), QStringLiteral("New Record"));
    // New Record stays disabled until the year field holds four characters: "998" leaves it off,
    // "9985" turns it on.
    QVERIFY(!record->isEnabled());
    QTest::keyClicks(year, QStringLiteral("998"));
    QVERIFY(!record->isEnabled());
    QTest::keyClicks(year, QStringLiteral("5"));
    QVERIFY(record->isEnabled());
    // With five characters only the first four are written, giving "(1998)"; the field is then
    // cleared and the button disabled again.
    year->setText(QStringLiteral("19985"));
    QTest::mouseClick(record, Qt::LeftButton);
    QCOMPARE(dialog.Lines(), TextLines{"(1998)"});
    QVERIFY(year->text().isEmpty());
    QVERIFY(!record->isEnabled());
    QCOMPARE(dialog.Panel()->LexforTopic(), QStringLiteral("Year1"));
    QCOMPARE(dialog.Panel()->ProgramTopic(), QStringLiteral("Year"));
  }

  // ---- HISTORY ----

  void historyListsDictionary015WithTheSecondSelected() {
    THistDlg dialog(*module_);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Handling of Entry"));
    // Opening the dialog activates HistTbl, and the combo box holds one item per record of it.
    QVERIFY(module_->DataSet("HistTbl").Active());
    auto* codes = Child<QComboBox>(dialog, "CmbBx");
    QCOMPARE(codes->count(), module_->DataSet("HistTbl").RecordCount());
    QVERIFY(codes->count() > 2);
    QCOMPARE(codes->itemText(0), QStringLiteral("A - Important alterations"));
    // The list starts on its second item, C, not on the first.
    QCOMPARE(codes->currentIndex(), 1);
    QCOMPARE(codes->currentText(), QStringLiteral("C - Compiled at the data center"));
    // A code that the dictionary explains on several lines shows them on one line.
    const int deleted = codes->findText(QStringLiteral("D - "), Qt::MatchStartsWith);
    QVERIFY(deleted >= 0);
    QCOMPARE(codes->itemText(deleted),
             QStringLiteral("D - Entry or subentry deleted This must be followed by free text justifying the deletion."));
    // The date picker starts at today's date.
    QCOMPARE(Child<QDateEdit>(dialog, "DtTmPck")->date(), QDate::currentDate());
    auto* add = Child<QPushButton>(dialog, "NewBtn");
    QCOMPARE(add->text(), QStringLiteral("New code"));
    QCOMPARE(add->toolTip(), QStringLiteral("Add a new History record"));
  }

  void historyNewCodeWritesDateAndCode() {
    ScriptedPrompter prompter;
    THistDlg dialog(*module_, nullptr, &prompter);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    Child<QDateEdit>(dialog, "DtTmPck")->setDate(QDate(2004, 3, 5));
    auto* codes = Child<QComboBox>(dialog, "CmbBx");
    codes->setCurrentIndex(0);  // A - Important alterations
    Click(dialog, "NewBtn");
    // A record is the date as yyyyMMdd followed by the code, in parentheses: 2004-03-05 with A
    // gives "(20040305A)"; the combo text is cleared afterwards.
    QCOMPARE(dialog.Lines(), TextLines{"(20040305A)"});
    QVERIFY(codes->currentText().isEmpty());

    // A code typed in lower case.
    Child<QDateEdit>(dialog, "DtTmPck")->setDate(QDate(2003, 12, 24));
    // The combo box takes typed text, and a lower-case c is accepted as code C.
    QTest::keyClicks(codes, QStringLiteral("c"));
    Click(dialog, "NewBtn");
    QCOMPARE(dialog.Lines(), (TextLines{"(20040305A)", "(20031224C)"}));
    QVERIFY(prompter.Messages().empty());
  }

  void historyUnknownTypedCodeDoesNotExist() {
    ScriptedPrompter prompter;
    THistDlg dialog(*module_, nullptr, &prompter);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* codes = Child<QComboBox>(dialog, "CmbBx");
    // Q matches no code, so Add only raises a message and writes no line.
    codes->clearEditText();
    QTest::keyClicks(codes, QStringLiteral("Q"));
    Click(dialog, "NewBtn");
    QCOMPARE(Messages(prompter), std::vector<std::string>{"Code does not exist"});
    QVERIFY(dialog.Lines().empty());
  }

  void historyDuplicateCodeAsks() {
    // The duplicate question gets No, so the second C is not added.
    ScriptedPrompter prompter({DialogResult::No});
    THistDlg dialog(*module_, nullptr, &prompter);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* date = Child<QDateEdit>(dialog, "DtTmPck");
    date->setDate(QDate(2004, 3, 5));
    auto* codes = Child<QComboBox>(dialog, "CmbBx");
    codes->setCurrentIndex(1);
    Click(dialog, "NewBtn");
    // Reselected because each add clears the combo text.
    codes->setCurrentIndex(1);
    Click(dialog, "NewBtn");
    QCOMPARE(Messages(prompter), std::vector<std::string>{"This code is already entered. Continue to add?"});
    QCOMPARE(dialog.Lines(), TextLines{"(20040305C)"});
  }

  void historyClosesItsDatasetWithOK() {
    ScriptedPrompter prompter;
    THistDlg dialog(*module_, nullptr, &prompter);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    Dataset& histTbl = module_->DataSet("HistTbl");
    Click(dialog, "OKBtn");  // no text yet: the dialog stays, and so does the dataset
    QCOMPARE(Messages(prompter), std::vector<std::string>{"Code is not defined"});
    QVERIFY(dialog.isVisible());
    QVERIFY(histTbl.Active());
    // With the default selection still on C, this adds a line, so the next OK accepts, closes the
    // dialog and deactivates HistTbl.
    Click(dialog, "NewBtn");
    Click(dialog, "OKBtn");
    QVERIFY(!dialog.isVisible());
    QVERIFY(!histTbl.Active());
  }
};

// Generates main, which creates the application object and runs every private slot, with init and
// cleanup around each test.
QTEST_MAIN(FreeTextEditorsTest)
#include "free_text_editors_test.moc"
