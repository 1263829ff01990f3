// The picker dialog TElmDlg over the real dictionaries, driven by object name: element buttons
// pressed, "Select" and the product words clicked, the picked text read back.
#include <QApplication>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdlib>
#include <string>

#include "dictionary/archive_import.h"
#include "dictionary/data_module.h"
#include "reactions/element_picker.h"
#include "reactions/widgets/ExfElmDlg.h"
#include "reactions/widgets/ExfElmFrm.h"

using namespace quillet;

namespace {

// Uses QUILLET_SHARED_DIR from the environment when it is set and not empty. Otherwise it falls
// back to the compile-time QUILLET_SHARED_DIR.
std::string ArchiveDir() {
  const char* shared = std::getenv("QUILLET_SHARED_DIR");
  return std::string(shared != nullptr && *shared != '\0' ? shared : QUILLET_SHARED_DIR) +
         "/exfor/dictionaries/archive-9129";
}

template <typename T>
T* Child(QObject* parent, const char* name) {
  // qFatal ends the whole run when an object name is missing, so a renamed widget fails at once
  // instead of leaving a null pointer to dereference.
  T* child = parent->findChild<T*>(QString::fromLatin1(name));
  if (child == nullptr) qFatal("no child %s", name);
  return child;
}

void Click(QObject* parent, const char* button) {
  QTest::mouseClick(Child<QPushButton>(parent, button), Qt::LeftButton);
}

// The list's item texts, from top to bottom, for comparing whole lists.
QStringList Items(QListWidget* list) {
  QStringList items;
  for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
  return items;
}

}  // namespace

class ElementPickerWidgetsTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs once for all test functions. It imports the archive dictionaries into a new SQLite store
  // inside the temporary folder, then opens module_ over that store. Every test shares this
  // module.
  void initTestCase() {
    QVERIFY(dir_.isValid());
    store_ = (dir_.path() + QStringLiteral("/d4acc1.sqlite")).toStdString();
    const ArchiveImportReport report = ImportArchiveDictionaries(ArchiveDir(), store_);
    QVERIFY2(report.ok, report.error.c_str());
    std::string error;
    QVERIFY2(module_.DataModuleCreate(store_, &error), error.c_str());
  }

  void opensOnHeliumInEveryMode() {
    // Whatever the mode, the dialog opens on helium: every listed item starts with "2-HE-", and
    // the first row is selected.
    for (int mode : {kNuclideFieldMode, kTargetMode, kProductMode, kSubfieldMode}) {
      TElmDlg dialog(&module_, QStringLiteral("Target"), mode);
      const QStringList items = Items(Child<QListWidget>(&dialog, "IstLst"));
      QVERIFY2(!items.isEmpty(), qPrintable(QString::number(mode)));
      for (const QString& item : items) QVERIFY2(item.startsWith(QStringLiteral("2-HE-")), qPrintable(item));
      QCOMPARE(Child<QListWidget>(&dialog, "IstLst")->currentRow(), 0);
    }
  }

  void targetModeIronListsNuclidesAndCompounds() {
    TElmDlg dialog(&module_, QStringLiteral("Target"), kTargetMode);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Target"));
    Click(&dialog, "FeBtn");
    QListWidget* nuclides = Child<QListWidget>(&dialog, "IstLst");
    QListWidget* compounds = Child<QListWidget>(&dialog, "CmpndLst");
    QVERIFY(Items(nuclides).contains(QStringLiteral("26-FE-56")));
    for (const QString& item : Items(nuclides)) QVERIFY2(item.startsWith(QStringLiteral("26-")), qPrintable(item));
    for (const QString& item : Items(compounds)) QVERIFY2(item.startsWith(QStringLiteral("26-")), qPrintable(item));
    QCOMPARE(nuclides->currentRow(), 0);
    // The compound button is enabled exactly when the compound list has entries.
    QCOMPARE(Child<QPushButton>(&dialog, "CmpndBtn")->isEnabled(), compounds->count() > 0);
    // Choosing a nuclide and "Select" closes with OK and hands the code over.
    const int row = static_cast<int>(Items(nuclides).indexOf(QStringLiteral("26-FE-56")));
    nuclides->setCurrentRow(row);
    Click(&dialog, "IstpBtn");
    // result() is read instead of exec(): the click accepts the dialog directly, with no event
    // loop running.
    QCOMPARE(dialog.result(), static_cast<int>(QDialog::Accepted));
    QCOMPARE(QString::fromStdString(dialog.ElmFrm()->PickedText()), QStringLiteral("26-FE-56"));
  }

  void productModeWordClosesWithOk() {
    TElmDlg dialog(&module_, QStringLiteral("Reaction Product"), kProductMode);
    QVERIFY(!Child<QPushButton>(&dialog, "MsBtn")->isHidden());
    Click(&dialog, "ElmMsBtn");
    QCOMPARE(dialog.result(), static_cast<int>(QDialog::Accepted));
    QCOMPARE(QString::fromStdString(dialog.ElmFrm()->PickedText()), QStringLiteral("ELEM/MASS"));
  }

  // In subfield mode, helium lists only masses above 4. It lists "2-HE-6" and "2-HE-10" but not 3
  // or 4, and it hides the hydrogen button and the compound box.
  void subfieldModeHeliumAboveMassFourAndNoParticles() {
    TElmDlg dialog(&module_, QStringLiteral("Incident Particle"), kSubfieldMode);
    Click(&dialog, "HeBtn");
    const QStringList items = Items(Child<QListWidget>(&dialog, "IstLst"));
    QVERIFY(items.contains(QStringLiteral("2-HE-6")));
    QVERIFY(items.contains(QStringLiteral("2-HE-10")));
    QVERIFY(!items.contains(QStringLiteral("2-HE-4")));
    QVERIFY(!items.contains(QStringLiteral("2-HE-3")));
    QVERIFY(Child<QPushButton>(&dialog, "HBtn")->isHidden());
    QVERIFY(Child<QGroupBox>(&dialog, "CmpndBx")->isHidden());
    Click(&dialog, "PrtclBtn");
    // The particle button leaves the nuclide list empty, which the next step relies on.
    QCOMPARE(Child<QListWidget>(&dialog, "IstLst")->count(), 0);
    // "Select" with nothing listed takes nothing and still closes with OK.
    Click(&dialog, "IstpBtn");
    QCOMPARE(dialog.result(), static_cast<int>(QDialog::Accepted));
    QCOMPARE(dialog.ElmFrm()->PickedText(), std::string());
  }

  void nuclideFieldModeHidesParticlesWordsAndCompounds() {
    TElmDlg dialog(&module_, QStringLiteral("Nuclide Field"), kNuclideFieldMode);
    QVERIFY(Child<QPushButton>(&dialog, "PrtclBtn")->isHidden());
    QVERIFY(Child<QPushButton>(&dialog, "ElmMsBtn")->isHidden());
    QVERIFY(Child<QPushButton>(&dialog, "NPrtBtn")->isHidden());
    QVERIFY(Child<QGroupBox>(&dialog, "CmpndBx")->isHidden());
    QVERIFY(!Child<QPushButton>(&dialog, "HBtn")->isHidden());
    Click(&dialog, "CancelBtn");
    QCOMPARE(dialog.result(), static_cast<int>(QDialog::Rejected));
  }

 private:
  QTemporaryDir dir_;
  std::string store_;
  // Declared after dir_, so it is destroyed first. The module lets go of the store before the
  // temporary folder is removed.
  TDtMd module_;
};

QTEST_MAIN(ElementPickerWidgetsTest)
#include "element_picker_widgets_test.moc"
