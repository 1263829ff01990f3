// The REACTION command of the main window and the current edit of a REACTION keyword, on copies of
// real entries: a code composed through the pickers and "New Record", written as the REACTION
// record of the second subentry; a pointered REACTION shown with "Use" ticked and written back.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "core/prompter.h"
#include "core/settings.h"
#include "core/widgets/QtText.h"
#include "dictionary/data_module.h"
#include "dictionary/widgets/DatasetGrid.h"
#include "editors/widgets/ExfTTlFrm.h"
#include "reactions/widgets/ExfElmDlg.h"
#include "reactions/widgets/ExfReactNewDlg.h"
#include "reactions/widgets/ExfSf2Dlg.h"
#include "reactions/widgets/ExfSf3Dlg.h"
#include "testing/widgets/widget_driving.h"
#include "workspace/widgets/ExfMain.h"
#include "workspace/widgets/PageEditor.h"

using namespace quillet;
using namespace quillet::testing;

namespace {

// Makes the first row of the grid whose cell in column starts with text the current row.
void GoToRowStartingWith(TDatasetGrid* grid, int column, const QString& text) {
  for (int row = 0; row < grid->RowCount(); ++row) {
    if (ToQt(grid->Model()->CellText(row, column)).startsWith(text)) {
      grid->GoToRow(row);
      return;
    }
  }
  qFatal("no row %s", qPrintable(text));
}

int FindLine(TPageEditor& editor, const std::string& start) {
  for (int n = 1; n <= editor.LineCount(); ++n)
    if (editor.Line(n).starts_with(start)) return n;
  return 0;
}

}  // namespace

class ReactionCommandTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;
  ScriptedPrompter prompter_;
  std::unique_ptr<TDtMd> module_;
  std::vector<std::string> inputModeAsked_;

  std::unique_ptr<TMainFrm> OpenWindow(const QString& entry) {
    auto window = std::make_unique<TMainFrm>(DefaultSettings(FromQt(dir_.path())),
                                             BuildProgramPaths(FromQt(dir_.path())), module_.get());
    window->SetPrompter(prompter_);
    window->InputModeHook = [this](const std::string& keyword) {
      inputModeAsked_.push_back(keyword);
      return 0;
    };
    const QString file = CopyRealFile("entries/" + entry + ".txt", dir_.path() + "/" + entry + ".exf");
    window->FileOpenAccept({file});
    window->ActLstUpdate();
    return window;
  }

 private slots:
  void initTestCase() {
    QVERIFY(dir_.isValid());
    qputenv("XDG_CONFIG_HOME", (dir_.path() + "/config").toLocal8Bit());
    module_ = std::make_unique<TDtMd>();
    QVERIFY(module_->DataModuleCreate(RealStorePath()));
  }

  void init() {
    prompter_ = ScriptedPrompter();
    inputModeAsked_.clear();
  }

  // The compiler puts the cursor into the BIB of subentry 002 of 11448, presses REACTION, picks
  // U-235 (and writes it without the state), the neutron, fission and the cross section, adds the record and confirms: the subentry's
  // REACTION now holds that code.
  void composesAReactionIntoTheSecondSubentry() {
    auto w = OpenWindow("11448");
    TPageEditor& editor = *w->ActiveEditor();
    const int reaction = FindLine(editor, "REACTION");
    QVERIFY(reaction > 0);
    editor.SetCaret({reaction + 1, 3});
    w->ActLstUpdate();
    QVERIFY(w->Action("inpNewReact")->isEnabled());
    bool shown = false;
    OnNextDialog(
        [this](TRctDlg& dialog) {
          QCOMPARE(dialog.windowTitle(), QStringLiteral("Reaction Input"));
          QVERIFY(dialog.NewInput());
          OnNextDialog([](TElmDlg& picker) {
            QCOMPARE(picker.windowTitle(), QStringLiteral("Target"));
            Click(picker, "UBtn");
            auto* nuclides = Child<QListWidget>(picker, "IstLst");
            const auto found = nuclides->findItems(QStringLiteral("92-U-235-G"), Qt::MatchExactly);
            QCOMPARE(found.size(), 1);
            nuclides->setCurrentItem(found.front());
            Click(picker, "IstpBtn");
          });
          Click(dialog, "TgtFndBtn");
          // Dictionary 227 lists the ground state; the compiler writes the target as EXFOR does.
          QCOMPARE(Child<QComboBox>(dialog, "TgtBx")->currentText(), QStringLiteral("92-U-235-G"));
          Type(Child<QComboBox>(dialog, "TgtBx"), QStringLiteral("92-U-235"));
          OnNextDialog([](TSf2Dlg& picker) {
            QCOMPARE(picker.windowTitle(), QStringLiteral("Incident Particle"));
            GoToRowStartingWith(Child<TDatasetGrid>(picker, "PrtGrd"), 0, QStringLiteral("N - "));
            Click(picker, "PrtSlctBtn");
          });
          Click(dialog, "IncFndBtn");
          OnNextDialog([](TSf3Dlg& picker) {
            QCOMPARE(picker.windowTitle(), QStringLiteral("Process"));
            GoToRowStartingWith(Child<TDatasetGrid>(picker, "PrcGrd"), 0, QStringLiteral("F - "));
            Click(picker, "PrcBtn");
          });
          Click(dialog, "PrcFndBtn");
          QVERIFY(Child<QPushButton>(dialog, "SF14AddBtn")->isEnabled());
          QVERIFY(!Child<QPushButton>(dialog, "NewRctBtn")->isEnabled());
          // The reaction type "cross section" lists its quantity codes; ",SIG" is one of them.
          Dataset& types = module_->DataSet("TpRctTbl");
          auto* grid = Child<TDatasetGrid>(dialog, "DBGrid1");
          int row = -1;
          for (int i = 0; i < grid->RowCount() && row < 0; ++i)
            if (types.FieldAt(i, "Code") == "CS") row = i;
          QVERIFY(row >= 0);
          grid->GoToRow(row);
          ChooseStartingWith(Child<QComboBox>(dialog, "QntBx"), QStringLiteral(",SIG - "));
          Click(dialog, "NewRctBtn");
          QCOMPARE(dialog.Lines(), TextLines{"(92-U-235(N,F),,SIG)"});
          QCOMPARE(Child<QComboBox>(dialog, "TgtBx")->currentText(), QString());
          QVERIFY(!dialog.PointerUsed());
          Click(dialog, "OKBtn");
        },
        &shown);
    w->Action("inpNewReact")->trigger();
    QVERIFY(shown);
    QCOMPARE(inputModeAsked_, std::vector<std::string>{"REACTION"});
    QVERIFY(editor.Line(reaction).starts_with("REACTION   (92-U-235(N,F),,SIG)"));
    QVERIFY(editor.Line(reaction + 1).starts_with("FACILITY"));
    QCOMPARE(FindLine(editor, "REACTION   (11-NA-23"), 0);
    QVERIFY(w->SaveActive());
    // Read back from the file: the subentry's REACTION is the new code.
    QFile saved(dir_.path() + "/11448.exf");
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    QVERIFY(bytes.contains("SUBENT        11448002"));
    QVERIFY(bytes.indexOf("REACTION   (92-U-235(N,F),,SIG)") > bytes.indexOf("SUBENT        11448002"));
  }

  // 12276/002 holds a REACTION with pointers 1 and 2: the edit shows "Use" ticked, a third code
  // gets pointer 3 of the value box, and the records keep their pointers in column 11.
  void currentEditOfAPointeredReaction() {
    auto w = OpenWindow("12276");
    TPageEditor& editor = *w->ActiveEditor();
    const int reaction = FindLine(editor, "REACTION  1");
    QVERIFY(reaction > 0);
    const QString before = editor.toPlainText();
    editor.SetCaret({reaction + 1, 5});
    OnNextDialog([](TRctDlg& dialog) {
      QCOMPARE(dialog.windowTitle(), QStringLiteral("REACTION Edit"));
      QVERIFY(!dialog.NewInput());
      QVERIFY(dialog.PointerUsed());
      QVERIFY(Child<QCheckBox>(dialog, "PntUseBx")->isChecked());
      QCOMPARE(dialog.Lines().size(), std::size_t{3});
      Click(dialog, "OKBtn");
    });
    w->Action("inpEdit")->trigger();
    QCOMPARE(editor.toPlainText(), before);

    editor.SetCaret({reaction + 1, 5});
    OnNextDialog([](TRctDlg& dialog) {
      Type(Child<QLineEdit>(dialog, "VlEdt"), QStringLiteral("3"));
      Type(Child<QComboBox>(dialog, "TgtBx"), QStringLiteral("92-U-233"));
      Type(Child<QComboBox>(dialog, "IncBx"), QStringLiteral("N"));
      Type(Child<QComboBox>(dialog, "PrcBx"), QStringLiteral("F"));
      Child<QTabWidget>(dialog, "PgCntrl")->setCurrentIndex(1);
      Type(Child<QComboBox>(dialog, "SF5Bx"), QStringLiteral("PR"));
      Type(Child<QComboBox>(dialog, "SF6Bx"), QStringLiteral("NU"));
      Click(dialog, "NewRctbtn1");
      QCOMPARE(dialog.Lines().back(), std::string("3(92-U-233(N,F),PR,NU)"));
      Click(dialog, "OKBtn");
    });
    w->Action("inpEdit")->trigger();
    QVERIFY(editor.Line(reaction).starts_with("REACTION  1((90-TH-232(N,F),PR,NU)/"));
    QVERIFY(editor.Line(reaction + 2).starts_with("          2(90-TH-232(N,F),PR,NU)"));
    QVERIFY(editor.Line(reaction + 3).starts_with("          3(92-U-233(N,F),PR,NU)"));
    QVERIFY(editor.Line(reaction + 4).starts_with("DETECTOR"));
  }

  // Cancel of a new REACTION that holds a code asks first; "No" keeps the dialog and its text.
  void cancelWithTextAsksBeforeClosing() {
    auto w = OpenWindow("11448");
    TPageEditor& editor = *w->ActiveEditor();
    editor.SetCaret({FindLine(editor, "FACILITY"), 3});
    const QString before = editor.toPlainText();
    prompter_.Answer(DialogResult::No);
    prompter_.Answer(DialogResult::Yes);
    OnNextDialog([](TRctDlg& dialog) {
      dialog.TextFrame()->AddLine("(92-U-235(N,F),,SIG)");
      Click(dialog, "CancelBtn");
      QVERIFY(dialog.isVisible());
      QCOMPARE(dialog.Lines().size(), std::size_t{1});
      Click(dialog, "CancelBtn");
      QVERIFY(!dialog.isVisible());
    });
    w->Action("inpNewReact")->trigger();
    QCOMPARE(editor.toPlainText(), before);
    QCOMPARE(prompter_.Messages().size(), std::size_t{2});
    QCOMPARE(prompter_.Messages()[0].text, std::string("Close without adding?"));
  }
};

QTEST_MAIN(ReactionCommandTest)
#include "reaction_command_test.moc"
