// TQntSrchDlg over list files in a temporary program folder, driven by object name: the list on
// opening, "Find" with lower-case text, nothing found, "Select", and a missing file.
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <fstream>
#include <string>

#include "core/prompter.h"
#include "reactions/widgets/ExfQntSrchDlg.h"

using namespace quillet;

namespace {

// Finds a child by object name and ends the run with qFatal when there is none.
template <typename T>
T* Child(QObject* parent, const char* name) {
  T* child = parent->findChild<T*>(QString::fromLatin1(name));
  if (child == nullptr) qFatal("no child %s", name);
  return child;
}

// The list's texts in order, for whole-list comparisons.
QStringList Items(QListWidget* list) {
  QStringList items;
  for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
  return items;
}

}  // namespace

class QuantitySearchDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(dir_.isValid());
    // Written in binary mode so the CRLF line ends reach the file unchanged. There is deliberately
    // no allSF8.txt; the missing-file test needs it absent.
    std::ofstream(dir_.path().toStdString() + "/allSF6.txt", std::ios::binary)
        << "DA - Differential c/s with respect to angle\r\nSIG - Cross section\r\nSIG/RAT - Ratio\r\n";
  }

  // The file's three lines show on opening with the first selected. A lower-case "sig" is
  // upper-cased by Find and keeps the two lines containing SIG, and the "DA" line drops out.
  void listsEveryLineThenFindsInUpperCase() {
    ScriptedPrompter prompter;
    TQntSrchDlg dialog(dir_.path().toStdString(), QStringLiteral("Find SF6 Parameter"), "allSF6.txt", nullptr,
                       &prompter);
    dialog.show();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Find SF6 Parameter"));
    QVERIFY(dialog.ListLoaded());
    QListWidget* list = Child<QListWidget>(&dialog, "CmbLst");
    QCOMPARE(list->count(), 3);
    QCOMPARE(list->currentRow(), 0);
    QVERIFY(Child<QPushButton>(&dialog, "OKBtn")->isEnabled());

    QTest::keyClicks(Child<QLineEdit>(&dialog, "FndEdt"), QStringLiteral("sig"));
    QTest::mouseClick(Child<QPushButton>(&dialog, "FndBtn"), Qt::LeftButton);
    QCOMPARE(Child<QLineEdit>(&dialog, "FndEdt")->text(), QStringLiteral("SIG"));
    QCOMPARE(Items(list), (QStringList{QStringLiteral("SIG - Cross section"), QStringLiteral("SIG/RAT - Ratio")}));
    // A search that finds something shows no message.
    QVERIFY(prompter.Messages().empty());

    // setText skips key events, but Find reads the field all the same. "xyz" matches nothing: the
    // list empties, OK is disabled, and exactly one message is shown.
    Child<QLineEdit>(&dialog, "FndEdt")->setText(QStringLiteral("xyz"));
    QTest::mouseClick(Child<QPushButton>(&dialog, "FndBtn"), Qt::LeftButton);
    QCOMPARE(list->count(), 0);
    QVERIFY(!Child<QPushButton>(&dialog, "OKBtn")->isEnabled());
    QCOMPARE(prompter.Messages().size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(prompter.Messages().front().text), QStringLiteral("Nothing was found"));

    // An empty search text lists every line again; "Select" takes the highlighted one.
    Child<QLineEdit>(&dialog, "FndEdt")->clear();
    QTest::mouseClick(Child<QPushButton>(&dialog, "FndBtn"), Qt::LeftButton);
    QCOMPARE(list->count(), 3);
    // Row 1 of the full list is "SIG - Cross section", the line that SelectedLine must return
    // after OK.
    list->setCurrentRow(1);
    QTest::mouseClick(Child<QPushButton>(&dialog, "OKBtn"), Qt::LeftButton);
    QCOMPARE(dialog.result(), static_cast<int>(QDialog::Accepted));
    QCOMPARE(QString::fromStdString(dialog.SelectedLine()), QStringLiteral("SIG - Cross section"));
  }

  // With the list file absent, ListLoaded is false, the list is empty and OK stays disabled.
  void missingFileGivesAnEmptyListAndNothingFound() {
    ScriptedPrompter prompter;
    TQntSrchDlg dialog(dir_.path().toStdString(), QStringLiteral("Find SF8 Modifier"), "allSF8.txt", nullptr,
                       &prompter);
    dialog.show();
    QVERIFY(!dialog.ListLoaded());
    QCOMPARE(Child<QListWidget>(&dialog, "CmbLst")->count(), 0);
    QVERIFY(!Child<QPushButton>(&dialog, "OKBtn")->isEnabled());
    QTest::keyClicks(Child<QLineEdit>(&dialog, "FndEdt"), QStringLiteral("av"));
    QTest::mouseClick(Child<QPushButton>(&dialog, "FndBtn"), Qt::LeftButton);
    // Here the search text stays as typed in lower case, and Find only adds the one "nothing
    // found" message.
    QCOMPARE(Child<QLineEdit>(&dialog, "FndEdt")->text(), QStringLiteral("av"));
    QCOMPARE(prompter.Messages().size(), std::size_t{1});
    QTest::mouseClick(Child<QPushButton>(&dialog, "CancelBtn"), Qt::LeftButton);
    QCOMPARE(dialog.result(), static_cast<int>(QDialog::Rejected));
    // A cancelled dialog gives an empty selected line.
    QCOMPARE(dialog.SelectedLine(), std::string());
  }

 private:
  QTemporaryDir dir_;
};

QTEST_MAIN(QuantitySearchDialogTest)
#include "quantity_search_dialog_test.moc"
