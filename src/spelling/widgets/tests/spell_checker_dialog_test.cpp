// The "Spell Checker" dialog and the free-text frame's "Spell Checking", driven by object name.
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

#include "core/prompter.h"
#include "editors/widgets/ExfTTlFrm.h"
#include "spelling/hunspell_speller.h"
#include "spelling/widgets/ExfSplChck.h"
#include "testing/widgets/widget_driving.h"

using namespace quillet;
using namespace quillet::testing;

// QtTest runs each private slot below as one test function, and each slot builds its own dialog or
// frame.
class SpellCheckerDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void CaptionsAndControls() {
    TSplDlg dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Spell Checker"));
    QCOMPARE(Child<QPushButton>(dialog, "RplBtn")->text(), QStringLiteral("Replace"));
    QCOMPARE(Child<QPushButton>(dialog, "IgnrBtn")->text(), QStringLiteral("Ignore"));
    QCOMPARE(Child<QPushButton>(dialog, "CancelBtn")->text(), QStringLiteral("Cancel"));
    QVERIFY(Child<QPushButton>(dialog, "RplBtn")->isDefault());
    QStringList groups;
    for (QGroupBox* group : dialog.findChildren<QGroupBox*>()) groups << group->title();
    // The titles are compared as a list, so their order matters as well as their text.
    QCOMPARE(groups, (QStringList{"NOT in Dictionary", "Replace with", "Choices"}));
  }

  void FillSelectsTheFirstChoice() {
    TSplDlg dialog;
    dialog.Fill("Mesurement", {"Measurement", "Mensurement"});
    QCOMPARE(Child<QLineEdit>(dialog, "ErrEdt")->text(), QStringLiteral("Mesurement"));
    QCOMPARE(Child<QLineEdit>(dialog, "RplcEdt")->text(), QStringLiteral("Measurement"));
    auto* choices = Child<QListWidget>(dialog, "ChsLst");
    QCOMPARE(choices->count(), 2);
    QCOMPARE(choices->currentRow(), 0);
    // A second Fill with no suggestions has to clear both the replacement box and the list, so
    // nothing from the first call is left over.
    dialog.Fill("Xqzw", {});
    QCOMPARE(Child<QLineEdit>(dialog, "RplcEdt")->text(), QString());
    QCOMPARE(choices->count(), 0);
  }

  void ClickingAChoiceCopiesIt() {
    TSplDlg dialog;
    dialog.Fill("Mesurement", {"Measurement", "Mensurement"});
    auto* choices = Child<QListWidget>(dialog, "ChsLst");
    // The dialog is shown first so that the list is laid out and visualItemRect gives a real
    // rectangle; the click lands on the centre of row 1.
    dialog.show();
    const QRect rect = choices->visualItemRect(choices->item(1));
    QTest::mouseClick(choices->viewport(), Qt::LeftButton, {}, rect.center());
    QCOMPARE(Child<QLineEdit>(dialog, "RplcEdt")->text(), QStringLiteral("Mensurement"));
  }

  void ButtonsGiveTheChoices() {
    TSplDlg dialog;
    std::string replaceWith;
    // Each WhenModal is set up before the Ask it answers, and its callback acts on the dialog that
    // Ask shows. Here the box is edited, so replaceWith must carry the edited text "Measured" and
    // not the first choice.
    WhenModal([](TSplDlg& shown) {
      Child<QLineEdit>(shown, "RplcEdt")->setText(QStringLiteral("Measured"));
      Child<QPushButton>(shown, "RplBtn")->click();
    });
    QCOMPARE(dialog.Ask("Mesurement", {"Measurement"}, replaceWith), SpellChoice::Replace);
    QCOMPARE(QString::fromStdString(replaceWith), QStringLiteral("Measured"));
    WhenModal([](TSplDlg& shown) { Child<QPushButton>(shown, "IgnrBtn")->click(); });
    QCOMPARE(dialog.Ask("Mesurement", {"Measurement"}, replaceWith), SpellChoice::Ignore);
    WhenModal([](TSplDlg& shown) { Child<QPushButton>(shown, "CancelBtn")->click(); });
    QCOMPARE(dialog.Ask("Mesurement", {"Measurement"}, replaceWith), SpellChoice::Cancel);
    // Closing with Escape must give the same Cancel result as the Cancel button.
    WhenModal([](TSplDlg& shown) { QTest::keyClick(&shown, Qt::Key_Escape); });
    QCOMPARE(dialog.Ask("Mesurement", {"Measurement"}, replaceWith), SpellChoice::Cancel);
  }

  // "Spell Checking" of the frame with Hunspell: the word is replaced in the text area.
  void FrameSpellCheckingReplacesTheWord() {
    TTtlFr frame;
    ScriptedPrompter prompter;
    frame.SetPrompter(&prompter);
    // The button reaches the speller only through this SpellCheck hook, so each frame test
    // installs it before clicking.
    frame.SpellCheck = [](TTtlFr& f) { SpellCheckFrame(f, nullptr); };
    // The three blanks in the first line make visible the compression that happens before the
    // replacement.
    frame.SetLines({"Mesurement of   cross", "sections"});
    frame.show();
    QStringList shownWords;
    WhenModal([&shownWords](TSplDlg& shown) {
      shownWords << Child<QLineEdit>(shown, "ErrEdt")->text();
      Child<QPushButton>(shown, "RplBtn")->click();
    });
    Child<QPushButton>(frame, "SplChckBtn")->click();
    // Only the misspelt word reaches the dialog; "of", "cross" and "sections" pass the check.
    QCOMPARE(shownWords, QStringList{"Mesurement"});
    // Compress first, then the replacement.
    QCOMPARE(frame.Lines(), (TextLines{"Measurement of cross ", "sections"}));
    QCOMPARE(frame.CaretOffset(), 0);
    QCOMPARE(prompter.Messages().size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(prompter.Messages()[0].text), QStringLiteral("Spell Checking is finished"));
  }

  void FrameWithoutDictionaryShowsTheMessage() {
    // The dictionary is set globally, so it is saved first and put back below.
    const HunspellDictionary saved = SpellingDictionary();
    SpellingDictionary() = {"/nowhere/en_US.aff", "/nowhere/en_US.dic"};
    TTtlFr frame;
    ScriptedPrompter prompter;
    frame.SetPrompter(&prompter);
    frame.SpellCheck = [](TTtlFr& f) { SpellCheckFrame(f, nullptr); };
    frame.SetLines({"Mesurement"});
    Child<QPushButton>(frame, "SplChckBtn")->click();
    // It is restored before the comparisons because a failing QCOMPARE returns from the test,
    // which would otherwise leave the bad paths in place for later tests.
    SpellingDictionary() = saved;
    // With no dictionary the text stays unchanged, and the only message names the missing .dic
    // file.
    QCOMPARE(frame.Lines(), TextLines{"Mesurement"});
    QCOMPARE(prompter.Messages().size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(prompter.Messages()[0].text),
             QStringLiteral("The English (United States) spelling dictionary is not installed: /nowhere/en_US.dic "
                            "(Debian package hunspell-en-us)."));
  }
};

// QTEST_MAIN supplies main(), which creates the application the widgets need and runs the slots.
// The .moc include after it is required because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(SpellCheckerDialogTest)
#include "spell_checker_dialog_test.moc"
