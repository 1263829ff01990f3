// The COMMON command and the current edit of COMMON sections in the main window, on copies of
// real entries: columns made in "Input of common data table", the placements and the "COMMON Input
// Mode" answers, OK on an untouched section, and the saved file read again.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include "core/memory_lines.h"
#include "core/prompter.h"
#include "core/records.h"
#include "core/settings.h"
#include "core/structure.h"
#include "core/text_file.h"
#include "core/widgets/QtText.h"
#include "dictionary/data_module.h"
#include "editors/widgets/InpRgmDlg.h"
#include "tables/common_section.h"
#include "tables/widgets/ExfCmnDlg.h"
#include "testing/widgets/widget_driving.h"
#include "workspace/widgets/ExfMain.h"
#include "workspace/widgets/PageEditor.h"

using namespace quillet;
using namespace quillet::testing;

namespace {

using Columns = std::vector<TCmnRec>;

// Heading, units and value typed into the dialog's boxes, then "Add" clicked.
void AddColumn(TCmnDlg& dialog, const QString& heading, const QString& units, const QString& value) {
  Type(Child<QComboBox>(dialog, "HdCmbBx"), heading);
  Child<QComboBox>(dialog, "UntCmbBx")->lineEdit()->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  Type(Child<QComboBox>(dialog, "UntCmbBx"), units);
  Type(Child<QLineEdit>(dialog, "ValEdt"), value);
  Click(dialog, "AddBtn");
}

// The COMMON sections of a file as saved on disk, subentry by subentry (none for NOCOMMON).
std::vector<Columns> SavedCommons(const QString& path) {
  const TextFileResult file = ReadTextFile(FromQt(path));
  if (!file.ok) qFatal("cannot read %s", qPrintable(path));
  const MemoryLines page = MemoryLines::FromText(file.bytes);
  std::vector<Columns> out;
  for (const TSubent& s : ParseStructure(page, KeywordCodes())) {
    TCommonTable table;
    if (s.HasCommon && ReadCommonSection(page, s, table))
      out.emplace_back(table.Columns.begin(), table.Columns.begin() + table.Count);
    else
      out.emplace_back();
  }
  return out;
}

}  // namespace

class CommonCommandWindowTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;
  std::unique_ptr<ScriptedPrompter> prompter_;
  std::unique_ptr<TDtMd> module_;
  QString file_;

  std::unique_ptr<TMainFrm> OpenWindow(const QString& entry) {
    auto window = std::make_unique<TMainFrm>(DefaultSettings(FromQt(dir_.path())), BuildProgramPaths(FromQt(dir_.path())),
                                             module_.get());
    window->SetPrompter(*prompter_);
    file_ = CopyRealFile("entries/" + entry + ".txt", dir_.path() + "/" + entry + ".exf");
    window->FileOpenAccept({file_});
    window->ActLstUpdate();
    return window;
  }

  static int FindLine(TPageEditor& editor, const std::string& start, int from = 1) {
    for (int n = from; n <= editor.LineCount(); ++n)
      if (editor.Line(n).starts_with(start)) return n;
    return 0;
  }

 private slots:
  void initTestCase() {
    QVERIFY(dir_.isValid());
    qputenv("XDG_CONFIG_HOME", (dir_.path() + "/config").toLocal8Bit());
    module_ = std::make_unique<TDtMd>();
    std::string error;
    QVERIFY2(module_->DataModuleCreate(RealStorePath(), &error), error.c_str());
  }

  void init() { prompter_ = std::make_unique<ScriptedPrompter>(); }

  // 11448 has NOCOMMON in both subentries: the command puts the section in place of subentry
  // 002's NOCOMMON, and the saved file reads back with the cells of the grid.
  void commandReplacesNoCommonOfTheCurrentSubentry() {
    auto w = OpenWindow(QStringLiteral("11448"));
    TPageEditor& editor = *w->ActiveEditor();
    const int second = FindLine(editor, "SUBENT        11448002");
    const int noCommon = FindLine(editor, "NOCOMMON", second);
    QVERIFY(second > 0 && noCommon > second);
    editor.SetCaret({second + 2, 3});
    QVERIFY(w->Action("inpCommon")->isEnabled());
    QCOMPARE(w->Action("inpCommon")->text(), QStringLiteral("COMMON"));
    OnNextDialog([](TCmnDlg& dialog) {
      QVERIFY(dialog.NewInput());
      QVERIFY(!Child<QRadioButton>(dialog, "CrBtn")->isEnabled());
      QVERIFY(Child<QRadioButton>(dialog, "Sb1Btn")->isEnabled());
      QVERIFY(Child<QRadioButton>(dialog, "EndBtn")->isEnabled());
      QVERIFY(Child<QRadioButton>(dialog, "CrSbBtn")->isChecked());
      QCOMPARE(Child<QTableWidget>(dialog, "CmnGrd")->item(0, 0)->text(), QString());
      AddColumn(dialog, QStringLiteral("en"), QStringLiteral("mev"), QStringLiteral("14.1"));
      AddColumn(dialog, QStringLiteral("ERR-S"), QStringLiteral("PER-CENT"), QStringLiteral("3"));
      Click(dialog, "OKBtn");
    });
    w->Action("inpCommon")->trigger();
    QVERIFY(prompter_->Messages().empty());
    QCOMPARE(editor.Line(noCommon), std::string("COMMON               2          3"));
    QCOMPARE(editor.Line(noCommon + 1), std::string("EN         ERR-S      "));
    QCOMPARE(editor.Line(noCommon + 3), std::string("       14.1         3."));
    QCOMPARE(editor.Line(noCommon + 4), std::string("ENDCOMMON  "));
    QVERIFY(LineKey(editor.Line(noCommon + 5)) == "NODATA" || LineKey(editor.Line(noCommon + 5)) == "DATA");
    // Subentry 001 keeps its NOCOMMON.
    QVERIFY(FindLine(editor, "NOCOMMON") < second);

    QVERIFY(w->SaveActive());
    const std::vector<Columns> saved = SavedCommons(file_);
    QCOMPARE(saved.size(), std::size_t{2});
    QVERIFY(saved[0].empty());
    QCOMPARE(saved[1], (Columns{{"EN", "MEV", "14.1"}, {"ERR-S", "PER-CENT", "3."}}));
  }

  // 20057 002 has a COMMON section: "COMMON Input Mode" asks, and "Add columns" keeps its columns.
  void commandAddsColumnsAfterTheQuestion() {
    auto w = OpenWindow(QStringLiteral("20057"));
    TPageEditor& editor = *w->ActiveEditor();
    const int second = FindLine(editor, "SUBENT        20057002");
    editor.SetCaret({second + 2, 3});
    bool asked = false;
    OnNextDialog([&asked](TCmnDlg& dialog) {
      AddColumn(dialog, QStringLiteral("EN"), QStringLiteral("MEV"), QStringLiteral("14.7"));
      WhenModal([&asked](TInpRgmDlg& mode) {
        asked = mode.windowTitle() == QStringLiteral("COMMON Input Mode");
        ClickRadio(Child<QRadioButton>(mode, "AddBtn"));
        Click(mode, "OKBtn");
      });
      Click(dialog, "OKBtn");
    });
    w->Action("inpCommon")->trigger();
    QVERIFY(asked);
    QVERIFY(w->SaveActive());
    const std::vector<Columns> saved = SavedCommons(file_);
    QCOMPARE(saved[1], (Columns{{"MONIT     1", "MB", "98."}, {"MONIT-ERR 1", "MB", "12."}, {"EN", "MEV", "14.7"}}));
    QCOMPARE(saved[0], (Columns{{"ERR-1", "PER-CENT", "3."}, {"ERR-2", "PER-CENT", "2."}}));
  }

  // Cancel in "COMMON Input Mode" writes nothing; "End of File" writes a second section before
  // the last line without asking.
  void cancelAndEndOfFile() {
    auto w = OpenWindow(QStringLiteral("20057"));
    TPageEditor& editor = *w->ActiveEditor();
    editor.SetCaret({FindLine(editor, "SUBENT        20057002") + 2, 3});
    const QString before = editor.toPlainText();
    OnNextDialog([](TCmnDlg& dialog) {
      AddColumn(dialog, QStringLiteral("EN"), QStringLiteral("MEV"), QStringLiteral("1"));
      AnswerNextDialog(QStringLiteral("CancelBtn"));
      Click(dialog, "OKBtn");
    });
    w->Action("inpCommon")->trigger();
    QCOMPARE(editor.toPlainText(), before);

    const int lines = editor.LineCount();
    OnNextDialog([](TCmnDlg& dialog) {
      AddColumn(dialog, QStringLiteral("EN"), QStringLiteral("MEV"), QStringLiteral("1"));
      ClickRadio(Child<QRadioButton>(dialog, "EndBtn"));
      Click(dialog, "OKBtn");
    });
    w->Action("inpCommon")->trigger();
    QCOMPARE(editor.LineCount(), lines + 5);
    QCOMPARE(editor.Line(lines), std::string("COMMON               1          3"));
    QCOMPARE(editor.Line(lines + 4), std::string("ENDCOMMON  "));
    QVERIFY(editor.Line(lines + 5).starts_with("ENDENTRY"));
  }

  // The current edit on 20057 001's COMMON: the grid shows the section; OK untouched leaves every
  // byte (identification included); a moved column is written and read back from the saved file.
  void currentEditOfACommonSection() {
    auto w = OpenWindow(QStringLiteral("20057"));
    TPageEditor& editor = *w->ActiveEditor();
    const int common = FindLine(editor, "COMMON ");
    QVERIFY(common > 0);
    editor.SetCaret({common + 2, 5});
    const QString before = editor.toPlainText();
    bool shown = false;
    OnNextDialog([&shown](TCmnDlg& dialog) {
      QVERIFY(!dialog.NewInput());
      QCOMPARE(dialog.Columns(), (Columns{{"ERR-1", "PER-CENT", "3."}, {"ERR-2", "PER-CENT", "2."}}));
      auto* grid = Child<QTableWidget>(dialog, "CmnGrd");
      QCOMPARE(grid->item(0, 1)->text(), QStringLiteral("ERR-2"));
      QCOMPARE(grid->item(2, 0)->text(), QStringLiteral("3."));
      shown = true;
      Click(dialog, "OKBtn");
    });
    w->Action("inpEdit")->trigger();
    QVERIFY(shown);
    QCOMPARE(editor.toPlainText(), before);
    QVERIFY(!editor.document()->isModified());

    OnNextDialog([](TCmnDlg& dialog) {
      Click(dialog, "RightBtn");
      Click(dialog, "OKBtn");
    });
    editor.SetCaret({common + 1, 1});
    w->Action("inpEdit")->trigger();
    QCOMPARE(editor.Line(common + 1), std::string("ERR-2      ERR-1      "));
    // The lines after the section are those of the file.
    QVERIFY(editor.Line(common + 4).starts_with("ENDCOMMON"));
    QVERIFY(editor.Line(common + 5).starts_with("ENDSUBENT           44"));
    QVERIFY(w->SaveActive());
    const std::vector<Columns> saved = SavedCommons(file_);
    QCOMPARE(saved[0], (Columns{{"ERR-2", "PER-CENT", "2."}, {"ERR-1", "PER-CENT", "3."}}));
    QCOMPARE(saved[1], (Columns{{"MONIT     1", "MB", "98."}, {"MONIT-ERR 1", "MB", "12."}}));
  }

  // The current edit on a NOCOMMON record opens an empty grid and puts the section in its place.
  void currentEditOnNoCommon() {
    auto w = OpenWindow(QStringLiteral("11448"));
    TPageEditor& editor = *w->ActiveEditor();
    const int noCommon = FindLine(editor, "NOCOMMON");
    editor.SetCaret({noCommon, 2});
    const int lines = editor.LineCount();
    OnNextDialog([](TCmnDlg& dialog) {
      QVERIFY(!dialog.NewInput());
      QVERIFY(dialog.Columns().empty());
      Click(dialog, "OKBtn");  // nothing to write yet
      AddColumn(dialog, QStringLiteral("EN"), QStringLiteral("MEV"), QStringLiteral("0.0253"));
      Click(dialog, "OKBtn");
    });
    w->Action("inpEdit")->trigger();
    QCOMPARE(prompter_->Messages().size(), std::size_t{1});
    QCOMPARE(prompter_->Messages().front().text, std::string("Code is not determined"));
    QCOMPARE(editor.LineCount(), lines + 4);
    QCOMPARE(editor.Line(noCommon), std::string("COMMON               1          3"));
    QCOMPARE(editor.Line(noCommon + 3), std::string("     0.0253"));
  }
};

QTEST_MAIN(CommonCommandWindowTest)
#include "common_command_window_test.moc"
