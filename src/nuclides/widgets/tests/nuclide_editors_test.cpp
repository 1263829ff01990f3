// The decay-data, nuclide-field and heading editors driven as a compiler drives them, on the real
// dictionaries: the pieces of the "Add" buttons, the chaining of radiation groups, the enabling
// rules, the messages and the closing rules of OK.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "core/prompter.h"
#include "editors/keyword_format.h"
#include "dictionary/data_module.h"
#include "editors/widgets/ExfTTlFrm.h"
#include "nuclides/widgets/ExfAssm.h"
#include "nuclides/widgets/ExfDecDlg.h"
#include "nuclides/widgets/ExfDecMonDlg.h"
#include "nuclides/widgets/ExfHlf.h"
#include "nuclides/widgets/ExfLvlPrp.h"
#include "nuclides/widgets/ExfMnt.h"
#include "nuclides/widgets/ExfMscCol.h"
#include "nuclides/widgets/ExfPrtDet.h"
#include "nuclides/widgets/ExfRdDet.h"
#include "nuclides/widgets/ExfSec.h"
#include "nuclides/widgets/ExfSmpl.h"
#include "reactions/frame_setup.h"
#include "testing/widgets/widget_driving.h"

using namespace quillet;
using namespace quillet::testing;

// Drives the nuclide editors through their named child widgets and checks their text lines and the
// messages they show. The module is shared by every test and the prompter is renewed for each one.
class NuclideEditorsTest : public QObject {
  Q_OBJECT

 private:
  // Opened once in initTestCase; every dialog is built on it.
  TDtMd module_;
  // Collects what the dialogs would show the user; Texts() lists it in order.
  ScriptedPrompter prompter_;

  // The setup for the reaction-based dialogs (TMntDlg, TAssmDlg), with By Charge sort and two
  // empty strings.
  ReactionFrameSetup Setup() { return {&module_, ElementSortForm::ByCharge, "", ""}; }

  // Sets the edit text without choosing an item. The dialog must therefore read typed text,
  // including lower case ("dg") and full list lines ("D - days").
  static void SetList(QWidget& w, const char* name, const QString& text) { Child<QComboBox>(w, name)->setEditText(text); }
  static void SetField(QWidget& w, const char* name, const QString& text) { Type(Child<QLineEdit>(w, name), text); }
  static bool Enabled(QWidget& w, const char* name) { return Child<QPushButton>(w, name)->isEnabled(); }
  // Shows the dialog before pressing OK, so a test can tell from result() and isVisible() whether
  // OK closed it.
  static void Accept(TKeywordDlg& dialog) {
    dialog.show();
    Click(dialog, "OKBtn");
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const auto& message : prompter_.Messages()) texts.push_back(message.text);
    return texts;
  }

 private slots:
  // Qt Test runs this once before all tests; if it fails, no test function runs.
  void initTestCase() { QVERIFY(module_.DataModuleCreate(RealStorePath())); }
  // Runs before each test, so that Texts() holds only the messages of the current test.
  void init() { prompter_ = ScriptedPrompter(); }

  void decayRadiationGroupsChainUnderTheFirstComma() {
    TDecDlg dialog(module_, 0, nullptr, &prompter_);
    SetList(dialog, "NclBx", "26-FE-59");
    SetField(dialog, "NmbEdt", "44.6");
    SetList(dialog, "UntBx", "D - days");
    Click(dialog, "NclAddBtn");
    Click(dialog, "HlfAddBtn");
    // The unit list line "D - days" contributes only its code D, written directly after the
    // number.
    QCOMPARE(dialog.Lines(), TextLines{"(26-FE-59,44.6D"});
    SetList(dialog, "Sf1Bx", "DG - Decay Gammas");
    Click(dialog, "RadAddBtn");
    // Lower-case "dg" is read as the code DG, as the second line shows.
    SetList(dialog, "Sf1Bx", "dg");
    SetField(dialog, "Sf2Edt", "1291");
    Click(dialog, "RadAddBtn");
    // The first field gets back its two empty subfields and ends its line with the comma; the
    // second field's type stands under the first; the energy gets its point.
    QCOMPARE(dialog.Lines(), (TextLines{"(26-FE-59,44.6D,DG,,,", "                DG,1291."}));
    // OK closes the open record by appending ")" to its last line.
    Accept(dialog);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.Lines().back(), std::string("                DG,1291.)"));
  }

  // The compiler's intended path, then its records: no blank before a comma.
  void decayIntendedPathWritesAValidRecord() {
    TDecDlg dialog(module_, 0, nullptr, &prompter_);
    SetList(dialog, "NclBx", "54-XE-123");
    Click(dialog, "NclAddBtn");
    SetField(dialog, "NmbEdt", "2.1");
    SetList(dialog, "UntBx", "HR");
    Click(dialog, "HlfAddBtn");
    // Two gamma lines for one nuclide; each RadAdd continues the same record.
    for (const auto& [energy, abundance] : {std::pair{"148.9", "0.493"}, std::pair{"178.1", "0.151"}}) {
      SetList(dialog, "Sf1Bx", "DG");
      SetField(dialog, "Sf2Edt", energy);
      SetField(dialog, "Sf3Edt", abundance);
      Click(dialog, "RadAddBtn");
    }
    Accept(dialog);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // Joining the lines into one record with its keyword shows that the continuation indentation
    // leaves no blank before a comma.
    QCOMPARE(FormatKeywordRecords("DECAY-DATA", dialog.Lines(), false, false, false, false),
             std::vector<std::string>{"DECAY-DATA (54-XE-123,2.1HR,DG,148.9,0.493,DG,178.1,0.151)"});
  }

  // "New Record", then a further field: it goes into the record, not after its ")"; "Clear" in
  // between changes nothing of that.
  void decayNewRecordThenFieldAfterClear() {
    TDecDlg dialog(module_, 0, nullptr, &prompter_);
    SetList(dialog, "NclBx", "54-XE-123");
    SetField(dialog, "NmbEdt", "2.1");
    SetList(dialog, "UntBx", "HR");
    SetList(dialog, "Sf1Bx", "DG");
    SetField(dialog, "Sf2Edt", "148.9");
    SetField(dialog, "Sf3Edt", "0.493");
    // NewCd writes a whole closed record from the filled fields, without the separate Add buttons.
    Click(dialog, "NewCdBtn");
    QCOMPARE(dialog.Lines(), TextLines{"(54-XE-123,2.1HR,DG,148.9,0.493)"});
    SetList(dialog, "Sf1Bx", "DG");
    SetField(dialog, "Sf2Edt", "178.1");
    SetField(dialog, "Sf3Edt", "0.151");
    Click(dialog, "RadAddBtn");
    // The continuation indentation aligns under the first radiation type. "(54-XE-123,2.1HR," is
    // 17 characters, so the line gets 17 blanks, against 16 for "(26-FE-59,44.6D," earlier.
    QCOMPARE(dialog.Lines(), (TextLines{"(54-XE-123,2.1HR,DG,148.9,0.493,", "                 DG,178.1,0.151)"}));
    Click(dialog, "ClrBtn");
    QVERIFY(dialog.Lines().empty());
    SetList(dialog, "NclBx", "60-ND-139-M");
    SetField(dialog, "NmbEdt", "5.5");
    SetList(dialog, "UntBx", "HR");
    // A record with only nuclide and half-life; the radiation field added next joins this one line
    // before its ")".
    Click(dialog, "NewCdBtn");
    SetList(dialog, "Sf1Bx", "DG");
    SetField(dialog, "Sf2Edt", "708/738");
    SetField(dialog, "Sf3Edt", "0.64");
    Click(dialog, "RadAddBtn");
    // Each energy of "708/738" gets its own point.
    QCOMPARE(dialog.Lines(), TextLines{"(60-ND-139-M,5.5HR,DG,708./738.,0.64)"});
  }

  // A field that does not check shows its error and writes no record; the manual's example with
  // two decay modes is written.
  void decayErrorsWriteNothing() {
    TDecDlg dialog(module_, 0, nullptr, &prompter_);
    SetList(dialog, "NclBx", "59-PR-140");
    // "B+/XX" is not a radiation type, so NewCd shows the message and writes no line.
    SetList(dialog, "Sf1Bx", "B+/XX");
    SetField(dialog, "Sf3Edt", "0.500");
    Click(dialog, "NewCdBtn");
    QCOMPARE(Texts(), std::vector<std::string>{"Radiation Type code does not exist"});
    QVERIFY(dialog.Lines().empty());
    SetList(dialog, "Sf1Bx", "B+/EC");
    Click(dialog, "NewCdBtn");
    // The empty half-life and the empty energy each leave an empty subfield: ",," twice.
    QCOMPARE(dialog.Lines(), TextLines{"(59-PR-140,,B+/EC,,0.500)"});
    SetList(dialog, "NclBx", "60-ND-140");
    SetField(dialog, "NmbEdt", "3.3");
    // "DAYS" is rejected as a time code, while "D" is accepted below.
    SetList(dialog, "UntBx", "DAYS");
    Click(dialog, "NewCdBtn");
    QCOMPARE(Texts().back(), std::string("Time code does not exist"));
    // The rejected record adds nothing; the first record stays.
    QCOMPARE(dialog.Lines().size(), std::size_t(1));
    // The fields stay to be mended.
    QCOMPARE(Child<QLineEdit>(dialog, "NmbEdt")->text(), QStringLiteral("3.3"));
    SetList(dialog, "UntBx", "D");
    Click(dialog, "NewCdBtn");
    QCOMPARE(dialog.Lines(), (TextLines{"(59-PR-140,,B+/EC,,0.500)", "(60-ND-140,3.3D)"}));
  }

  void decayFlagAndElementSort() {
    // Built with element-sort argument 1, under which "FE-56" is expected to name 26-FE-56.
    TDecDlg dialog(module_, 1, nullptr, &prompter_);
    // Ticking "Use Flag" and pressing its Add writes "(1." and steps the flag value to 2.
    Child<QCheckBox>(dialog, "FlgChBx")->click();
    Click(dialog, "FlgAddBtn");
    SetList(dialog, "NclBx", "FE-56");
    // The caret is moved to the start to show that the nuclide piece still goes to the end of the
    // line.
    dialog.TextFrame()->SetCaretOffset(0);
    Click(dialog, "NclAddBtn");
    // One line: the piece goes to its end whatever the caret; "FE-56" names 26-FE-56.
    QCOMPARE(dialog.Lines(), TextLines{"((1.)26-FE-56"});
    QCOMPARE(Child<QLineEdit>(dialog, "FlgEdt")->text(), QStringLiteral("2"));
    SetList(dialog, "NclBx", "FE-59");
    // NewCd writes the record with the flag value now shown, 2.
    Click(dialog, "NewCdBtn");
    QCOMPARE(dialog.Lines().back(), std::string("((2.)26-FE-59)"));
  }

  void decayMessagesForUnknownCodes() {
    // The decay monitor variant shows the heading group and hides the flag group.
    TDecMonDlg dialog(module_, 0, nullptr, &prompter_);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Decay Data Description"));
    QVERIFY(Child<QWidget>(dialog, "HdGrp")->isVisibleTo(&dialog));
    QVERIFY(!Child<QWidget>(dialog, "FlgGrp")->isVisibleTo(&dialog));
    Child<QCheckBox>(dialog, "HdChBx")->click();
    // "monitx" is upper-cased in the message, "Code MONITX does not exist".
    SetList(dialog, "HdCmbBx", "monitx");
    SetList(dialog, "NclBx", "26-FE-59");
    Click(dialog, "NewCdBtn");
    QCOMPARE(Texts(), std::vector<std::string>{"Code MONITX does not exist"});
    QVERIFY(dialog.Lines().empty());
    SetList(dialog, "HdCmbBx", "MONIT - Normalization value for reaction given under MONITOR");
    SetField(dialog, "NmbEdt", "44.6");
    SetList(dialog, "UntBx", "DAYS");
    Click(dialog, "NewCdBtn");
    QCOMPARE(Texts().back(), std::string("Time code does not exist"));
    // No record without its half-life: the fields stay to be mended.
    QVERIFY(dialog.Lines().empty());
    SetList(dialog, "UntBx", "D");
    Click(dialog, "NewCdBtn");
    // The heading code stands in parentheses before the nuclide.
    QCOMPARE(dialog.Lines(), TextLines{"((MONIT)26-FE-59,44.6D)"});
  }

  void halfLifeHeadingsStepAndOkCloses() {
    THlfDlg dialog(module_, 0, nullptr, &prompter_);
    // NewCd starts disabled. Each NmbAdd opens a new line with the next heading, HL1 then HL2.
    QVERIFY(!Enabled(dialog, "NewCdBtn"));
    Click(dialog, "NmbAddBtn");
    Click(dialog, "NmbAddBtn");
    QCOMPARE(dialog.Lines(), (TextLines{"(HL1,", "(HL2,"}));
    dialog.TextFrame()->SetLines({"(HL1,26-FE-59"});
    Accept(dialog);
    // OK closes the open line with ")".
    QCOMPARE(dialog.Lines(), TextLines{"(HL1,26-FE-59)"});
  }

  void okWithNoLineKeepsTheDialogOpen() {
    // With no line, OK shows "Code is not defined" and the dialog stays visible.
    TLvlPrpDlg dialog(module_, 0, nullptr, &prompter_);
    dialog.show();
    Click(dialog, "OKBtn");
    QVERIFY(dialog.isVisible());
    QCOMPARE(Texts(), std::vector<std::string>{"Code is not defined"});
  }

  void sampleRecordNeedsAValue() {
    TSmplDlg dialog(module_, 0, nullptr, &prompter_);
    SetList(dialog, "NclBx", "26-FE-56");
    // New stays disabled while no value is typed.
    QVERIFY(!Enabled(dialog, "NewBtn"));
    Click(dialog, "NclAddBtn");
    SetField(dialog, "ValEdt", "0.9175");
    QVERIFY(Enabled(dialog, "AbdAddBtn"));
    Click(dialog, "AbdAddBtn");
    // The abundance list's default choice writes NAT; the choice at index 1 writes ENR.
    QCOMPARE(dialog.Lines(), TextLines{"(26-FE-56,NAT=0.9175)"});
    SetList(dialog, "NclBx", "26-FE-57");
    Child<QComboBox>(dialog, "AbCmbBx")->setCurrentIndex(1);
    SetField(dialog, "ValEdt", "0.95");
    QVERIFY(Enabled(dialog, "NewBtn"));
    Click(dialog, "NewBtn");
    QCOMPARE(dialog.Lines().back(), std::string("(26-FE-57,ENR=0.95)"));
  }

  void partDetParticlesStayParticles() {
    // Choose picks "A - Alphas" from the list, which is read as the particle code A. "FE-56" typed
    // into the same box becomes the nuclide 26-FE-56.
    TPrtDetDlg dialog(module_, 1, "", nullptr, &prompter_);
    Choose(Child<QComboBox>(dialog, "CmbBx"), "A - Alphas");
    Click(dialog, "NewBtn");
    SetList(dialog, "CmbBx", "FE-56");
    Click(dialog, "AddBtn");
    QCOMPARE(dialog.Lines(), TextLines{"(A,26-FE-56)"});
  }

  void radDetPointerValues() {
    TRdDetDlg dialog(module_, 0, nullptr, &prompter_);
    // The value field is disabled until pointer mode is switched on; SetPointerState(true) also
    // ticks PntUseBx.
    QVERIFY(!Child<QLineEdit>(dialog, "VlEdt")->isEnabled());
    dialog.SetPointerState(true);
    QVERIFY(Child<QCheckBox>(dialog, "PntUseBx")->isChecked());
    SetField(dialog, "VlEdt", "B");
    Click(dialog, "VlAddBtn");
    // The letter pointer B is not stepped, while "1" steps to "2". Each VlAdd opens a line with
    // the pointer and "(".
    QCOMPARE(Child<QLineEdit>(dialog, "VlEdt")->text(), QStringLiteral("B"));
    SetField(dialog, "VlEdt", "1");
    Click(dialog, "VlAddBtn");
    QCOMPARE(Child<QLineEdit>(dialog, "VlEdt")->text(), QStringLiteral("2"));
    QCOMPARE(dialog.Lines(), (TextLines{"B(", "1("}));
    SetList(dialog, "NclBx", "26-FE-59");
    Click(dialog, "NclAddBtn");
    SetList(dialog, "CmbBx", "XX");
    Click(dialog, "AddBtn");
    // The unknown radiation type "XX" shows its message and leaves the lines as they were, with
    // the nuclide already added.
    QCOMPARE(Texts(), std::vector<std::string>{"Radiation Type code does not exist"});
    QCOMPARE(dialog.Lines(), (TextLines{"B(", "1(26-FE-59"}));
    // "New RAD-DET Record" with that code writes nothing either.
    SetList(dialog, "NclBx", "26-FE-59");
    // The same type through NewCd writes nothing either, and pointer mode stays on.
    Click(dialog, "NewCdBtn");
    QCOMPARE(dialog.Lines(), (TextLines{"B(", "1(26-FE-59"}));
    QVERIFY(dialog.PointerMode());
  }

  void levelPropPieces() {
    TLvlPrpDlg dialog(module_, 0, nullptr, &prompter_);
    SetList(dialog, "NclBx", "26-FE-56");
    // NewCd is disabled until a piece has been added.
    QVERIFY(!Enabled(dialog, "NewCdBtn"));
    Click(dialog, "NclAddBtn");
    SetField(dialog, "ELvlEdt", "0.847");
    SetField(dialog, "LNmbEdt", "3");
    Click(dialog, "IAddBtn");
    SetField(dialog, "SpnEdt", "2");
    Child<QComboBox>(dialog, "PrtBx")->setCurrentIndex(0);
    Click(dialog, "RadAddBtn");
    Accept(dialog);
    // LVL-NUMB 3 and SPIN 2 get their points, and parity item 0 is written as +1.
    QCOMPARE(dialog.Lines(), TextLines{"(26-FE-56,E-LVL=0.847,LVL-NUMB=3.,SPIN=2.,PARITY=+1.)"});
  }

  void monitorRecordAndFreeText() {
    TMntDlg dialog(Setup(), nullptr, &prompter_);
    Click(dialog, "NewMntBtn");
    // NewMnt with empty reaction boxes shows this message.
    QCOMPARE(Texts(), std::vector<std::string>{"Reaction fields are not determined"});
    Child<QCheckBox>(dialog, "HdChk")->click();
    SetList(dialog, "HdCmbBx", "MONIT - Normalization value for reaction given under MONITOR");
    SetList(dialog, "TgtBx", "26-FE-56");
    SetList(dialog, "IncBx", "N");
    SetList(dialog, "PrcBx", "P");
    SetList(dialog, "PrdBx", "25-MN-56");
    SetList(dialog, "Sf6Bx", "SIG");
    Click(dialog, "NewMntBtn");
    // The reaction follows SF1(SF2,SF3)SF4 with the empty SF5 and SF6 "SIG":
    // "26-FE-56(N,P)25-MN-56,,SIG". The heading is in parentheses before it.
    QCOMPARE(dialog.Lines(), TextLines{"((MONIT)26-FE-56(N,P)25-MN-56,,SIG)"});
    QVERIFY(!dialog.PointerMode());
    // "Only Free Text": the options go off and OK leaves the last line as it is.
    Child<QCheckBox>(dialog, "PntChk")->click();
    Child<QCheckBox>(dialog, "FrChk")->click();
    // Free text unticks and disables the pointer option and hides the reaction group.
    QVERIFY(!Child<QCheckBox>(dialog, "PntChk")->isChecked());
    QVERIFY(!Child<QCheckBox>(dialog, "PntChk")->isEnabled());
    QVERIFY(!Child<QWidget>(dialog, "RctGrp")->isVisibleTo(&dialog));
    dialog.TextFrame()->AddLine("see text");
    Accept(dialog);
    // Under free text, OK adds no ")" to the last line.
    QCOMPARE(dialog.Lines().back(), std::string("see text"));
  }

  void monitorPointer() {
    TMntDlg dialog(Setup(), nullptr, &prompter_);
    Child<QCheckBox>(dialog, "PntChk")->click();
    QVERIFY(dialog.PointerMode());
    SetField(dialog, "VlEdt", "A");
    // The pointer "A" is written but not stepped.
    Click(dialog, "VlAddBtn");
    QCOMPARE(Child<QLineEdit>(dialog, "VlEdt")->text(), QStringLiteral("A"));
    SetField(dialog, "VlEdt", "1");
    SetList(dialog, "TgtBx", "26-FE-56");
    SetList(dialog, "IncBx", "N");
    SetList(dialog, "PrcBx", "P");
    SetList(dialog, "PrdBx", "25-MN-56");
    SetList(dialog, "Sf6Bx", "SIG");
    Click(dialog, "NewMntBtn");
    QCOMPARE(dialog.Lines(), (TextLines{"A(", "1(26-FE-56(N,P)25-MN-56,,SIG)"}));
    // After the record, the numeric pointer "1" has stepped to "2".
    QCOMPARE(Child<QLineEdit>(dialog, "VlEdt")->text(), QStringLiteral("2"));
  }

  void assumedHeadingAndTarget() {
    TAssmDlg dialog(Setup(), nullptr, &prompter_);
    // "assum9" is not a heading code, so Add shows "Code does not exist".
    SetList(dialog, "CmbBx", "assum9");
    Click(dialog, "AddBtn");
    QCOMPARE(Texts(), std::vector<std::string>{"Code does not exist"});
    SetList(dialog, "CmbBx", "assum1");
    Click(dialog, "AddBtn");
    SetList(dialog, "TgtBx", "26-FE-56");
    Click(dialog, "TgtAddBtn");
    // Lower-case "assum1" is written as ASSUM1. The target Add opens the reaction with
    // "26-FE-56(".
    QCOMPARE(dialog.Lines(), TextLines{"(ASSUM1,26-FE-56("});
    dialog.TextFrame()->Clear();
    SetList(dialog, "CmbBx", "ASSUM1 - 1st assumed value, defined under ASSUMED.");
    SetList(dialog, "TgtBx", "26-FE-56");
    SetList(dialog, "IncBx", "N");
    SetList(dialog, "PrcBx", "G");
    SetList(dialog, "PrdBx", "26-FE-57");
    SetList(dialog, "Sf6Bx", "SIG");
    Click(dialog, "NewRctBtn");
    // NewRct writes heading and whole reaction in one closed record.
    QCOMPARE(dialog.Lines(), TextLines{"(ASSUM1,26-FE-56(N,G)26-FE-57,,SIG)"});
  }

  void miscColHeading() {
    TMscDlg dialog(module_, nullptr, &prompter_);
    // The expected title is compared character for character.
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Description of  Miscellaneous Fields"));
    SetList(dialog, "CmbBx", "MISC1 - 1st miscellaneous field, defined under MISC-COL");
    Click(dialog, "AddBtn");
    QCOMPARE(dialog.Lines(), TextLines{"(MISC1)"});
  }

  void secondaryEnergyAndMomentum() {
    TSecDlg dialog(module_, 0, nullptr, &prompter_);
    auto* headings = Child<QComboBox>(dialog, "HdCmbBx");
    // The energy kind lists the E heading. NewRcd stays disabled until particle and nuclide are
    // given.
    QVERIFY(headings->findText("E - Energy of outgoing particle, lab. system") >= 0);
    SetList(dialog, "HdCmbBx", "E");
    QVERIFY(!Enabled(dialog, "NewRcdBtn"));
    SetList(dialog, "PrtBx", "A - Alphas");
    SetList(dialog, "NclBx", "2-HE-4");
    Click(dialog, "NewRcdBtn");
    // Particle and nuclide are joined by "+".
    QCOMPARE(dialog.Lines(), TextLines{"(E,A+2-HE-4)"});
    // Switching to the momentum kind changes the title and leaves only MOM headings in the list.
    dialog.SetSecondaryKind(false);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Information about Secondary Linear Momentum"));
    QVERIFY(headings->findText("E - Energy of outgoing particle, lab. system") < 0);
    QVERIFY(headings->findText("MOM-SEC - Linear momentum of outgoing particle") >= 0);
    for (int i = 0; i < headings->count(); ++i) QVERIFY(headings->itemText(i).contains("MOM"));
    // OK closes even with no line.
    dialog.TextFrame()->Clear();
    // Unlike the level-property editor, OK here closes with no line and shows no message.
    Accept(dialog);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(prompter_.Messages().empty());
  }
};

// QTEST_MAIN builds the application and runs each private slot as a test; the .moc include is
// needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(NuclideEditorsTest)
#include "nuclide_editors_test.moc"
