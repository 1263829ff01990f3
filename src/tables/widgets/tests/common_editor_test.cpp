// The COMMON editor "Input of common data table" (TCmnDlg with its frame TComnFrm) over the real
// EXFOR dictionaries, driven by object name as a user would: columns made through the heading and
// units picker, the column actions and their enabling, the messages, and "COMMON Input Mode".
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QtTest>

#include <memory>
#include <string>
#include <vector>

#include "core/prompter.h"
#include "dictionary/data_module.h"
#include "editors/widgets/InpRgmDlg.h"
#include "editors/widgets/PnlFrm.h"
#include "tables/widgets/CmnFrm.h"
#include "tables/widgets/CrctDlg.h"
#include "tables/widgets/ExfCmnDlg.h"
#include "testing/widgets/widget_driving.h"

using namespace quillet;
using namespace quillet::testing;

namespace {

// Collects only the texts of the messages the scripted prompter received, in order, for comparison
// with expected lists.
std::vector<std::string> Texts(const ScriptedPrompter& prompter) {
  std::vector<std::string> texts;
  for (const auto& message : prompter.Messages()) texts.push_back(message.text);
  return texts;
}

// The grid's three rows, column by column, as "HEADING/UNITS/VALUE".
QStringList GridColumns(QTableWidget* grid) {
  // Reads rows 0 to 2 of each column. A missing item counts as empty, so the empty grid's single
  // column reads "//".
  QStringList columns;
  for (int c = 0; c < grid->columnCount(); ++c) {
    QStringList cells;
    for (int r = 0; r < 3; ++r) cells << (grid->item(r, c) != nullptr ? grid->item(r, c)->text() : QString());
    columns << cells.join(QLatin1Char('/'));
  }
  return columns;
}

void ClickCell(QTableWidget* grid, int row, int column) {
  // Clicks the cell's centre in viewport coordinates, so the grid's own mouse handling sets the
  // current cell as a user's click would.
  const QRect cell = grid->visualRect(grid->model()->index(row, column));
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
}

}  // namespace

// Each test gets a new COMMON dialog and a new prompter in init. The dictionary module is created
// once from the real store and shared by all tests.
class CommonEditorTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TDtMd> module_;
  std::unique_ptr<ScriptedPrompter> prompter_;
  std::unique_ptr<TCmnDlg> dialog_;

  // Children are looked up by object name on each call.
  QTableWidget* Grid() { return Child<QTableWidget>(dialog_.get(), "CmnGrd"); }
  QPushButton* Button(const char* name) { return Child<QPushButton>(dialog_.get(), name); }

  // Heading, units and value typed into the frame's boxes, then "Add" or "Insert" clicked.
  void PutColumn(const QString& heading, const QString& units, const QString& value, const char* button = "AddBtn") {
    Type(Child<QComboBox>(dialog_.get(), "HdCmbBx"), heading);
    // Entering the units box refills its list for the heading, as a click into it does.
    Child<QComboBox>(dialog_.get(), "UntCmbBx")->lineEdit()->setFocus(Qt::TabFocusReason);
    // Lets the focus-in handling run before the units are typed.
    QApplication::processEvents();
    Type(Child<QComboBox>(dialog_.get(), "UntCmbBx"), units);
    Type(Child<QLineEdit>(dialog_.get(), "ValEdt"), value);
    Click(dialog_.get(), button);
  }

 private slots:
  void initTestCase() {
    module_ = std::make_unique<TDtMd>();
    std::string error;
    // Fails the whole run, with the loader's error text, if the store cannot be read.
    QVERIFY2(module_->DataModuleCreate(RealStorePath(), &error), error.c_str());
  }

  void init() {
    prompter_ = std::make_unique<ScriptedPrompter>();
    // Built on the shared module with no parent and the test's prompter.
    dialog_ = std::make_unique<TCmnDlg>(*module_, nullptr, prompter_.get());
    InputOptions options;
    // okWithColumnsCloses checks that Option() reports this same kCurrentSubentry after OK.
    options.option = kCurrentSubentry;
    options.cursorPosition = false;
    dialog_->SetOptions(options);
    dialog_->show();
    dialog_->activateWindow();
    // Waits until the window is active, so typed keys and focus changes reach it.
    QVERIFY(QTest::qWaitForWindowActive(dialog_.get()));
  }

  // cleanup runs before the next init, so the dialog, which holds prompter_.get(), is gone before
  // init replaces that prompter.
  void cleanup() { dialog_.reset(); }

  void captionsHintsAndFirstState() {
    QCOMPARE(dialog_->windowTitle(), QStringLiteral("Input of common data table"));
    QCOMPARE(Child<QGroupBox>(dialog_.get(), "CmnGrp")->title(), QStringLiteral("COMMON section"));
    QCOMPARE(Child<QGroupBox>(dialog_.get(), "ActGrp")->title(), QStringLiteral("Actions with Columns"));
    QCOMPARE(Child<QLabel>(dialog_.get(), "ValLbl")->text(), QStringLiteral("Value :"));
    QCOMPARE(Child<QLabel>(dialog_.get(), "HdLbl")->text(), QStringLiteral("Heading :"));
    QCOMPARE(Child<QLabel>(dialog_.get(), "UntLbl")->text(), QStringLiteral("Units :"));
    QCOMPARE(dialog_->Panel()->ProgramTopic(), QStringLiteral("Common"));
    QCOMPARE(dialog_->Panel()->LexforTopic(), QStringLiteral("Common1"));
    // Name, caption and tooltip of each column action. With the boxes empty and no columns, all
    // five start disabled.
    const struct {
      const char* name;
      const char* caption;
      const char* hint;
    } buttons[] = {{"AddBtn", "Add", "Add new column at the end of the table"},
                   {"DelBtn", "Delete", "Delete selected column"},
                   {"InsBtn", "Insert", "Insert column at cursor position"},
                   {"LeftBtn", "Move Left", "Move selected column to the left"},
                   {"RightBtn", "Move Right", "Move selected column to the right"}};
    for (const auto& b : buttons) {
      QCOMPARE(Button(b.name)->text(), QString::fromLatin1(b.caption));
      QCOMPARE(Button(b.name)->toolTip(), QString::fromLatin1(b.hint));
      // The button's name is the failure message.
      QVERIFY2(!Button(b.name)->isEnabled(), b.name);
    }
    // An empty grid shows one empty column; its cells cannot be edited.
    QCOMPARE(Grid()->rowCount(), 3);
    QCOMPARE(GridColumns(Grid()), QStringList{QStringLiteral("//")});
    for (int r = 0; r < 3; ++r) QVERIFY(!(Grid()->item(r, 0)->flags() & Qt::ItemIsEditable));
    QVERIFY(Child<QRadioButton>(dialog_.get(), "CrSbBtn")->isChecked());
    QVERIFY(!Child<QRadioButton>(dialog_.get(), "CrBtn")->isEnabled());
  }

  void addAndInsertNeedAllThreeBoxes() {
    Type(Child<QComboBox>(dialog_.get(), "HdCmbBx"), QStringLiteral("EN"));
    Type(Child<QComboBox>(dialog_.get(), "UntCmbBx"), QStringLiteral("MEV"));
    // A heading and units alone do not enable Add.
    QVERIFY(!Button("AddBtn")->isEnabled());
    Type(Child<QLineEdit>(dialog_.get(), "ValEdt"), QStringLiteral("14"));
    QVERIFY(Button("AddBtn")->isEnabled());
    QVERIFY(Button("InsBtn")->isEnabled());
    // Clearing the value disables both buttons again, so their enabling follows the boxes' current
    // contents.
    Child<QLineEdit>(dialog_.get(), "ValEdt")->clear();
    QVERIFY(!Button("AddBtn")->isEnabled());
    QVERIFY(!Button("InsBtn")->isEnabled());
  }

  void columnsThroughThePicker() {
    // The lower-case codes come out in upper case, and the value 5 gets a trailing point, giving
    // EN/MEV/5.
    PutColumn(QStringLiteral("en"), QStringLiteral("mev"), QStringLiteral("5"));
    QCOMPARE(GridColumns(Grid()), QStringList{QStringLiteral("EN/MEV/5.")});
    // The boxes are cleared for the next column.
    QVERIFY(Child<QComboBox>(dialog_.get(), "HdCmbBx")->currentText().isEmpty());
    QVERIFY(Child<QComboBox>(dialog_.get(), "UntCmbBx")->currentText().isEmpty());
    QVERIFY(Child<QLineEdit>(dialog_.get(), "ValEdt")->text().isEmpty());
    QVERIFY(Button("DelBtn")->isEnabled());
    // With a single column, neither move is possible.
    QVERIFY(!Button("LeftBtn")->isEnabled());
    QVERIFY(!Button("RightBtn")->isEnabled());

    // A heading chosen from the list, with its expansion.
    auto* headings = Child<QComboBox>(dialog_.get(), "HdCmbBx");
    // Picks the list entry that starts with "ANG - ". The grid keeps only the code ANG, as the
    // next comparison shows.
    Choose(headings, headings->itemText(headings->findText(QStringLiteral("ANG - "), Qt::MatchStartsWith)));
    PutColumn(headings->currentText(), QStringLiteral("ADEG"), QStringLiteral("0.5"));
    QCOMPARE(GridColumns(Grid()), (QStringList{QStringLiteral("EN/MEV/5."), QStringLiteral("ANG/ADEG/0.5")}));
    // Add puts the new column at the end but leaves the cursor on column 0, so only Move Right is
    // enabled.
    QCOMPARE(Grid()->currentColumn(), 0);
    QVERIFY(Button("RightBtn")->isEnabled());
    QVERIFY(!Button("LeftBtn")->isEnabled());

    // The cursor on column 2: Move Left takes the column and the cursor along.
    ClickCell(Grid(), 1, 1);
    QVERIFY(Button("LeftBtn")->isEnabled());
    QVERIFY(!Button("RightBtn")->isEnabled());
    // The cursor is on column 1, the last one, so only Move Left was enabled.
    Click(dialog_.get(), "LeftBtn");
    QCOMPARE(GridColumns(Grid()), (QStringList{QStringLiteral("ANG/ADEG/0.5"), QStringLiteral("EN/MEV/5.")}));
    // The cursor followed the moved column to 0.
    QCOMPARE(Grid()->currentColumn(), 0);
    QVERIFY(!Button("LeftBtn")->isEnabled());
    QVERIFY(Button("RightBtn")->isEnabled());

    // Insert at the cursor column: the value gets its point at the end.
    ClickCell(Grid(), 0, 1);
    // The cursor is on column 1, so the new column goes there and EN moves to 2. 1E5 becomes 1E5.
    // with its point.
    PutColumn(QStringLiteral("ERR-T"), QStringLiteral("PER-CENT"), QStringLiteral("1E5"), "InsBtn");
    QCOMPARE(GridColumns(Grid()), (QStringList{QStringLiteral("ANG/ADEG/0.5"), QStringLiteral("ERR-T/PER-CENT/1E5."),
                                               QStringLiteral("EN/MEV/5.")}));
    // Move Right swaps column 1 with the last column, and the cursor follows to 2.
    Click(dialog_.get(), "RightBtn");
    QCOMPARE(GridColumns(Grid()).last(), QStringLiteral("ERR-T/PER-CENT/1E5."));
    QCOMPARE(Grid()->currentColumn(), 2);

    // Delete the cursor column; the others close up.
    Click(dialog_.get(), "DelBtn");
    QCOMPARE(GridColumns(Grid()), (QStringList{QStringLiteral("ANG/ADEG/0.5"), QStringLiteral("EN/MEV/5.")}));
    // Deleting the last column leaves the cursor on the new last column, 1.
    QCOMPARE(Grid()->currentColumn(), 1);
    QVERIFY(Texts(*prompter_).empty());
    // Columns() gives heading, units and value per column in grid order. 0.5 is kept as typed,
    // since it already has a point.
    QCOMPARE(dialog_->Columns(), (std::vector<TCmnRec>{{"ANG", "ADEG", "0.5"}, {"EN", "MEV", "5."}}));
  }

  // A value is corrected in its cell, through the value checks of the data table; headings and units
  // stay the dictionary's.
  void valueEditedInPlace() {
    PutColumn(QStringLiteral("EN"), QStringLiteral("MEV"), QStringLiteral("5"));
    QVERIFY(!(Grid()->item(0, 0)->flags() & Qt::ItemIsEditable));
    QVERIFY(!(Grid()->item(1, 0)->flags() & Qt::ItemIsEditable));
    // Only the value row, row 2, is editable.
    QVERIFY(Grid()->item(2, 0)->flags() & Qt::ItemIsEditable);
    // Opens the value cell's editor with F2, replaces its whole text and commits it with Return.
    auto typeValue = [this](const QString& text) {
      ClickCell(Grid(), 2, 0);
      QTest::keyClick(Grid(), Qt::Key_F2);
      QApplication::processEvents();
      QLineEdit* editor = nullptr;
      // The cell editor is the visible line edit under the viewport.
      for (QLineEdit* edit : Grid()->viewport()->findChildren<QLineEdit*>())
        if (edit->isVisible()) editor = edit;
      // QFAIL returns from the lambda only, so the test goes on with no editor typed into.
      if (editor == nullptr) QFAIL("no cell editor");
      editor->selectAll();
      QTest::keyClicks(editor, text);
      QTest::keyClick(editor, Qt::Key_Return);
      QApplication::processEvents();
    };
    typeValue(QStringLiteral("14.2"));
    QCOMPARE(GridColumns(Grid()), QStringList{QStringLiteral("EN/MEV/14.2")});
    // EXFOR's own notation is a number; the decimal point is added as for an import.
    typeValue(QStringLiteral("1.4+1"));
    QCOMPARE(GridColumns(Grid()), QStringList{QStringLiteral("EN/MEV/1.4+1")});
    // An energy of zero opens "Wrong  Value" with the units above the cell.
    bool corrected = false;
    // The correction dialog opened by the next typing is answered with 2, which the cell shows as
    // 2. with its point.
    WhenModal([&corrected](TCrctDlg& correction) {
      QCOMPARE(Child<QLabel>(correction, "MsgLbl")->text(),
               QStringLiteral("ATTENTION! Correct wrong value (ENERGY cannot be low or equal ZERO):"));
      QCOMPARE(Child<QLabel>(correction, "AboveLbl")->text(), QStringLiteral("MEV"));
      Type(Child<QLineEdit>(correction, "ValEdt"), QStringLiteral("2"));
      Click(correction, "OKBtn");
      corrected = true;
    });
    typeValue(QStringLiteral("0"));
    QVERIFY(corrected);
    QCOMPARE(GridColumns(Grid()), QStringList{QStringLiteral("EN/MEV/2.")});
    // A text left wrong (Cancel, then "Stop input data?" No) is not taken.
    prompter_->Answer(DialogResult::No);
    WhenModal([](TCrctDlg& correction) { Click(correction, "CancelBtn"); });
    typeValue(QStringLiteral("abc"));
    QCOMPARE(GridColumns(Grid()), QStringList{QStringLiteral("EN/MEV/2.")});
    // A longer number is rounded into its 11 characters.
    typeValue(QStringLiteral("1.23456789E+04"));
    // 1.23456789E+04 has 14 characters. It is written as 1.234568E+4, exactly 11.
    QCOMPARE(GridColumns(Grid()), QStringList{QStringLiteral("EN/MEV/1.234568E+4")});
  }

  void invalidCodesAddNothing() {
    PutColumn(QStringLiteral("xyz"), QStringLiteral("MEV"), QStringLiteral("1"));
    // Exactly one message: the unknown heading is named in upper case, and nothing is added.
    QCOMPARE(Texts(*prompter_), std::vector<std::string>{"Code XYZ does not exist"});
    PutColumn(QStringLiteral("EN"), QStringLiteral("furlong"), QStringLiteral("1"));
    // Unknown units are refused with the same kind of message, also in upper case.
    QCOMPARE(Texts(*prompter_).back(), std::string("Code FURLONG does not exist"));
    QVERIFY(dialog_->Columns().empty());
    // What was typed stays for correcting.
    QCOMPARE(Child<QComboBox>(dialog_.get(), "UntCmbBx")->currentText(), QStringLiteral("furlong"));
    QCOMPARE(Child<QLineEdit>(dialog_.get(), "ValEdt")->text(), QStringLiteral("1"));
  }

  void eighteenColumnsAtMost() {
    // Eighteen identical columns are loaded directly, without the picker.
    std::vector<TCmnRec> columns(18, TCmnRec{"EN", "MEV", "1."});
    dialog_->Load(columns);
    QCOMPARE(Grid()->columnCount(), 18);
    // The room is checked before the codes: an unknown heading gives only this message.
    PutColumn(QStringLiteral("xyz"), QStringLiteral("MEV"), QStringLiteral("1"));
    QCOMPARE(Texts(*prompter_), std::vector<std::string>{"Column qunatity should be less than 18"});
    // Insert is refused in the same way, and the count stays at 18.
    PutColumn(QStringLiteral("EN"), QStringLiteral("MEV"), QStringLiteral("1"), "InsBtn");
    QCOMPARE(Texts(*prompter_).back(), std::string("Column qunatity should be less than 18"));
    QCOMPARE(Grid()->columnCount(), 18);
  }

  void deletingTheOnlyColumnLeavesNothingToAccept() {
    PutColumn(QStringLiteral("EN"), QStringLiteral("MEV"), QStringLiteral("14"));
    Click(dialog_.get(), "DelBtn");
    QCOMPARE(GridColumns(Grid()), QStringList{QStringLiteral("//")});
    // With no columns left, the delete and move buttons are all disabled again.
    QVERIFY(!Button("DelBtn")->isEnabled());
    QVERIFY(!Button("LeftBtn")->isEnabled());
    QVERIFY(!Button("RightBtn")->isEnabled());
    // OK with no columns is refused with a message; the dialog stays open and its result is still
    // Rejected.
    Click(dialog_.get(), "OKBtn");
    QCOMPARE(Texts(*prompter_), std::vector<std::string>{"Code is not determined"});
    QVERIFY(dialog_->isVisible());
    QCOMPARE(dialog_->result(), int(QDialog::Rejected));
  }

  void okWithColumnsCloses() {
    PutColumn(QStringLiteral("EN"), QStringLiteral("MEV"), QStringLiteral("14"));
    Click(dialog_.get(), "OKBtn");
    QVERIFY(!dialog_->isVisible());
    QCOMPARE(dialog_->result(), int(QDialog::Accepted));
    // Option() reports the option set in init.
    QCOMPARE(dialog_->Option(), int(kCurrentSubentry));
  }

  void cancellingANewSectionAsksFirst() {
    PutColumn(QStringLiteral("EN"), QStringLiteral("MEV"), QStringLiteral("14"));
    Click(dialog_.get(), "CancelBtn");
    // A new section with a column asks before closing, and with the prompter's answer here the
    // dialog stays open.
    QCOMPARE(Texts(*prompter_), std::vector<std::string>{"Close without adding?"});
    QVERIFY(dialog_->isVisible());
    // Editing an existing section: no question.
    dialog_->HideOptions();
    Click(dialog_.get(), "CancelBtn");
    QVERIFY(!dialog_->isVisible());
  }

  void commonInputMode() {
    int answer = -2;
    // Answers the mode dialog that ChooseCommonInputMode opens: Replace is preselected and Add is
    // chosen, which the call returns as 1.
    WhenModal([&](TInpRgmDlg& mode) {
      QCOMPARE(mode.windowTitle(), QStringLiteral("COMMON Input Mode"));
      QCOMPARE(mode.Message(), QStringLiteral("This SUBENTRY already contains COMMON section! "));
      QCOMPARE(Child<QGroupBox>(&mode, "RgmGrp")->title(), QStringLiteral("What to Do:"));
      auto* replace = Child<QRadioButton>(&mode, "RplBtn");
      auto* add = Child<QRadioButton>(&mode, "AddBtn");
      QCOMPARE(replace->text(), QStringLiteral("Replace COMMON Section"));
      QCOMPARE(add->text(), QStringLiteral("Add columns to COMMON Section"));
      QVERIFY(replace->isChecked());
      ClickRadio(add);
      Click(mode, "OKBtn");
    });
    answer = ChooseCommonInputMode(dialog_.get());
    QCOMPARE(answer, 1);
    // Cancel in the next dialog makes ChooseCommonInputMode return -1.
    AnswerNextDialog(QStringLiteral("CancelBtn"));
    QCOMPARE(ChooseCommonInputMode(dialog_.get()), -1);
  }
};

// QtTest creates the application and runs every private slot, calling initTestCase once and init
// and cleanup around each test.
QTEST_MAIN(CommonEditorTest)
#include "common_editor_test.moc"
