// The "Data Sort" dialogs and "Data Table Check For Equal Abscissa" on a page in memory: the
// enabling of their buttons, the messages, and what "Save" writes or leaves alone.
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include "core/memory_lines.h"
#include "core/prompter.h"
#include "datachecks/widgets/ExfChckDgt.h"
#include "datachecks/widgets/ExfSrt.h"
#include "testing/widgets/widget_driving.h"

using namespace quillet;
using quillet::testing::Child;
using quillet::testing::Choose;

namespace {

MemoryLines Page() {
  return MemoryLines({"ENTRY            12345   20200101", "SUBENT        12345002   19990101", "BIB                  1          1",
                      "ENDBIB               1", "NOCOMMON", "DATA                 2          3", "EN         DATA",
                      "MEV        MB", "        2.0        5.1", "        1.0        5.2", "        2.0        5.3",
                      "ENDDATA              5", "ENDSUBENT", "ENDENTRY             1"});
}

}  // namespace

class DatachecksDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void editorSortNeedsAPrimaryKey() {
    TDtSrtDlg dialog({"EN", "DATA"});
    auto* ok = Child<QPushButton>(&dialog, "OKBtn");
    QVERIFY(!ok->isEnabled());
    QCOMPARE(Child<QComboBox>(&dialog, "PrmCmbBx")->itemText(0), QStringLiteral(" "));
    Choose(Child<QComboBox>(&dialog, "ScnCmbBx"), QStringLiteral("DATA"));
    QVERIFY(!ok->isEnabled());
    Choose(Child<QComboBox>(&dialog, "PrmCmbBx"), QStringLiteral("EN"));
    QVERIFY(ok->isEnabled());
    QCOMPARE(dialog.Keys().primary, 1);
    QCOMPARE(dialog.Keys().secondary, 2);
  }

  void sortSaveAnsweredNoLeavesThePage() {
    MemoryLines page = Page();
    const MemoryLines before = page;
    ScriptedPrompter prompter;
    int writes = 0;
    TSortDlg dialog("a.exf", page, [&](const std::function<void(EditorLines&)>& edit) {
      ++writes;
      edit(page);
    }, prompter);
    Choose(Child<QComboBox>(&dialog, "PrmCmbBx"), QStringLiteral("EN"));
    Child<QPushButton>(&dialog, "SrtBtn")->click();
    Child<QPushButton>(&dialog, "SvBtn")->click();  // No
    QCOMPARE(writes, 0);
    QCOMPARE(page.Line(9), before.Line(9));
    QVERIFY(Child<QPushButton>(&dialog, "SvBtn")->isEnabled());
    QVERIFY(Child<QPushButton>(&dialog, "SvBtn2")->isEnabled());
    // Changing the primary key takes "Save" away until the next sort.
    Choose(Child<QComboBox>(&dialog, "PrmCmbBx"), QStringLiteral("DATA"));
    QVERIFY(!Child<QPushButton>(&dialog, "SvBtn")->isEnabled());
    prompter.Answer(DialogResult::Yes);
    Child<QPushButton>(&dialog, "SrtBtn2")->click();
    Child<QPushButton>(&dialog, "SvBtn2")->click();
    QCOMPARE(writes, 1);
    QCOMPARE(page.Line(9), std::string("        2.0        5.1"));  // already in order by DATA
  }

  void checkWithoutEqualValuesAndThePagesStates() {
    MemoryLines page = Page();
    ScriptedPrompter prompter;
    TChckDgtDlg dialog("a.exf", page, [&](const std::function<void(EditorLines&)>& edit) { edit(page); }, prompter);
    auto* pages = Child<QTabWidget>(&dialog, "PgCntrl");
    Choose(Child<QComboBox>(&dialog, "XCmbBx"), QStringLiteral("DATA"));
    Child<QPushButton>(&dialog, "ChckBtn")->click();
    QCOMPARE(prompter.Messages().back().text, std::string("No equal X-values were found."));
    QVERIFY(!Child<QPushButton>(&dialog, "SvBtn")->isEnabled());
    // A second "Check" without a change only says it again.
    Child<QPushButton>(&dialog, "ChckBtn")->click();
    QCOMPARE(prompter.Messages().size(), std::size_t{2});

    // EN repeats 2.0: with flags a column is added; unticking the box removes it again.
    Choose(Child<QComboBox>(&dialog, "XCmbBx"), QStringLiteral("EN"));
    QVERIFY(!pages->isTabVisible(1));
    auto* flags = Child<QCheckBox>(&dialog, "FlgChBx");
    flags->click();
    Child<QPushButton>(&dialog, "ChckBtn")->click();
    QCOMPARE(prompter.Messages().back().text, std::string("ATTENTION! Equal X-values were found."));
    auto* grid = Child<QTableWidget>(&dialog, "DtGrd");
    QCOMPARE(grid->columnCount(), 3);
    QVERIFY(Child<QCheckBox>(&dialog, "SvFlgChBx")->isEnabled());
    Child<QPushButton>(&dialog, "ChckBtn")->click();
    QCOMPARE(pages->currentIndex(), 1);
    pages->setCurrentIndex(0);
    flags->click();
    QCOMPARE(grid->columnCount(), 2);
    QVERIFY(!pages->isTabVisible(1));

    // Without flags, "Save" writes only the values: nothing changes here, and the page keeps its lines.
    Child<QPushButton>(&dialog, "ChckBtn")->click();
    QVERIFY(!Child<QCheckBox>(&dialog, "SvFlgChBx")->isEnabled());
    const MemoryLines before = page;
    prompter.Answer(DialogResult::Yes);
    Child<QPushButton>(&dialog, "SvBtn")->click();
    QCOMPARE(page.LineCount(), before.LineCount());
    for (int n = 1; n <= page.LineCount(); ++n) QCOMPARE(page.Line(n), before.Line(n));
  }
};

QTEST_MAIN(DatachecksDialogsTest)
#include "datachecks_dialogs_test.moc"
