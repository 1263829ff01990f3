// The curve selection frame and "Add Curves to Chart" driven by object name: the captions and the
// "Maximum Error" lists that follow "Type Error", the lists' items and the choice read from them,
// the positions the lists keep when another subentry is chosen, and what "OK" does with the choice.
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include "chart_pages.h"
#include "charts/widgets/ExfAddCrvFrm.h"
#include "charts/widgets/ExfCrvSlct.h"
#include "core/prompter.h"
#include "recording_sink.h"
#include "tables/data_index.h"
#include "testing/widgets/widget_driving.h"

using namespace quillet;
using quillet::testing::Child;
using quillet::testing::Choose;
using quillet::testing::ClickRadio;
using quillet::testing_support::RecordingSink;
using quillet::testing_support::SubentryLines;

namespace {

// Reads every item's text in list order, so one comparison checks the items, their order and the
// blank first item.
QStringList Items(QComboBox* list) {
  QStringList items;
  for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
  return items;
}

// With QUILLET_SCREENSHOT_DIR set, the window is saved there as NAME.png to be looked at.
void Shot(QWidget& window, const char* name) {
  // An unset or empty variable saves nothing; a failed save fails the test through the QVERIFY,
  // which returns from this helper only.
  const QString folder = qEnvironmentVariable("QUILLET_SCREENSHOT_DIR");
  if (!folder.isEmpty()) QVERIFY(window.grab().save(QDir(folder).filePath(QString::fromLatin1(name) + ".png")));
}

// The eight lists that take column names: value, error and maximum error for each axis, then the
// two parameters; the list checks and the NOSUBENT step loop over all of them.
const char* const kLists[] = {"XCmbBx", "XErrCmbBx", "XMaxErrCmbBx", "YCmbBx", "YErrCmbBx", "YMaxErrCmbBx", "Prm1CmbBx", "Prm2CmbBx"};

// Three tables: four columns, two columns, and a NOSUBENT record.
MemoryLines ThreeTables() {
  // Subentry 002 has the columns EN, DATA, ERR-S and ERR-T with two rows; 003 has E and CS with
  // one row; their lines follow the ENTRY line in that order.
  std::vector<std::string> lines = {"ENTRY            12345   20200101"};
  for (const auto& subentry :
       {SubentryLines("002", "(92-U-235(N,F),,SIG)", "(TABLE)", {"EN", "DATA", "ERR-S", "ERR-T"}, {"MEV", "B", "PER-CENT", "B"},
                      {{"1.", "2.", "10.", "0.1"}, {"2.", "3.", "10.", "0.2"}}),
        SubentryLines("003", "(92-U-238(N,F),,SIG)", "", {"E", "CS"}, {"KEV", "MB"}, {{"1.", "2."}})})
    lines.insert(lines.end(), subentry.begin(), subentry.end());
  // The NOSUBENT record gives subentry 004 a place in the index with no columns, so the dialog
  // lists it but its lists hold only the blank.
  lines.push_back("NOSUBENT      12345004   20200101");
  lines.push_back("ENDENTRY");
  return MemoryLines(lines);
}

}  // namespace

class ChartsWidgetsTest : public QObject {
  Q_OBJECT

 private slots:
  // For each axis: symmetric is the default, "Unsimmetric" renames the error caption and shows the
  // maximum caption and list, and "Simmetric" undoes both.
  void frameTypeErrorShowsMaximumError() {
    TAddCrvFrm frame;
    frame.show();
    // Children of a window that was never shown never report visible, so waiting for exposure is
    // what makes the hidden and shown checks mean anything.
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    for (const char axis : {'X', 'Y'}) {
      // The axis letter is the prefix of every object name built below, as in XSmmRdBtn or
      // YMaxErrCmbBx.
      const QByteArray a(1, axis);
      auto* symmetric = Child<QRadioButton>(frame, (a + "SmmRdBtn").constData());
      auto* asymmetric = Child<QRadioButton>(frame, (a + "UnsmmRdBtn").constData());
      auto* errorCaption = Child<QLabel>(frame, (a + "ErrLbl").constData());
      auto* maxCaption = Child<QLabel>(frame, (a + "MaxErrLbl").constData());
      auto* maxList = Child<QComboBox>(frame, (a + "MaxErrCmbBx").constData());
      QVERIFY(symmetric->isChecked());
      QCOMPARE(symmetric->text(), QStringLiteral("Simmetric"));
      QCOMPARE(asymmetric->text(), QStringLiteral("Unsimmetric"));
      QCOMPARE(errorCaption->text(), QStringLiteral("Error"));
      QVERIFY(!maxCaption->isVisible());
      QVERIFY(!maxList->isVisible());
      // The spy starts after the defaults are read, and the test asks only for at least one
      // ChoiceChanged per radio click.
      QSignalSpy changed(&frame, &TAddCrvFrm::ChoiceChanged);
      ClickRadio(asymmetric);
      QCOMPARE(errorCaption->text(), QStringLiteral("Minimum Error"));
      QCOMPARE(maxCaption->text(), QStringLiteral("Maximum Error"));
      QVERIFY(maxCaption->isVisible());
      QVERIFY(maxList->isVisible());
      QVERIFY(changed.count() >= 1);
      ClickRadio(symmetric);
      QCOMPARE(errorCaption->text(), QStringLiteral("Error"));
      QVERIFY(!maxCaption->isVisible());
      QVERIFY(!maxList->isVisible());
    }
    // The other axis is not touched by one axis's type.
    ClickRadio(Child<QRadioButton>(frame, "YUnsmmRdBtn"));
    QVERIFY(!Child<QComboBox>(frame, "XMaxErrCmbBx")->isVisible());
    QCOMPARE(Child<QLabel>(frame, "XErrLbl")->text(), QStringLiteral("Error"));
  }

  // The frame is filled without being shown, so lists and Choice work without a window.
  void frameListsAndChoice() {
    TAddCrvFrm frame;
    frame.FillLists({"EN", "DATA", "ERR-T"});
    for (const char* name : kLists) {
      auto* list = Child<QComboBox>(frame, name);
      QVERIFY(!list->isEditable());
      // The blank of five spaces always comes first, so a column's list position is its number
      // counted from 1 and position 0 means no column.
      QCOMPARE(Items(list), (QStringList{QStringLiteral("     "), QStringLiteral("EN"), QStringLiteral("DATA"), QStringLiteral("ERR-T")}));
      QCOMPARE(list->currentIndex(), 0);
    }
    // With every list on the blank and both types symmetric, Choice equals a default CurveChoice.
    QCOMPARE(frame.Choice(), CurveChoice{});
    QSignalSpy changed(&frame, &TAddCrvFrm::ChoiceChanged);
    Choose(Child<QComboBox>(frame, "XCmbBx"), QStringLiteral("EN"));
    Choose(Child<QComboBox>(frame, "YCmbBx"), QStringLiteral("DATA"));
    Choose(Child<QComboBox>(frame, "YErrCmbBx"), QStringLiteral("ERR-T"));
    Choose(Child<QComboBox>(frame, "Prm2CmbBx"), QStringLiteral("EN"));
    ClickRadio(Child<QRadioButton>(frame, "YUnsmmRdBtn"));
    Choose(Child<QComboBox>(frame, "YMaxErrCmbBx"), QStringLiteral("DATA"));
    // Six actions give exactly six signals: four list choices, one radio click and the
    // maximum-error choice.
    QCOMPARE(changed.count(), 6);
    // Worked mapping: EN at position 1 gives XColumn 1 and Param2Column 1, DATA at 2 gives YColumn
    // 2 and YMaxErrorColumn 2, ERR-T at 3 gives YErrorColumn 3.
    CurveChoice expected;
    expected.XColumn = 1;
    expected.YColumn = 2;
    expected.YErrorColumn = 3;
    expected.YErrorAsymmetric = true;
    expected.YMaxErrorColumn = 2;
    expected.Param2Column = 1;
    QCOMPARE(frame.Choice(), expected);
    // A fill starts again from the blank, the types stay.
    frame.FillLists({"A", "B"});
    // Every column, the Y maximum error included, goes back to 0, and only the type flag is set
    // again.
    expected = CurveChoice{};
    expected.YErrorAsymmetric = true;
    QCOMPARE(frame.Choice(), expected);
  }

  // The dialog reads the page and its index; its subentry list is filled at the first show, and
  // each subentry choice refills the column lists.
  void dialogFillsOnFirstShowAndKeepsPositions() {
    const MemoryLines page = ThreeTables();
    const DataIndex index = BuildDataIndex(page);
    // Each subentry, the NOSUBENT record included, gives one index entry.
    QCOMPARE(index.size(), std::size_t{3});
    RecordingSink sink;
    ScriptedPrompter prompter;
    TCrvSlctDlg dialog(page, index, sink, prompter);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Add Curves to Chart"));
    auto* subentries = Child<QComboBox>(dialog, "SbntCmbBx");
    QCOMPARE(subentries->count(), 0);  // filled when first shown
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(Items(subentries),
             (QStringList{QStringLiteral("SUBENTRY 002"), QStringLiteral("SUBENTRY 003"), QStringLiteral("SUBENTRY 004")}));
    QCOMPARE(subentries->currentIndex(), 0);
    // Five items are the blank plus the four columns of 002, so the first show also filled the
    // lists for the first subentry.
    QCOMPARE(Items(Child<QComboBox>(dialog, "YErrCmbBx")).size(), 5);

    Choose(Child<QComboBox>(dialog, "XCmbBx"), QStringLiteral("EN"));
    Choose(Child<QComboBox>(dialog, "YCmbBx"), QStringLiteral("DATA"));
    Choose(Child<QComboBox>(dialog, "YErrCmbBx"), QStringLiteral("ERR-T"));
    Choose(Child<QComboBox>(dialog, "Prm1CmbBx"), QStringLiteral("DATA"));
    // The two shots catch the layout before and after "Unsimmetric" shows the X maximum-error
    // list; the radio goes back to symmetric afterwards.
    Shot(dialog, "CrvSlctDlg");
    ClickRadio(Child<QRadioButton>(dialog, "XUnsmmRdBtn"));
    Shot(dialog, "CrvSlctDlg-unsimmetric");
    ClickRadio(Child<QRadioButton>(dialog, "XSmmRdBtn"));

    // Subentry 003 has two columns: positions 1 and 2 stay, 3 goes back to the blank.
    Choose(subentries, QStringLiteral("SUBENTRY 003"));
    QCOMPARE(Items(Child<QComboBox>(dialog, "XCmbBx")), (QStringList{QStringLiteral("     "), QStringLiteral("E"), QStringLiteral("CS")}));
    // Worked: X at 1 was EN and is now E, Y at 2 was DATA and is now CS, Prm1 at 2 stays 2, and
    // YErr at 3 exceeds the two columns so it drops to 0.
    QCOMPARE(Child<QComboBox>(dialog, "XCmbBx")->currentText(), QStringLiteral("E"));
    QCOMPARE(Child<QComboBox>(dialog, "YCmbBx")->currentText(), QStringLiteral("CS"));
    QCOMPARE(Child<QComboBox>(dialog, "YErrCmbBx")->currentIndex(), 0);
    QCOMPARE(Child<QComboBox>(dialog, "Prm1CmbBx")->currentIndex(), 2);

    // Back to 002: what was dropped stays dropped.
    Choose(subentries, QStringLiteral("SUBENTRY 002"));
    // Position 1 shows EN again, but YErr stays at 0 because the dropped position is not
    // remembered.
    QCOMPARE(Child<QComboBox>(dialog, "XCmbBx")->currentText(), QStringLiteral("EN"));
    QCOMPARE(Child<QComboBox>(dialog, "YErrCmbBx")->currentIndex(), 0);

    // NOSUBENT: only the blank.
    Choose(subentries, QStringLiteral("SUBENTRY 004"));
    // All eight lists hold only the blank.
    for (const char* name : kLists) QCOMPARE(Items(Child<QComboBox>(dialog, name)), QStringList{QStringLiteral("     ")});

    // A later show keeps the subentry and the lists.
    Choose(subentries, QStringLiteral("SUBENTRY 003"));
    Choose(Child<QComboBox>(dialog, "XCmbBx"), QStringLiteral("E"));
    dialog.hide();
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Showing again does not refill: still three subentries, 003 still chosen, X still on E.
    QCOMPARE(subentries->count(), 3);
    QCOMPARE(subentries->currentText(), QStringLiteral("SUBENTRY 003"));
    QCOMPARE(Child<QComboBox>(dialog, "XCmbBx")->currentText(), QStringLiteral("E"));
  }

  // OK reports missing axes through the prompter and leaves the dialog open with nothing sent;
  // with both axes chosen it sends the curves and accepts.
  void okAddsCurvesAndClosesOnlyOnSuccess() {
    const MemoryLines page = ThreeTables();
    const DataIndex index = BuildDataIndex(page);
    RecordingSink sink;
    ScriptedPrompter prompter;
    TCrvSlctDlg dialog(page, index, sink, prompter);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    Choose(Child<QComboBox>(dialog, "XCmbBx"), QStringLiteral("EN"));
    Child<QPushButton>(dialog, "OKBtn")->click();
    // One message with a trailing space; each missing axis adds its own sentence to it.
    QCOMPARE(prompter.Messages().size(), std::size_t{1});
    QCOMPARE(prompter.Messages()[0].text, std::string("Y axis is not selected. "));
    QVERIFY(dialog.isVisible());
    QVERIFY(sink.Calls().empty());

    Choose(Child<QComboBox>(dialog, "YCmbBx"), QStringLiteral("DATA"));
    Choose(Child<QComboBox>(dialog, "XErrCmbBx"), QStringLiteral("ERR-S"));
    Child<QPushButton>(dialog, "OKBtn")->click();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(prompter.Messages().size(), std::size_t{1});
    // Worked from 002: the curve is named after DATA, ERR-S is 10 per cent of x, so x=1 gives a
    // bar of 0.9 to 1.1 at y=2 and x=2 gives 1.8 to 2.2 at y=3.
    QCOMPARE(sink.CallsOf({"curve", "xseries", "point", "xbar"}),
             (std::vector<std::string>{"curve DATA", "xseries ERR-S(DATA)", "point 1 2", "xbar 0.9 1.1 2", "point 2 3",
                                       "xbar 1.8 2.2 3"}));
    // The reaction of the subentry used, followed by a space.
    QCOMPARE(sink.ReactionText(), std::string("(92-U-235(N,F),,SIG) "));

    // NOSUBENT: both axes missing, in one message; Cancel closes without change.
    dialog.show();
    // The subentry is chosen again because a new show keeps the last one.
    Choose(Child<QComboBox>(dialog, "SbntCmbBx"), QStringLiteral("SUBENTRY 004"));
    // Clearing the earlier calls lets the final empty check cover only this failed OK and the
    // Cancel.
    sink.Forget();
    Child<QPushButton>(dialog, "OKBtn")->click();
    // back() is used because the earlier Y message is still stored; both axes are named in one
    // text, X first.
    QCOMPARE(prompter.Messages().back().text, std::string("X axis is not selected. Y axis is not selected. "));
    QVERIFY(dialog.isVisible());
    Child<QPushButton>(dialog, "CancelBtn")->click();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(sink.Calls().empty());
  }

  // The page has an entry, but the index is empty, so the dialog has no subentries to offer.
  void emptyIndexOffersNothing() {
    const MemoryLines page({"ENTRY            12345   20200101", "ENDENTRY"});
    const DataIndex index;
    RecordingSink sink;
    ScriptedPrompter prompter;
    TCrvSlctDlg dialog(page, index, sink, prompter);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Showing the dialog adds nothing to an empty index.
    QCOMPARE(Child<QComboBox>(dialog, "SbntCmbBx")->count(), 0);
    Child<QPushButton>(dialog, "OKBtn")->click();
    QCOMPARE(prompter.Messages().size(), std::size_t{1});
    QCOMPARE(prompter.Messages()[0].text, std::string("X axis is not selected. Y axis is not selected. "));
    QVERIFY(sink.Calls().empty());
  }
};

QTEST_MAIN(ChartsWidgetsTest)
#include "charts_widgets_test.moc"
