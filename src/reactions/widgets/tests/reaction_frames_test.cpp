// The REACTION builder's frames over the real dictionaries, driven by object name: the compact
// frame TReacFrm (boxes, "Add" pieces at the caret, the incident particle "0", the pointer, "New
// Record", the searches) and the REACTION dialog TRctDlg with its full frame (head and quantity in
// two steps, the second page, the reaction-type "Find", OK and Cancel, the picture help and the
// reaction examples).
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "core/memory_lines.h"
#include "core/prompter.h"
#include "core/text_file.h"
#include "core/widgets/QtText.h"
#include "dictionary/data_module.h"
#include "dictionary/dictionary_store.h"
#include "dictionary/dictionary_tables.h"
#include "dictionary/widgets/DatasetGrid.h"
#include "editors/widgets/ExfTTlFrm.h"
#include "editors/widgets/PnlFrm.h"
#include "reactions/frame_setup.h"
#include "reactions/reaction_data.h"
#include "reactions/widgets/ExfAllQntSrch.h"
#include "reactions/widgets/ExfInpReactFrm.h"
#include "reactions/widgets/ExfQntSrchDlg.h"
#include "reactions/widgets/ExfRctFrm.h"
#include "reactions/widgets/ExfRctHlpDlg.h"
#include "reactions/widgets/ExfReactNewDlg.h"
#include "reactions/widgets/ExfSrchRct.h"
#include "testing/widgets/widget_driving.h"

using namespace quillet;
using namespace quillet::testing;

namespace {

// Child here comes from widget_driving and takes a QWidget reference.
QComboBox* BoxOf(QWidget& parent, const char* name) { return Child<QComboBox>(parent, name); }
bool Enabled(QWidget& parent, const char* name) { return Child<QWidget>(parent, name)->isEnabled(); }

}  // namespace

class ReactionFramesTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;
  std::string store_;
  std::unique_ptr<TDtMd> module_;
  // Shared by all tests. init replaces it before each one, so message counts always start at zero.
  ScriptedPrompter prompter_;

  ReactionFrameSetup Setup() const {
    // The fields are, in order: module, element sort, program folder and picture folder. The
    // picture folder keeps its trailing slash; pictureHelpOfSf6AndSf8 creates Pictures/SF68 below
    // it.
    return {module_.get(), ElementSortForm::ByCharge, FromQt(dir_.path()), FromQt(dir_.path() + "/Pictures/")};
  }

  // A compact frame made ready as its owners do.
  std::unique_ptr<TReacFrm> Compact() {
    // The pointer flag starts false, and the text frame gets the shared prompter before the frame
    // is shown.
    auto frame = std::make_unique<TReacFrm>();
    frame->Init(Setup(), false);
    frame->TextFrame()->SetPrompter(&prompter_);
    frame->show();
    return frame;
  }

 private slots:
  // Builds a private copy of the real store whose REACSTR table holds the example rows collected
  // from three entry files. It also writes two list files into the program folder: allSF6.txt with
  // two lines and allSF8.txt with one.
  void initTestCase() {
    QVERIFY(dir_.isValid());
    // A copy of the real store whose REACSTR holds the simple reactions of three real entries.
    store_ = FromQt(dir_.path() + "/d4acc1.sqlite");
    QVERIFY(QFile::copy(QString::fromStdString(RealStorePath()), ToQt(store_)));
    ReactionDataCollector collector;
    for (const char* entry : {"11448", "12276", "13448"}) {
      const TextFileResult file = ReadTextFile(FromQt(Exfor()) + "/entries/" + entry + ".txt");
      QVERIFY(file.ok);
      collector.AddFile(MemoryLines::FromText(file.bytes));
    }
    std::vector<StoreWriter::Row> rows;
    for (const ReactionExampleRow& row : collector.ExampleRows())
      rows.push_back({row.SF1, row.SF2, row.SF3, row.SF4, row.SF58, row.Code});
    QVERIFY(!rows.empty());
    std::string error;
    auto writer = StoreWriter::OpenExisting(store_, &error);
    QVERIFY2(writer != nullptr, error.c_str());
    // ReplaceRows and Close report success with an empty error string.
    QCOMPARE(writer->ReplaceRows(*FindStoreTable("REACSTR"), rows), std::string());
    QCOMPARE(writer->Close(), std::string());
    // The module is opened only after the writer has closed, so it sees the replaced table.
    module_ = std::make_unique<TDtMd>();
    QVERIFY(module_->DataModuleCreate(store_, &error));
    WriteFile(dir_.path() + "/allSF6.txt", "SIG - Cross section\r\nNU - Neutron yield\r\n");
    WriteFile(dir_.path() + "/allSF8.txt",
              "REL - Relative data: values given relative to another measurement\r\n");
  }

  // QtTest calls init before every test function.
  void init() { prompter_ = ScriptedPrompter(); }

  void compactNewRecordWithOnlySf6() {
    auto frame = Compact();
    TReacFrm& f = *frame;
    QCOMPARE(f.TextFrame()->Label(), std::string("REACTION"));
    // On a fresh frame, "New Record" and the target's "Add" are both disabled until the boxes hold
    // text.
    QVERIFY(!Enabled(f, "NewRctBtn"));
    QVERIFY(!Enabled(f, "TgtAddBtn"));
    // The lists come from the dictionaries: targets by charge, processes of Dictionary 030 first.
    QVERIFY(BoxOf(f, "TgtBx")->findText(QStringLiteral("26-FE-56"), Qt::MatchStartsWith) >= 0);
    QVERIFY(BoxOf(f, "PrcBx")->itemText(0).contains(QStringLiteral(" - ")));
    // Typing into the target box, even in lower case, enables its "Add".
    Type(BoxOf(f, "TgtBx"), QStringLiteral("26-fe-56"));
    QVERIFY(Enabled(f, "TgtAddBtn"));
    ChooseStartingWith(BoxOf(f, "IncBx"), QStringLiteral("N - "));
    Type(BoxOf(f, "PrcBx"), QStringLiteral("P"));
    Type(BoxOf(f, "PrdBx"), QStringLiteral("25-MN-56"));
    // Target, incident particle, process and product are not enough for "New Record"; it waits for
    // SF6.
    QVERIFY(!Enabled(f, "NewRctBtn"));
    // SF6 through its search: the list file beside the program.
    OnNextDialog([](TQntSrchDlg& search) {
      QCOMPARE(search.windowTitle(), QStringLiteral("Find SF6 Parameter"));
      Click(search, "OKBtn");
    });
    Click(f, "Sf6SrchBtn");
    QCOMPARE(BoxOf(f, "Sf6Bx")->currentText(), QStringLiteral("SIG - Cross section"));
    QVERIFY(Enabled(f, "Sf6AddBtn"));
    QVERIFY(Enabled(f, "NewRctBtn"));
    // The composed code upper-cases the typed target. It keeps the empty SF5 between the two
    // commas and cuts the SF6 box text down to its code.
    QCOMPARE(f.InpReactFrm()->ComposeReaction(), std::string("26-FE-56(N,P)25-MN-56,,SIG"));
    Click(f, "NewRctBtn");
    // "New Record" writes the code in parentheses as a line. It then empties the boxes and
    // disables its own button and the SF6 "Add".
    QCOMPARE(f.TextFrame()->Lines(), TextLines{"(26-FE-56(N,P)25-MN-56,,SIG)"});
    QCOMPARE(BoxOf(f, "TgtBx")->currentText(), QString());
    QVERIFY(!Enabled(f, "NewRctBtn"));
    QVERIFY(!Enabled(f, "Sf6AddBtn"));
  }

  // "Element Sort" By Name: the lists show S-A, and the code written is the full code.
  void compactByNameWritesTheFullCode() {
    // A copy of the usual setup with only the sort order changed to By Name.
    ReactionFrameSetup setup = Setup();
    setup.sort = ElementSortForm::ByName;
    TReacFrm f;
    f.Init(setup, false);
    QVERIFY(BoxOf(f, "TgtBx")->findText(QStringLiteral("FE-56"), Qt::MatchStartsWith) >= 0);
    // -1 means that no item starts with the full code; the list shows only S-A.
    QCOMPARE(BoxOf(f, "TgtBx")->findText(QStringLiteral("26-FE-56"), Qt::MatchStartsWith), -1);
    Type(BoxOf(f, "TgtBx"), QStringLiteral("U-238"));
    Type(BoxOf(f, "IncBx"), QStringLiteral("N"));
    Type(BoxOf(f, "PrcBx"), QStringLiteral("G"));
    Type(BoxOf(f, "PrdBx"), QStringLiteral("U-239"));
    Type(BoxOf(f, "Sf6Bx"), QStringLiteral("SIG"));
    // ExtractCode turns the typed "U-238" back into the full code "92-U-238".
    QCOMPARE(f.InpReactFrm()->ExtractCode(ReactionBox::Target), std::string("92-U-238"));
    QCOMPARE(f.InpReactFrm()->ComposeReaction(), std::string("92-U-238(N,G)92-U-239,,SIG"));
  }

  void compactIncidentZeroDisablesTheProduct() {
    auto frame = Compact();
    TReacFrm& f = *frame;
    Type(BoxOf(f, "PrdBx"), QStringLiteral("25-MN-56"));
    Type(BoxOf(f, "TgtBx"), QStringLiteral("26-FE-56"));
    // An incident particle of "0" empties the product typed earlier and disables both the product
    // box and its search.
    Type(BoxOf(f, "IncBx"), QStringLiteral("0"));
    QVERIFY(!Enabled(f, "PrdBx"));
    QVERIFY(!Enabled(f, "PrdFndBtn"));
    QCOMPARE(BoxOf(f, "PrdBx")->currentText(), QString());
    Type(BoxOf(f, "PrcBx"), QStringLiteral("RAD"));
    Type(BoxOf(f, "QntBx"), QStringLiteral(",HL"));
    Type(BoxOf(f, "Sf9Bx"), QStringLiteral("REL"));
    QVERIFY(Enabled(f, "NewRctBtn"));
    Click(f, "NewRctBtn");
    // With incident "0", the code has no product: "0,RAD" closes the head. The quantity ",HL" and
    // the Sf9 text "REL" follow as shown.
    QCOMPARE(f.TextFrame()->Lines(), TextLines{"(26-FE-56(0,RAD),,HL,,,REL)"});
    // Another incident particle gives the product back.
    Type(BoxOf(f, "IncBx"), QStringLiteral("N"));
    QVERIFY(Enabled(f, "PrdBx"));
    QVERIFY(Enabled(f, "PrdFndBtn"));
  }

  void compactAddButtonsBuildACodeAtTheCaret() {
    auto frame = Compact();
    TReacFrm& f = *frame;
    const std::pair<const char*, const char*> steps[] = {
        {"TgtBx", "92-U-235"}, {"IncBx", "N"}, {"PrcBx", "F"}, {"PrdBx", "ELEM/MASS"}, {"QntBx", "CUM,FY"}};
    for (const auto& [box, text] : steps) {
      Type(BoxOf(f, box), QString::fromLatin1(text));
      // Each "Add" button is named after its box with "Bx" replaced, for example TgtBx becomes
      // TgtAddBtn.
      const QByteArray add = QByteArray(box).replace("Bx", "AddBtn");
      QVERIFY(Enabled(f, add.constData()));
      Click(f, add.constData());
      // After an "Add", its button is disabled and the box is empty, ready for the next piece.
      QVERIFY(!Enabled(f, add.constData()));
      QCOMPARE(BoxOf(f, box)->currentText(), QString());
    }
    // The five pieces added at the caret make one complete code on one line.
    QCOMPARE(f.TextFrame()->Lines(), TextLines{"(92-U-235(N,F)ELEM/MASS,CUM,FY)"});
    // The ASSUMED editor: the target only remembered.
    f.InpReactFrm()->SetTargetOpensReaction(false);
    Type(BoxOf(f, "TgtBx"), QStringLiteral("94-PU-239"));
    Click(f, "TgtAddBtn");
    QCOMPARE(f.InpReactFrm()->LastTarget(), std::string("94-PU-239"));
    QCOMPARE(f.TextFrame()->Lines(), TextLines{"(92-U-235(N,F)ELEM/MASS,CUM,FY)"});
  }

  void compactPointerStepsAfterItsAdd() {
    auto frame = Compact();
    TReacFrm& f = *frame;
    QVERIFY(!f.PointerUsed());
    QVERIFY(!Enabled(f, "VlEdt"));
    QVERIFY(!Enabled(f, "VlAddBtn"));
    // click() emits PointerUseChanged, which sets PointerUsed and enables the value field and its
    // "Add".
    Child<QCheckBox>(f, "PntUseBx")->click();
    QVERIFY(f.PointerUsed());
    QVERIFY(Enabled(f, "VlEdt"));
    QVERIFY(Enabled(f, "VlAddBtn"));
    // The pointer "Add" writes the value "1" as a line of its own and steps the field to "2".
    Click(f, "VlAddBtn");
    QCOMPARE(Child<QLineEdit>(f, "VlEdt")->text(), QStringLiteral("2"));
    QCOMPARE(f.TextFrame()->Lines(), TextLines{"1"});
    Type(BoxOf(f, "TgtBx"), QStringLiteral("92-U-235"));
    Type(BoxOf(f, "IncBx"), QStringLiteral("N"));
    Type(BoxOf(f, "PrcBx"), QStringLiteral("F"));
    Type(BoxOf(f, "PrdBx"), QStringLiteral("ELEM"));
    Type(BoxOf(f, "Sf6Bx"), QStringLiteral("SIG"));
    Click(f, "NewRctBtn");
    // "New Record" puts the current pointer value "2" in front of the code.
    QCOMPARE(f.TextFrame()->Lines(), (TextLines{"1", "2(92-U-235(N,F)ELEM,,SIG)"}));
    Child<QLineEdit>(f, "VlEdt")->clear();
    // An empty pointer value disables its "Add".
    QVERIFY(!Enabled(f, "VlAddBtn"));
    // The editors that compose the code themselves hide the pointer and "New Record".
    f.InpReactFrm()->SetPointerGroupVisible(false);
    f.InpReactFrm()->SetRecordButtonVisible(false);
    QVERIFY(Child<QWidget>(f, "PntGrpBx")->isHidden());
    QVERIFY(Child<QWidget>(f, "NewRctBtn")->isHidden());
  }

  // Codes without a product, and with SF5 or SF7 left out, are built by "New Record" and by the
  // pieces alike: (ASSUM,95-AM-241(N,EL),,WID,,G) of entry 12571 holds such a reaction.
  void compactCodesWithoutProduct() {
    auto frame = Compact();
    TReacFrm& f = *frame;
    Type(BoxOf(f, "TgtBx"), QStringLiteral("95-AM-241"));
    Type(BoxOf(f, "IncBx"), QStringLiteral("N"));
    Type(BoxOf(f, "PrcBx"), QStringLiteral("EL"));
    Type(BoxOf(f, "Sf6Bx"), QStringLiteral("WID"));
    // The SF8 box is named "SF8Bx" with a capital F, while its button is "Sf8AddBtn".
    Type(BoxOf(f, "SF8Bx"), QStringLiteral("G"));
    QVERIFY(Enabled(f, "NewRctBtn"));
    Click(f, "NewRctBtn");
    QCOMPARE(f.TextFrame()->Lines(), TextLines{"(95-AM-241(N,EL),,WID,,G)"});
    // The text is cleared so that the same code can be rebuilt from the pieces and compared.
    f.TextFrame()->SetLines({});
    const char* const steps[][3] = {{"TgtBx", "95-AM-241", "TgtAddBtn"},
                                    {"IncBx", "N", "IncAddBtn"},
                                    {"PrcBx", "EL", "PrcAddBtn"},
                                    {"Sf6Bx", "WID", "Sf6AddBtn"},
                                    {"SF8Bx", "G", "Sf8AddBtn"}};
    for (const auto& step : steps) {
      Type(BoxOf(f, step[0]), QString::fromLatin1(step[1]));
      Click(f, step[2]);
    }
    QCOMPARE(f.TextFrame()->Lines(), TextLines{"(95-AM-241(N,EL),,WID,,G)"});
  }

  // The search of a subfield list file is as wide as its longest line.
  void quantitySearchShowsWholeLines() {
    auto frame = Compact();
    TReacFrm& f = *frame;
    OnNextDialog([](TQntSrchDlg& search) {
      auto* list = Child<QListWidget>(search, "CmbLst");
      QCOMPARE(list->count(), 1);
      // allSF8.txt has a single line. The list's viewport must be at least as wide as that line's
      // rendered advance.
      const int line = list->fontMetrics().horizontalAdvance(list->item(0)->text());
      QVERIFY2(list->viewport()->width() >= line, qPrintable(QString::number(list->viewport()->width())));
      Click(search, "OKBtn");
    });
    Click(f, "Sf8SrchBtn");
    // The box shows the chosen line from its beginning.
    QVERIFY(BoxOf(f, "SF8Bx")->currentText().startsWith(QStringLiteral("REL - ")));
  }

  void compactQuantitySearchOfDictionary236() {
    auto frame = Compact();
    TReacFrm& f = *frame;
    // The dialog lists more than 100 rows of Dictionary 236 at first. Choosing the "CS - "
    // reaction type narrows them, and Find on "fission" narrows them further.
    OnNextDialog([](TAllQntSrchDlg& search) {
      QCOMPARE(search.windowTitle(), QStringLiteral("Find Quantities"));
      auto* grid = Child<TDatasetGrid>(search, "FndGrd");
      const int all = grid->RowCount();
      QVERIFY(all > 100);
      ChooseStartingWith(Child<QComboBox>(search, "RctTpBx"), QStringLiteral("CS - "));
      QVERIFY(grid->RowCount() > 0);
      QVERIFY(grid->RowCount() < all);
      Type(Child<QLineEdit>(search, "FndEdt"), QStringLiteral("fission"));
      Click(search, "FndBtn");
      QVERIFY(grid->RowCount() > 0);
      for (int row = 0; row < grid->RowCount(); ++row)
        QVERIFY(ToQt(grid->Model()->CellText(row, 1)).contains(QStringLiteral("ission")));
      Type(Child<QLineEdit>(search, "FndEdt"), QStringLiteral("no such quantity at all"));
      Click(search, "FndBtn");
      QCOMPARE(grid->RowCount(), 0);
      // With no rows, OK is disabled.
      QVERIFY(!Child<QPushButton>(search, "OKBtn")->isEnabled());
      Type(Child<QLineEdit>(search, "FndEdt"), QStringLiteral("fission"));
      Click(search, "FndBtn");
      // The first row is chosen before OK, so a name reaches QntBx.
      grid->GoToRow(0);
      Click(search, "OKBtn");
    });
    Click(f, "QntSrchBtn");
    QVERIFY(BoxOf(f, "QntBx")->currentText().contains(QStringLiteral(" - ")));
    QVERIFY(Enabled(f, "QntAddBtn"));
    // The search leaves no filter behind.
    QCOMPARE(module_->NameFilter, std::string());
    QVERIFY(!module_->DataSet("RctCdQr").Active());
  }

  void fullFrameHeadThenQuantityMakeOneLine() {
    TRctDlg dialog(Setup(), nullptr, &prompter_);
    dialog.show();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Reaction Input"));
    // The full frame's dialog names two help topics, one for Lexfor and one for the program.
    QCOMPARE(dialog.Panel()->LexforTopic(), QStringLiteral("Reaction1"));
    QCOMPARE(dialog.Panel()->ProgramTopic(), QStringLiteral("Reaction"));
    QVERIFY(!Enabled(dialog, "SF14AddBtn"));
    Type(BoxOf(dialog, "TgtBx"), QStringLiteral("92-U-235"));
    Type(BoxOf(dialog, "IncBx"), QStringLiteral("N"));
    // The head "Add" (SF14AddBtn) needs target, incident particle and process together.
    QVERIFY(!Enabled(dialog, "SF14AddBtn"));
    Type(BoxOf(dialog, "PrcBx"), QStringLiteral("F"));
    QVERIFY(Enabled(dialog, "SF14AddBtn"));
    Click(dialog, "SF14AddBtn");
    // The head is written open, ending in a comma, so the quantity can be added after it.
    QCOMPARE(dialog.Lines(), TextLines{"(92-U-235(N,F),"});
    QVERIFY(!Enabled(dialog, "SF14AddBtn"));
    // "Find" narrows the reaction types; the first one's quantities fill QntBx.
    Type(Child<QLineEdit>(dialog, "FndEdt"), QStringLiteral("cross section"));
    Click(dialog, "FndBtn");
    auto* grid = Child<TDatasetGrid>(dialog, "DBGrid1");
    QVERIFY(grid->RowCount() > 0);
    for (int row = 0; row < grid->RowCount(); ++row)
      QVERIFY(ToQt(grid->Model()->CellText(row, 0)).contains(QStringLiteral("ross section"), Qt::CaseInsensitive));
    QVERIFY(BoxOf(dialog, "QntBx")->count() > 0);
    // This loop treats grid row N and TpRctTbl row N as the same record. It moves the grid to the
    // "CS" type, whose quantities include ",SIG".
    Dataset& types = module_->DataSet("TpRctTbl");
    for (int row = 0; row < grid->RowCount(); ++row) {
      if (types.FieldAt(row, "Code") != "CS") continue;
      grid->GoToRow(row);
      break;
    }
    ChooseStartingWith(BoxOf(dialog, "QntBx"), QStringLiteral(",SIG - "));
    QVERIFY(Enabled(dialog, "SF59AddBtn"));
    QVERIFY(!Enabled(dialog, "NewRctBtn"));
    Click(dialog, "SF59AddBtn");
    // The quantity ",SIG" completes the open head and closes it into one code.
    QCOMPARE(dialog.Lines(), TextLines{"(92-U-235(N,F),,SIG)"});
    Click(dialog, "OKBtn");
    QCOMPARE(dialog.result(), static_cast<int>(QDialog::Accepted));
  }

  void fullFrameSecondPageDetail() {
    TRctDlg dialog(Setup(), nullptr, &prompter_);
    dialog.show();
    // Page 1 holds the second set of controls. Its "New Record" button is named "NewRctbtn1" with
    // a lower-case b.
    Child<QTabWidget>(dialog, "PgCntrl")->setCurrentIndex(1);
    Type(BoxOf(dialog, "TgtBx"), QStringLiteral("92-U-235"));
    Type(BoxOf(dialog, "IncBx"), QStringLiteral("N"));
    Type(BoxOf(dialog, "PrcBx"), QStringLiteral("F"));
    QVERIFY(!Enabled(dialog, "NewRctbtn1"));
    Type(BoxOf(dialog, "SF6Bx"), QStringLiteral("SIG"));
    QVERIFY(Enabled(dialog, "SF59AddBtn1"));
    QVERIFY(Enabled(dialog, "NewRctbtn1"));
    Child<QCheckBox>(dialog, "PntUseBx")->click();
    QVERIFY(dialog.PointerUsed());
    Click(dialog, "NewRctbtn1");
    // The pointer value starts at "1", as set by InitLists, and is put in front of the code.
    QCOMPARE(dialog.Lines(), TextLines{"1(92-U-235(N,F),,SIG)"});
    QCOMPARE(BoxOf(dialog, "SF6Bx")->currentText(), QString());
    // As on the compact frame, the SF6 box is emptied and "New Record" is disabled after writing.
    QVERIFY(!Enabled(dialog, "NewRctbtn1"));
  }

  // The full frame's pointer "Add" writes the pointer; every code that carries it steps it on.
  void fullFramePointerAddAndSteps() {
    TRctDlg dialog(Setup(), nullptr, &prompter_);
    dialog.show();
    QVERIFY(!Enabled(dialog, "VlAddBtn"));
    Child<QCheckBox>(dialog, "PntUseBx")->click();
    QVERIFY(Enabled(dialog, "VlAddBtn"));
    Click(dialog, "VlAddBtn");
    QCOMPARE(dialog.Lines(), TextLines{"1"});
    QCOMPARE(Child<QLineEdit>(dialog, "VlEdt")->text(), QStringLiteral("2"));
    // Clearing the text leaves the pointer value at "2", so the next codes carry 2 and 3.
    dialog.SetLines({});
    Child<QTabWidget>(dialog, "PgCntrl")->setCurrentIndex(1);
    for (const char* target : {"92-U-235", "92-U-238"}) {
      Type(BoxOf(dialog, "TgtBx"), QString::fromLatin1(target));
      Type(BoxOf(dialog, "IncBx"), QStringLiteral("N"));
      Type(BoxOf(dialog, "PrcBx"), QStringLiteral("F"));
      Type(BoxOf(dialog, "SF6Bx"), QStringLiteral("SIG"));
      Click(dialog, "NewRctbtn1");
    }
    QCOMPARE(dialog.Lines(), (TextLines{"2(92-U-235(N,F),,SIG)", "3(92-U-238(N,F),,SIG)"}));
    // Each code carrying a pointer steps the value on, here from 2 through 3 to 4.
    QCOMPARE(Child<QLineEdit>(dialog, "VlEdt")->text(), QStringLiteral("4"));
  }

  // "REACTION Edit" of a keyword with pointers 1 and 2 offers 3.
  void editContinuesFromTheLastPointer() {
    TRctDlg dialog(Setup(), nullptr, &prompter_);
    // The second argument is the pointer flag for SyncPointer. The value field continues after the
    // last pointer in the lines, 2, with 3.
    dialog.PrepareEdit({"1(92-U-235(N,F),,SIG)", "2(92-U-238(N,F),,SIG)"}, true);
    dialog.show();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("REACTION Edit"));
    QVERIFY(Child<QCheckBox>(dialog, "PntUseBx")->isChecked());
    QCOMPARE(Child<QLineEdit>(dialog, "VlEdt")->text(), QStringLiteral("3"));
    Child<QTabWidget>(dialog, "PgCntrl")->setCurrentIndex(1);
    Type(BoxOf(dialog, "TgtBx"), QStringLiteral("94-PU-239"));
    Type(BoxOf(dialog, "IncBx"), QStringLiteral("N"));
    Type(BoxOf(dialog, "PrcBx"), QStringLiteral("F"));
    Type(BoxOf(dialog, "SF6Bx"), QStringLiteral("SIG"));
    Click(dialog, "NewRctbtn1");
    QCOMPARE(dialog.Lines().back(), std::string("3(94-PU-239(N,F),,SIG)"));
  }

  // "REACTION Edit" fills the subfields from the code at the file's cursor: one subfield changed is
  // one change; two codes make a combination.
  void editReadsReplacesAndCombinesCodes() {
    TRctDlg dialog(Setup(), nullptr, &prompter_);
    dialog.PrepareEdit({"1(92-U-235(N,F),,SIG)", "2(94-PU-239(N,F),,SIG) Text after"}, true, 1);
    dialog.show();
    QCOMPARE(BoxOf(dialog, "TgtBx")->currentText(), QStringLiteral("94-PU-239"));
    QCOMPARE(BoxOf(dialog, "PrcBx")->currentText(), QStringLiteral("F"));
    QCOMPARE(BoxOf(dialog, "SF6Bx")->currentText(), QStringLiteral("SIG"));
    QCOMPARE(Child<QTabWidget>(dialog, "PgCntrl")->currentIndex(), 1);
    Type(BoxOf(dialog, "SF6Bx"), QStringLiteral("NU"));
    TTtlFr* text = dialog.TextFrame();
    // The first line is 21 characters long, so offset 21 + 4 = 25 lies inside the second line.
    // "Replace" then acts on that line's code.
    text->SetCaretOffset(static_cast<int>(std::string("1(92-U-235(N,F),,SIG)").size()) + 4);
    QVERIFY(Enabled(dialog, "RplcBtn"));
    Click(dialog, "RplcBtn");
    // Only SF6 changes in the second line, and the text after the code stays.
    QCOMPARE(dialog.Lines(), (TextLines{"1(92-U-235(N,F),,SIG)", "2(94-PU-239(N,F),,NU) Text after"}));
    // "Read Code" on the first line takes its subfields.
    text->SetCaretOffset(2);
    Click(dialog, "RdCdBtn");
    QCOMPARE(BoxOf(dialog, "TgtBx")->currentText(), QStringLiteral("92-U-235"));
    QCOMPARE(BoxOf(dialog, "SF6Bx")->currentText(), QStringLiteral("SIG"));
    Child<QComboBox>(dialog, "CmbOpBx")->setCurrentText(QStringLiteral("/"));
    Click(dialog, "CmbnBtn");
    // Both codes are joined with "/" inside one pair of parentheses on the first line, keeping its
    // pointer. The second line is merged in, along with its trailing text.
    QCOMPARE(dialog.Lines(), TextLines{"1((92-U-235(N,F),,SIG)/(94-PU-239(N,F),,NU)) Text after"});
  }

  void okWithoutTextAndCancelWithoutText() {
    TRctDlg dialog(Setup(), nullptr, &prompter_);
    dialog.show();
    Click(dialog, "OKBtn");
    // OK on an empty text keeps the dialog open and shows one message.
    QVERIFY(dialog.isVisible());
    QCOMPARE(prompter_.Messages().size(), std::size_t{1});
    QCOMPARE(prompter_.Messages()[0].text, std::string("Code is not defined"));
    Click(dialog, "CancelBtn");
    QVERIFY(!dialog.isVisible());
    // Cancel closes the dialog and adds no message.
    QCOMPARE(prompter_.Messages().size(), std::size_t{1});
  }

  void pictureHelpOfSf6AndSf8() {
    TRctDlg dialog(Setup(), nullptr, &prompter_);
    dialog.show();
    Child<QTabWidget>(dialog, "PgCntrl")->setCurrentIndex(1);
    Type(BoxOf(dialog, "SF6Bx"), QStringLiteral("SIG"));
    Type(BoxOf(dialog, "SF8Bx"), QStringLiteral("MXW"));
    Click(dialog, "RctHlpBtn");
    QCOMPARE(prompter_.Messages().size(), std::size_t{1});
    // No picture file exists yet, so the help shows this message instead of a dialog.
    QCOMPARE(prompter_.Messages()[0].text, std::string("There is no help on this reaction type"));

    QDir().mkpath(dir_.path() + "/Pictures/SF68");
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // The picture is found under Pictures/SF68 by a name made of SF6, an empty SF7 and SF8.
    QVERIFY(picture.save(dir_.path() + "/Pictures/SF68/SIG,,MXW.jpg", "JPG"));
    // OnNextDialog sets this flag once the help dialog has actually opened.
    bool shown = false;
    OnNextDialog(
        [](TRctHlpDlg& help) {
          QCOMPARE(help.windowTitle(), QStringLiteral("Reaction Help"));
          QVERIFY(help.PictureShown());
          Click(help, "OKBtn");
        },
        &shown);
    Click(dialog, "RctHlpBtn");
    QVERIFY(shown);
    QCOMPARE(prompter_.Messages().size(), std::size_t{1});
    // SF7 given: no picture stands for the combination.
    Type(BoxOf(dialog, "SF7Bx"), QStringLiteral("N"));
    Click(dialog, "RctHlpBtn");
    // Once SF7 is given, no picture file matches, so a second message appears.
    QCOMPARE(prompter_.Messages().size(), std::size_t{2});
  }

  void reactionExamplesOfTheTarget() {
    TRctDlg dialog(Setup(), nullptr, &prompter_);
    dialog.show();
    Type(BoxOf(dialog, "TgtBx"), QStringLiteral("90-TH-232"));
    OnNextDialog([](TSrchRctDlg& search) {
      QCOMPARE(search.windowTitle(), QStringLiteral("Search Reaction Parameters"));
      // With only the target typed, the search offers SF1 unticked and keeps SF2 disabled.
      QVERIFY(Child<QCheckBox>(search, "SF1ChkBx")->isEnabled());
      QVERIFY(!Child<QCheckBox>(search, "SF2ChkBx")->isEnabled());
      QVERIFY(!Child<QCheckBox>(search, "SF1ChkBx")->isChecked());
      Child<QCheckBox>(search, "SF1ChkBx")->click();
      Click(search, "FndBtn");
    });
    OnNextDialog([](TExmpRctDlg& examples) {
      QCOMPARE(examples.windowTitle(), QStringLiteral("Reaction Code  Examples"));
      auto* grid = Child<TDatasetGrid>(examples, "ExmpGrd");
      QVERIFY(grid->RowCount() > 0);
      for (int row = 0; row < grid->RowCount(); ++row)
        QVERIFY(ToQt(grid->Model()->CellText(row, 0)).contains(QStringLiteral("90-TH-232")));
      // Selecting every row and pressing OK adds each example code to the text.
      grid->selectAll();
      Click(examples, "OKBtn");
    });
    Click(dialog, "ExmpBtn");
    const TextLines lines = dialog.Lines();
    QVERIFY(!lines.empty());
    QVERIFY(std::find(lines.begin(), lines.end(), "(90-TH-232(N,F),PR,NU)") != lines.end());
    // Every added line is a whole code for the typed target.
    for (const std::string& line : lines) QVERIFY(line.starts_with("(90-TH-232(") && line.ends_with(")"));
    // The examples search leaves its RctSrchTbl dataset inactive.
    QVERIFY(!module_->DataSet("RctSrchTbl").Active());

    // No box ticked: "Find" closes and nothing is added.
    OnNextDialog([](TSrchRctDlg& search) { Click(search, "FndBtn"); });
    Click(dialog, "ExmpBtn");
    // Find with no box ticked closes the search, and the text is unchanged.
    QCOMPARE(dialog.Lines(), lines);
  }
};

QTEST_MAIN(ReactionFramesTest)
#include "reaction_frames_test.moc"
