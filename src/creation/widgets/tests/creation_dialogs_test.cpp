// "EXFOR file wizard" and "EXFOR Dummy Wizard" driven by object name over the real dictionary
// store: the state at opening, the accession number, the tree and its navigation, the records
// that keep each data subentry's text, adding and removing subentries, and what "CREATE" hands
// to the writer. With QUILLET_GRAB_DIR set, every page is saved there as a PNG.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>
#include <memory>

#include "core/prompter.h"
#include "core/settings.h"
#include "core/widgets/QtText.h"
#include "creation/dummy_entry.h"
#include "creation/widgets/ExfDumDlg.h"
#include "creation/widgets/ExfNewMstr.h"
#include "creation/wizard_entry.h"
#include "creation/wizard_tree.h"
#include "dictionary/data_module.h"
#include "editors/widgets/ExfTTlFrm.h"
#include "tables/data_sheet.h"
#include "reactions/frame_setup.h"
#include "tables/widgets/CmnFrm.h"
#include "testing/widgets/widget_driving.h"

using namespace quillet;
using namespace quillet::testing;

namespace {

using Lines = std::vector<std::string>;

void TypeText(QWidget* frame, const QString& text) {
  auto* edit = Child<QPlainTextEdit>(frame, "TtlEdt");
  edit->setFocus();
  QTest::keyClicks(edit, text);
}

Lines FrameLines(QWidget* frame) { return Child<TTtlFr>(frame, "TtlFr")->Lines(); }

// Heading, units and value typed into a COMMON frame's boxes, then "Add".
void AddColumn(QWidget* frame, const QString& heading, const QString& units, const QString& value) {
  Type(Child<QComboBox>(frame, "HdCmbBx"), heading);
  Child<QComboBox>(frame, "UntCmbBx")->lineEdit()->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  Type(Child<QComboBox>(frame, "UntCmbBx"), units);
  Type(Child<QLineEdit>(frame, "ValEdt"), value);
  Click(frame, "AddBtn");
}

// Types text into the grid's current cell as a user does: the first key opens the cell's editor,
// the others go to it, and Tab closes it and moves to the next cell.
void TypeCell(QTableWidget* grid, const QString& text) {
  for (const QChar ch : text) {
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClicks(focus != nullptr ? focus : grid, QString(ch));
  }
  QWidget* focus = QApplication::focusWidget();
  QTest::keyClick(focus != nullptr ? focus : grid, Qt::Key_Tab);
}

// Whether no page of the stack needs the scroll area to scroll sideways.
void ExpectNoSidewaysScrolling(QWidget& window, const QString& page) {
  QApplication::processEvents();
  QScrollArea* area = window.findChild<QScrollArea*>();
  QVERIFY2(area != nullptr, "no scroll area");
  QVERIFY2(area->horizontalScrollBar()->maximum() == 0, qPrintable(page + " scrolls sideways"));
}

void Grab(QWidget& window, const QString& name) {
  const QByteArray dir = qgetenv("QUILLET_GRAB_DIR");
  if (dir.isEmpty()) return;
  QDir().mkpath(QString::fromLocal8Bit(dir));
  window.grab().save(QString::fromLocal8Bit(dir) + "/" + name + ".png");
}

}  // namespace

class CreationDialogsTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;
  std::unique_ptr<TDtMd> module_;
  TSettings settings_;
  std::unique_ptr<ScriptedPrompter> prompter_;

  ReactionFrameSetup Setup() { return MakeReactionFrameSetup(module_.get(), settings_, BuildProgramPaths(FromQt(dir_.path()))); }

  std::unique_ptr<TNewExfMstrDlg> Wizard() {
    auto w = std::make_unique<TNewExfMstrDlg>(*module_, settings_, Setup(), nullptr, prompter_.get());
    w->show();
    if (!QTest::qWaitForWindowExposed(w.get())) qFatal("wizard not shown");
    return w;
  }

  std::unique_ptr<TDumDlg> Dummy() {
    auto d = std::make_unique<TDumDlg>(*module_, settings_, Setup(), nullptr, prompter_.get());
    d->show();
    if (!QTest::qWaitForWindowExposed(d.get())) qFatal("dummy not shown");
    return d;
  }

 private slots:
  void initTestCase() {
    QVERIFY(dir_.isValid());
    qputenv("XDG_CONFIG_HOME", (dir_.path() + "/config").toLocal8Bit());
    settings_ = DefaultSettings(FromQt(dir_.path()));
    module_ = std::make_unique<TDtMd>();
    std::string error;
    QVERIFY2(module_->DataModuleCreate(RealStorePath(), &error), error.c_str());
  }

  void init() { prompter_ = std::make_unique<ScriptedPrompter>(); }

  // At opening: the tree of two subentries, node 0 and page 0, "BACK" and "CREATE" disabled, the
  // COMMON nodes greyed, the page-2 frames disabled.
  void wizardOpens() {
    auto w = Wizard();
    QCOMPARE(w->windowTitle(), QStringLiteral("EXFOR file wizard"));
    QTreeWidget* tree = Child<QTreeWidget>(*w, "MstrTree");
    QCOMPARE(tree->topLevelItemCount(), 3);
    QCOMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("Obligatory information"));
    QCOMPARE(tree->topLevelItem(1)->text(0), QStringLiteral("SUBENTRY1"));
    QCOMPARE(tree->topLevelItem(2)->text(0), QStringLiteral("SUBENTRY2"));
    QCOMPARE(tree->topLevelItem(2)->child(0)->text(0), QStringLiteral("REACTION"));
    QCOMPARE(tree->topLevelItem(2)->child(3)->text(0), QStringLiteral("DATA SECTION"));
    QCOMPARE(w->SelectedNode(), 0);
    QCOMPARE(Child<QStackedWidget>(*w, "PgCnt")->currentIndex(), 0);
    QVERIFY(!Child<QPushButton>(*w, "BckBtn")->isEnabled());
    QVERIFY(Child<QPushButton>(*w, "NxtBtn")->isEnabled());
    QVERIFY(!Child<QPushButton>(*w, "CrtBtn")->isEnabled());
    QVERIFY(w->CommonNodeGreyed(3));
    QVERIFY(w->CommonNodeGreyed(7));
    QVERIFY(!w->CommonNodeGreyed(8));  // DATA is on at first
    QCOMPARE(Child<QPushButton>(*w, "AddSbBtn")->toolTip(), QStringLiteral("Add new subentry to file structure"));
    QVERIFY(!Child<QWidget>(*w, "Facil1Frm")->isEnabled());
    Grab(*w, "wizard-0-obligatory");
  }

  // "ENTRY:": five characters enable "CREATE", leaving the field upper-cases; a folder separator
  // cannot be typed (the text names the new file).
  void wizardAccessionNumber() {
    auto w = Wizard();
    QLineEdit* entry = Child<QLineEdit>(*w, "EntrEdt");
    Type(entry, QStringLiteral("1234"));
    QVERIFY(!Child<QPushButton>(*w, "CrtBtn")->isEnabled());
    Type(entry, QStringLiteral("d12/3.4"));
    QCOMPARE(entry->text(), QStringLiteral("d123.4"));
    QVERIFY(Child<QPushButton>(*w, "CrtBtn")->isEnabled());
    QTest::keyClick(entry, Qt::Key_Return);
    QCOMPARE(entry->text(), QStringLiteral("D123.4"));
    QCOMPARE(w->TypedName(), std::string("D123.4"));
  }

  // "NEXT" passes the COMMON node of subentry 1 while its box is unticked; selecting that node
  // shows the context node; ticking the box restores its image and lets "NEXT" in.
  void wizardNavigationPassesCommonThatIsOff() {
    auto w = Wizard();
    Click(*w, "NxtBtn");
    QCOMPARE(w->SelectedNode(), 1);
    Click(*w, "NxtBtn");
    QCOMPARE(w->SelectedNode(), 2);
    Click(*w, "NxtBtn");
    QCOMPARE(w->SelectedNode(), 4);
    QCOMPARE(w->CurrentSubentry(), 2);
    QCOMPARE(Child<QStackedWidget>(*w, "PgCnt")->currentIndex(), 4);
    w->SelectNode(3);
    QCOMPARE(w->SelectedNode(), 1);
    QCOMPARE(Child<QStackedWidget>(*w, "PgCnt")->currentIndex(), 1);
    Child<QCheckBox>(*w, "CmnChbx")->click();
    QVERIFY(!w->CommonNodeGreyed(3));
    Click(*w, "NxtBtn");
    Click(*w, "NxtBtn");
    QCOMPARE(w->SelectedNode(), 3);
    QCOMPARE(Child<QStackedWidget>(*w, "PgCnt")->currentIndex(), 3);
    // The last subentry's COMMON off: "NEXT" passes it to the DATA SECTION, the last node...
    w->SelectNode(6);
    Click(*w, "NxtBtn");
    QCOMPARE(w->SelectedNode(), 8);
    QCOMPARE(Child<QStackedWidget>(*w, "PgCnt")->currentIndex(), 8);
    QVERIFY(!Child<QPushButton>(*w, "NxtBtn")->isEnabled());
    QVERIFY(Child<QPushButton>(*w, "BckBtn")->isEnabled());
    // ...and with DATA unticked too, "NEXT" is disabled on its BIB SECTION page.
    w->SelectNode(4);
    Child<QCheckBox>(*w, "SbDatChBx")->click();
    QVERIFY(w->CommonNodeGreyed(8));
    w->SelectNode(8);
    QCOMPARE(w->SelectedNode(), 4);
    w->SelectNode(6);
    QVERIFY(!Child<QPushButton>(*w, "NxtBtn")->isEnabled());
  }

  // The page-1 boxes open the page-2 tabs of their keywords.
  void wizardFirstBoxesEnableTheirFrames() {
    auto w = Wizard();
    w->SelectNode(1);
    Grab(*w, "wizard-1-subentry1-context");
    Child<QCheckBox>(*w, "METHOD1ChBx")->click();
    w->SelectNode(2);
    QVERIFY(Child<QWidget>(*w, "Mthd1Frm")->isEnabled());
    QVERIFY(!Child<QWidget>(*w, "Dtct1Frm")->isEnabled());
    auto* tabs = Child<QTabWidget>(*w, "FirstBibTabs");
    QVERIFY(tabs->isTabEnabled(tabs->indexOf(Child<QWidget>(*w, "Mthd1Frm"))));
    tabs->setCurrentWidget(Child<QWidget>(*w, "Mthd1Frm"));
    Grab(*w, "wizard-2-subentry1-bib");
    Child<QCheckBox>(*w, "CmnChbx")->click();
    w->SelectNode(3);
    Grab(*w, "wizard-3-subentry1-common");
  }

  // REACTION of subentry 2 and of subentry 3 each keep their own lines, moving between them on
  // the REACTION page itself and through other pages.
  void wizardEachSubentryKeepsItsOwnReaction() {
    auto w = Wizard();
    Click(*w, "AddSbBtn");
    QCOMPARE(w->SubentryCount(), 3);
    QCOMPARE(Child<QSpinBox>(*w, "SubUpDn")->value(), 3);
    w->SelectNode(5);
    QWidget* reaction = Child<QWidget>(*w, "ReacFrm");
    TypeText(reaction, QStringLiteral("(92-U-235(N,F),,SIG)"));
    Grab(*w, "wizard-5-reaction");
    w->SelectNode(10);  // REACTION of subentry 3: the same page
    QCOMPARE(FrameLines(reaction), Lines{});
    TypeText(reaction, QStringLiteral("(94-PU-239(N,F),,SIG)"));
    w->SelectNode(5);
    QCOMPARE(FrameLines(reaction), Lines{"(92-U-235(N,F),,SIG)"});
    w->SelectNode(0);
    QCOMPARE(w->Record(2).ReactionLines, Lines{"(92-U-235(N,F),,SIG)"});
    QCOMPARE(w->Record(3).ReactionLines, Lines{"(94-PU-239(N,F),,SIG)"});
  }

  // The context boxes of a data subentry: stored in its record, BIB SECTION frames enabled by
  // them and filled from the record; the COMMON node follows "COMMON section".
  void wizardContextBoxesAndKeywordFrames() {
    auto w = Wizard();
    w->SelectNode(4);
    QCOMPARE(Child<QGroupBox>(*w, "ContextGrp")->title(), QStringLiteral("Context of SUBENTRY 2"));
    Child<QCheckBox>(*w, "STATUSChBx")->click();
    Child<QCheckBox>(*w, "SbCmnChBx")->click();
    QVERIFY(w->Record(2).KeyOn[kKeyStatus]);
    QVERIFY(w->Record(2).CommonOn);
    QVERIFY(!w->CommonNodeGreyed(7));
    Grab(*w, "wizard-4-context");
    w->SelectNode(6);
    QVERIFY(Child<QWidget>(*w, "StatFrm")->isEnabled());
    QVERIFY(!Child<QWidget>(*w, "MthdFrm")->isEnabled());
    TypeText(Child<QWidget>(*w, "StatFrm"), QStringLiteral("(TABLE)"));
    Grab(*w, "wizard-6-bib");
    w->SelectNode(7);
    QCOMPARE(Child<QStackedWidget>(*w, "PgCnt")->currentIndex(), 7);
    QCOMPARE(w->Record(2).KeyText[kKeyStatus], Lines{"(TABLE)"});
    AddColumn(Child<QWidget>(*w, "CmnFrm"), QStringLiteral("EN"), QStringLiteral("MEV"), QStringLiteral("14.1"));
    Grab(*w, "wizard-7-common");
    w->SelectNode(4);
    QCOMPARE(w->Record(2).CommonFieldCount, 1);
    QCOMPARE(w->Record(2).CommonHeadings[0], std::string("EN"));
    QCOMPARE(w->Record(2).CommonValues[0], std::string("14.1"));
    // Unticking STATUS leaves its text out of the entry.
    Child<QCheckBox>(*w, "STATUSChBx")->click();
    QVERIFY(!w->Entry().subentries.Of(2).KeyOn[kKeyStatus]);
  }

  // Up to 20 subentries; the arrow down removes the last and resets its record.
  void wizardAddsAndRemovesSubentries() {
    auto w = Wizard();
    for (int i = 0; i < 20; ++i) Click(*w, "AddSbBtn");
    QCOMPARE(w->SubentryCount(), 20);
    QCOMPARE(Child<QTreeWidget>(*w, "MstrTree")->topLevelItemCount(), 21);
    w->SelectNode(WizardNodeOf(20, kReactionPage));
    TypeText(Child<QWidget>(*w, "ReacFrm"), QStringLiteral("(1-H-1(N,EL),,SIG)"));
    w->SelectNode(0);
    QCOMPARE(w->Record(20).ReactionLines.size(), std::size_t{1});
    QSpinBox* count = Child<QSpinBox>(*w, "SubUpDn");
    count->stepDown();
    QCOMPARE(w->SubentryCount(), 19);
    QVERIFY(w->Record(20).ReactionLines.empty());
    for (int i = 0; i < 30; ++i) count->stepDown();
    QCOMPARE(w->SubentryCount(), 2);
    QCOMPARE(Child<QTreeWidget>(*w, "MstrTree")->topLevelItemCount(), 3);
  }

  // "CREATE" saves the page shown: the REACTION typed on it is in the entry.
  void wizardCreateSavesTheShownPage() {
    auto w = Wizard();
    Type(Child<QLineEdit>(*w, "EntrEdt"), QStringLiteral("12345"));
    TypeText(Child<QWidget>(*w, "TtlFrm"), QStringLiteral("Fission cross sections"));
    w->SelectNode(5);
    TypeText(Child<QWidget>(*w, "ReacFrm"), QStringLiteral("(92-U-235(N,F),,SIG)"));
    Click(*w, "CrtBtn");
    QCOMPARE(w->result(), int(QDialog::Accepted));
    const WizardEntry entry = w->Entry();
    QCOMPARE(entry.title, Lines{"Fission cross sections"});
    QCOMPARE(entry.subentries.Of(2).ReactionLines, Lines{"(92-U-235(N,F),,SIG)"});
    const Lines records = WriteEntry(entry);
    QCOMPARE(records[3], std::string("TITLE      Fission cross sections"));
    QCOMPARE(records[10], std::string("REACTION   (92-U-235(N,F),,SIG)"));
  }

  // Return typed into a box presses no button: on the COMMON and DATA pages of a data subentry, the
  // page stays and the values typed stay where they are.
  void wizardReturnPressesNoButton() {
    auto w = Wizard();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    w->SelectNode(WizardContextNode(2));
    Child<QCheckBox>(*w, "SbCmnChBx")->click();
    const int common = WizardNodeOf(2, kCommonPage);
    w->SelectNode(common);
    auto* value = Child<QLineEdit>(Child<QWidget>(*w, "CmnFrm"), "ValEdt");
    value->setFocus();
    QTest::keyClicks(value, QStringLiteral("1.0"));
    QTest::keyClick(value, Qt::Key_Return);
    QCOMPARE(w->SelectedNode(), common);
    QVERIFY(w->isVisible());
    QCOMPARE(value->text(), QStringLiteral("1.0"));
    for (QPushButton* button : w->findChildren<QPushButton*>()) QVERIFY2(!button->isDefault(), qPrintable(button->objectName()));
  }

  // The DATA page: rows set, two columns picked, the values typed cell after cell; "CREATE" writes
  // the table with the subentry, between its COMMON section and ENDSUBENT.
  void wizardDataTableIsWrittenWithItsSubentry() {
    auto w = Wizard();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    Type(Child<QLineEdit>(*w, "EntrEdt"), QStringLiteral("12345"));
    w->SelectNode(WizardContextNode(2));
    QVERIFY(Child<QCheckBox>(*w, "SbDatChBx")->isChecked());
    w->SelectNode(WizardNodeOf(2, kDataPage));
    QCOMPARE(Child<QStackedWidget>(*w, "PgCnt")->currentIndex(), int(kDataPage));
    QWidget* frame = Child<QWidget>(*w, "DatFrm");
    auto* rows = Child<QSpinBox>(frame, "RowUpDn");
    rows->setFocus();
    rows->selectAll();
    QTest::keyClicks(rows, QStringLiteral("3"));
    QCOMPARE(rows->value(), 3);
    QVERIFY(!Child<QPushButton>(frame, "AddBtn")->isEnabled());
    for (const auto& [heading, units] : {std::pair{"EN", "MEV"}, std::pair{"DATA", "MB"}}) {
      Type(Child<QComboBox>(frame, "HdCmbBx"), QString::fromLatin1(heading));
      Child<QComboBox>(frame, "UntCmbBx")->lineEdit()->setFocus(Qt::TabFocusReason);
      QApplication::processEvents();
      Type(Child<QComboBox>(frame, "UntCmbBx"), QString::fromLatin1(units));
      Click(frame, "AddBtn");
    }
    auto* grid = Child<QTableWidget>(frame, "DatGrd");
    QCOMPARE(grid->columnCount(), 2);
    QCOMPARE(grid->rowCount(), 5);
    QCOMPARE(grid->item(0, 1)->text(), QStringLiteral("DATA"));
    QCOMPARE(grid->item(1, 0)->text(), QStringLiteral("MEV"));
    QVERIFY(!(grid->item(0, 0)->flags() & Qt::ItemIsEditable));
    grid->setFocus();
    grid->setCurrentCell(2, 0);
    for (const char* v : {"1", "120.5", "2.5", "98", "10", "0.75"}) TypeCell(grid, QString::fromLatin1(v));
    QCOMPARE(grid->item(2, 0)->text(), QStringLiteral("1."));
    QCOMPARE(grid->item(4, 1)->text(), QStringLiteral("0.75"));
    // Return in the grid closes the cell and presses no button.
    grid->setCurrentCell(3, 1);
    TypeCell(grid, QStringLiteral("99"));
    grid->setCurrentCell(3, 1);
    QTest::keyClick(grid, Qt::Key_Return);
    QCOMPARE(w->SelectedNode(), WizardNodeOf(2, kDataPage));
    Grab(*w, "wizard-8-data");
    Click(*w, "CrtBtn");
    QCOMPARE(w->result(), int(QDialog::Accepted));
    const TDataSheet& sheet = w->Entry().subentries.Of(2).Data;
    QCOMPARE(sheet.ColumnCount(), 2);
    QCOMPARE(sheet.DataRowCount(), 3);
    QCOMPARE(sheet.Cell(kFirstDataRow + 1, 2), std::string("99."));
    const Lines records = WriteEntry(w->Entry());
    const auto data = std::find(records.begin(), records.end(), MakeDataRecord(2, 3));
    QVERIFY(data != records.end());
    QCOMPARE(TrimRight(*(data + 1)), std::string("EN         DATA"));
    QCOMPARE(TrimRight(*(data + 3)), std::string("         1.      120.5"));
    QCOMPARE(TrimRight(*(data + 6)), std::string("ENDDATA"));
    QCOMPARE(TrimRight(*(data + 7)), std::string("ENDSUBENT"));
  }

  // Every page of the wizard at 1600 x 1000 without sideways scrolling, each opening at its top
  // left even when the page before was scrolled.
  void wizardPagesFitTheScreen() {
    auto w = Wizard();
    w->resize(1600, 1000);
    QVERIFY(w->minimumSizeHint().width() <= 1600);
    Child<QCheckBox>(*w, "CmnChbx")->click();
    w->SelectNode(WizardContextNode(2));
    Child<QCheckBox>(*w, "SbCmnChBx")->click();
    for (int page = kObligatoryPage; page <= kDataPage; ++page) {
      w->SelectNode(page <= kFirstCommonPage ? page : WizardNodeOf(2, WizardPage(page)));
      QCOMPARE(Child<QStackedWidget>(*w, "PgCnt")->currentIndex(), page);
      ExpectNoSidewaysScrolling(*w, QStringLiteral("page %1").arg(page));
      Grab(*w, QStringLiteral("fit-wizard-%1").arg(page));
    }
    // A low window: the first page scrolls down, the next opens at its top.
    w->resize(1600, 500);
    QScrollArea* area = w->findChild<QScrollArea*>();
    w->SelectNode(0);
    QApplication::processEvents();
    QVERIFY(area->verticalScrollBar()->maximum() > 0);
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    w->SelectNode(WizardContextNode(2));
    QCOMPARE(area->verticalScrollBar()->value(), 0);
    QCOMPARE(area->horizontalScrollBar()->value(), 0);
  }

  void dummyPagesFitTheScreen() {
    auto d = Dummy();
    d->resize(1600, 1000);
    QVERIFY(d->minimumSizeHint().width() <= 1600);
    QTreeWidget* tree = Child<QTreeWidget>(*d, "SbntTree");
    for (int k = 0; k < 2; ++k) {
      tree->setCurrentItem(tree->topLevelItem(k));
      ExpectNoSidewaysScrolling(*d, QStringLiteral("page %1").arg(k));
      // The Search buttons show whole.
      for (QPushButton* button : d->findChildren<QPushButton*>()) {
        if (!button->isVisible()) continue;
        QVERIFY2(button->width() >= button->minimumSizeHint().width(), qPrintable(button->objectName()));
        const QRect shown = QRect(button->mapTo(d.get(), QPoint(0, 0)), button->size());
        QVERIFY2(d->rect().contains(shown), qPrintable(button->objectName() + " " + button->text()));
      }
      Grab(*d, QStringLiteral("fit-dummy-%1").arg(k));
    }
  }

  // The dummy at opening, with "(UNOBT)" in the STATUS of every data subentry.
  void dummyOpens() {
    auto d = Dummy();
    QCOMPARE(d->windowTitle(), QStringLiteral("EXFOR Dummy Wizard"));
    QTreeWidget* tree = Child<QTreeWidget>(*d, "SbntTree");
    QCOMPARE(tree->topLevelItemCount(), 2);
    QCOMPARE(tree->topLevelItem(1)->text(0), QStringLiteral("SUBENTRY2"));
    QVERIFY(!Child<QPushButton>(*d, "CrtBtn")->isEnabled());
    QCOMPARE(Child<QStackedWidget>(*d, "PgCnt")->currentIndex(), 0);
    Grab(*d, "dummy-0-subentry1");
    tree->setCurrentItem(tree->topLevelItem(1));
    QCOMPARE(Child<QStackedWidget>(*d, "PgCnt")->currentIndex(), 1);
    QCOMPARE(FrameLines(Child<QWidget>(*d, "SbStatFrm")), Lines{"(UNOBT)"});
    Grab(*d, "dummy-1-data-subentry");
  }

  // Three subentries, REACTION typed for 2, node 3 selected, REACTION typed, "CREATE": both get
  // their own (3 saved by "CREATE", 2 when its node was left).
  void dummyEachSubentryKeepsItsOwnReaction() {
    auto d = Dummy();
    Click(*d, "AddSbntBtn");
    QTreeWidget* tree = Child<QTreeWidget>(*d, "SbntTree");
    tree->setCurrentItem(tree->topLevelItem(1));
    TypeText(Child<QWidget>(*d, "ReacFrm"), QStringLiteral("(79-AU-197(N,G)79-AU-198,,SIG)"));
    tree->setCurrentItem(tree->topLevelItem(2));
    QCOMPARE(FrameLines(Child<QWidget>(*d, "ReacFrm")), Lines{});
    TypeText(Child<QWidget>(*d, "ReacFrm"), QStringLiteral("(79-AU-197(N,2N)79-AU-196,,SIG)"));
    Type(Child<QLineEdit>(*d, "EnEdt"), QStringLiteral("v1234"));
    Click(*d, "CrtBtn");
    QCOMPARE(d->result(), int(QDialog::Accepted));
    const DummyEntry entry = d->Entry();
    QCOMPARE(entry.subentryCount, 3);
    QCOMPARE(entry.subentries.Of(2).ReactionLines, Lines{"(79-AU-197(N,G)79-AU-198,,SIG)"});
    QCOMPARE(entry.subentries.Of(3).ReactionLines, Lines{"(79-AU-197(N,2N)79-AU-196,,SIG)"});
    QCOMPARE(entry.subentries.Of(3).KeyText[kKeyStatus], Lines{"(UNOBT)"});
    QCOMPARE(WriteEntry(entry).front().substr(0, 22), std::string("ENTRY            V1234"));
  }

  // "Add" 18 times gives 20 subentries, a 19th does nothing; "Delete" stops at 2, and a subentry
  // added again starts with "(UNOBT)" and no COMMON column.
  void dummyAddAndDelete() {
    auto d = Dummy();
    for (int i = 0; i < 19; ++i) Click(*d, "AddSbntBtn");
    QCOMPARE(d->SubentryCount(), 20);
    QTreeWidget* tree = Child<QTreeWidget>(*d, "SbntTree");
    QCOMPARE(tree->topLevelItemCount(), 20);
    QCOMPARE(tree->topLevelItem(19)->text(0), QStringLiteral("SUBENTRY20"));
    tree->setCurrentItem(tree->topLevelItem(19));
    AddColumn(Child<QWidget>(*d, "ComFrm"), QStringLiteral("EN"), QStringLiteral("MEV"), QStringLiteral("2"));
    Child<TTtlFr>(Child<QWidget>(*d, "SbStatFrm"), "TtlFr")->Clear();
    Click(*d, "DelSubBtn");
    QCOMPARE(d->SubentryCount(), 19);
    QCOMPARE(d->PreviousSubentry(), 19);
    Click(*d, "AddSbntBtn");
    QCOMPARE(d->Record(20).KeyText[kKeyStatus], Lines{"(UNOBT)"});
    QCOMPARE(d->Record(20).CommonFieldCount, 0);
    for (int i = 0; i < 25; ++i) Click(*d, "DelSubBtn");
    QCOMPARE(d->SubentryCount(), 2);
    QCOMPARE(tree->topLevelItemCount(), 2);
  }
};

QTEST_MAIN(CreationDialogsTest)
#include "creation_dialogs_test.moc"
