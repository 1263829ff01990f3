// The creation dialogs driven as a user drives them: "New EXFOR file" (CREATE enabling, tabs that
// keep their patterns, the obligatory keywords), "New SUBENTRY" (the number suggestions and a typed
// number), "New SUBENTRY001" (the COMMON controls) and the two wizards (navigation, the COMMON node,
// frames enabled by their boxes, OK without COMMON columns). With QUILLET_GRAB_DIR set, every
// window is also saved there as a picture.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include <memory>

#include "core/prompter.h"
#include "core/settings.h"
#include "creation/widgets/ExfNew.h"
#include "creation/widgets/ExfSbnt.h"
#include "creation/widgets/ExfSbnt1.h"
#include "creation/widgets/ExfSbnt1Wzrd.h"
#include "creation/widgets/ExfSbntWzrd.h"
#include "creation/widgets/PatternFrames.h"
#include "dictionary/data_module.h"
#include "reactions/frame_setup.h"
#include "tables/widgets/CmnFrm.h"
#include "testing/widgets/widget_driving.h"

using namespace quillet;
using namespace quillet::testing;

namespace {

// Saves the window's picture when QUILLET_GRAB_DIR names a folder.
void Grab(QWidget& window, const QString& name) {
  const QString folder = qEnvironmentVariable("QUILLET_GRAB_DIR");
  if (folder.isEmpty()) return;
  window.grab().save(folder + "/" + name + ".png");
}

}  // namespace

class SubentryDialogsTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TDtMd> module_;
  ScriptedPrompter prompter_;

 private slots:
  void initTestCase() {
    module_ = std::make_unique<TDtMd>();
    std::string error;
    QVERIFY2(module_->DataModuleCreate(RealStorePath(), &error), error.c_str());
  }

  void init() { prompter_ = ScriptedPrompter(); }

  void newFileCreateNeedsMoreThanFourCharacters() {
    TExfNewDlg dialog(nullptr, &prompter_);
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto* create = Child<QPushButton>(dialog, "OkBtn");
    QCOMPARE(create->text(), QStringLiteral("CREATE"));
    QVERIFY(!create->isEnabled());
    Type(Child<QLineEdit>(dialog, "EntrEdt"), QStringLiteral("1234"));
    QVERIFY(!create->isEnabled());
    Type(Child<QLineEdit>(dialog, "EntrEdt"), QStringLiteral("d1234"));
    QVERIFY(create->isEnabled());
    // Leaving the field puts the text into capitals.
    Child<QSpinBox>(dialog, "SubUpDn")->setFocus();
    QTRY_COMPARE(Child<QLineEdit>(dialog, "EntrEdt")->text(), QStringLiteral("D1234"));
    QCOMPARE(dialog.EntryText(), std::string("D1234"));
    Grab(dialog, "ExfNewDlg");
    Click(dialog, "CnclBtn");
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(Child<QLineEdit>(dialog, "EntrEdt")->text().isEmpty());
  }

  void newFileDefaultsAndRanges() {
    TExfNewDlg dialog(nullptr, &prompter_);
    dialog.show();
    QCOMPARE(Child<QSpinBox>(dialog, "SubUpDn")->value(), 2);
    QCOMPARE(Child<QSpinBox>(dialog, "SubUpDn")->maximum(), 21);
    QVERIFY(Child<QLineEdit>(dialog, "SubQntEdt")->isReadOnly());
    for (const char* name : {"CmnUpDn", "CmUpDn", "ClnUpDn"}) QCOMPARE(Child<QSpinBox>(dialog, name)->maximum(), 18);
    QCOMPARE(Child<QSpinBox>(dialog, "StrUpDn")->maximum(), 50);
    for (const char* name : {"CmnUpDn", "CmUpDn", "ClnUpDn", "StrUpDn"}) QVERIFY(!Child<QSpinBox>(dialog, name)->isEnabled());
    QCOMPARE(Child<QTabBar>(dialog, "SbTab")->tabText(0), QStringLiteral("SUBENTRY 2"));
    const EntryPattern pattern = dialog.Pattern();
    QCOMPARE(pattern.First.Keywords, (KeywordChoice{"TITLE", "AUTHOR", "INSTITUTE", "REFERENCE"}));
    QCOMPARE(pattern.DataSubentries.size(), std::size_t{1});
    QCOMPARE(pattern.DataSubentries[0], DataSubentryPattern{});
    Child<QCheckBox>(dialog, "CmnChBx")->click();
    QVERIFY(Child<QSpinBox>(dialog, "CmnUpDn")->isEnabled());
    QVERIFY(!Child<QSpinBox>(dialog, "CmUpDn")->isEnabled());
  }

  void newFileTabsKeepTheirPatterns() {
    TExfNewDlg dialog(nullptr, &prompter_);
    dialog.show();
    auto* count = Child<QSpinBox>(dialog, "SubUpDn");
    auto* tabs = Child<QTabBar>(dialog, "SbTab");
    count->stepUp();
    count->stepUp();
    QCOMPARE(tabs->count(), 3);
    QCOMPARE(tabs->tabText(2), QStringLiteral("SUBENTRY 4"));
    // DATA ticked on the third tab, then another tab and back.
    tabs->setCurrentIndex(2);
    Child<QCheckBox>(dialog, "DtChBx")->click();
    Child<QSpinBox>(dialog, "StrUpDn")->setValue(9);
    tabs->setCurrentIndex(0);
    QVERIFY(!Child<QCheckBox>(dialog, "DtChBx")->isChecked());
    QVERIFY(!Child<QSpinBox>(dialog, "ClnUpDn")->isEnabled());
    tabs->setCurrentIndex(2);
    QVERIFY(Child<QCheckBox>(dialog, "DtChBx")->isChecked());
    QVERIFY(Child<QSpinBox>(dialog, "ClnUpDn")->isEnabled());
    QCOMPARE(Child<QSpinBox>(dialog, "StrUpDn")->value(), 9);
    // Fewer subentries and more again: the removed tab comes back with its choices.
    count->stepDown();
    count->stepDown();
    QCOMPARE(tabs->count(), 1);
    QCOMPARE(dialog.Pattern().DataSubentries.size(), std::size_t{1});
    count->setValue(4);
    tabs->setCurrentIndex(2);
    QVERIFY(Child<QCheckBox>(dialog, "DtChBx")->isChecked());
    const EntryPattern pattern = dialog.Pattern();
    QCOMPARE(pattern.DataSubentries.size(), std::size_t{3});
    QVERIFY(pattern.DataSubentries[2].DataOn);
    QCOMPARE(pattern.DataSubentries[2].DataRowCount, 9);
    QVERIFY(!pattern.DataSubentries[1].DataOn);
  }

  void obligatoryKeywordsWarnAndStayUnticked() {
    TExfNewDlg dialog(nullptr, &prompter_);
    dialog.show();
    auto* bib = Child<QWidget>(dialog, "BibGrp");
    auto* reaction = Child<QCheckBox>(bib, "REACTIONChBx");
    reaction->click();
    QVERIFY(!reaction->isChecked());
    QCOMPARE(prompter_.Messages().size(), std::size_t{1});
    QCOMPARE(prompter_.Messages()[0].text, std::string("This field is obligatory."));
    QCOMPARE(prompter_.Messages()[0].kind, ScriptedPrompter::Kind::Error);
    auto* title = Child<QCheckBox>(Child<QWidget>(dialog, "Sb1BibGrp"), "TITLEChBx");
    title->click();
    QVERIFY(!title->isChecked());
    QCOMPARE(prompter_.Messages().size(), std::size_t{2});
    // Ticking again, and unticking a keyword that is not obligatory, says nothing.
    reaction->click();
    Child<QCheckBox>(bib, "SAMPLEChBx")->click();
    Child<QCheckBox>(bib, "SAMPLEChBx")->click();
    QCOMPARE(prompter_.Messages().size(), std::size_t{2});
    QVERIFY(!dialog.Pattern().First.Keywords.contains("TITLE"));
  }

  void newSubentryNumberFollowsTheOptionUntilTyped() {
    TExfSbntDlg dialog(nullptr, &prompter_);
    dialog.SetSuggestions(3, 5);
    dialog.show();
    auto* number = Child<QLineEdit>(dialog, "SbntNmbEdt");
    QVERIFY(Child<QRadioButton>(dialog, "CrSbBtn")->isChecked());
    QCOMPARE(number->text(), QStringLiteral("003"));
    ClickRadio(Child<QRadioButton>(dialog, "EndBtn"));
    QCOMPARE(number->text(), QStringLiteral("005"));
    QCOMPARE(dialog.Place(), SubentryPlace::EndOfFile);
    Type(number, QStringLiteral("12"));
    ClickRadio(Child<QRadioButton>(dialog, "CrSbBtn"));
    QCOMPARE(number->text(), QStringLiteral("12"));
    QCOMPARE(dialog.NumberText(), std::string("12"));
    QCOMPARE(dialog.Place(), SubentryPlace::AfterCurrent);
    Child<QCheckBox>(dialog, "STATUSChBx")->click();
    QCOMPARE(prompter_.Messages().size(), std::size_t{1});
    Grab(dialog, "ExfSbntDlg");
  }

  void newSubentry001CommonControls() {
    TSbnt1Dlg dialog(nullptr, &prompter_);
    dialog.show();
    auto* active = Child<QCheckBox>(dialog, "CmnChBx");
    auto* columns = Child<QSpinBox>(dialog, "CmnUpDn");
    QVERIFY(!columns->isEnabled());
    active->click();
    QVERIFY(columns->isEnabled());
    columns->setValue(4);
    active->click();
    QVERIFY(!columns->isEnabled());
    QVERIFY(!Child<QPushButton>(dialog, "HelpBtn")->isVisible());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("New SUBENTRY001"));
    const FirstSubentryPattern pattern = dialog.Pattern();
    QVERIFY(!pattern.CommonOn);
    Child<QCheckBox>(dialog, "AUTHORChBx")->click();
    QCOMPARE(prompter_.Messages().size(), std::size_t{1});
    Grab(dialog, "Sbnt1Dlg");
  }

  void subentryWizardNavigation() {
    TSettings settings;
    ProgramPaths paths;
    TExfSbntWzrdDlg dialog(*module_, MakeReactionFrameSetup(module_.get(), settings, paths), nullptr, &prompter_);
    dialog.SetSuggestions(4, 9, false);
    dialog.show();
    QVERIFY(!Child<QRadioButton>(dialog, "CrSbBtn")->isEnabled());
    QVERIFY(Child<QRadioButton>(dialog, "EndBtn")->isChecked());
    QCOMPARE(Child<QLineEdit>(dialog, "SbntNmbEdt")->text(), QStringLiteral("009"));
    QVERIFY(!Child<QPushButton>(dialog, "HelpBtn")->isVisible());
    QVERIFY(!Child<QPushButton>(dialog, "ExfHelpBtn")->isVisible());
    QCOMPARE(dialog.CurrentNode(), 0);
    QVERIFY(!Child<QPushButton>(dialog, "BackBtn")->isEnabled());
    Grab(dialog, "ExfSbntWzrdDlg-context");
    Click(dialog, "NextBtn");
    QCOMPARE(dialog.CurrentNode(), 1);
    Grab(dialog, "ExfSbntWzrdDlg-reaction");
    Click(dialog, "NextBtn");
    QCOMPARE(dialog.CurrentNode(), 2);
    // The frames follow their boxes.
    auto* frames = Child<QTabWidget>(dialog, "KwdTabs");
    QVERIFY(!frames->widget(0)->isEnabled());
    Child<QCheckBox>(dialog, "METHODChBx")->click();
    QVERIFY(frames->widget(0)->isEnabled());
    Grab(dialog, "ExfSbntWzrdDlg-bib");
    // COMMON unticked: NEXT stays, and the COMMON node shows the context page.
    Click(dialog, "NextBtn");
    QCOMPARE(dialog.CurrentNode(), 2);
    dialog.SelectNode(3);
    QCOMPARE(dialog.CurrentNode(), 0);
    QCOMPARE(dialog.Tree()->currentItem()->text(0), QStringLiteral("SUBENTRY Context"));
    Child<QCheckBox>(dialog, "CmnChbx")->click();
    dialog.SelectNode(3);
    QCOMPARE(dialog.CurrentNode(), 3);
    QVERIFY(!Child<QPushButton>(dialog, "NextBtn")->isEnabled());
    Grab(dialog, "ExfSbntWzrdDlg-common");
    // OK without a COMMON column: the error, and the wizard stays open.
    Click(dialog, "OKBtn");
    QVERIFY(dialog.isVisible());
    QCOMPARE(prompter_.Messages().back().text, std::string("Code is not determined"));
    Click(dialog, "BackBtn");
    QCOMPARE(dialog.CurrentNode(), 2);
    const WizardSubentry result = dialog.Result();
    QCOMPARE(result.Keywords.size(), std::size_t{2});  // REACTION and METHOD
    QVERIFY(result.CommonOn);
  }

  void subentry001WizardNavigation() {
    TSettings settings;
    TExfSbnt1WzrdDlg dialog(*module_, settings, nullptr, &prompter_);
    dialog.show();
    QCOMPARE(dialog.Tree()->topLevelItemCount(), 2);
    QCOMPARE(dialog.CurrentNode(), 0);
    Grab(dialog, "ExfSbnt1WzrdDlg-obligatory");
    Click(dialog, "NextBtn");
    Grab(dialog, "ExfSbnt1WzrdDlg-context");
    Click(dialog, "NextBtn");
    QCOMPARE(dialog.CurrentNode(), 2);
    Click(dialog, "NextBtn");
    QCOMPARE(dialog.CurrentNode(), 2);
    dialog.SelectNode(3);
    QCOMPARE(dialog.CurrentNode(), 1);
    Child<QCheckBox>(dialog, "CmnChbx")->click();
    dialog.SelectNode(2);
    Child<QCheckBox>(dialog, "FACILITYChBx")->click();
    Grab(dialog, "ExfSbnt1WzrdDlg-keywords");
    Click(dialog, "NextBtn");
    QCOMPARE(dialog.CurrentNode(), 3);
    const WizardSubentry result = dialog.Result();
    // TITLE, AUTHOR, INSTITUTE, REFERENCE and the ticked FACILITY.
    QCOMPARE(result.Keywords.size(), std::size_t{5});
    QCOMPARE(result.Keywords[4].Keyword, std::string("FACILITY"));
  }
};

QTEST_MAIN(SubentryDialogsTest)
#include "subentry_dialogs_test.moc"
