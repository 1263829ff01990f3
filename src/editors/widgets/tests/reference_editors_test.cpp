// The REFERENCE, STATUS, REL-REF and MONIT-REF dialogs over the real EXFOR dictionaries, imported
// once into a temporary store, driven by object name as a user would; questions and errors go to
// a scripted prompter.
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/prompter.h"
#include "core/widgets/QtText.h"
#include "dictionary/archive_import.h"
#include "dictionary/data_module.h"
#include "editors/widgets/ExfMntRef.h"
#include "editors/widgets/ExfRelRef.h"
#include "editors/widgets/ExfRfrnFrm.h"
#include "editors/widgets/ExfStat.h"
#include "editors/widgets/ExfTTlFrm.h"
#include "editors/widgets/PnlFrm.h"
#include "testing/widgets/widget_driving.h"

using namespace quillet;
using namespace quillet::testing;

namespace {

// Flattens the prompter's recorded messages into their text, in the order recorded, so a test can
// compare them with a plain list of expected strings.
std::vector<std::string> Texts(const ScriptedPrompter& prompter) {
  std::vector<std::string> texts;
  for (const auto& message : prompter.Messages()) texts.push_back(message.text);
  return texts;
}

// Saves a picture of the dialog as <name>.png into the folder named by QUILLET_GRAB_DIR; when that
// variable is unset or empty nothing is written.
void Grab(QWidget& dialog, const char* name) {
  const QString folder = qEnvironmentVariable("QUILLET_GRAB_DIR");
  if (!folder.isEmpty()) dialog.grab().save(folder + "/" + QString::fromLatin1(name) + ".png");
}

using Lines = std::vector<std::string>;

}  // namespace

// Qt Test calls initTestCase once, then init, one test slot and cleanup for each test: the store
// is imported once, but every test gets a fresh data module over it.
class ReferenceEditorsTest : public QObject {
  Q_OBJECT

 private:
  // Owns the folder holding the imported store; QTemporaryDir deletes it with its contents when
  // the fixture is destroyed.
  QTemporaryDir dir_;
  std::string store_;
  std::unique_ptr<TDtMd> module_;

 private slots:
  void initTestCase() {
    QVERIFY(dir_.isValid());
    store_ = dir_.filePath(QStringLiteral("refs.sqlite")).toStdString();
    // Imports the archive into the store once; when ok is false the report's error text becomes
    // the failure message.
    const ArchiveImportReport report = ImportRealArchive(store_);
    QVERIFY2(report.ok, report.error.c_str());
  }

  void init() {
    module_ = std::make_unique<TDtMd>();
    std::string error;
    // Opening the module fills error on failure, and QVERIFY2 shows that text.
    QVERIFY2(module_->DataModuleCreate(store_, &error), error.c_str());
  }

  // Runs after each slot has returned, when that slot's stack-local dialog is already destroyed,
  // so the module is never dropped under a live dialog.
  void cleanup() { module_.reset(); }

  // Drives one REFERENCE dialog through a journal with a DOI, a refused date, a report and a
  // thesis; accepted records accumulate in Lines.
  void referenceThroughTheDialog() {
    ScriptedPrompter prompter;
    TRfrnDlg dialog(*module_, nullptr, &prompter);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Reference Input"));
    QCOMPARE(dialog.Panel()->LexforTopic(), QStringLiteral("Reference1"));
    QCOMPARE(dialog.Panel()->ProgramTopic(), QStringLiteral("Reference"));
    QCOMPARE(Child<QLabel>(&dialog, "NmLbl")->text(), QStringLiteral("REFERENCE"));

    auto* types = Child<QComboBox>(&dialog, "RfrTpBx");
    QCOMPARE(types->currentIndex(), 3);
    QCOMPARE(types->currentText(), QStringLiteral("Journal"));
    auto* frame = Child<QWidget>(&dialog, "RfrnFrm");
    auto* base = Child<QWidget>(&dialog, "RfrnBsFrm");
    // Two buttons share the object name NewBtn, so each lookup starts from a frame: under
    // RfrnBsFrm it creates the record, and under RfrnFrm it is Add DOI.
    auto* newRecord = Child<QPushButton>(base, "NewBtn", true);
    auto* addDoi = Child<QPushButton>(frame, "NewBtn", true);
    QCOMPARE(addDoi->text(), QStringLiteral("Add DOI"));
    QCOMPARE(addDoi->toolTip(), QStringLiteral("Add new line with DOI#"));
    QCOMPARE(newRecord->toolTip(), QStringLiteral("Create Reference record on input data"));
    // Until a code is chosen, the create and Add DOI buttons and the author and number fields are
    // disabled.
    QVERIFY(!newRecord->isEnabled());
    QVERIFY(!addDoi->isEnabled());
    QVERIFY(!Child<QLineEdit>(base, "AuthEdt")->isEnabled());
    QVERIFY(!Child<QLineEdit>(base, "NmbEdt")->isEnabled());

    // A journal article with a DOI.
    auto* codes = Child<QComboBox>(base, "CmbBx");
    // Choosing a journal code is what enables the create button.
    ChooseStartingWith(codes, QStringLiteral("PR/C - "));
    QVERIFY(newRecord->isEnabled());
    Type(Child<QLineEdit>(base, "VlEdt"), QStringLiteral("55"));
    Type(Child<QLineEdit>(base, "IssEdt"), QStringLiteral("3"));
    Type(Child<QLineEdit>(base, "PgEdt"), QStringLiteral("1234"));
    // A two-digit year is widened: 97 gives 1997 here, while 05 gives 2005 and 41 gives 1941
    // below.
    Type(Child<QLineEdit>(base, "YearEdt"), QStringLiteral("97"));
    Type(Child<QLineEdit>(frame, "DoiEdt"), QStringLiteral("10.1103/PhysRevC.55.1234"));
    QVERIFY(addDoi->isEnabled());
    QTest::mouseClick(newRecord, Qt::LeftButton);
    // The record is (J,code,volume,(issue),page,year), and the DOI becomes its own line prefixed
    // #doi:. The DOI field is emptied afterwards.
    QCOMPARE(dialog.Lines(), (Lines{"(J,PR/C,55,(3),1234,1997)", "#doi:10.1103/PhysRevC.55.1234"}));
    QVERIFY(Child<QLineEdit>(frame, "DoiEdt")->text().isEmpty());

    // A wrong date adds nothing.
    Type(Child<QLineEdit>(base, "YearEdt"), QStringLiteral("1"));
    // Year 1 is refused with a single message, and the two earlier lines stay as they were.
    QTest::mouseClick(newRecord, Qt::LeftButton);
    QCOMPARE(Texts(prompter), (Lines{"Error in Date field"}));
    QCOMPARE(dialog.Lines().size(), std::size_t{2});

    // A report: another type clears every field; a typed code needs the number.
    ChooseStartingWith(types, QStringLiteral("Report other than"));
    QVERIFY(Child<QLineEdit>(base, "YearEdt")->text().isEmpty());
    QVERIFY(codes->currentText().isEmpty());
    QVERIFY(Child<QLineEdit>(base, "NmbEdt")->isEnabled());
    Type(codes, QStringLiteral("indc(nds)-"));
    Type(Child<QLineEdit>(base, "YearEdt"), QStringLiteral("05"));
    // With a code but no number, the click is refused with a message.
    QTest::mouseClick(newRecord, Qt::LeftButton);
    QCOMPARE(Texts(prompter).back(), std::string("Number field is need for Reports"));
    Type(Child<QLineEdit>(base, "NmbEdt"), QStringLiteral("0195"));
    Type(Child<QLineEdit>(base, "VlEdt"), QStringLiteral("2"));
    QTest::mouseClick(newRecord, Qt::LeftButton);
    // The code, number and volume combine as INDC(NDS)-0195(2); the code typed in lowercase comes
    // out upper-cased.
    QCOMPARE(dialog.Lines().back(), std::string("(R,INDC(NDS)-0195(2),2005)"));

    // A thesis: the author in place of the code.
    ChooseStartingWith(types, QStringLiteral("Thesis"));
    // For a thesis the code box is disabled while the create button stays enabled; the author
    // takes the code's place in (T,author,year).
    QVERIFY(newRecord->isEnabled());
    QVERIFY(!codes->isEnabled());
    Type(Child<QLineEdit>(base, "AuthEdt"), QStringLiteral("Smith"));
    Type(Child<QLineEdit>(base, "YearEdt"), QStringLiteral("41"));
    QTest::mouseClick(newRecord, Qt::LeftButton);
    QCOMPARE(dialog.Lines().back(), std::string("(T,Smith,1941)"));
    Grab(dialog, "reference");

    // OK accepts the dialog and keeps all four lines in order, the DOI line included.
    QTest::mouseClick(Child<QPushButton>(&dialog, "OKBtn"), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.Lines(), (Lines{"(J,PR/C,55,(3),1234,1997)", "#doi:10.1103/PhysRevC.55.1234",
                                    "(R,INDC(NDS)-0195(2),2005)", "(T,Smith,1941)"}));
  }

  // OK on an untouched REFERENCE dialog does not close it; the missing code is reported through
  // the prompter instead.
  void emptyReferenceIsRefused() {
    ScriptedPrompter prompter;
    TRfrnDlg dialog(*module_, nullptr, &prompter);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::mouseClick(Child<QPushButton>(&dialog, "OKBtn"), Qt::LeftButton);
    QVERIFY(dialog.isVisible());
    QCOMPARE(Texts(prompter), (Lines{"Code is not defined"}));
  }

  // Adds the status code CURVE, then extends that same line with the figure source, so Lines ends
  // up holding one line, not two.
  void statusWithFigureThree() {
    ScriptedPrompter prompter;
    TStatDlg dialog(*module_, nullptr, &prompter);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Input of data status and actual value source"));
    QCOMPARE(dialog.Panel()->LexforTopic(), QStringLiteral("Status1"));
    QCOMPARE(Child<QLabel>(&dialog, "NmLbl")->text(), QStringLiteral("STATUS"));
    auto* group = Child<QGroupBox>(&dialog, "SrcGrp");
    QCOMPARE(group->title(), QStringLiteral("Additional Information about Data Source"));
    auto* base = Child<QWidget>(&dialog, "RfrnBsFrm");
    auto* sources = Child<QComboBox>(&dialog, "SrcBx");
    auto* number = Child<QSpinBox>(&dialog, "NmbEdt");
    QCOMPARE(sources->currentText(), QStringLiteral("AUTHOR"));
    QCOMPARE(number->value(), 1);
    // While the source is AUTHOR, the reference frame and the figure number are hidden.
    QVERIFY(!base->isVisible());
    QVERIFY(!number->isVisible());

    // The status code CURVE, then Fig. 3 of a journal article.
    auto* codes = Child<QComboBox>(Child<QWidget>(&dialog, "CdFrm"), "CmbBx");
    // A lowercase code typed into the box is upper-cased and wrapped in parentheses when added.
    Type(codes, QStringLiteral("curve"));
    QTest::mouseClick(Child<QPushButton>(Child<QWidget>(&dialog, "CdFrm"), "NewBtn"), Qt::LeftButton);
    QCOMPARE(dialog.Lines(), (Lines{"(CURVE)"}));

    ChooseStartingWith(sources, QStringLiteral("FIGURE"));
    QVERIFY(base->isVisible());
    QVERIFY(number->isVisible());
    number->setValue(3);
    ChooseStartingWith(Child<QComboBox>(base, "CmbBx"), QStringLiteral("PR/C - "));
    Type(Child<QLineEdit>(base, "VlEdt"), QStringLiteral("55"));
    Type(Child<QLineEdit>(base, "IssEdt"), QStringLiteral("3"));
    Type(Child<QLineEdit>(base, "PgEdt"), QStringLiteral("1234"));
    Type(Child<QLineEdit>(base, "YearEdt"), QStringLiteral("1997"));
    Grab(dialog, "status");
    QTest::mouseClick(Child<QPushButton>(group, "NewBtn", true), Qt::LeftButton);
    // The source text is appended to the CURVE line: Fig. 3 from the spin box, then the reference
    // fields joined without outer parentheses. No prompt is raised.
    QCOMPARE(dialog.Lines(), (Lines{"(CURVE) Data were obtained from Fig. 3 of J,PR/C,55,(3),1234,1997"}));
    QVERIFY(prompter.Messages().empty());
  }

  // The dialog is never shown. With the default AUTHOR source and no status code, the source
  // button yields the sentence alone.
  void statusFromTheAuthorAlone() {
    ScriptedPrompter prompter;
    TStatDlg dialog(*module_, nullptr, &prompter);
    QTest::mouseClick(Child<QPushButton>(Child<QGroupBox>(&dialog, "SrcGrp"), "NewBtn", true), Qt::LeftButton);
    QCOMPARE(dialog.Lines(), (Lines{"Data were obtained from AUTHOR"}));
  }

  // Builds a REL-REF line from the Data Library tab, then assembles a second one button by button.
  void relRefWithALibrary() {
    ScriptedPrompter prompter;
    TRelRefDlg dialog(*module_, nullptr, &prompter);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Input of Related Reference Information"));
    QCOMPARE(dialog.Panel()->LexforTopic(), QStringLiteral("Rel_Ref1"));
    QCOMPARE(dialog.Panel()->ProgramTopic(), QStringLiteral("Rel-Ref"));
    auto* pages = Child<QTabWidget>(&dialog, "PgCntrl");
    QCOMPARE(pages->tabText(0), QStringLiteral("Standard Reference"));
    QCOMPARE(pages->tabText(1), QStringLiteral("Data Library"));
    pages->setCurrentIndex(1);
    auto* library = Child<QWidget>(&dialog, "DtLbrFrm");
    auto* newRecord = Child<QPushButton>(library, "NewBtn");

    // Choosing a library fills its date; a typed date overrides it.
    ChooseStartingWith(Child<QComboBox>(library, "CmbBx"), QStringLiteral("ENDF/B- - "));
    // Choosing ENDF/B- fills the date 201301 by itself; typing 201112 afterwards replaces it.
    QCOMPARE(Child<QLineEdit>(library, "DtEdt")->text(), QStringLiteral("201301"));
    Type(Child<QLineEdit>(library, "MtrlEdt"), QStringLiteral("2625"));
    Type(Child<QLineEdit>(library, "VrsEdt"), QStringLiteral("VII.1"));
    Type(Child<QLineEdit>(library, "DtEdt"), QStringLiteral("201112"));
    Type(Child<QLineEdit>(Child<QGroupBox>(&dialog, "InfGrp"), "AuthEdt"), QStringLiteral("a.smith"));

    // Without a relation code nothing is added.
    QTest::mouseClick(newRecord, Qt::LeftButton);
    // Without a relation code the click only raises a message and adds no line.
    QCOMPARE(Texts(prompter), (Lines{"RELREF Code is empty"}));
    QVERIFY(dialog.Lines().empty());

    ChooseStartingWith(Child<QComboBox>(&dialog, "RelCmbBx"), QStringLiteral("E - "));
    QTest::mouseClick(newRecord, Qt::LeftButton);
    // Traced: code E, an empty subaccession between two commas, the author typed as a.smith
    // capitalised to A.Smith, then ENDF/B- joined to version VII.1, material 2625 and the typed
    // date 201112.
    QCOMPARE(dialog.Lines(), (Lines{"(E,,A.Smith,3,ENDF/B-VII.1,2625,201112)"}));

    // A record built piece by piece: code, subaccession, author.
    Type(Child<QComboBox>(&dialog, "RelCmbBx"), QStringLiteral("c"));
    // RelAddBtn, SubAddBtn and AuthAddBtn each append their piece to the last line, which is left
    // open with a trailing comma.
    QTest::mouseClick(Child<QPushButton>(&dialog, "RelAddBtn"), Qt::LeftButton);
    Type(Child<QLineEdit>(&dialog, "SbAcEdt"), QStringLiteral("12345002"));
    QTest::mouseClick(Child<QPushButton>(&dialog, "SubAddBtn"), Qt::LeftButton);
    Type(Child<QLineEdit>(Child<QGroupBox>(&dialog, "InfGrp"), "AuthEdt"), QStringLiteral("a.b.smith"));
    QTest::mouseClick(Child<QPushButton>(&dialog, "AuthAddBtn"), Qt::LeftButton);
    QCOMPARE(dialog.Lines().back(), std::string("(C,12345002,A.B.Smith,"));

    Type(Child<QComboBox>(&dialog, "RelCmbBx"), QStringLiteral("q"));
    QTest::mouseClick(Child<QPushButton>(&dialog, "RelAddBtn"), Qt::LeftButton);
    // An unknown code typed in lowercase is reported upper-cased.
    QCOMPARE(Texts(prompter).back(), std::string("RELREF Code Q does not exist"));
    Grab(dialog, "relref");
  }

  // Builds MONIT-REF lines from a journal reference, without and then with the MONIT heading, and
  // then assembles one piece by piece.
  void monitRefWithAReference() {
    ScriptedPrompter prompter;
    TMntRefDlg dialog(*module_, nullptr, &prompter);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Information Input about Source Reference for Standrad Data"));
    QCOMPARE(dialog.Panel()->ProgramTopic(), QStringLiteral("Monit_Ref"));
    auto* base = Child<QWidget>(&dialog, "RfrnBsFrm");
    ChooseStartingWith(Child<QComboBox>(base, "CmbBx"), QStringLiteral("PR/C - "));
    Type(Child<QLineEdit>(base, "VlEdt"), QStringLiteral("55"));
    Type(Child<QLineEdit>(base, "PgEdt"), QStringLiteral("1234"));
    Type(Child<QLineEdit>(base, "YearEdt"), QStringLiteral("1997"));
    Type(Child<QLineEdit>(&dialog, "SbAcEdt"), QStringLiteral("12345002"));
    Type(Child<QLineEdit>(Child<QGroupBox>(&dialog, "InfGrp"), "AuthEdt"), QStringLiteral("a.smith"));
    auto* newRecord = Child<QPushButton>(base, "NewBtn", true);
    QTest::mouseClick(newRecord, Qt::LeftButton);
    // Without a heading, the subaccession and author come first and the reference follows with no
    // issue part.
    QCOMPARE(dialog.Lines(), (Lines{"(12345002,A.Smith,J,PR/C,55,1234,1997)"}));
    ChooseStartingWith(Child<QComboBox>(&dialog, "HdCmbBx"), QStringLiteral("MONIT - "));
    QTest::mouseClick(newRecord, Qt::LeftButton);
    // With MONIT chosen, the same click puts (MONIT) just inside the outer parenthesis.
    QCOMPARE(dialog.Lines().back(), std::string("((MONIT)12345002,A.Smith,J,PR/C,55,1234,1997)"));
    Type(Child<QComboBox>(&dialog, "HdCmbBx"), QStringLiteral("nosuch"));
    QTest::mouseClick(Child<QPushButton>(&dialog, "AddHdBtn"), Qt::LeftButton);
    QCOMPARE(Texts(prompter), (Lines{"Code NOSUCH does not exist"}));

    // Heading, subaccession and author one by one: the heading keeps its parentheses.
    Type(Child<QComboBox>(&dialog, "HdCmbBx"), QStringLiteral("monit"));
    QTest::mouseClick(Child<QPushButton>(&dialog, "AddHdBtn"), Qt::LeftButton);
    // The subaccession and author fields still hold 12345002 and a.smith from above, so these
    // buttons reuse those values without retyping.
    QTest::mouseClick(Child<QPushButton>(&dialog, "SubAddBtn"), Qt::LeftButton);
    QTest::mouseClick(Child<QPushButton>(&dialog, "AuthAddBtn"), Qt::LeftButton);
    QCOMPARE(dialog.Lines().back(), std::string("((MONIT)12345002,A.Smith,"));
    Grab(dialog, "monitref");
  }
};

// QTEST_MAIN supplies main, which creates the application object and runs the private slots; the
// .moc include is needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(ReferenceEditorsTest)
#include "reference_editors_test.moc"
