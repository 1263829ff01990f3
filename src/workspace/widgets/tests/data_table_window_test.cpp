// The data table editor from the main window, on a copy of a real entry: the current edit on a
// DATA section writes nothing when the table comes back untouched, writes an edited table back so
// that the saved file reads the same cells, and the DATA command adds a table to a chosen
// subentry after asking "DATA Input Mode".
#include <set>
#include <string>
#include <vector>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "core/memory_lines.h"
#include "core/prompter.h"
#include "core/records.h"
#include "core/settings.h"
#include "core/structure.h"
#include "core/text_file.h"
#include "core/widgets/QtText.h"
#include "datachecks/widgets/ExfSrt.h"
#include "dictionary/data_module.h"
#include "editors/widgets/InpRgmDlg.h"
#include "tables/data_section.h"
#include "tables/widgets/ColTtlDlg.h"
#include "tables/widgets/DatRgmDlg.h"
#include "tables/widgets/DatTbl.h"
#include "tables/widgets/ExfHdFrm.h"
#include "tables/widgets/TblCntDlg.h"
#include "testing/widgets/widget_driving.h"
#include "workspace/widgets/ExfMain.h"
#include "workspace/widgets/PageEditor.h"

using namespace quillet;
using namespace quillet::testing;

namespace {

// Types text into a value cell of the editor and confirms it with Enter.
void TypeIntoCell(TDtDlg& dialog, int row, int column, const QString& text) {
  // Row and column are 1-based and become 0-based model indices here. The first character typed
  // into the view opens the cell editor, and the rest goes to that editor. For "4.80", "4" goes to
  // the view and ".80" to the editor.
  QTableView* view = Child<QTableView>(dialog, "DataGrd");
  view->setCurrentIndex(view->model()->index(row - 1, column - 1));
  QTest::keyClicks(view, text.left(1));
  QLineEdit* editor = nullptr;
  // If several line edits are visible in the viewport, the last one found is used.
  for (QLineEdit* edit : view->viewport()->findChildren<QLineEdit*>())
    if (edit->isVisible()) editor = edit;
  // Without an open cell editor the text could not be typed, so the whole run stops.
  if (editor == nullptr) qFatal("no cell editor");
  QTest::keyClicks(editor, text.mid(1));
  QTest::keyClick(editor, Qt::Key_Return);
  QApplication::processEvents();  // the delegate commits the text queued
}

// Scans subentries with the keyword codes in use, for either the editor or a saved copy.
std::vector<TSubent> Scan(const EditorLines& lines) { return ParseStructure(lines, KeywordCodes()); }

}  // namespace

// Every test opens a fresh copy of entry 12205 in a new window. file_ keeps the path of the copy
// opened last, which the save test reads back.
class DataTableWindowTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;
  ScriptedPrompter prompter_;
  std::unique_ptr<TDtMd> module_;
  QString file_;

  // Fills the dictionary panel before the file is opened. ActLstUpdate then sets which actions are
  // enabled for the opening caret position.
  std::unique_ptr<TMainFrm> OpenWindow(const QString& entry) {
    auto window = std::make_unique<TMainFrm>(DefaultSettings(FromQt(dir_.path())),
                                             BuildProgramPaths(FromQt(dir_.path())), module_.get());
    window->SetPrompter(prompter_);
    window->FillDictionaryPanel();
    file_ = CopyRealFile("entries/" + entry + ".txt", dir_.path() + "/" + entry + ".exf");
    window->FileOpenAccept({file_});
    window->ActLstUpdate();
    return window;
  }

  // Lines are 1-based, and the search starts at from inclusive. It returns 0 when no line starts
  // with the given text. With "DATA ", a record whose keyword only begins with DATA and goes on
  // without a blank is not taken.
  static int FindLine(const EditorLines& lines, const std::string& start, int from = 1) {
    for (int n = from; n <= lines.LineCount(); ++n)
      if (lines.Line(n).starts_with(start)) return n;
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

  // Resets the message log and queued answers for each test.
  void init() { prompter_ = ScriptedPrompter(); }

  // The caret goes four lines below the DATA record, into the table. The dialog opens as a current
  // edit: no save choices, the label shows 12205002, and there are ten data rows. OK on an
  // unchanged table leaves the text identical and the page unmodified.
  void untouchedTableWritesNothing() {
    auto w = OpenWindow("12205");
    TPageEditor& editor = *w->ActiveEditor();
    const int data = FindLine(editor, "DATA ");
    QVERIFY(data > 0);
    editor.SetCaret({data + 4, 5});
    const QString before = editor.toPlainText();
    bool shown = false;
    OnNextDialog([&shown](TDtDlg& dialog) {
      QVERIFY(!Child<QWidget>(dialog, "SaveGrpBx")->isVisible());
      QCOMPARE(Child<QLabel>(dialog, "SbntLbl")->text(), QStringLiteral("12205002"));
      QCOMPARE(dialog.Sheet().DataRowCount(), 10);
      shown = true;
      Click(dialog, "OKBtn");
    });
    w->Action("inpEdit")->trigger();
    QVERIFY(shown);
    QCOMPARE(editor.toPlainText(), before);
    QVERIFY(!editor.IsModified());
    QVERIFY(prompter_.Messages().empty());
  }

  // Index 3 of the key list is taken to be sheet column 3, the column the ordering check below
  // reads. The sort dialog's OK starts disabled until a key is chosen.
  void sortOrdersTheRowsByTheChosenColumnAndUndoPutsThemBack() {
    auto w = OpenWindow("12205");
    TPageEditor& editor = *w->ActiveEditor();
    editor.SetCaret({FindLine(editor, "DATA "), 1});
    bool sorted = false;
    OnNextDialog([&sorted](TDtDlg& dialog) {
      const TDataSheet loaded = dialog.Sheet();
      const int column = 3;
      OnNextDialog([column](TDtSrtDlg& keys) {
        QVERIFY(!Child<QPushButton>(keys, "OKBtn")->isEnabled());
        Child<QComboBox>(keys, "PrmCmbBx")->setCurrentIndex(column);
        Click(keys, "OKBtn");
      });
      Click(dialog, "SortBtn");
      const TDataSheet& sheet = dialog.Sheet();
      QCOMPARE(sheet.DataRowCount(), loaded.DataRowCount());
      // Rows are compared as whole vectors in multisets, which proves the sort only moved rows and
      // changed no cell.
      std::multiset<std::vector<std::string>> before, after;
      for (int r = kFirstDataRow; r <= sheet.RowCount(); ++r) {
        std::vector<std::string> was, now;
        for (int c = 1; c <= sheet.ColumnCount(); ++c) {
          was.push_back(loaded.Cell(r, c));
          now.push_back(sheet.Cell(r, c));
        }
        before.insert(was);
        after.insert(now);
        // Each cell of the key column is parsed with stod, so every cell in that column must hold
        // a number. Otherwise std::stod throws and the test fails.
        if (r > kFirstDataRow)
          QVERIFY(std::stod(sheet.Cell(r - 1, column)) <= std::stod(sheet.Cell(r, column)));
      }
      QVERIFY(before == after);
      // The sorted sheet must differ from the loaded one. Otherwise the undo checked next would
      // prove nothing.
      QVERIFY(!(sheet == loaded));
      Click(dialog, "UndoBtn");
      QCOMPARE(dialog.Sheet(), loaded);
      sorted = true;
      Click(dialog, "OKBtn");
    });
    // After Undo and OK the sheet equals the loaded one, so the editor text must stay as it was.
    const QString text = editor.toPlainText();
    w->Action("inpEdit")->trigger();
    QVERIFY(sorted);
    QCOMPARE(editor.toPlainText(), text);
  }

  void editedTableIsWrittenBackAndTheFileReadsTheSame() {
    auto w = OpenWindow("12205");
    TPageEditor& editor = *w->ActiveEditor();
    const MemoryLines original = editor.Snapshot();
    const int data = FindLine(editor, "DATA ");
    editor.SetCaret({data, 1});
    TDataSheet edited;
    OnNextDialog([&edited](TDtDlg& dialog) {
      // Row 3 is the first data row here. After one row is added to the ten loaded ones, row 13 is
      // the new row.
      TypeIntoCell(dialog, 3, 3, QStringLiteral("4.80"));
      OnNextDialog([](TCntDlg& count) {
        Child<QSpinBox>(count, "NmbSpnEdt")->setValue(1);
        Click(count, "OKBtn");
      });
      Click(dialog, "AddRowBtn");
      TypeIntoCell(dialog, 13, 1, QStringLiteral("180."));
      edited = dialog.Sheet();
      Click(dialog, "OKBtn");
    });
    w->Action("inpEdit")->trigger();
    QCOMPARE(edited.Cell(3, 3), std::string("4.80"));
    // The page stays modified until FileSv runs. ActLstUpdate is called first so that the save
    // action is enabled.
    QVERIFY(editor.IsModified());
    w->ActLstUpdate();
    w->Action("FileSv")->trigger();
    QVERIFY(!editor.IsModified());

    const TextFileResult file = ReadTextFile(FromQt(file_));
    QVERIFY(file.ok);
    const MemoryLines saved = MemoryLines::FromText(file.bytes);
    const std::vector<TSubent> subentries = Scan(saved);
    TDataSheet reread;
    // The table read back from the saved file must hold the same cells as the sheet when OK was
    // pressed. It must also count eleven data rows.
    LoadDataTable(saved, subentries[1], reread);
    QCOMPARE(reread, edited);
    QCOMPARE(subentries[1].DataRows, 11);
    // Every line before the table and the whole next subentry are as they were, identification
    // columns included.
    const std::vector<TSubent> before = Scan(original);
    // Every record before the DATA record of the second subentry is unchanged byte for byte.
    for (int n = 1; n < before[1].DataLine; ++n) QCOMPARE(saved.Line(n), original.Line(n));
    // The one added row takes exactly one extra record. Each line from the third SUBENT record to
    // the end therefore reappears one line further down.
    const int shift = subentries[2].SubentLine - before[2].SubentLine;
    QCOMPARE(shift, 1);
    for (int n = before[2].SubentLine; n <= original.LineCount(); ++n) QCOMPARE(saved.Line(n + shift), original.Line(n));
  }

  void dataCommandAddsATableToTheChosenSubentry() {
    auto w = OpenWindow("12205");
    TPageEditor& editor = *w->ActiveEditor();
    // The caret sits on a REACTION record, so the DATA command can offer the current subentry as
    // the target.
    editor.SetCaret({FindLine(editor, "REACTION"), 15});
    QVERIFY(w->Action("inpData")->isEnabled());
    QCOMPARE(w->Action("inpData")->text(), QStringLiteral("DATA..."));
    bool asked = false;
    OnNextDialog([&asked](TInpRgmDlg& mode) {
      QCOMPARE(mode.windowTitle(), QStringLiteral("DATA Input Mode"));
      // Replace is the default input mode; the test switches to adding a table.
      QVERIFY(Child<QRadioButton>(mode, "RplRdBtn")->isChecked());
      ClickRadio(Child<QRadioButton>(mode, "AddTtlRdBtn"));
      asked = true;
      Click(mode, "OKBtn");
    });
    OnNextDialog([](TDtDlg& dialog) {
      QVERIFY(Child<QWidget>(dialog, "SaveGrpBx")->isVisible());
      QVERIFY(Child<QRadioButton>(dialog, "CurRdBtn")->isEnabled());
      QVERIFY(Child<QRadioButton>(dialog, "CurRdBtn")->isChecked());
      // The subentry list stays hidden until "selected" is chosen. It has two entries, and index 1
      // is taken, which is 12205003.
      auto* list = Child<QComboBox>(dialog, "SbntCmbBx");
      QVERIFY(!list->isVisible());
      QCOMPARE(list->count(), 2);
      QCOMPARE(list->itemText(0), QStringLiteral("12205002"));
      ClickRadio(Child<QRadioButton>(dialog, "SelRdBtn"));
      QVERIFY(list->isVisible());
      list->setCurrentIndex(1);
      OnNextDialog([](TColTtlDlg& title) {
        QCOMPARE(Child<QPushButton>(title, "OKBtn")->text(), QStringLiteral("Add Column"));
        THdFrm* picker = Child<THdFrm>(title, "HdFrm");
        Type(picker->HeadingBox(), QStringLiteral("EN"));
        // Units are refreshed after the heading is typed, so the units list fits EN before MEV is
        // entered.
        picker->RefreshUnits();
        Type(picker->UnitsBox(), QStringLiteral("MEV"));
        Click(title, "OKBtn");
      });
      Click(dialog, "AddColBtn");
      // The row-count dialog is confirmed with its default. The single value typed in row 3 is the
      // only data row checked below.
      OnNextDialog([](TCntDlg& count) { Click(count, "OKBtn"); });
      Click(dialog, "AddRowBtn");
      TypeIntoCell(dialog, 3, 1, QStringLiteral("14.7"));
      Click(dialog, "OKBtn");
    });
    w->Action("inpData")->trigger();
    QVERIFY(asked);
    const MemoryLines page = editor.Snapshot();
    const std::vector<TSubent> subentries = Scan(page);
    // The new section stands before the ENDSUBENT of 12205003, after the table it had.
    const TSubent& third = subentries[2];
    // The new section is searched for after the first ENDDATA of the third subentry. Then come the
    // DATA record for one column and one row, the heading, the units line (not checked), the
    // value, ENDDATA and finally ENDSUBENT.
    const int added = FindLine(page, "ENDDATA", third.SubentLine) + 1;
    QCOMPARE(page.Line(added), MakeDataRecord(1, 1));
    QCOMPARE(TrimRight(page.Line(added + 1)), std::string("EN"));
    QCOMPARE(page.Line(added + 3), std::string("       14.7"));
    QCOMPARE(TrimRight(page.Line(added + 4)), std::string("ENDDATA"));
    QVERIFY(page.Line(added + 5).starts_with("ENDSUBENT"));
  }

  // The data-dialog handlers are registered too, so if the table editor still opens, it is filled
  // and confirmed. Either way the editor text must stay the same.
  void dataInputModeCancelledWritesNothing() {
    auto w = OpenWindow("12205");
    TPageEditor& editor = *w->ActiveEditor();
    editor.SetCaret({FindLine(editor, "REACTION"), 15});
    const QString before = editor.toPlainText();
    OnNextDialog([](TInpRgmDlg& mode) { Click(mode, "CancelBtn"); });
    OnNextDialog([](TDtDlg& dialog) {
      OnNextDialog([](TColTtlDlg& title) {
        THdFrm* picker = Child<THdFrm>(title, "HdFrm");
        Type(picker->HeadingBox(), QStringLiteral("EN"));
        picker->RefreshUnits();
        Type(picker->UnitsBox(), QStringLiteral("MEV"));
        Click(title, "OKBtn");
      });
      Click(dialog, "AddColBtn");
      OnNextDialog([](TCntDlg& count) { Click(count, "OKBtn"); });
      Click(dialog, "AddRowBtn");
      Click(dialog, "OKBtn");
    });
    w->Action("inpData")->trigger();
    QCOMPARE(editor.toPlainText(), before);
  }
};

QTEST_MAIN(DataTableWindowTest)
#include "data_table_window_test.moc"
