// The creation dialogs driven as a user drives them: "New EXFOR file" (CREATE enabling, tabs that
// keep their patterns, the obligatory keywords), "New SUBENTRY" (the number suggestions and a typed
// number), "New SUBENTRY001" (the COMMON controls) and the two wizards (navigation, the COMMON node,
// frames enabled by their boxes, OK without COMMON columns). With QUILLET_GRAB_DIR set, every
// window is also saved there as a picture.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include <memory>

#include "core/prompter.h"
#include "core/widgets/DialogPrompter.h"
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
  // An unset or empty variable means no picture; the folder is not created here and the bool from
  // save is ignored, so a missing folder just leaves no file.
  const QString folder = qEnvironmentVariable("QUILLET_GRAB_DIR");
  if (folder.isEmpty()) return;
  window.grab().save(folder + "/" + name + ".png");
}

}  // namespace

// Each private slot runs as one test case under QTEST_MAIN; initTestCase runs once before them all
// and init before each, so the store loads once while recorded messages start empty in every test.
class SubentryDialogsTest : public QObject {
  Q_OBJECT

 private:
  // Built once from the real store and shared by every wizard below; a failed load in initTestCase
  // reports the error text and stops the whole run.
  std::unique_ptr<TDtMd> module_;
  // Dialogs receive its address, so it is reset by assignment in place and that address stays
  // valid for dialogs still alive.
  ScriptedPrompter prompter_;

 private slots:
  void initTestCase() {
    module_ = std::make_unique<TDtMd>();
    std::string error;
    QVERIFY2(module_->DataModuleCreate(RealStorePath(), &error), error.c_str());
  }

  // The message counts checked later, such as size 1 after one click, rely on this reset.
  void init() { prompter_ = ScriptedPrompter(); }

  void newFileCreateNeedsMoreThanFourCharacters() {
    // "CREATE" stays off at four characters and turns on at five: "1234" leaves it disabled,
    // "d1234" enables it.
    TExfNewDlg dialog(nullptr, &prompter_);
    dialog.show();
    dialog.activateWindow();
    // The window must be active so that moving focus to the spin box really takes it from the
    // entry field; the capitals appear only when that field loses focus.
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
    // QTRY_COMPARE retries until the focus-out has been processed and the field shows capitals.
    QTRY_COMPARE(Child<QLineEdit>(dialog, "EntrEdt")->text(), QStringLiteral("D1234"));
    QCOMPARE(dialog.EntryText(), std::string("D1234"));
    Grab(dialog, "ExfNewDlg");
    // Cancel rejects the dialog and also clears the entry field, as the last two checks require.
    Click(dialog, "CnclBtn");
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(Child<QLineEdit>(dialog, "EntrEdt")->text().isEmpty());
  }

  // Defaults: two subentries, at most 21, a read-only quantity field, column counts up to 18 and
  // rows up to 50, all four spin boxes disabled until their boxes are ticked.
  void newFileDefaultsAndRanges() {
    TExfNewDlg dialog(nullptr, &prompter_);
    dialog.show();
    QCOMPARE(Child<QSpinBox>(dialog, "SubUpDn")->value(), 2);
    QCOMPARE(Child<QSpinBox>(dialog, "SubUpDn")->maximum(), 21);
    QVERIFY(Child<QLineEdit>(dialog, "SubQntEdt")->isReadOnly());
    for (const char* name : {"CmnUpDn", "CmUpDn", "ClnUpDn"}) QCOMPARE(Child<QSpinBox>(dialog, name)->maximum(), 18);
    QCOMPARE(Child<QSpinBox>(dialog, "StrUpDn")->maximum(), 50);
    for (const char* name : {"CmnUpDn", "CmUpDn", "ClnUpDn", "StrUpDn"}) QVERIFY(!Child<QSpinBox>(dialog, name)->isEnabled());
    // Subentry 1 has its own group, so the tabs cover only data subentries and start at SUBENTRY
    // 2; a count of 2 gives one tab.
    QCOMPARE(Child<QTabBar>(dialog, "SbTab")->tabText(0), QStringLiteral("SUBENTRY 2"));
    const EntryPattern pattern = dialog.Pattern();
    QCOMPARE(pattern.First.Keywords, (KeywordChoice{"TITLE", "AUTHOR", "INSTITUTE", "REFERENCE"}));
    QCOMPARE(pattern.DataSubentries.size(), std::size_t{1});
    // The single data subentry starts from a default-constructed pattern, while the first subentry
    // starts with the four keywords listed.
    QCOMPARE(pattern.DataSubentries[0], DataSubentryPattern{});
    // Ticking CmnChBx enables only its own column count; CmUpDn stays disabled.
    Child<QCheckBox>(dialog, "CmnChBx")->click();
    QVERIFY(Child<QSpinBox>(dialog, "CmnUpDn")->isEnabled());
    QVERIFY(!Child<QSpinBox>(dialog, "CmUpDn")->isEnabled());
  }

  void newFileTabsKeepTheirPatterns() {
    TExfNewDlg dialog(nullptr, &prompter_);
    dialog.show();
    auto* count = Child<QSpinBox>(dialog, "SubUpDn");
    auto* tabs = Child<QTabBar>(dialog, "SbTab");
    // Two steps take the count from 2 to 4, giving three tabs, the last labelled SUBENTRY 4.
    count->stepUp();
    count->stepUp();
    QCOMPARE(tabs->count(), 3);
    QCOMPARE(tabs->tabText(2), QStringLiteral("SUBENTRY 4"));
    // DATA ticked on the third tab, then another tab and back.
    tabs->setCurrentIndex(2);
    // The controls are shared by all tabs and reloaded from the pattern stored for the tab
    // selected, so tab 0 shows DATA unticked and tab 2 shows it ticked with 9 rows.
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
    // Raising the count to 4 again restores the third tab's stored choices, DataOn and 9 rows,
    // while the second keeps DATA off.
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
    // REACTION sits in the data subentry's group and TITLE in subentry 1's group; each click on
    // such a ticked box unticks it and records one error message.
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
    // The warning does not tick TITLE back, so it stays out of the first subentry's keywords.
    QVERIFY(!dialog.Pattern().First.Keywords.contains("TITLE"));
  }

  void newSubentryNumberFollowsTheOptionUntilTyped() {
    TExfSbntDlg dialog(nullptr, &prompter_);
    // Suggestion 3 is for after the current subentry and 5 for the end of the file; the field pads
    // them to three digits, 003 and 005.
    dialog.SetSuggestions(3, 5);
    dialog.show();
    auto* number = Child<QLineEdit>(dialog, "SbntNmbEdt");
    QVERIFY(Child<QRadioButton>(dialog, "CrSbBtn")->isChecked());
    QCOMPARE(number->text(), QStringLiteral("003"));
    ClickRadio(Child<QRadioButton>(dialog, "EndBtn"));
    QCOMPARE(number->text(), QStringLiteral("005"));
    QCOMPARE(dialog.Place(), SubentryPlace::EndOfFile);
    // Once a number is typed, switching the option no longer replaces it, and NumberText returns
    // it as typed, 12, unpadded.
    Type(number, QStringLiteral("12"));
    ClickRadio(Child<QRadioButton>(dialog, "CrSbBtn"));
    QCOMPARE(number->text(), QStringLiteral("12"));
    QCOMPARE(dialog.NumberText(), std::string("12"));
    QCOMPARE(dialog.Place(), SubentryPlace::AfterCurrent);
    // One click on STATUS records exactly one message.
    Child<QCheckBox>(dialog, "STATUSChBx")->click();
    QCOMPARE(prompter_.Messages().size(), std::size_t{1});
    Grab(dialog, "ExfSbntDlg");
  }

  void newSubentry001CommonControls() {
    TSbnt1Dlg dialog(nullptr, &prompter_);
    dialog.show();
    auto* active = Child<QCheckBox>(dialog, "CmnChBx");
    auto* columns = Child<QSpinBox>(dialog, "CmnUpDn");
    // The column count is disabled until CmnChBx is ticked and again after unticking; Pattern then
    // reports CommonOn false although 4 columns were set.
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
    // AUTHOR is among subentry 1's keywords; its click records one message.
    Child<QCheckBox>(dialog, "AUTHORChBx")->click();
    QCOMPARE(prompter_.Messages().size(), std::size_t{1});
    Grab(dialog, "Sbnt1Dlg");
  }

  void subentryWizardNavigation() {
    TSettings settings;
    ProgramPaths paths;
    TExfSbntWzrdDlg dialog(*module_, MakeReactionFrameSetup(module_.get(), settings, paths), nullptr, &prompter_);
    // The third argument false disables the after-current option, so the end option is chosen and
    // its suggestion 9 shows as 009.
    dialog.SetSuggestions(4, 9, false);
    dialog.show();
    QVERIFY(!Child<QRadioButton>(dialog, "CrSbBtn")->isEnabled());
    QVERIFY(Child<QRadioButton>(dialog, "EndBtn")->isChecked());
    QCOMPARE(Child<QLineEdit>(dialog, "SbntNmbEdt")->text(), QStringLiteral("009"));
    QVERIFY(!Child<QPushButton>(dialog, "HelpBtn")->isVisible());
    QVERIFY(!Child<QPushButton>(dialog, "ExfHelpBtn")->isVisible());
    // Nodes as this test reaches them: 0 context, 1 REACTION, 2 keywords, 3 COMMON, 4 DATA
    // SECTION.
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
    // COMMON unticked: NEXT passes it to the DATA SECTION, and the COMMON node shows the context page.
    Click(dialog, "NextBtn");
    QCOMPARE(dialog.CurrentNode(), 4);
    QCOMPARE(dialog.Tree()->currentItem()->text(0), QStringLiteral("DATA SECTION"));
    Grab(dialog, "ExfSbntWzrdDlg-data");
    QVERIFY(!Child<QPushButton>(dialog, "NextBtn")->isEnabled());
    Click(dialog, "BackBtn");
    QCOMPARE(dialog.CurrentNode(), 2);
    // DATA unticked as well: NEXT stays.
    Child<QCheckBox>(dialog, "DtChBx")->click();
    Click(dialog, "NextBtn");
    QCOMPARE(dialog.CurrentNode(), 2);
    dialog.SelectNode(4);
    QCOMPARE(dialog.CurrentNode(), 0);
    dialog.SelectNode(3);
    QCOMPARE(dialog.CurrentNode(), 0);
    QCOMPARE(dialog.Tree()->currentItem()->text(0), QStringLiteral("SUBENTRY Context"));
    // Ticking CmnChbx makes node 3 selectable.
    Child<QCheckBox>(dialog, "CmnChbx")->click();
    dialog.SelectNode(3);
    QCOMPARE(dialog.CurrentNode(), 3);
    QVERIFY(Child<QPushButton>(dialog, "NextBtn")->isEnabled());
    Grab(dialog, "ExfSbntWzrdDlg-common");
    // OK without a COMMON column: the error, and the wizard stays open.
    Click(dialog, "OKBtn");
    QVERIFY(dialog.isVisible());
    QCOMPARE(prompter_.Messages().back().text, std::string("Code is not determined"));
    Click(dialog, "BackBtn");
    QCOMPARE(dialog.CurrentNode(), 2);
    // Result lists only the keywords ticked, REACTION and METHOD, and CommonOn follows the ticked
    // box.
    const WizardSubentry result = dialog.Result();
    QCOMPARE(result.Keywords.size(), std::size_t{2});  // REACTION and METHOD
    QVERIFY(result.CommonOn);
  }

  // Return typed into "Value" of the COMMON page presses no button (it used to press "BACK", and
  // the next clicks typed into another keyword): the page and the text stay.
  void subentryWizardsReturnPressesNoButton() {
    TSettings settings;
    ProgramPaths paths;
    TExfSbntWzrdDlg data(*module_, MakeReactionFrameSetup(module_.get(), settings, paths), nullptr, &prompter_);
    data.SetSuggestions(2, 2, true);
    TExfSbnt1WzrdDlg first(*module_, settings, nullptr, &prompter_);
    // Both wizards are driven through their common base TSubentryWizard, which gives Tree,
    // CurrentNode and CommonFrame; the loop body runs once for each.
    for (TSubentryWizard* dialog : {static_cast<TSubentryWizard*>(&data), static_cast<TSubentryWizard*>(&first)}) {
      dialog->show();
      dialog->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(dialog));
      // COMMON is ticked first so that its node can be selected by the click.
      Child<QCheckBox>(dialog, "CmnChbx")->click();
      // A click on the COMMON node, a child of the context node.
      QTreeWidget* tree = dialog->Tree();
      // MatchRecursive is needed because the COMMON item is a child of the context node, not a
      // top-level item; the size check makes the match unique.
      const QList<QTreeWidgetItem*> found = tree->findItems(QStringLiteral("COMMON"), Qt::MatchContains | Qt::MatchRecursive);
      QCOMPARE(found.size(), 1);
      QTreeWidgetItem* common = found.front();
      // Scrolling first gives an on-screen rectangle, so the mouse click lands on the item and
      // goes through the tree's own click handling rather than SelectNode.
      tree->scrollToItem(common);
      QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(common).center());
      QCOMPARE(dialog->CurrentNode(), 3);
      auto* value = Child<QLineEdit>(dialog->CommonFrame(), "ValEdt");
      value->setFocus();
      QTest::keyClicks(value, QStringLiteral("1.0"));
      QTest::keyClick(value, Qt::Key_Return);
      QCOMPARE(dialog->CurrentNode(), 3);
      QVERIFY(dialog->isVisible());
      QCOMPARE(value->text(), QStringLiteral("1.0"));
      // In a QDialog, Return in a line edit presses the default button, and an autoDefault button
      // becomes the default when focused, so both flags must be off on every button.
      for (QPushButton* button : dialog->findChildren<QPushButton*>())
        QVERIFY2(!button->isDefault() && !button->autoDefault(), qPrintable(button->objectName()));
      // Hidden before the next dialog is shown and activated, so only one of them is the active
      // window.
      dialog->hide();
    }
  }

  // The keywords page opens on the first keyword ticked; tabs of unticked keywords are disabled.
  void subentryWizardBibPageOpensOnTheFirstTickedKeyword() {
    TSettings settings;
    ProgramPaths paths;
    TExfSbntWzrdDlg dialog(*module_, MakeReactionFrameSetup(module_.get(), settings, paths), nullptr, &prompter_);
    dialog.SetSuggestions(2, 2, true);
    dialog.show();
    // STATUS is ticked on the context page and METHOD, tab 0, is not, so the keyword page opens on
    // the STATUS tab with tab 0 disabled.
    Child<QCheckBox>(dialog, "STATUSChBx")->click();
    dialog.SelectNode(2);
    auto* tabs = Child<QTabWidget>(dialog, "KwdTabs");
    QCOMPARE(tabs->tabText(tabs->currentIndex()), QStringLiteral("STATUS"));
    QVERIFY(!tabs->isTabEnabled(0));
    // A second keyword ticked later: the page stays on the one shown, which is still ticked.
    dialog.SelectNode(0);
    // Ticking METHOD enables tab 0 but does not move the page away from STATUS, which is still
    // ticked.
    Child<QCheckBox>(dialog, "METHODChBx")->click();
    QVERIFY(tabs->isTabEnabled(0));
    dialog.SelectNode(2);
    QCOMPARE(tabs->tabText(tabs->currentIndex()), QStringLiteral("STATUS"));
    // STATUS unticked: METHOD is shown.
    dialog.SelectNode(0);
    // Once STATUS is unticked, the page falls to the first ticked tab, METHOD.
    Child<QCheckBox>(dialog, "STATUSChBx")->click();
    dialog.SelectNode(2);
    QCOMPARE(tabs->tabText(tabs->currentIndex()), QStringLiteral("METHOD"));
  }

  // A number that a subentry of the page holds is refused by "OK", which keeps the dialog open.
  void numbersInUseAreRefused() {
    TExfSbntDlg pattern(nullptr, &prompter_);
    TSettings settings;
    ProgramPaths paths;
    TExfSbntWzrdDlg wizard(*module_, MakeReactionFrameSetup(module_.get(), settings, paths), nullptr, &prompter_);
    pattern.SetSuggestions(4, 4);
    // With 1, 2 and 3 in use the suggested 4 is free; both dialogs then go through the same steps
    // as QDialog.
    pattern.SetNumbersInUse({1, 2, 3});
    wizard.SetSuggestions(4, 4, true);
    wizard.SetNumbersInUse({1, 2, 3});
    for (QDialog* dialog : {static_cast<QDialog*>(&pattern), static_cast<QDialog*>(&wizard)}) {
      // Assigned in place, so both dialogs keep a valid pointer and this dialog's message count
      // starts at zero.
      prompter_ = ScriptedPrompter();
      dialog->show();
      auto* number = Child<QLineEdit>(dialog, "SbntNmbEdt");
      QCOMPARE(number->text(), QStringLiteral("004"));
      // 003 is taken: OK records one message and leaves the dialog open.
      Type(number, QStringLiteral("003"));
      Click(dialog, "OKBtn");
      QVERIFY(dialog->isVisible());
      QCOMPARE(prompter_.Messages().size(), std::size_t{1});
      QCOMPARE(prompter_.Messages()[0].text, std::string("SUBENTRY 003 already exists in this ENTRY"));
      // A non-number fails the integer check with a second message and the dialog stays.
      Type(number, QStringLiteral("x"));
      Click(dialog, "OKBtn");
      QVERIFY(dialog->isVisible());
      QCOMPARE(prompter_.Messages().back().text, std::string("'x' is not a valid integer value"));
      // Only a free number closes the dialog as Accepted, leaving the two messages from before.
      Type(number, QStringLiteral("004"));
      Click(dialog, "OKBtn");
      QVERIFY(!dialog->isVisible());
      QCOMPARE(dialog->result(), int(QDialog::Accepted));
      QCOMPARE(prompter_.Messages().size(), std::size_t{2});
    }
  }

  // "ENTRY :" names the new file: a folder separator cannot be typed.
  void newFileAccessionRefusesAFolderSeparator() {
    TExfNewDlg dialog(nullptr, &prompter_);
    dialog.show();
    // The slash is dropped and the rest kept, giving Q0006SUB; a backslash is dropped likewise,
    // but the dots stay, leaving ..Q0006.
    Type(Child<QLineEdit>(dialog, "EntrEdt"), QStringLiteral("Q0006/SUB"));
    QCOMPARE(Child<QLineEdit>(dialog, "EntrEdt")->text(), QStringLiteral("Q0006SUB"));
    Type(Child<QLineEdit>(dialog, "EntrEdt"), QStringLiteral("..\\Q0006"));
    QCOMPARE(Child<QLineEdit>(dialog, "EntrEdt")->text(), QStringLiteral("..Q0006"));
  }

  // The obligatory keyword's message box is a warning: caption "Warning", the error icon.
  void obligatoryWarningIsCaptionedWarning() {
    // DialogPrompter shows real message boxes, so the box's caption and icon can be read.
    DialogPrompter dialogs;
    TExfNewDlg dialog(nullptr, &dialogs);
    dialog.show();
    QString caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool seen = false;
    // The handler is set before the click because the box is modal and would block; it records
    // caption and icon, presses Ok to close it, and seen tells that it ran.
    OnNextDialog([&](QMessageBox& box) {
      caption = box.windowTitle();
      icon = box.icon();
      box.button(QMessageBox::Ok)->click();
    }, &seen);
    Child<QCheckBox>(Child<QWidget>(dialog, "BibGrp"), "REACTIONChBx")->click();
    QVERIFY(seen);
    QCOMPARE(caption, QStringLiteral("Warning"));
    // The caption Warning comes with the Critical icon, not the warning icon.
    QCOMPARE(icon, QMessageBox::Critical);
  }

  void subentry001WizardNavigation() {
    TSettings settings;
    TExfSbnt1WzrdDlg dialog(*module_, settings, nullptr, &prompter_);
    dialog.show();
    // Two top-level items; NEXT goes 0 to 1 to 2 and stays at 2 while COMMON is off, and selecting
    // node 3 then shows node 1, the context node here.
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
    // After CmnChbx is ticked, NEXT from node 2 reaches node 3.
    Child<QCheckBox>(dialog, "CmnChbx")->click();
    dialog.SelectNode(2);
    Child<QCheckBox>(dialog, "FACILITYChBx")->click();
    Grab(dialog, "ExfSbnt1WzrdDlg-keywords");
    Click(dialog, "NextBtn");
    QCOMPARE(dialog.CurrentNode(), 3);
    const WizardSubentry result = dialog.Result();
    // TITLE, AUTHOR, INSTITUTE, REFERENCE and the ticked FACILITY.
    QCOMPARE(result.Keywords.size(), std::size_t{5});
    // The ticked keyword is appended after the four defaults, so it sits at index 4.
    QCOMPARE(result.Keywords[4].Keyword, std::string("FACILITY"));
  }
};

QTEST_MAIN(SubentryDialogsTest)
#include "subentry_dialogs_test.moc"
