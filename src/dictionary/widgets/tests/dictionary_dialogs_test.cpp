// The dictionary grids and the "Dictionary Browser" and "Find Text" dialogs over the real EXFOR
// dictionaries, imported once into a temporary store. The dialogs are driven by object name as a
// user would: clicks and keys on the grids and buttons, text typed into the search box.
#include <QAbstractItemView>
#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/prompter.h"
#include "core/widgets/QtText.h"
#include "dictionary/archive_import.h"
#include "dictionary/data_module.h"
#include "dictionary/dictionary_text.h"
#include "dictionary/widgets/DatasetGrid.h"
#include "dictionary/widgets/DatasetTableModel.h"
#include "dictionary/widgets/ExfDictBrws.h"
#include "dictionary/widgets/ExfSrch.h"
#include "testing/widgets/widget_driving.h"

using namespace quillet;
using namespace quillet::testing;

namespace {

// Clicks a row of a grid as a user would, with the given keys held.
void ClickRow(QAbstractItemView* grid, int row, Qt::KeyboardModifiers keys = Qt::NoModifier) {
  // Aims at the centre of the row's last column. scrollTo comes first so visualRect lies in the
  // viewport for rows below the visible area.
  const QModelIndex index = grid->model()->index(row, grid->model()->columnCount() - 1);
  grid->scrollTo(index);
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, keys, grid->visualRect(index).center());
}

// The texts of one column of a grid, top to bottom.
std::vector<std::string> ColumnTexts(QAbstractItemView* grid, int column) {
  std::vector<std::string> texts;
  for (int row = 0; row < grid->model()->rowCount(); ++row)
    texts.push_back(FromQt(grid->model()->index(row, column).data().toString()));
  return texts;
}

}  // namespace

// The store is imported once in initTestCase. Each test gets a fresh TDtMd in init and drops it in
// cleanup, so options, NameFilter and open datasets never carry over between tests.
class DictionaryDialogsTest : public QObject {
  Q_OBJECT

 private:
  // The directory and the imported store are removed when the fixture is destroyed.
  QTemporaryDir dir_;
  std::string store_;
  std::unique_ptr<TDtMd> module_;

  // The rows of a store query, one text per row (the first column).
  std::vector<std::string> StoreColumn(const std::string& sql) {
    std::vector<std::string> values;
    const RowSet rows = module_->Store()->Query(sql);
    for (std::size_t row = 0; row < rows.RowCount(); ++row) values.emplace_back(rows.Value(row, 0));
    return values;
  }

  // The rows of a dictionary that pass the status filter with the module's options, by statFlag
  // read straight from the store.
  std::vector<std::string> PassingCodes(int number) {
    // 'TRA' always passes; 'EXT' and 'OBS' are added as the options allow. The table name is
    // zero-padded to three digits: 24 becomes "Dictionary024". Ordering by rowid gives the
    // dictionary's own order, and statFlag is trimmed before comparing.
    std::string statuses = "'TRA'";
    if (module_->ExtinctUse) statuses += ",'EXT'";
    if (module_->ObsoleteUse) statuses += ",'OBS'";
    char table[32];
    std::snprintf(table, sizeof table, "Dictionary%03d", number);
    return StoreColumn(std::string("SELECT Code FROM ") + table + " WHERE trim(statFlag) IN (" + statuses +
                       ") ORDER BY rowid");
  }

  // Selects the dictionary of that number in "All Dictionaries" with a click.
  void ChooseDictionary(TDictBrwDlg& dialog, int number) {
    auto* list = Child<TDatasetGrid>(&dialog, "DBGrid1");
    QVERIFY(list != nullptr);
    for (int row = 0; row < list->RowCount(); ++row) {
      // Compares the trimmed iNumber text with the decimal number, so " 24" matches 24.
      if (TrimText(list->CurrentDataset()->FieldAt(row, "iNumber")) == std::to_string(number)) {
        ClickRow(list, row);
        QCOMPARE(list->CurrentRow(), row);
        return;
      }
    }
    QFAIL(qPrintable(QStringLiteral("dictionary %1 is not listed").arg(number)));
  }

  void Find(QWidget& dialog, const QString& text) {
    auto* edit = Child<QLineEdit>(&dialog, "FndEdt");
    edit->clear();
    QTest::keyClicks(edit, text);
    QTest::mouseClick(Child<QPushButton>(&dialog, "FndBtn"), Qt::LeftButton);
  }

 private slots:
  void initTestCase() {
    QVERIFY(dir_.isValid());
    store_ = dir_.filePath(QStringLiteral("d4acc1.sqlite")).toStdString();
    const ArchiveImportReport report = ImportRealArchive(store_);
    QVERIFY2(report.ok, report.error.c_str());
  }

  // Opens the module over the shared store; the error text is shown if that fails.
  void init() {
    module_ = std::make_unique<TDtMd>();
    std::string error;
    QVERIFY2(module_->DataModuleCreate(store_, &error), error.c_str());
  }

  void cleanup() { module_.reset(); }

  // ---- the table model --------------------------------------------------------------------

  void modelReadsTheVisibleRowsByIndex() {
    // The model's rows must match the store's passing codes one for one. The first, second, middle
    // and last rows are checked.
    Dataset& nuclides = module_->DataSet("Dic227");
    QVERIFY(nuclides.Open());
    DatasetTableModel model({{"Code", {}}, {"Name", QStringLiteral("Nuclide")}});
    model.SetDataset(&nuclides);
    const std::vector<std::string> codes = PassingCodes(227);
    QCOMPARE(model.rowCount(), static_cast<int>(codes.size()));
    QVERIFY(model.rowCount() > 4000);
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Code"));
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Nuclide"));
    for (int row : {0, 1, model.rowCount() / 2, model.rowCount() - 1}) {
      QCOMPARE(model.CellText(row, 0), codes[static_cast<std::size_t>(row)]);
      QCOMPARE(FromQt(model.index(row, 1).data().toString()), std::string(nuclides.NameAt(row)));
      // The display text starts with the code.
      QVERIFY(model.CellText(row, 1).starts_with(TrimText(codes[static_cast<std::size_t>(row)])));
    }
    QVERIFY(!model.index(0, 0).flags().testFlag(Qt::ItemIsEditable));
    // A row one past the end reads as empty text.
    QCOMPARE(model.CellText(model.rowCount(), 0), std::string());

    // The filter narrows the dataset; the model shows the new rows after Reset.
    module_->NameFilter = "FE-5";
    nuclides.SetFiltered(true);
    model.Reset();
    QCOMPARE(model.rowCount(), nuclides.RecordCount());
    QVERIFY(model.rowCount() > 0 && model.rowCount() < static_cast<int>(codes.size()));
    for (int row = 0; row < model.rowCount(); ++row) QVERIFY(model.CellText(row, 1).find("FE-5") != std::string::npos);

    // A closed dataset and a null dataset both give zero rows.
    nuclides.Close();
    model.Reset();
    QCOMPARE(model.rowCount(), 0);
    model.SetDataset(nullptr);
    QCOMPARE(model.rowCount(), 0);
    module_->NameFilter.clear();
  }

  void nameToolTipShowsTheLongExplanation() {
    Dataset& institutes = module_->DataSet("InstTbl");
    DatasetTableModel model({{"Code", {}}, {"Name", QStringLiteral("Institute")}});
    model.SetDataset(&institutes);
    // RecNo is 1-based, so the model row is RecNo - 1.
    QVERIFY(institutes.Locate("1USAABD"));
    const int row = institutes.RecNo() - 1;
    const QString tip = model.index(row, 1).data(Qt::ToolTipRole).toString();
    QVERIFY2(tip.contains(QStringLiteral("Compare 1USABRL which is not the same.")), qPrintable(tip));
    QVERIFY(tip.contains(QStringLiteral("<b>1USAABD - ")));
    QVERIFY(!model.index(row, 0).data(Qt::ToolTipRole).isValid());
    // A code without one shows its display text alone.
    QVERIFY(institutes.Locate("1USABNL"));
    QCOMPARE(FromQt(model.index(institutes.RecNo() - 1, 1).data(Qt::ToolTipRole).toString()),
             std::string(institutes.NameAt(institutes.RecNo() - 1)));
    model.SetDataset(nullptr);
  }

  // Grid and dataset cursor stay in step: row 3 is RecNo 4, Down gives 5. MoveTo(9) from outside
  // is row 8, but only after Refresh.
  void gridMovesTheDatasetCursor() {
    Dataset& headings = module_->DataSet("HdTbl");
    TDatasetGrid grid(std::vector<DatasetTableModel::Column>{{"statFlag", {}}, {"Name", {}}});
    grid.resize(500, 300);
    grid.show();
    grid.SetDataset(&headings);
    QCOMPARE(grid.CurrentRow(), 0);
    ClickRow(&grid, 3);
    QCOMPARE(headings.RecNo(), 4);
    QCOMPARE(std::string(headings.Name()), std::string(headings.NameAt(3)));
    QTest::keyClick(&grid, Qt::Key_Down);
    QCOMPARE(headings.RecNo(), 5);
    // A move of the cursor from outside shows after Refresh.
    headings.MoveTo(9);
    grid.Refresh();
    QCOMPARE(grid.CurrentRow(), 8);
  }

  // ---- Dictionary Browser -----------------------------------------------------------------

  void browserWithoutFileNeverInserts() {
    // No file is open, so Insert must stay off on every dictionary. The loop walks them all with
    // the Down key.
    TDictBrwDlg dialog(*module_, false);
    dialog.show();
    auto* list = Child<TDatasetGrid>(&dialog, "DBGrid1");
    auto* insert = Child<QPushButton>(&dialog, "InsBtn");
    auto* context = Child<TDatasetGrid>(&dialog, "FndGrd");
    QCOMPARE(list->RowCount(), static_cast<int>(StoreColumn("SELECT Code FROM Dictionary950").size()));
    QCOMPARE(list->CurrentRow(), 0);
    int withRows = 0;
    for (int row = 0; row < list->RowCount(); ++row) {
      if (row > 0) QTest::keyClick(list, Qt::Key_Down);
      QCOMPARE(list->CurrentRow(), row);
      if (context->RowCount() > 0) ++withRows;
      QVERIFY2(!insert->isEnabled(), qPrintable(ToQt(list->CurrentDataset()->FieldAt(row, "Code"))));
    }
    // Shows that the right grid really was filled for many dictionaries, so the check above was
    // not vacuous.
    QVERIFY(withRows > 30);  // the dictionaries did show their codes
    dialog.reject();
  }

  // Each row gives a dictionary number, whether a file is open, whether the dictionary has a
  // browse table, and the expected Insert state. 26 and 38 are listed but have no table.
  void browserEnablesInsertByDictionary_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("fileOpen");
    QTest::addColumn<bool>("hasDataset");
    QTest::addColumn<bool>("insertEnabled");
    QTest::newRow("024 with a file") << 24 << true << true << true;
    QTest::newRow("024 without a file") << 24 << false << true << false;
    QTest::newRow("144 data libraries") << 144 << true << true << false;
    QTest::newRow("236 quantities") << 236 << true << true << true;
    QTest::newRow("026 listed, no dataset") << 26 << true << false << false;
    QTest::newRow("038 listed, no dataset") << 38 << true << false << false;
  }

  void browserEnablesInsertByDictionary() {
    QFETCH(int, number);
    QFETCH(bool, fileOpen);
    QFETCH(bool, hasDataset);
    QFETCH(bool, insertEnabled);
    TDictBrwDlg dialog(*module_, fileOpen);
    dialog.show();
    ChooseDictionary(dialog, number);
    auto* context = Child<TDatasetGrid>(&dialog, "FndGrd");
    if (hasDataset) {
      // Every row that passes the status filter is shown, with no text filter applied.
      QCOMPARE(ColumnTexts(context, 0).size(), PassingCodes(number).size());
      QVERIFY(context->RowCount() > 0);
      QCOMPARE(context->CurrentRow(), 0);
    } else {
      QCOMPARE(context->RowCount(), 0);
    }
    QCOMPARE(Child<QGroupBox>(&dialog, "FndGrp")->isVisible(), hasDataset);
    QCOMPARE(Child<QPushButton>(&dialog, "InsBtn")->isEnabled(), insertEnabled);
    dialog.reject();
    QVERIFY(dialog.Result().empty());
  }

  // Rows are picked in the order 5, 1, 3 with Ctrl held. The joined result must still follow
  // dictionary order.
  void browserInsertsTheSelectedCodesInDictionaryOrder() {
    TDictBrwDlg dialog(*module_, true);
    dialog.show();
    ChooseDictionary(dialog, 24);
    auto* context = Child<TDatasetGrid>(&dialog, "FndGrd");
    // Picked bottom-up: the result still follows the dictionary.
    ClickRow(context, 5);
    ClickRow(context, 1, Qt::ControlModifier);
    ClickRow(context, 3, Qt::ControlModifier);
    QCOMPARE(context->SelectedRows(), (std::vector<int>{1, 3, 5}));
    QTest::mouseClick(Child<QPushButton>(&dialog, "InsBtn"), Qt::LeftButton);
    QCOMPARE(dialog.result(), static_cast<int>(QDialog::Accepted));
    const std::vector<std::string> codes = PassingCodes(24);
    const std::string expected = codes[1] + "," + codes[3] + "," + codes[5];
    QCOMPARE(dialog.Result(), expected);
    // Codes are trimmed before joining, so no padding gets into the result.
    QVERIFY(dialog.Result().find(' ') == std::string::npos);
    // After Insert Code the tables are closed.
    QVERIFY(!module_->DataSet("Dic024").Active());
    QVERIFY(!module_->DataSet("Dic950Tbl").Active());
  }

  // With nothing selected, Insert falls back to the current row.
  void browserInsertsTheCurrentCodeWithoutSelection() {
    TDictBrwDlg dialog(*module_, true);
    dialog.show();
    ChooseDictionary(dialog, 236);
    auto* context = Child<TDatasetGrid>(&dialog, "FndGrd");
    ClickRow(context, 2);
    // Ctrl-click takes the row out of the selection; the current row remains.
    ClickRow(context, 2, Qt::ControlModifier);
    QVERIFY(context->SelectedRows().empty());
    QCOMPARE(context->CurrentRow(), 2);
    QTest::mouseClick(Child<QPushButton>(&dialog, "InsBtn"), Qt::LeftButton);
    QCOMPARE(dialog.Result(), PassingCodes(236)[2]);
  }

  // The text filter narrows the rows. Enter in the box searches. Switching dictionaries resets
  // both the box and NameFilter.
  void browserFindNarrowsTheContext() {
    TDictBrwDlg dialog(*module_, true);
    dialog.show();
    ChooseDictionary(dialog, 24);
    auto* context = Child<TDatasetGrid>(&dialog, "FndGrd");
    auto* insert = Child<QPushButton>(&dialog, "InsBtn");
    const int all = context->RowCount();
    Find(dialog, QStringLiteral("mev"));
    QCOMPARE(module_->NameFilter, std::string("mev"));
    QVERIFY(context->RowCount() > 0);
    QVERIFY(context->RowCount() < all);
    // Matching ignores case: "mev" keeps names that contain "MEV".
    for (const std::string& name : ColumnTexts(context, 1)) QVERIFY2(UpperAscii(name).find("MEV") != std::string::npos, name.c_str());
    QVERIFY(insert->isEnabled());

    // Enter in the box finds as well, and the dialog stays open.
    auto* edit = Child<QLineEdit>(&dialog, "FndEdt");
    edit->clear();
    QTest::keyClicks(edit, QStringLiteral("no such words here"));
    QTest::keyClick(edit, Qt::Key_Return);
    QVERIFY(dialog.isVisible());
    QCOMPARE(context->RowCount(), 0);
    QVERIFY(!insert->isEnabled());

    // Another dictionary starts unfiltered with an empty box.
    ChooseDictionary(dialog, 144);
    QVERIFY(module_->NameFilter.empty());
    QVERIFY(edit->text().isEmpty());
    QCOMPARE(static_cast<std::size_t>(context->RowCount()), PassingCodes(144).size());
    Find(dialog, QStringLiteral("ENDF"));
    QVERIFY(context->RowCount() > 0);
    // Dictionary 144 has matching rows but is one of the refused numbers.
    QVERIFY(!insert->isEnabled());  // found, but data libraries are never inserted from here

    QTest::mouseClick(Child<QPushButton>(&dialog, "ExtBtn"), Qt::LeftButton);
    QCOMPARE(dialog.result(), static_cast<int>(QDialog::Rejected));
    QVERIFY(module_->NameFilter.empty());
    QVERIFY(!module_->DataSet("Dic950Tbl").Active());
  }

  // The five exits: two buttons, Escape, closing the window, and destruction without any close.
  void browserClosesTheTablesOnEveryExit_data() {
    QTest::addColumn<QString>("exit");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("EXIT") << "ExtBtn" << false;
    QTest::newRow("Insert Code") << "InsBtn" << true;
    QTest::newRow("Escape") << "escape" << false;
    QTest::newRow("window closed") << "close" << false;
    QTest::newRow("destroyed") << "destroy" << false;
  }

  void browserClosesTheTablesOnEveryExit() {
    QFETCH(QString, exit);
    QFETCH(bool, accepted);
    // Held in a unique_ptr so the "destroy" case can delete the dialog while it is still open.
    auto dialog = std::make_unique<TDictBrwDlg>(*module_, true);
    dialog->show();
    QVERIFY(module_->DataSet("Dic950Tbl").Active());
    ChooseDictionary(*dialog, 24);
    Find(*dialog, QStringLiteral("ERR"));
    QCOMPARE(module_->NameFilter, std::string("ERR"));
    if (exit == "escape") {
      QTest::keyClick(dialog.get(), Qt::Key_Escape);
    } else if (exit == "close") {
      dialog->close();
    } else if (exit == "destroy") {
      dialog.reset();
    } else {
      QTest::mouseClick(Child<QPushButton>(dialog.get(), exit.toLatin1().constData()), Qt::LeftButton);
    }
    // Every exit, through done() or through the destructor, must leave NameFilter empty and both
    // tables closed.
    QVERIFY(module_->NameFilter.empty());
    QVERIFY(!module_->DataSet("Dic950Tbl").Active());
    QVERIFY(!module_->DataSet("Dic024").Active());
    // After "destroy" there is no dialog left to inspect.
    if (dialog) {
      QVERIFY(!dialog->isVisible());
      QCOMPARE(dialog->Result().empty(), !accepted);
      if (accepted) QVERIFY(dialog->Result().find("ERR") != std::string::npos);
    }
  }

  // ---- Find Text --------------------------------------------------------------------------

  void findTextStartsWithTheGivenText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("rows");
    QTest::newRow("matches nothing") << "qqqzzzxxx" << false;
    QTest::newRow("upper case matches lower") << "ENERGY" << true;
    QTest::newRow("empty shows all") << "" << true;
  }

  void findTextStartsWithTheGivenText() {
    QFETCH(QString, text);
    QFETCH(bool, rows);
    // Records messages instead of showing dialogs, so the test can count them.
    ScriptedPrompter prompter;
    Dataset& headings = module_->DataSet("HdTbl");
    TSrchDlg dialog(*module_, headings, FromQt(text), nullptr, &prompter);
    dialog.show();
    auto* grid = Child<TDatasetGrid>(&dialog, "FndGrd");
    QCOMPARE(Child<QLineEdit>(&dialog, "FndEdt")->text(), text);
    QCOMPARE(module_->DataSource("DtSrc"), &headings);
    QCOMPARE(grid->RowCount() > 0, rows);
    QCOMPARE(Child<QPushButton>(&dialog, "OKBtn")->isEnabled(), rows);
    // With empty text, HdTbl shows every passing row of Dictionary024.
    if (text.isEmpty()) QCOMPARE(static_cast<std::size_t>(grid->RowCount()), PassingCodes(24).size());
    for (const std::string& name : ColumnTexts(grid, 1))
      QVERIFY2(UpperAscii(name).find(UpperAscii(FromQt(text))) != std::string::npos, name.c_str());
    QVERIFY(prompter.Messages().empty());  // opening never reports
    dialog.reject();
  }

  void findTextFind_data() {
    QTest::addColumn<bool>("extinct");
    QTest::addColumn<bool>("obsolete");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("found");
    QTest::newRow("empty text, options on") << true << true << "" << true;
    QTest::newRow("empty text, options off") << false << false << "" << true;
    QTest::newRow("nothing found") << true << true << "no such heading" << false;
    QTest::newRow("part of a code") << true << true << "ERR-" << true;
  }

  // The dialog opens on text that matches nothing, so it starts with no rows and Select off; then
  // Find runs with the row's text.
  void findTextFind() {
    QFETCH(bool, extinct);
    QFETCH(bool, obsolete);
    QFETCH(QString, text);
    QFETCH(bool, found);
    module_->ExtinctUse = extinct;
    module_->ObsoleteUse = obsolete;
    ScriptedPrompter prompter;
    TSrchDlg dialog(*module_, module_->DataSet("HdTbl"), "qqqzzzxxx", nullptr, &prompter);
    dialog.show();
    auto* grid = Child<TDatasetGrid>(&dialog, "FndGrd");
    auto* select = Child<QPushButton>(&dialog, "OKBtn");
    QCOMPARE(grid->RowCount(), 0);
    QVERIFY(!select->isEnabled());
    Find(dialog, text);
    QCOMPARE(module_->NameFilter, FromQt(text));
    QCOMPARE(select->isEnabled(), found);
    QVERIFY(dialog.isVisible());
    if (found) {
      QVERIFY(prompter.Messages().empty());
    } else {
      QCOMPARE(prompter.Messages().size(), std::size_t{1});
      QVERIFY(prompter.Messages()[0].kind == ScriptedPrompter::Kind::Inform);
      QCOMPARE(prompter.Messages()[0].text, std::string("Nothing was found"));
      QCOMPARE(grid->RowCount(), 0);
    }
    if (text.isEmpty()) {
      QCOMPARE(static_cast<std::size_t>(grid->RowCount()), PassingCodes(24).size());
    } else if (found) {
      for (const std::string& name : ColumnTexts(grid, 1)) QVERIFY(name.find(FromQt(text)) != std::string::npos);
    }
    // Whatever the text, only statuses allowed by the two options appear.
    const std::vector<std::string> statuses = ColumnTexts(grid, 0);
    for (const std::string& status : statuses)
      QVERIFY2(status == "TRA" || (extinct && status == "EXT") || (obsolete && status == "OBS"), status.c_str());
    dialog.reject();
  }

  void findTextExits_data() {
    QTest::addColumn<QString>("exit");
    QTest::addColumn<bool>("chosen");
    QTest::newRow("Select") << "OKBtn" << true;
    QTest::newRow("double click") << "double" << true;
    QTest::newRow("Enter in the grid") << "enter" << true;
    QTest::newRow("Cancel") << "CancelBtn" << false;
    QTest::newRow("Escape") << "escape" << false;
    QTest::newRow("window closed") << "close" << false;
    QTest::newRow("destroyed") << "destroy" << false;
  }

  // Row 2 is made current, then the dialog is left one of seven ways. Only the three choosing
  // exits give that row's Name.
  void findTextExits() {
    QFETCH(QString, exit);
    QFETCH(bool, chosen);
    ScriptedPrompter prompter;
    Dataset& headings = module_->DataSet("HdTbl");
    auto dialog = std::make_unique<TSrchDlg>(*module_, headings, "energy", nullptr, &prompter);
    dialog->show();
    auto* grid = Child<TDatasetGrid>(dialog.get(), "FndGrd");
    // At least three rows are needed so that row 2 exists.
    QVERIFY(grid->RowCount() > 3);
    ClickRow(grid, 2);
    const std::string name = std::string(headings.NameAt(2));
    QVERIFY(UpperAscii(name).find("ENERGY") != std::string::npos);
    if (exit == "double") {
      const QModelIndex index = grid->model()->index(2, 1);
      // A double click on row 2's Name cell accepts, just as Select does.
      QTest::mouseDClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, grid->visualRect(index).center());
    } else if (exit == "enter") {
      // Enter in the grid presses the default button, Select.
      QTest::keyClick(grid, Qt::Key_Return);
    } else if (exit == "escape") {
      QTest::keyClick(dialog.get(), Qt::Key_Escape);
    } else if (exit == "close") {
      dialog->close();
    } else if (exit == "destroy") {
      dialog.reset();
    } else {
      QTest::mouseClick(Child<QPushButton>(dialog.get(), exit.toLatin1().constData()), Qt::LeftButton);
    }
    if (dialog) {
      QVERIFY(!dialog->isVisible());
      QCOMPARE(dialog->Result(), chosen ? name : std::string());
    }
    // Whatever the exit: NameFilter empty, the filter on, the first row.
    QVERIFY(module_->NameFilter.empty());
    QVERIFY(headings.Filtered());
    // RecNo 1 is the first row.
    QCOMPARE(headings.RecNo(), 1);
    // The full passing count shows the text filter is gone while the status filter is back on.
    QCOMPARE(static_cast<std::size_t>(headings.RecordCount()), PassingCodes(24).size());
    QVERIFY(prompter.Messages().empty());
  }

  void searchDictionaryGivesTheChosenName_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("chosen");
    QTest::newRow("Select") << "OKBtn" << true;
    QTest::newRow("Cancel") << "CancelBtn" << false;
  }

  // SearchDictionary blocks in exec(). The zero-delay timer runs inside that modal loop, finds the
  // active modal dialog, picks row 1 and presses the button.
  void searchDictionaryGivesTheChosenName() {
    QFETCH(QString, button);
    QFETCH(bool, chosen);
    Dataset& institutes = module_->DataSet("InstTbl");
    std::string expected;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<TSrchDlg*>(QApplication::activeModalWidget());
      QVERIFY(dialog != nullptr);
      auto* grid = Child<TDatasetGrid>(dialog, "FndGrd");
      QVERIFY(grid->RowCount() > 1);
      ClickRow(grid, 1);
      expected = std::string(institutes.NameAt(1));
      QTest::mouseClick(Child<QPushButton>(dialog, button.toLatin1().constData()), Qt::LeftButton);
    });
    // Opens with "vienna", so row 1 is a row whose name contains it.
    const std::optional<std::string> result = SearchDictionary(*module_, institutes, "vienna");
    QCOMPARE(result.has_value(), chosen);
    if (chosen) {
      QCOMPARE(*result, expected);
      QVERIFY(UpperAscii(*result).find("VIENNA") != std::string::npos);
    }
    QVERIFY(module_->NameFilter.empty());
  }

  // ---- the statFlag column ----------------------------------------------------------------

  void statusColumnFollowsTheOptions_data() {
    QTest::addColumn<bool>("extinct");
    QTest::addColumn<bool>("obsolete");
    QTest::addColumn<bool>("visible");
    QTest::newRow("both on") << true << true << true;
    QTest::newRow("extinct only") << true << false << true;
    QTest::newRow("obsolete only") << false << true << true;
    QTest::newRow("both off") << false << false << false;
  }

  // The status column is hidden only when both options are off, in both dialogs.
  void statusColumnFollowsTheOptions() {
    QFETCH(bool, extinct);
    QFETCH(bool, obsolete);
    QFETCH(bool, visible);
    module_->ExtinctUse = extinct;
    module_->ObsoleteUse = obsolete;
    {
      TDictBrwDlg browser(*module_, true);
      browser.show();
      QCOMPARE(Child<TDatasetGrid>(&browser, "FndGrd")->ColumnVisible("statFlag"), visible);
      QVERIFY(Child<TDatasetGrid>(&browser, "FndGrd")->ColumnVisible("Name"));
      browser.reject();
    }
    ScriptedPrompter prompter;
    TSrchDlg search(*module_, module_->DataSet("InstTbl"), "", nullptr, &prompter);
    search.show();
    QCOMPARE(Child<TDatasetGrid>(&search, "FndGrd")->ColumnVisible("statFlag"), visible);
    QVERIFY(Child<TDatasetGrid>(&search, "FndGrd")->ColumnVisible("Name"));
    search.reject();
  }

  // Checks the fixed texts, default buttons, selection modes and column widths of both dialogs,
  // without showing them.
  void dialogsCarryTheirTexts() {
    TDictBrwDlg browser(*module_, true);
    QCOMPARE(browser.windowTitle(), QStringLiteral("Dictionary Browser"));
    QCOMPARE(Child<QPushButton>(&browser, "InsBtn")->text(), QStringLiteral("Insert Code"));
    QCOMPARE(Child<QPushButton>(&browser, "InsBtn")->toolTip(),
             QStringLiteral("Insert highlighted code from dictionary into EXFOR file"));
    QCOMPARE(Child<QPushButton>(&browser, "ExtBtn")->text(), QStringLiteral("EXIT"));
    QVERIFY(Child<QPushButton>(&browser, "ExtBtn")->isDefault());
    QCOMPARE(Child<QPushButton>(&browser, "FndBtn")->toolTip(), QStringLiteral("Find symbol combination in dictionary"));
    QCOMPARE(Child<QGroupBox>(&browser, "FndGrp")->title(), QStringLiteral("Text to Find"));
    auto* context = Child<TDatasetGrid>(&browser, "FndGrd");
    QCOMPARE(context->selectionMode(), QAbstractItemView::ExtendedSelection);
    QCOMPARE(context->selectionBehavior(), QAbstractItemView::SelectRows);
    // The status column: 40 pixels, or its title's width when that is wider.
    QCOMPARE(context->columnWidth(0), std::max(40, context->horizontalHeader()->sectionSizeHint(0)));
    QCOMPARE(context->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Name"));
    auto* list = Child<TDatasetGrid>(&browser, "DBGrid1");
    QCOMPARE(list->model()->columnCount(), 1);
    QCOMPARE(list->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Name"));
    QCOMPARE(list->selectionMode(), QAbstractItemView::SingleSelection);
    browser.reject();

    ScriptedPrompter prompter;
    TSrchDlg search(*module_, module_->DataSet("InstTbl"), "", nullptr, &prompter);
    QCOMPARE(search.windowTitle(), QStringLiteral("Find Text"));
    QCOMPARE(Child<QPushButton>(&search, "OKBtn")->text(), QStringLiteral("Select"));
    QCOMPARE(Child<QPushButton>(&search, "OKBtn")->toolTip(), QStringLiteral("Choose highlighted code"));
    QVERIFY(Child<QPushButton>(&search, "OKBtn")->isDefault());
    QCOMPARE(Child<QPushButton>(&search, "CancelBtn")->text(), QStringLiteral("Cancel"));
    QCOMPARE(Child<QPushButton>(&search, "FndBtn")->toolTip(), QStringLiteral("Search combination in dictionary"));
    QCOMPARE(Child<QGroupBox>(&search, "FndGrp")->title(), QStringLiteral("Text to Find"));
    // Exactly 60, the width the search dialog sets.
    QCOMPARE(Child<TDatasetGrid>(&search, "FndGrd")->columnWidth(0), 60);
    QCOMPARE(Child<TDatasetGrid>(&search, "FndGrd")->selectionMode(), QAbstractItemView::SingleSelection);
    search.reject();
  }
};

// QTEST_MAIN creates the QApplication the widgets need and runs the private slots in declaration
// order. The .moc include is needed because a Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(DictionaryDialogsTest)
#include "dictionary_dialogs_test.moc"
