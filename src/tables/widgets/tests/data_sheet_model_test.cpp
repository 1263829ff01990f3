// The table model of the data sheet, checked by QAbstractItemModelTester while the sheet is
// edited through the model and changed by the editor's operations behind it.
#include <QAbstractItemModelTester>
#include <QApplication>
#include <QTableView>
#include <QTest>

#include "core/prompter.h"
#include "tables/sheet_operations.h"
#include "tables/widgets/DataSheetModel.h"

using quillet::DataSheetModel;
using quillet::TableEditor;

// Each test builds its own editor and model. A QAbstractItemModelTester watches the model for the
// whole test.
class DataSheetModelTest : public QObject {
  Q_OBJECT

 private slots:
  void EmptySheetIsOneEmptyCell() {
    TableEditor editor;
    DataSheetModel model(editor);
    // The tester follows every signal and structural change of the model while it lives, and fails
    // the test through QtTest on any inconsistency.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.columnCount(), 1);
    QCOMPARE(model.data(model.index(0, 0)).toString(), QString());
    QVERIFY(!(model.flags(model.index(0, 0)) & Qt::ItemIsEditable));
    // A refused setData must leave the editor unmodified.
    QVERIFY(!model.setData(model.index(0, 0), "1.5"));
    QVERIFY(!editor.Modified());
  }

  void OperationsBehindTheModelAreShown() {
    TableEditor editor;
    DataSheetModel model(editor);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    quillet::AddColumn(editor, "EN", "MEV");
    quillet::AddColumn(editor, "DATA", "B");
    quillet::AddRows(editor, 2);
    // The operations change the editor, not the model, so Refresh is called before the counts are
    // read.
    model.Refresh();
    // Two title rows (row 0 headings, row 1 units) plus the two added value rows.
    QCOMPARE(model.rowCount(), 4);
    QCOMPARE(model.columnCount(), 2);
    QCOMPARE(model.data(model.index(0, 1)).toString(), QString("DATA"));
    QCOMPARE(model.data(model.index(1, 0)).toString(), QString("MEV"));
    // Undoing the last action, AddRows, drops the two value rows and leaves the two title rows.
    quillet::UndoLastAction(editor);
    model.Refresh();
    QCOMPARE(model.rowCount(), 2);
  }

  void TypedTextIsKeptAsTyped() {
    TableEditor editor;
    quillet::AddColumn(editor, "EN", "MEV");
    quillet::AddRows(editor, 1);
    // The model under test wraps a second editor built from the finished sheet, so Modified()
    // below reflects the typing through the model.
    TableEditor fresh(editor.Sheet());
    DataSheetModel model(fresh);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QTableView view;
    // A view is attached, so the model is used as it is when shown.
    view.setModel(&model);
    QVERIFY(model.setData(model.index(2, 0), "7"));
    QCOMPARE(model.data(model.index(2, 0)).toString(), QString("7"));
    // Model index (2, 0) is sheet row 3, column 1; the model counts from 0 and the sheet from 1.
    QCOMPARE(fresh.Sheet().Cell(3, 1), std::string("7"));
    QVERIFY(fresh.Modified());
    // Cyrillic text reaches the sheet as Windows-1251 bytes.
    QVERIFY(model.setData(model.index(0, 0), QString::fromUtf8("\xD0\x98")));
    QCOMPARE(fresh.Sheet().Cell(1, 1), std::string("\xC8"));
  }
};

// QtTest creates the application and runs every private slot as a test.
QTEST_MAIN(DataSheetModelTest)
#include "data_sheet_model_test.moc"
