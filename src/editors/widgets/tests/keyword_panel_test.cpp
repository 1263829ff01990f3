// The keyword input panel and the "Input Mode" dialog, driven by their object names.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>

#include "editors/keyword_insertion.h"
#include "help/widgets/ExfHelp.h"
#include "editors/widgets/InpRgmDlg.h"
#include "editors/widgets/PnlFrm.h"
#include "testing/widgets/widget_driving.h"

using quillet::InputOptions;
using quillet::TInpRgmDlg;
using quillet::TPnl;

using quillet::testing::Child;
using quillet::testing::ClickRadio;
using quillet::testing::WhenModal;
using quillet::testing::WriteFile;

namespace {

// Listed in the order of the option numbers, so index i is the button that SetOptions checks for
// option i.
const char* const kOptionButtons[] = {"CrBtn", "EndBtn", "CrSbBtn", "Sb1Btn"};

}  // namespace

// Scripted ways of answering "Input Mode". Only OkAsOpened, ChooseAdd and ChooseAddThenReplace
// reach the OK click.
enum class InputModeAnswer { OkAsOpened, ChooseAdd, ChooseAddThenReplace, Cancel, Escape };
Q_DECLARE_METATYPE(InputModeAnswer)

class KeywordPanelTest : public QObject {
  Q_OBJECT

 private:
  // Serves as the program directory for the whole run; the help pages are written into it and the
  // expected help file paths are built from it.
  QTemporaryDir programDir_;

 private slots:
  void initTestCase() {
    QVERIFY(programDir_.isValid());
    // The path ends with "/" so that the folder names and help file names can be appended
    // directly.
    const QString dir = QDir(programDir_.path()).absolutePath() + QLatin1Char('/');
    // Each page sits in a folder named after its help file without ".chm": "Help_Quillet" for the
    // program help and "LEXFOR HELP" for the other.
    WriteFile(dir + "Help_Quillet/Detector.htm", "<html><body><p>Detector dialog.</p></body></html>");
    WriteFile(dir + "LEXFOR HELP/Detector1.htm", "<html><body><p>Detector rules.</p></body></html>");
    qputenv("QUILLET_PROGRAM_DIR", QFile::encodeName(dir));
  }

  // Closes the help window shared across tests, which the help button test leaves open.
  void cleanupTestCase() { quillet::CloseHelpWindow(); }

  void controlsCaptionsAndHints() {
    TPnl panel;
    QCOMPARE(Child<QGroupBox>(panel, "RgGrp")->title(), QStringLiteral("Keyword Input Option"));
    const QStringList options{"Cursor Position", "End of File", "Current SUBENTRY", "SUBENTRY-001"};
    // Checks the captions in the order of kOptionButtons.
    for (int i = 0; i < 4; ++i) QCOMPARE(Child<QRadioButton>(panel, kOptionButtons[i])->text(), options[i]);
    const struct {
      const char* name;
      const char* caption;
      const char* hint;
    } buttons[] = {
        {"OKBtn", "OK", "Add keyword information to EXFOR file"},
        {"CancelBtn", "Cancel", "Close window without adding to EXFOR file "},
        {"HelpBtn", "Help", "Help on the program"},
        {"ExfHelpBtn", "EXFOR-Help", "Help on EXFOR and LEXFOR"},
    };
    // The comparison is exact, including the trailing space in the Cancel hint.
    for (const auto& button : buttons) {
      QCOMPARE(Child<QPushButton>(panel, button.name)->text(), QString::fromLatin1(button.caption));
      QCOMPARE(Child<QPushButton>(panel, button.name)->toolTip(), QString::fromLatin1(button.hint));
    }
  }

  void setOptions_data() {
    QTest::addColumn<int>("option");
    QTest::addColumn<bool>("cursor");
    QTest::addColumn<bool>("first");
    QTest::addColumn<bool>("current");
    QTest::addColumn<bool>("end");
    // The option column selects the checked button, and each flag enables exactly one button. For
    // example, option 1 checks "EndBtn".
    QTest::newRow("general inside BIB") << 0 << true << true << true << true;
    QTest::newRow("general in DATA") << 2 << false << true << true << true;
    QTest::newRow("outside any subentry") << 3 << false << true << false << true;
    QTest::newRow("REACTION in the first subentry") << 1 << false << false << false << true;
    QTest::newRow("not in the first subentry, in BIB") << 0 << true << false << true << true;
  }

  void setOptions() {
    QFETCH(int, option);
    QFETCH(bool, cursor);
    QFETCH(bool, first);
    QFETCH(bool, current);
    QFETCH(bool, end);
    TPnl panel;
    panel.show();
    InputOptions options;
    options.option = option;
    options.cursorPosition = cursor;
    options.subentry001 = first;
    options.currentSubentry = current;
    options.endOfFile = end;
    panel.SetOptions(options);
    QVERIFY(panel.OptionsVisible());
    QVERIFY(Child<QGroupBox>(panel, "RgGrp")->isVisible());
    // Exactly one button is checked, the one whose index equals the option.
    for (int i = 0; i < 4; ++i) QCOMPARE(Child<QRadioButton>(panel, kOptionButtons[i])->isChecked(), i == option);
    QCOMPARE(Child<QRadioButton>(panel, "CrBtn")->isEnabled(), cursor);
    QCOMPARE(Child<QRadioButton>(panel, "Sb1Btn")->isEnabled(), first);
    QCOMPARE(Child<QRadioButton>(panel, "CrSbBtn")->isEnabled(), current);
    QCOMPARE(Child<QRadioButton>(panel, "EndBtn")->isEnabled(), end);
    QCOMPARE(panel.Option(), option);
  }

  void userChoosesAnotherOption() {
    TPnl panel;
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    panel.SetOptions(InputOptions{});
    // Default InputOptions start at option 0.
    QCOMPARE(panel.Option(), 0);
    ClickRadio(Child<QRadioButton>(panel, "Sb1Btn"));
    QCOMPARE(panel.Option(), static_cast<int>(quillet::kSubentry001));
    ClickRadio(Child<QRadioButton>(panel, "EndBtn"));
    QCOMPARE(panel.Option(), static_cast<int>(quillet::kEndOfFile));
    // Clicking "EndBtn" unchecks "Sb1Btn", so the buttons are exclusive.
    QVERIFY(!Child<QRadioButton>(panel, "Sb1Btn")->isChecked());
  }

  void editModeHidesTheOptions_data() {
    QTest::addColumn<bool>("throughSetOptions");
    QTest::newRow("HideOptions") << false;
    // Option 4, kInPlaceOfEdited, passed through SetOptions must act just like HideOptions.
    QTest::newRow("SetOptions with option 4") << true;
  }

  void editModeHidesTheOptions() {
    QFETCH(bool, throughSetOptions);
    TPnl panel;
    panel.show();
    if (throughSetOptions) {
      InputOptions options;
      options.option = quillet::kInPlaceOfEdited;
      panel.SetOptions(options);
    } else {
      panel.HideOptions();
    }
    QVERIFY(!panel.OptionsVisible());
    QVERIFY(!Child<QGroupBox>(panel, "RgGrp")->isVisible());
    QCOMPARE(panel.Option(), static_cast<int>(quillet::kInPlaceOfEdited));
    // A later new-input set-up shows the group again.
    panel.SetOptions(InputOptions{});
    QVERIFY(panel.OptionsVisible());
    QCOMPARE(panel.Option(), 0);
  }

  void positionLabel_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("empty hides the label") << "";
    QTest::newRow("position shown") << "SUBENTRY 12345002, BIB";
  }

  void positionLabel() {
    QFETCH(QString, text);
    TPnl panel;
    panel.show();
    // A position set earlier shows that an empty text later hides both labels instead of keeping
    // the old value.
    panel.SetPosition(std::string("earlier"));
    panel.SetPosition(text);
    auto* caption = Child<QLabel>(panel, "CrPosLbl");
    auto* position = Child<QLabel>(panel, "PosLbl");
    QCOMPARE(caption->text(), QStringLiteral("Current Position: "));
    QCOMPARE(caption->isVisible(), !text.isEmpty());
    QCOMPARE(position->isVisible(), !text.isEmpty());
    QCOMPARE(panel.Position(), text);
    // The caption and the value together read "Current Position: " followed by the text.
    if (!text.isEmpty()) QCOMPARE(caption->text() + position->text(), QStringLiteral("Current Position: ") + text);
  }

  void okAndCancelSignal() {
    TPnl panel;
    panel.show();
    // Each button is expected to emit only its own signal, once per click.
    QSignalSpy ok(&panel, &TPnl::okClicked);
    QSignalSpy cancel(&panel, &TPnl::cancelClicked);
    QTest::mouseClick(Child<QPushButton>(panel, "OKBtn"), Qt::LeftButton);
    QCOMPARE(ok.count(), 1);
    QCOMPARE(cancel.count(), 0);
    QTest::mouseClick(Child<QPushButton>(panel, "CancelBtn"), Qt::LeftButton);
    QCOMPARE(ok.count(), 1);
    QCOMPARE(cancel.count(), 1);
  }

  void helpButtonsOpenTheirTopics_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("helpFile");
    QTest::addColumn<QString>("page");
    // Help opens the program topic in "Help_Quillet.chm"; EXFOR-Help opens the LEXFOR topic in
    // "LEXFOR HELP.chm". The page is the topic name plus ".htm".
    QTest::newRow("Help: the program topic") << "HelpBtn" << "Help_Quillet.chm" << "/Detector.htm";
    QTest::newRow("EXFOR-Help: the LEXFOR topic") << "ExfHelpBtn" << "LEXFOR HELP.chm" << "/Detector1.htm";
  }

  void helpButtonsOpenTheirTopics() {
    QFETCH(QString, button);
    QFETCH(QString, helpFile);
    QFETCH(QString, page);
    TPnl panel;
    panel.SetTopics(QStringLiteral("Detector1"), QStringLiteral("Detector"));
    QCOMPARE(panel.LexforTopic(), QStringLiteral("Detector1"));
    QCOMPARE(panel.ProgramTopic(), QStringLiteral("Detector"));
    panel.show();
    QTest::mouseClick(Child<QPushButton>(panel, qPrintable(button)), Qt::LeftButton);
    quillet::THelpWnd* window = quillet::HelpWindow();
    QVERIFY(window != nullptr);
    QCOMPARE(window->ShownHelpFile(), QDir(programDir_.path()).absolutePath() + QLatin1Char('/') + helpFile);
    QCOMPARE(window->ShownPage(), page);
    // Whichever was opened, the program's help is current again.
    QVERIFY(quillet::CurrentHelpFile().endsWith(QStringLiteral("Help_Quillet.chm")));
  }

  // ---- "Input Mode" ----

  void inputModeDialog() {
    TInpRgmDlg dialog(QStringLiteral("This SUBENTRY already contains DETECTOR"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Input Mode"));
    QCOMPARE(Child<QLabel>(dialog, "MsgLbl")->text(), QStringLiteral("This SUBENTRY already contains DETECTOR"));
    QCOMPARE(Child<QGroupBox>(dialog, "RgmGrp")->title(), QStringLiteral("What to Do:"));
    QCOMPARE(Child<QRadioButton>(dialog, "RplBtn")->text(), QStringLiteral("Replace Information"));
    QCOMPARE(Child<QRadioButton>(dialog, "AddBtn")->text(), QStringLiteral("Add Information"));
    // Replace starts checked, so Choice() is 0 before any click.
    QVERIFY(Child<QRadioButton>(dialog, "RplBtn")->isChecked());
    QCOMPARE(dialog.Choice(), 0);
    QVERIFY(Child<QPushButton>(dialog, "OKBtn")->isDefault());
  }

  void chooseInputMode_data() {
    QTest::addColumn<InputModeAnswer>("answer");
    QTest::addColumn<int>("result");
    // 0 means replace, 1 means add, and -1 means the dialog was dismissed without OK.
    QTest::newRow("OK as opened: replace") << InputModeAnswer::OkAsOpened << 0;
    QTest::newRow("Add Information") << InputModeAnswer::ChooseAdd << 1;
    QTest::newRow("Add, then Replace again") << InputModeAnswer::ChooseAddThenReplace << 0;
    QTest::newRow("Cancel") << InputModeAnswer::Cancel << -1;
    QTest::newRow("Escape") << InputModeAnswer::Escape << -1;
  }

  void chooseInputMode() {
    QFETCH(InputModeAnswer, answer);
    QFETCH(int, result);
    QString shown;
    WhenModal<TInpRgmDlg>([&](TInpRgmDlg& dialog) {
      shown = Child<QLabel>(dialog, "MsgLbl")->text();
      switch (answer) {
        case InputModeAnswer::OkAsOpened: break;
        case InputModeAnswer::ChooseAdd:
          ClickRadio(Child<QRadioButton>(dialog, "AddBtn"));
          break;
        case InputModeAnswer::ChooseAddThenReplace:
          ClickRadio(Child<QRadioButton>(dialog, "AddBtn"));
          ClickRadio(Child<QRadioButton>(dialog, "RplBtn"));
          break;
        case InputModeAnswer::Cancel:
          QTest::mouseClick(Child<QPushButton>(dialog, "CancelBtn"), Qt::LeftButton);
          // Returning skips the OK click; Cancel or Escape has already closed the dialog.
          return;
        case InputModeAnswer::Escape:
          QTest::keyClick(&dialog, Qt::Key_Escape);
          return;
      }
      QTest::mouseClick(Child<QPushButton>(dialog, "OKBtn"), Qt::LeftButton);
    });
    // The keyword is put into the fixed sentence that the handler reads back from "MsgLbl".
    QCOMPARE(TInpRgmDlg::ChooseInputMode("METHOD"), result);
    QCOMPARE(shown, QStringLiteral("This SUBENTRY already contains METHOD"));
  }

  void inputModeWithAMessageOfItsOwn() {
    QString shown;
    WhenModal<TInpRgmDlg>([&](TInpRgmDlg& dialog) {
      shown = Child<QLabel>(dialog, "MsgLbl")->text();
      ClickRadio(Child<QRadioButton>(dialog, "AddBtn"));
      qDebug() << Child<QRadioButton>(dialog, "AddBtn")->geometry() << Child<QRadioButton>(dialog, "AddBtn")->isChecked() << dialog.geometry() << Child<QRadioButton>(dialog, "AddBtn")->isVisible();
      QTest::mouseClick(Child<QPushButton>(dialog, "OKBtn"), Qt::LeftButton);
    });
    // Unlike ChooseInputMode, this version shows the given message verbatim.
    QCOMPARE(TInpRgmDlg::ChooseInputModeFor("This ENTRY alredy contains SUBENTRY1"), 1);
    QCOMPARE(shown, QStringLiteral("This ENTRY alredy contains SUBENTRY1"));
  }
};

QTEST_MAIN(KeywordPanelTest)
#include "keyword_panel_test.moc"
