// The data table editor "Data Table" driven by object name on the table of a real entry: typing
// into a cell, adding and deleting columns and rows, precision, the check with a wrong value put
// right in "Wrong  Value", and the questions and messages of accepting and closing.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "core/memory_lines.h"
#include "core/prompter.h"
#include "core/settings.h"
#include "core/structure.h"
#include "core/text_file.h"
#include "core/widgets/QtText.h"
#include "dictionary/data_module.h"
#include "tables/data_section.h"
#include "tables/data_targets.h"
#include "tables/widgets/ColTtlDlg.h"
#include "tables/widgets/CrctDlg.h"
#include "tables/widgets/DatTbl.h"
#include "tables/widgets/ExfHdFrm.h"
#include "tables/widgets/ExfPresz.h"
#include "tables/widgets/TblCntDlg.h"
#include "tables/widgets/TstOptDlg.h"
#include "testing/widgets/widget_driving.h"

using namespace quillet;
using namespace quillet::testing;

// Runs the editor over the table of the subentry at index 1 of entry 12205, read from the EXFOR
// store. The prompter and settings are reset before each test, and a test that changes the table
// copies loaded_ first.
class DataTableDialogTest : public QObject {
  Q_OBJECT

 private:
  // Its config subdirectory becomes XDG_CONFIG_HOME in initTestCase, and it is removed with the
  // test object.
  QTemporaryDir dir_;
  std::unique_ptr<TDtMd> module_;
  ScriptedPrompter prompter_;
  TSettings settings_;
  MemoryLines page_;
  TSubent subent_;
  TDataSheet loaded_;

  DataTableServices Services() {
    // Only the prompter, settings, dictionary module and a callback returning an empty string are
    // filled. The chart callback is left empty, so ChartBtn starts disabled unless a test sets
    // showChart.
    return {&prompter_, &settings_, module_.get(), [] { return std::string(); }, {}, nullptr, nullptr, {}, {}, {}};
  }

  std::unique_ptr<TDtDlg> Open(const TDataSheet& sheet) {
    auto dialog = std::make_unique<TDtDlg>(sheet, Services());
    dialog->show();
    // qFatal rather than QVERIFY, because QVERIFY can only return from a function returning void.
    if (!QTest::qWaitForWindowExposed(dialog.get())) qFatal("the editor is not shown");
    return dialog;
  }

  // Makes a sheet cell current, as a click on it does.
  static void Select(TDtDlg& dialog, int row, int column) {
    // Rows 1 and 2 (heading and units) live in TitleGrd, the rest in DataGrd. Both take sheet row
    // r, column c as model index (r-1, c-1), since DataGrd keeps the title rows hidden.
    QTableView* view = Child<QTableView>(dialog, row <= 2 ? "TitleGrd" : "DataGrd");
    view->setCurrentIndex(view->model()->index(row - 1, column - 1));
  }

  // Types text into the current cell of the value part and confirms it with Enter.
  static void TypeIntoCell(TDtDlg& dialog, int row, int column, const QString& text) {
    Select(dialog, row, column);
    QTableView* view = Child<QTableView>(dialog, "DataGrd");
    // The first key opens the cell's editor with it; the rest goes to that editor.
    QTest::keyClicks(view, text.left(1));
    QLineEdit* editor = nullptr;
    for (QLineEdit* edit : view->viewport()->findChildren<QLineEdit*>())
      if (edit->isVisible()) editor = edit;
    if (editor == nullptr) qFatal("no cell editor");
    QTest::keyClicks(editor, text.mid(1));
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();  // the delegate commits the text queued
  }

  static QString StatusText(TDtDlg& dialog) {
    // Joins the two status labels, e.g. "Selected Column: 1 / Selected Row: 3".
    return Child<QLabel>(dialog, "ColPnl")->text() + " / " + Child<QLabel>(dialog, "RowPnl")->text();
  }

  // True when any message the prompter has received so far has exactly this text.
  bool Said(const std::string& message) const {
    for (const auto& m : prompter_.Messages())
      if (m.text == message) return true;
    return false;
  }

 private slots:
  void initTestCase() {
    QVERIFY(dir_.isValid());
    // Set before the module is created and any editor opens, so settings files go under the
    // temporary directory.
    qputenv("XDG_CONFIG_HOME", (dir_.path() + "/config").toLocal8Bit());
    module_ = std::make_unique<TDtMd>();
    std::string error;
    QVERIFY2(module_->DataModuleCreate(RealStorePath(), &error), error.c_str());
    const TextFileResult file = ReadTextFile(FromQt(Exfor() + "/entries/12205.txt"));
    QVERIFY(file.ok);
    page_ = MemoryLines::FromText(file.bytes);
    subent_ = ParseStructure(page_, KeywordCodes())[1];
    LoadDataTable(page_, subent_, loaded_);
    QCOMPARE(loaded_.ColumnCount(), 4);
    // Tests below rely on these sizes: value rows run from 3 to 12, and the sheet has 12 rows in
    // all.
    QCOMPARE(loaded_.DataRowCount(), 10);
  }

  void init() {
    // Fresh prompter and settings, so messages and precision choices do not carry over from one
    // test to the next.
    prompter_ = ScriptedPrompter();
    settings_ = TSettings();
  }

  void opensAtTheFirstValueWithTitlesAndStatus() {
    auto dialog = Open(loaded_);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Data Table"));
    // The cursor starts at the first value row, row 3, since rows 1 and 2 are the titles.
    QCOMPARE(StatusText(*dialog), QStringLiteral("Selected Column: 1 / Selected Row: 3"));
    QTableView* titles = Child<QTableView>(*dialog, "TitleGrd");
    QCOMPARE(titles->model()->rowCount(), 2);
    QCOMPARE(titles->model()->index(0, 2).data().toString(), QStringLiteral("DATA"));
    QCOMPARE(titles->model()->index(1, 0).data().toString(), QStringLiteral("MEV"));
    QTableView* values = Child<QTableView>(*dialog, "DataGrd");
    // The value grid hides the two title rows, which TitleGrd shows instead.
    QVERIFY(values->isRowHidden(0) && values->isRowHidden(1) && !values->isRowHidden(2));
    QVERIFY(!Child<QPushButton>(*dialog, "UndoBtn")->isEnabled());
    QVERIFY(!Child<QWidget>(*dialog, "SaveGrpBx")->isVisible());
    // Sort needs the owner's sort dialog and the chart comes with its own work.
    for (const char* name : {"SortBtn", "ChartBtn"}) QVERIFY(!Child<QPushButton>(*dialog, name)->isEnabled());
    for (const char* name : {"ImpBtn", "ExportBtn"}) QVERIFY(Child<QPushButton>(*dialog, name)->isEnabled());
    QCOMPARE(Child<QPushButton>(*dialog, "OKBtn")->toolTip(), QStringLiteral("Insert data table into EXFOR file"));
    Select(*dialog, 5, 3);
    QCOMPARE(StatusText(*dialog), QStringLiteral("Selected Column: 3 / Selected Row: 5"));
  }

  void chartButtonHandsTheSheetToTheOwnersChart() {
    DataTableServices services = Services();
    int shown = 0;
    int rows = 0;
    // Setting the owner's chart callback is what enables ChartBtn here.
    services.showChart = [&](const TDataSheet& sheet, QWidget* parent) {
      ++shown;
      rows = sheet.DataRowCount();
      QVERIFY(parent != nullptr);
    };
    TDtDlg dialog(loaded_, services);
    dialog.show();
    QVERIFY(Child<QPushButton>(dialog, "ChartBtn")->isEnabled());
    Click(dialog, "ChartBtn");
    QCOMPARE(shown, 1);
    QCOMPARE(rows, loaded_.DataRowCount());
  }

  void typedCellsAreKeptAsTyped() {
    auto dialog = Open(loaded_);
    TypeIntoCell(*dialog, 3, 3, QStringLiteral("4.80"));
    QCOMPARE(dialog->Sheet().Cell(3, 3), std::string("4.80"));
    TypeIntoCell(*dialog, 4, 3, QStringLiteral("7"));
    QCOMPARE(dialog->Sheet().Cell(4, 3), std::string("7"));  // no decimal point added to typing
    QVERIFY(dialog->Editor().Modified());
  }

  void rowsAddedCopiedAndDeleted() {
    auto dialog = Open(loaded_);
    // The handler is set before the click and fills the count dialog that AddRowBtn opens.
    OnNextDialog([](TCntDlg& count) {
      QCOMPARE(count.windowTitle(), QStringLiteral("Input"));
      QCOMPARE(Child<QLabel>(count, "TitleLbl")->text(), QStringLiteral("Add Rows"));
      QCOMPARE(Child<QLabel>(count, "CurLbl")->text(), QStringLiteral("End of Table"));
      Child<QSpinBox>(count, "NmbSpnEdt")->setValue(2);
      Click(count, "OKBtn");
    });
    Click(*dialog, "AddRowBtn");
    // 12 rows (2 titles plus 10 values) and the 2 added.
    QCOMPARE(dialog->Sheet().RowCount(), 14);
    // The cursor moves to row 13, the first added row.
    QCOMPARE(StatusText(*dialog), QStringLiteral("Selected Column: 1 / Selected Row: 13"));
    QVERIFY(Child<QPushButton>(*dialog, "UndoBtn")->isEnabled());

    Select(*dialog, 5, 2);
    OnNextDialog([](TCntDlg& count) {
      QCOMPARE(Child<QLabel>(count, "TitleLbl")->text(), QStringLiteral("Copy Row"));
      Child<QSpinBox>(count, "NmbSpnEdt")->setValue(3);
      Click(count, "OKBtn");
    });
    Click(*dialog, "CopyRowBtn");
    // 14 plus 3 copies gives 17. The copies of row 5 sit right below it in rows 6 to 8, and the
    // old row 6 moves to row 9.
    QCOMPARE(dialog->Sheet().RowCount(), 17);
    for (int row = 6; row <= 8; ++row) QCOMPARE(dialog->Sheet().Cell(row, 1), std::string("63."));
    QCOMPARE(dialog->Sheet().Cell(9, 1), std::string("72."));

    Select(*dialog, 6, 1);
    OnNextDialog([](TCntDlg& count) {
      QCOMPARE(count.windowTitle(), QStringLiteral("Delete Rows"));
      QCOMPARE(Child<QLabel>(count, "CurLbl")->text(), QStringLiteral("6"));
      // From cursor row 6, rows 6 to 17 can be deleted: 12.
      QCOMPARE(Child<QSpinBox>(count, "NmbSpnEdt")->maximum(), 12);
      Child<QSpinBox>(count, "NmbSpnEdt")->setValue(3);
      Click(count, "OKBtn");
    });
    Click(*dialog, "DelRowBtn");
    QCOMPARE(dialog->Sheet().RowCount(), 14);
    // Deleting rows 6 to 8 removes the three copies, and 72. is back in row 6.
    QCOMPARE(dialog->Sheet().Cell(6, 1), std::string("72."));
  }

  void columnsAddedCopiedDeletedAndUndone() {
    auto dialog = Open(loaded_);
    Select(*dialog, 4, 2);
    // Copies the cursor column, 2, to a new last column 5, titles and values included.
    Click(*dialog, "CopyColBtn");
    QCOMPARE(dialog->Sheet().ColumnCount(), 5);
    QCOMPARE(dialog->Sheet().Cell(1, 5), std::string("EN-RSL"));
    QCOMPARE(dialog->Sheet().Cell(4, 5), dialog->Sheet().Cell(4, 2));

    Select(*dialog, 3, 1);
    OnNextDialog([](TColTtlDlg& title) {
      QCOMPARE(title.windowTitle(), QStringLiteral("Column Title for Data Table"));
      QPushButton* add = Child<QPushButton>(title, "OKBtn");
      QCOMPARE(add->text(), QStringLiteral("Insert Column"));
      QVERIFY(!add->isEnabled());
      THdFrm* picker = Child<THdFrm>(title, "HdFrm");
      Type(picker->HeadingBox(), QStringLiteral("err-t"));
      // The units list is refilled for the typed heading before the units are typed.
      picker->RefreshUnits();
      Type(picker->UnitsBox(), QStringLiteral("per-cent"));
      QVERIFY(add->isEnabled());
      Click(title, "OKBtn");
    });
    // Inserted at cursor column 1 with empty values; the old first column, EN, moves to 2.
    Click(*dialog, "InsColBtn");
    QCOMPARE(dialog->Sheet().ColumnCount(), 6);
    QCOMPARE(dialog->Sheet().Cell(1, 1), std::string("ERR-T"));
    QCOMPARE(dialog->Sheet().Cell(2, 1), std::string("PER-CENT"));
    QCOMPARE(dialog->Sheet().Cell(3, 1), std::string());
    QCOMPARE(dialog->Sheet().Cell(1, 2), std::string("EN"));

    Select(*dialog, 3, 5);
    OnNextDialog([](TCntDlg& count) {
      QCOMPARE(count.windowTitle(), QStringLiteral("Delete Columns"));
      QCOMPARE(Child<QLabel>(count, "CurLbl")->text(), QStringLiteral("5"));
      Child<QCheckBox>(count, "ToEndChBx")->setChecked(true);
      QVERIFY(!Child<QSpinBox>(count, "NmbSpnEdt")->isEnabled());
      Click(count, "OKBtn");
    });
    // To the last column from 5 deletes columns 5 and 6. The old third column, DATA, is now column
    // 4.
    Click(*dialog, "DelColBtn");
    QCOMPARE(dialog->Sheet().ColumnCount(), 4);
    QCOMPARE(dialog->Sheet().Cell(1, 4), std::string("DATA"));

    // One undo restores both deleted columns and then disables Undo, so the earlier copy and
    // insert cannot be undone from here.
    Click(*dialog, "UndoBtn");
    QCOMPARE(dialog->Sheet().ColumnCount(), 6);
    QVERIFY(!Child<QPushButton>(*dialog, "UndoBtn")->isEnabled());

    Select(*dialog, 4, 6);
    // Column 6 is the last, so Move Right refuses with a message.
    Click(*dialog, "MvRghtBtn");
    QVERIFY(Said("There is no way to move right."));
  }

  // OK on an unchanged "Data Precision" changes no cell, even a value below the lower limit of the
  // settings.
  void columnPrecisionUnchangedChangesNothing() {
    TDataSheet sheet = loaded_;
    sheet.SetCell(4, 3, "0.0002");
    auto dialog = Open(sheet);
    Select(*dialog, 3, 3);
    OnNextDialog([](TPreszDlg& precision) { Click(precision, "OKBtn"); });
    Click(*dialog, "SetPrecBtn");
    QCOMPARE(dialog->Sheet(), sheet);
    QVERIFY(!dialog->Editor().Modified());
  }

  void columnPrecisionRewritesTheColumn() {
    auto dialog = Open(loaded_);
    Select(*dialog, 3, 3);
    OnNextDialog([](TPreszDlg& precision) {
      QCOMPARE(precision.windowTitle(), QStringLiteral("Prescision for column DATA"));
      // The column holds two decimals with trailing zeros (4.50).
      QCOMPARE(Child<QSpinBox>(precision, "DecSpn")->value(), 2);
      QVERIFY(!Child<QCheckBox>(precision, "ErsZrChBx")->isChecked());
      Child<QSpinBox>(precision, "DecSpn")->setValue(3);
      // Three decimals make the smallest value shown 0.001.
      QCOMPARE(Child<QLineEdit>(precision, "MinEdt")->text(), QStringLiteral("0.001"));
      QCOMPARE(Child<QLabel>(precision, "FxdExmpLbl")->text(), QStringLiteral("Example:  0.001"));
      Click(precision, "OKBtn");
    });
    Click(*dialog, "SetPrecBtn");
    // Every value of column 3 gets three decimals, from the first value row, 3, to the last, 12.
    QCOMPARE(dialog->Sheet().Cell(3, 3), std::string("4.750"));
    QCOMPARE(dialog->Sheet().Cell(12, 3), std::string("3.000"));
    QCOMPARE(dialog->Sheet().Cell(3, 1), std::string("46."));  // other columns untouched
    // The chosen precision is also kept in the settings.
    QCOMPARE(settings_.GlobalPrecision.Decimal, 3);
    QVERIFY(dialog->Editor().Modified());
  }

  void wrongValueCorrectedInTheCheck() {
    TDataSheet sheet = loaded_;
    // Row 4, column 1 (EN) becomes zero, so the check stops there.
    sheet.SetCell(4, 1, "0.");  // an energy of zero
    auto dialog = Open(sheet);
    OnNextDialog([](TTstOptDlg& options) {
      QCOMPARE(options.windowTitle(), QStringLiteral("Options for DATA Testing"));
      Click(options, "ChkBtn");
    });
    bool corrected = false;
    WhenModal([this, &corrected](TCrctDlg& correction) {
      QCOMPARE(correction.windowTitle(), QStringLiteral("Wrong  Value"));
      QCOMPARE(Child<QLabel>(correction, "MsgLbl")->text(),
               QStringLiteral("ATTENTION! Correct wrong value (Value in column EN must be > 0. )"));
      // The neighbours give context: above is row 3, right is column 2, below is row 5. Column 1
      // has no left neighbour, so that label is empty.
      QCOMPARE(Child<QLabel>(correction, "AboveLbl")->text(), QStringLiteral("46."));
      QCOMPARE(Child<QLabel>(correction, "RightLbl")->text(), QStringLiteral("2.5"));
      QCOMPARE(Child<QLabel>(correction, "BelowLbl")->text(), QStringLiteral("63."));
      QCOMPARE(Child<QLabel>(correction, "LeftLbl")->text(), QString());
      Type(Child<QLineEdit>(correction, "ValEdt"), QStringLiteral("-5"));
      Click(correction, "OKBtn");
      QVERIFY(correction.isVisible());  // "New value is wrong" keeps it open
      QVERIFY(Said("New value is wrong"));
      Type(Child<QLineEdit>(correction, "ValEdt"), QStringLiteral("55."));
      Click(correction, "OKBtn");
      corrected = true;
    });
    Click(*dialog, "CheckBtn");
    QVERIFY(corrected);
    QCOMPARE(dialog->Sheet().Cell(4, 1), std::string("55."));
    QVERIFY(Said("Checking is finished"));
    Click(*dialog, "UndoBtn");
    // The correction counts as one undoable action, so Undo brings the zero back.
    QCOMPARE(dialog->Sheet().Cell(4, 1), std::string("0."));
  }

  void acceptAndCloseQuestions() {
    // With an empty sheet, each action that needs columns or data answers with a message instead.
    auto empty = Open(TDataSheet{});
    Click(*empty, "OKBtn");
    QVERIFY(empty->isVisible());
    QVERIFY(Said("There is no data to insert."));
    Click(*empty, "CopyColBtn");
    QVERIFY(Said(" There are no columns to be copied."));
    Click(*empty, "AddRowBtn");
    QVERIFY(Said("Add any column to Data Table at first"));
    Click(*empty, "SetPrecBtn");
    QVERIFY(Said("Data Table is empty"));
    Click(*empty, "CancelBtn");  // not modified: no question
    QVERIFY(!empty->isVisible());

    // Scripted answers in order: No to the question after Cancel, so the dialog stays; Yes to the
    // one after Escape, so it closes.
    prompter_ = ScriptedPrompter({DialogResult::No, DialogResult::Yes});
    auto dialog = Open(loaded_);
    TypeIntoCell(*dialog, 3, 2, QStringLiteral("5."));
    Click(*dialog, "CancelBtn");
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->Sheet().Cell(3, 2), std::string("5."));
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(prompter_.Messages().back().text, std::string("Close without Data Table Saving?"));
    QCOMPARE(dialog->result(), static_cast<int>(QDialog::Rejected));
  }

  // A typed value longer than its field: a number is written rounded into it, a text is refused
  // with a message naming its cell, which becomes the current cell.
  void longValuesAtAddDataTable() {
    auto dialog = Open(loaded_);
    TypeIntoCell(*dialog, 5, 2, QStringLiteral("-12345.678"));
    // Too long for 11 characters as typed. The accepted sheet holds it rounded to -1.23457E+4, 11
    // characters, while -12345.678 has 10 and stays as typed.
    TypeIntoCell(*dialog, 6, 2, QStringLiteral("-1.234568E+04"));
    TypeIntoCell(*dialog, 7, 3, QStringLiteral("see the text"));
    // The cursor is moved away, so the test can see the refused OK move it to the offending cell.
    Select(*dialog, 3, 1);
    Click(*dialog, "OKBtn");
    QVERIFY(dialog->isVisible());
    QVERIFY(Said("Value see the text in row 7, column 3 does not fit into 11 characters"));
    QCOMPARE(StatusText(*dialog), QStringLiteral("Selected Column: 3 / Selected Row: 7"));
    // Model row 6 is sheet row 7.
    QCOMPARE(Child<QTableView>(*dialog, "DataGrd")->currentIndex().row(), 6);
    TypeIntoCell(*dialog, 7, 3, QStringLiteral("4.5"));
    Click(*dialog, "OKBtn");
    QCOMPARE(dialog->result(), static_cast<int>(QDialog::Accepted));
    QCOMPARE(dialog->Sheet().Cell(5, 2), std::string("-12345.678"));
    QCOMPARE(dialog->Sheet().Cell(6, 2), std::string("-1.23457E+4"));
  }

  // "Wrong  Value" brings the cell into sight in a long table and selects it while it is open.
  void theCorrectedCellIsShownInTheSheet() {
    TDataSheet sheet = loaded_;
    // Enough rows that row 4800 lies far below the first screen.
    const int rows = 5000;
    for (int row = sheet.RowCount() + 1; row <= rows; ++row)
      for (int column = 1; column <= 4; ++column) sheet.SetCell(row, column, std::to_string(row) + ".");
    sheet.SetCell(4800, 1, "0.");  // an energy of zero far down
    auto dialog = Open(sheet);
    OnNextDialog([](TTstOptDlg& options) { Click(options, "ChkBtn"); });
    bool seen = false;
    WhenModal([&](TCrctDlg& correction) {
      QTableView* values = Child<QTableView>(*dialog, "DataGrd");
      // While the correction dialog is open, the cursor is already on the wrong cell: model row
      // 4799, column 0.
      QCOMPARE(values->currentIndex().row(), 4800 - 1);
      QCOMPARE(values->currentIndex().column(), 0);
      // The cell lies within the visible part of the sheet.
      const QRect cell = values->visualRect(values->currentIndex());
      QVERIFY(values->viewport()->rect().intersects(cell));
      QCOMPARE(StatusText(*dialog), QStringLiteral("Selected Column: 1 / Selected Row: 4800"));
      Type(Child<QLineEdit>(correction, "ValEdt"), QStringLiteral("4800."));
      Click(correction, "OKBtn");
      seen = true;
    });
    Click(*dialog, "CheckBtn");
    QVERIFY(seen);
    QCOMPARE(dialog->Sheet().Cell(4800, 1), std::string("4800."));
  }

  // The window opens wide enough to show every column of the table, within the screen.
  void opensShowingAllColumns() {
    TDataSheet wide;
    // 18 columns, with titles and one value row.
    for (int column = 1; column <= 18; ++column) {
      wide.SetCell(1, column, "DATA");
      wide.SetCell(2, column, "B");
      wide.SetCell(3, column, "1.");
    }
    auto dialog = Open(wide);
    QTableView* values = Child<QTableView>(*dialog, "DataGrd");
    const QRect screen = dialog->screen()->availableGeometry();
    // All 18 columns must fit only when the window is clearly narrower than the screen; otherwise
    // only the width limit below is checked.
    if (dialog->width() < screen.width() - 40) {
      // Every column within the viewport, none cut off at the right.
      const QRect last = values->visualRect(values->model()->index(2, 17));
      QVERIFY2(last.right() <= values->viewport()->width(), "the last column is cut off");
    }
    // Never wider than the screen, except that 1000 pixels are always allowed.
    QVERIFY(dialog->width() <= std::max(screen.width(), 1000));
    // A narrow table keeps the usual size.
    auto narrow = Open(loaded_);
    // The 4-column table keeps the usual width of 1000 pixels.
    QCOMPARE(narrow->width(), 1000);
  }

  void acceptedTableWritesBackAndReadsTheSame() {
    auto dialog = Open(loaded_);
    TypeIntoCell(*dialog, 3, 3, QStringLiteral("4.80"));
    Select(*dialog, 4, 1);
    Click(*dialog, "CopyColBtn");
    Click(*dialog, "OKBtn");
    QCOMPARE(dialog->result(), static_cast<int>(QDialog::Accepted));
    MemoryLines page = page_;
    // Writes the edited sheet into a copy of the page, parses the structure again and reads the
    // table back. The 5 columns and the typed 4.80 must come back unchanged.
    QVERIFY(WriteEditedDataTable(page, loaded_, dialog->Sheet(), subent_));
    TDataSheet reread;
    LoadDataTable(page, ParseStructure(page, KeywordCodes())[1], reread);
    QCOMPARE(reread, dialog->Sheet());
  }
};

QTEST_MAIN(DataTableDialogTest)
#include "data_table_dialog_test.moc"
