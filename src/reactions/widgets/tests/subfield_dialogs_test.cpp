// The subfield pickers over the real dictionaries and list files in a temporary program folder:
// TSf2Dlg (incident particle), TSf3Dlg (process, with the combinations of the highlighted
// particle), TSf7Dlg (particle considered, with its combinations); what each "Select" takes and
// what the dialogs give back when they close.
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "core/widgets/QtText.h"
#include "dictionary/data_module.h"
#include "dictionary/widgets/DatasetGrid.h"
#include "reactions/widgets/ExfElmFrm.h"
#include "reactions/widgets/ExfSf2Dlg.h"
#include "reactions/widgets/ExfSf3Dlg.h"
#include "reactions/widgets/ExfSf7Dlg.h"
#include "testing/widgets/widget_driving.h"

using namespace quillet;
using namespace quillet::testing;

namespace {

// Moves the grid to the first row whose first-column text begins with the given prefix, scanning
// from the top. If no row matches, qFatal aborts the whole run rather than letting a later check
// fail on the wrong row.
void GoToRowStartingWith(TDatasetGrid* grid, const QString& text) {
  for (int row = 0; row < grid->RowCount(); ++row) {
    if (ToQt(grid->Model()->CellText(row, 0)).startsWith(text)) {
      grid->GoToRow(row);
      return;
    }
  }
  qFatal("no row %s", qPrintable(text));
}

// Collects every item's text in list order, so a whole list can be checked with one QCOMPARE.
QStringList Items(QListWidget* list) {
  QStringList items;
  for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
  return items;
}

}  // namespace

class SubfieldDialogsTest : public QObject {
  Q_OBJECT

 private:
  // Stands in as the program folder whose list files the process and particle-considered dialogs
  // read. It is removed with the test object.
  QTemporaryDir dir_;
  // Shared by all the tests in turn, so each test must leave filters, flags and open datasets as
  // it found them.
  TDtMd module_;

 private slots:
  // Runs once before the tests. The module opens the real store, and the two list files are
  // written with CRLF line ends.
  void initTestCase() {
    QVERIFY(dir_.isValid());
    QVERIFY(module_.DataModuleCreate(RealStorePath()));
    // Blocks of "allSF3.txt": N with two processes, P with one, and A whose header is the last line.
    WriteFile(dir_.path() + "/allSF3.txt", "*-N\r\nF\r\nG\r\n*-P\r\nN\r\n*-A\r\n");
    // One combination per line, listed by the dialog in file order.
    WriteFile(dir_.path() + "/allSf7.txt", "N\r\nG\r\nN+P\r\n");
  }

  void incidentParticleTakesTheHighlightedRow() {
    // Set before opening so the test can see the dialog empty it while open and put it back on
    // close.
    module_.NameFilter = "left by another search";
    {
      TSf2Dlg dialog(module_);
      dialog.show();
      QCOMPARE(dialog.windowTitle(), QStringLiteral("Incident Particle"));
      QCOMPARE(dialog.ElmFrm()->Mode(), 2);
      auto* grid = Child<TDatasetGrid>(dialog, "PrtGrd");
      QVERIFY(grid->RowCount() > 5);
      // While the dialog is open, AllowedSfKey is "2" and NameFilter is empty.
      QCOMPARE(module_.AllowedSfKey, std::string("2"));
      QCOMPARE(module_.NameFilter, std::string());
      // Ascending code order.
      for (int row = 1; row < grid->RowCount(); ++row)
        QVERIFY(module_.DataSet("IncTbl").FieldAt(row - 1, "Code") <= module_.DataSet("IncTbl").FieldAt(row, "Code"));
      GoToRowStartingWith(grid, QStringLiteral("N - "));
      // Select accepts the dialog, and PickedText gives the highlighted row's text.
      Click(dialog, "PrtSlctBtn");
      QCOMPARE(dialog.result(), static_cast<int>(QDialog::Accepted));
      QVERIFY(QString::fromStdString(dialog.PickedText()).startsWith(QStringLiteral("N - ")));
    }
    // Once the dialog is destroyed at the end of the block, the earlier filter is back and IncTbl
    // is closed and unfiltered.
    QCOMPARE(module_.NameFilter, std::string("left by another search"));
    QVERIFY(!module_.DataSet("IncTbl").Active());
    QVERIFY(!module_.DataSet("IncTbl").Filtered());
    // Empties the filter again so the later tests start without one.
    module_.NameFilter.clear();
  }

  void processCombinationsFollowTheParticle() {
    TSf3Dlg dialog(module_, FromQt(dir_.path()));
    dialog.show();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Process"));
    // The flag is set while the process dialog is open; the check below shows it cleared after
    // Select.
    QVERIFY(module_.IncScrollNotify);
    auto* particles = Child<TDatasetGrid>(dialog, "PrtGrd");
    auto* combinations = Child<QListWidget>(dialog, "CmbLst");
    GoToRowStartingWith(particles, QStringLiteral("N - "));
    // Moving to N shows exactly the lines of N's block, with the first one current.
    QCOMPARE(Items(combinations), (QStringList{QStringLiteral("F"), QStringLiteral("G")}));
    QCOMPARE(combinations->currentRow(), 0);
    GoToRowStartingWith(particles, QStringLiteral("P - "));
    QCOMPARE(Items(combinations), QStringList{QStringLiteral("N")});
    // A header on the last line: an empty block; "Select" then takes the particle.
    GoToRowStartingWith(particles, QStringLiteral("A - "));
    QCOMPARE(combinations->count(), 0);
    // With no combination to take, Select returns the particle row's text instead.
    Click(dialog, "Button2");
    QVERIFY(QString::fromStdString(dialog.PickedText()).startsWith(QStringLiteral("A - ")));
    // Both of these hold after Select even though the dialog object still exists.
    QVERIFY(!module_.IncScrollNotify);
    QVERIFY(!module_.DataSet("PrcTbl").Active());
  }

  void processSelectTakesTheCombinationOrTheProcess() {
    {
      TSf3Dlg dialog(module_, FromQt(dir_.path()));
      dialog.show();
      GoToRowStartingWith(Child<TDatasetGrid>(dialog, "PrtGrd"), QStringLiteral("N - "));
      // Row 1 is "G", the second process of N's block, so its text is returned rather than the
      // particle.
      Child<QListWidget>(dialog, "CmbLst")->setCurrentRow(1);
      Click(dialog, "Button2");
      QCOMPARE(dialog.PickedText(), std::string("G"));
    }
    {
      TSf3Dlg dialog(module_, FromQt(dir_.path()));
      dialog.show();
      // PrcBtn takes the highlighted row of the process grid, independently of the particle grid
      // and the combinations.
      GoToRowStartingWith(Child<TDatasetGrid>(dialog, "PrcGrd"), QStringLiteral("F - "));
      Click(dialog, "PrcBtn");
      QCOMPARE(dialog.result(), static_cast<int>(QDialog::Accepted));
      QVERIFY(QString::fromStdString(dialog.PickedText()).startsWith(QStringLiteral("F - ")));
    }
  }

  void particleConsideredListsItsFile() {
    // The whole of allSf7.txt is listed as soon as the dialog opens, without a particle to choose
    // first.
    TSf7Dlg dialog(module_, FromQt(dir_.path()));
    dialog.show();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Particle Concidered"));
    QCOMPARE(module_.AllowedSfKey, std::string("7"));
    auto* combinations = Child<QListWidget>(dialog, "CmbLst");
    QCOMPARE(Items(combinations), (QStringList{QStringLiteral("N"), QStringLiteral("G"), QStringLiteral("N+P")}));
    QCOMPARE(combinations->currentRow(), 0);
    // Row 2 is "N+P", the last line of the file.
    combinations->setCurrentRow(2);
    Click(dialog, "CmbBtn");
    QCOMPARE(dialog.PickedText(), std::string("N+P"));
  }

  void missingListFileTakesNothingFromTheCombinations() {
    // The folder does not exist, so the list stays empty. Select still accepts, with empty text.
    TSf7Dlg dialog(module_, FromQt(dir_.path() + "/nowhere"));
    dialog.show();
    QCOMPARE(Child<QListWidget>(dialog, "CmbLst")->count(), 0);
    Click(dialog, "CmbBtn");
    QCOMPARE(dialog.result(), static_cast<int>(QDialog::Accepted));
    QCOMPARE(dialog.PickedText(), std::string());
  }

  void heliumInTheElementPickerOfADialog() {
    TSf2Dlg dialog(module_);
    dialog.show();
    // HeBtn fills IstLst with helium nuclides; in this dialog 2-HE-6 is listed and 2-HE-4 is not.
    Click(dialog, "HeBtn");
    const QStringList nuclides = Items(Child<QListWidget>(dialog, "IstLst"));
    QVERIFY(nuclides.contains(QStringLiteral("2-HE-6")));
    QVERIFY(!nuclides.contains(QStringLiteral("2-HE-4")));
    // indexOf returns a qsizetype, which setCurrentRow takes as an int.
    Child<QListWidget>(dialog, "IstLst")->setCurrentRow(static_cast<int>(nuclides.indexOf(QStringLiteral("2-HE-6"))));
    Click(dialog, "IstpBtn");
    QCOMPARE(dialog.result(), static_cast<int>(QDialog::Accepted));
    QCOMPARE(dialog.PickedText(), std::string("2-HE-6"));
  }
};

// QTEST_MAIN supplies main with a QApplication, which the widget dialogs need. The moc include is
// required because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(SubfieldDialogsTest)
#include "subfield_dialogs_test.moc"
