// "Import", "Paste " and "Table Export" of the data table editor driven by object name: which groups
// and boxes each format shows, what the check boxes disable, the refusals of OK, "Browse" with the
// remembered folders and filters, the preview windows, and, through the editor's buttons, a real
// corpus table imported from a text file, pasted from the clipboard and exported with "Use Exfor
// Rules" so that the written text reads back as the same cells. Documents and workbooks come from
// a FakeOfficeFiles. With QUILLET_GRAB_DIR set, each dialog is also saved there as a picture.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>

#include "core/memory_lines.h"
#include "core/records.h"
#include "core/prompter.h"
#include "core/settings.h"
#include "core/structure.h"
#include "core/text_file.h"
#include "core/widgets/QtPath.h"
#include "core/widgets/QtText.h"
#include "fake_office_files.h"
#include "tables/data_section.h"
#include "tables/table_export.h"
#include "tables/widgets/DatTbl.h"
#include "tables/widgets/ExfExprtTbl.h"
#include "tables/widgets/ExfImp.h"
#include "tables/widgets/ExfPaste.h"
#include "tables/widgets/PrvDlg.h"
#include "testing/widgets/widget_driving.h"

using namespace quillet;
using namespace quillet::testing;
using quillet::testing_support::FakeOfficeFiles;

namespace {

// The corpus page as read, the index of the chosen subentry in the vector that ParseStructure
// returns for that page, and the sheet loaded from it; the export test parses the page again and
// uses the same index to find the same subentry.
struct RealTable {
  MemoryLines page;
  std::size_t subentry = 0;
  TDataSheet sheet;
};

// The first table of the corpus (in file order) with 3 to 6 columns and 10 to 60 rows, every cell
// filled.
RealTable FindCorpusTable() {
  // Files are listed by name, so every run picks the same table as long as the corpus is
  // unchanged.
  QDir corpus(Exfor() + "/corpus");
  for (const QString& name : corpus.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) {
    const TextFileResult file = ReadTextFile(PathFromQt(corpus.filePath(name)));
    // A file that cannot be read is passed over, and the search goes on to the next one.
    if (!file.ok) continue;
    // The page is stored in the result before parsing, so a match can be returned together with
    // the lines it came from.
    RealTable table{MemoryLines::FromText(file.bytes), 0, {}};
    const std::vector<TSubent> structure = ParseStructure(table.page, KeywordCodes());
    for (std::size_t s = 0; s < structure.size(); ++s) {
      // Subentries with no data, or whose ENDDATA line does not come after the DATA line, cannot
      // hold a table and are skipped.
      if (!structure[s].HasData || structure[s].EndDataLine <= structure[s].DataLine) continue;
      TDataSheet sheet;
      LoadDataTable(table.page, structure[s], sheet);
      // Both bounds are inclusive: a table of 2 or 7 columns, or of 9 or 61 data rows, is skipped.
      if (sheet.ColumnCount() < 3 || sheet.ColumnCount() > 6 || sheet.DataRowCount() < 10 || sheet.DataRowCount() > 60)
        continue;
      // The check runs from row 1, so the heading and unit rows are included; a single empty cell
      // anywhere rejects the table.
      bool full = true;
      for (int r = 1; r <= sheet.RowCount(); ++r)
        for (int c = 1; c <= sheet.ColumnCount(); ++c) full = full && !sheet.Cell(r, c).empty();
      if (!full) continue;
      // s is a position in the parsed vector, not a number read from the file.
      table.subentry = s;
      table.sheet = sheet;
      return table;
    }
  }
  // qFatal does not return, so the whole test run stops when no corpus file has a suitable table.
  qFatal("no corpus table");
}

// The heading and unit rows of the sheet only.
TDataSheet Titles(const TDataSheet& sheet) {
  // Copy the sheet, then cut it to kUnitRow rows while keeping its column count; every data row
  // after the unit row is dropped.
  TDataSheet titles = sheet;
  titles.Resize(kUnitRow, sheet.ColumnCount());
  return titles;
}

// The data rows as text, one line a row, cells separated by the separator, lines by CR LF.
std::string DataRowsText(const TDataSheet& sheet, const std::string& separator) {
  std::string text;
  // Rows and columns are 1-based, and RowCount is inclusive, so the last data row is written too.
  for (int r = kFirstDataRow; r <= sheet.RowCount(); ++r) {
    // The separator goes only before the second and later cells: cells "1." and "2." with "\t"
    // give "1.\t2.".
    for (int c = 1; c <= sheet.ColumnCount(); ++c) text += (c > 1 ? separator : "") + sheet.Cell(r, c);
    // Every row ends in CR LF, the last one included, so a non-empty result always ends with
    // "\r\n".
    text += "\r\n";
  }
  return text;
}

}  // namespace

// init resets the prompter, settings, fake office files and recorded file questions before each
// test, while initTestCase finds the corpus table once and all tests share it.
class TableImportDialogsTest : public QObject {
  Q_OBJECT

 private:
  // Holds every file the tests write and the configuration folder; QTemporaryDir removes it when
  // the test object is destroyed.
  QTemporaryDir dir_;
  ScriptedPrompter prompter_;
  TSettings settings_;
  FakeOfficeFiles office_;
  RealTable real_;
  // Every question passed to chooseFile, in call order; tests read its filter, folder, save flag,
  // suffix and proposed name.
  QList<FileQuestion> questions_;
  QString answer_;  // what "Browse" chooses next
  // Every path passed to openFile, in call order.
  QStringList opened_;
  // The value openFile returns; false sends the preview to the fake document's text instead.
  bool desktopHasApplication_ = true;

  // The lambdas capture this, so answer_ and desktopHasApplication_ are read at call time; a test
  // may set them after the dialog is built. The pointers refer to members, so the object must
  // outlive every dialog that receives them.
  TableFileServices FileServices() {
    TableFileServices files;
    files.office = &office_;
    files.fileSystem = &RealFileSystem();
    files.settings = &settings_;
    files.prompter = &prompter_;
    files.chooseFile = [this](QWidget*, const FileQuestion& question) {
      questions_.append(question);
      return answer_;
    };
    files.openFile = [this](const QString& path) {
      opened_.append(path);
      return desktopHasApplication_;
    };
    return files;
  }

  // Takes the same two lambdas from FileServices, so dialogs the editor opens record into the same
  // questions_ and opened_ lists.
  DataTableServices EditorServices() {
    DataTableServices services;
    services.prompter = &prompter_;
    services.settings = &settings_;
    services.officeFiles = &office_;
    const TableFileServices files = FileServices();
    services.chooseFile = files.chooseFile;
    services.openFile = files.openFile;
    return services;
  }

  // qWaitForWindowExposed waits up to its default timeout; if the editor still is not shown,
  // qFatal stops the run instead of letting later clicks fail less clearly.
  std::unique_ptr<TDtDlg> OpenEditor(const TDataSheet& sheet) {
    auto editor = std::make_unique<TDtDlg>(sheet, EditorServices());
    editor->show();
    if (!QTest::qWaitForWindowExposed(editor.get())) qFatal("the editor is not shown");
    return editor;
  }

  // A template so that any dialog type can be shown and awaited the same way.
  template <typename D>
  static void Show(D& dialog) {
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog)) qFatal("the dialog is not shown");
  }

  // isVisibleTo asks whether the widget would be visible whenever the dialog is, so a group hidden
  // by the format shows as false whether or not the dialog itself is on screen.
  static bool Shown(QWidget& parent, const char* name) { return Child<QWidget>(parent, name)->isVisibleTo(&parent); }

  QString Path(const QString& name) const { return dir_.filePath(name); }

  // Does nothing unless QUILLET_GRAB_DIR is set; processEvents first lets pending layout and paint
  // work finish, so the picture shows the current state, saved as name.png.
  static void Grab(QWidget& widget, const QString& name) {
    const QByteArray dir = qgetenv("QUILLET_GRAB_DIR");
    if (dir.isEmpty()) return;
    QApplication::processEvents();
    widget.grab().save(QString::fromLocal8Bit(dir) + "/" + name + ".png");
  }

  // Only the text of each prompter message, in the order they were shown.
  std::vector<std::string> Messages() const {
    std::vector<std::string> out;
    for (const auto& m : prompter_.Messages()) out.push_back(m.text);
    return out;
  }

 private slots:
  // XDG_CONFIG_HOME points inside the temporary folder, so configuration written during the run
  // goes there on platforms that honour it; the corpus search runs once here for all tests.
  void initTestCase() {
    QVERIFY(dir_.isValid());
    qputenv("XDG_CONFIG_HOME", (dir_.path() + "/config").toLocal8Bit());
    real_ = FindCorpusTable();
  }

  // Both catalogs start at the temporary folder with a trailing "/", which the Browse checks
  // expect as the folder. Clearing the clipboard makes the paste button start disabled.
  void init() {
    prompter_ = ScriptedPrompter();
    settings_ = TSettings();
    settings_.DataImportCatalog = PathFromQt(dir_.path() + "/");
    settings_.DataExportCatalog = PathFromQt(dir_.path() + "/");
    office_ = FakeOfficeFiles();
    questions_.clear();
    opened_.clear();
    answer_.clear();
    desktopHasApplication_ = true;
    QApplication::clipboard()->clear();
  }

  // Table-driven: each case clicks a format, and a Word mode where one is given, then compares
  // every group's visibility; the row group is expected for all four cases.
  void importShowsTheGroupsOfEachFormat() {
    TImpDlg dialog(FileServices(), true);
    Show(dialog);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Import"));
    QVERIFY(Child<QRadioButton>(dialog, "TxtRdBtn")->isChecked());
    QVERIFY(Child<QRadioButton>(dialog, "CrLfRdBtn")->isChecked());
    QVERIFY(Child<QRadioButton>(dialog, "SpcRdBtn")->isChecked());
    struct Expected {
      const char* format;
      const char* wordMode;
      bool options, lineEnd, wordImport, wordTable, separator, columns, sheet;
    };
    const Expected cases[] = {
        {"TxtRdBtn", nullptr, true, true, false, false, true, false, false},
        {"WrdRdBtn", "WrdTxtRdBtn", true, false, true, false, true, false, false},
        {"WrdRdBtn", "WrdTblRdBtn", true, false, true, true, false, true, false},
        {"XlsRdBtn", nullptr, false, false, false, false, false, true, true},
    };
    for (const Expected& e : cases) {
      ClickRadio(Child<QRadioButton>(dialog, e.format));
      if (e.wordMode != nullptr) ClickRadio(Child<QRadioButton>(dialog, e.wordMode));
      // Names the case in failure messages, for example "WrdRdBtn WrdTblRdBtn".
      const QByteArray what = QByteArray(e.format) + " " + (e.wordMode != nullptr ? e.wordMode : "");
      QVERIFY2(Shown(dialog, "ImpOptGrpBx") == e.options, what);
      QVERIFY2(Shown(dialog, "LnEndGrpBx") == e.lineEnd, what);
      QVERIFY2(Shown(dialog, "WrdImpGrpBx") == e.wordImport, what);
      QVERIFY2(Shown(dialog, "WrdTblGrpBx") == e.wordTable, what);
      QVERIFY2(Shown(dialog, "SepGrpBx") == e.separator, what);
      QVERIFY2(Shown(dialog, "ColGrpBx") == e.columns, what);
      QVERIFY2(Shown(dialog, "SheetCmbBx") == e.sheet, what);
      QVERIFY2(Shown(dialog, "RowGrpBx"), what);
    }
    Grab(dialog, "import-excel");
    ClickRadio(Child<QRadioButton>(dialog, "WrdRdBtn"));
    Grab(dialog, "import-word-table");
    ClickRadio(Child<QRadioButton>(dialog, "TxtRdBtn"));
    Grab(dialog, "import-text");
    // "Separator String" only for "Another String".
    QVERIFY(!Shown(dialog, "SepStrEdt"));
    ClickRadio(Child<QRadioButton>(dialog, "AnthRdBtn"));
    QVERIFY(Shown(dialog, "SepStrEdt"));
  }

  // Built with false, the dialog's new-table box starts unchecked; with true it starts checked, as
  // the last check shows.
  void importCheckBoxesDisableWhatTheyReplace() {
    TImpDlg dialog(FileServices(), false);
    Show(dialog);
    ClickRadio(Child<QRadioButton>(dialog, "XlsRdBtn"));
    QVERIFY(!Child<QCheckBox>(dialog, "NewTblChkBx")->isChecked());  // the sheet is not empty
    QVERIFY(Shown(dialog, "ExstGrpBx"));
    QCOMPARE(Child<QLineEdit>(dialog, "DstRowEdt")->text(), QStringLiteral("3"));
    // The whole source by default; unchecking gives the numbers back.
    QVERIFY(Child<QCheckBox>(dialog, "ColEndChkBx")->isChecked());
    QVERIFY(!Child<QLineEdit>(dialog, "ColNumEdt")->isEnabled());
    QVERIFY(Child<QCheckBox>(dialog, "RowEndChkBx")->isChecked());
    QVERIFY(!Child<QLineEdit>(dialog, "RowNumEdt")->isEnabled());
    // Unchecking "to end" enables the count field it was replacing; the same holds for rows.
    Child<QCheckBox>(dialog, "ColEndChkBx")->click();
    QVERIFY(Child<QLineEdit>(dialog, "ColNumEdt")->isEnabled());
    Child<QCheckBox>(dialog, "RowEndChkBx")->click();
    QVERIFY(Child<QLineEdit>(dialog, "RowNumEdt")->isEnabled());
    // Adding to the end makes both destination fields unused, so both are disabled.
    Child<QCheckBox>(dialog, "AddEndChkBx")->click();
    QVERIFY(!Child<QLineEdit>(dialog, "DstColEdt")->isEnabled());
    QVERIFY(!Child<QLineEdit>(dialog, "DstRowEdt")->isEnabled());
    Child<QCheckBox>(dialog, "NewTblChkBx")->click();
    QVERIFY(!Shown(dialog, "ExstGrpBx"));
    TImpDlg empty(FileServices(), true);
    QVERIFY(Child<QCheckBox>(empty, "NewTblChkBx")->isChecked());
  }

  // Browse stores the chosen file's folder as DataImportCatalog, so the next Browse starts in
  // "books/" even after the format changes.
  void importBrowseRemembersTheFolderAndFillsTheSheets() {
    TImpDlg dialog(FileServices(), true);
    Show(dialog);
    QPushButton* ok = Child<QPushButton>(dialog, "OKBtn");
    QVERIFY(!ok->isEnabled());
    QDir().mkpath(Path("books"));
    // The upper-case suffix is still accepted; the fake workbook is keyed by the same path through
    // PathFromQt, so its two sheet names fill the list.
    answer_ = Path("books/Table.XLSX");
    WriteFile(answer_, "stand-in");
    FakeOfficeFiles::Workbook workbook;
    workbook.sheetNames = {"Cross sections", "Notes"};
    office_.workbooks[PathFromQt(answer_)] = workbook;
    ClickRadio(Child<QRadioButton>(dialog, "XlsRdBtn"));
    Click(dialog, "BrwsBtn");
    QCOMPARE(questions_.size(), 1);
    QCOMPARE(questions_[0].filter, QStringLiteral("EXCEL Tables(*.xlsx *.xls);;All Files (*.*)"));
    QCOMPARE(questions_[0].folder, dir_.path() + "/");
    QVERIFY(!questions_[0].save);
    QCOMPARE(Child<QLineEdit>(dialog, "FlNmEdt")->text(), answer_);
    QVERIFY(Child<QLineEdit>(dialog, "FlNmEdt")->isReadOnly());
    QCOMPARE(settings_.DataImportCatalog, PathFromQt(Path("books") + "/"));
    QComboBox* sheets = Child<QComboBox>(dialog, "SheetCmbBx");
    QCOMPARE(sheets->count(), 2);
    QCOMPARE(sheets->currentText(), QStringLiteral("Cross sections"));
    QVERIFY(ok->isEnabled());
    // Another format clears the name.
    ClickRadio(Child<QRadioButton>(dialog, "WrdRdBtn"));
    QVERIFY(Child<QLineEdit>(dialog, "FlNmEdt")->text().isEmpty());
    QVERIFY(!ok->isEnabled());
    // An empty answer stands for a cancelled choice; only the question itself is checked.
    answer_.clear();
    Click(dialog, "BrwsBtn");
    QCOMPARE(questions_.back().filter, QStringLiteral("WORD Files(*.docx *.doc);;All Files (*.*)"));
    QCOMPARE(questions_.back().folder, Path("books") + "/");
  }

  // With the reader missing, filling the sheet list fails with the message and no sheets are read.
  void importReaderMissingForTheSheetListSaysSo() {
    TImpDlg dialog(FileServices(), true);
    Show(dialog);
    answer_ = Path("old.xls");
    WriteFile(answer_, "stand-in");
    office_.readStatus = OfficeReadStatus::ReaderMissing;
    ClickRadio(Child<QRadioButton>(dialog, "XlsRdBtn"));
    Click(dialog, "BrwsBtn");
    QCOMPARE(Messages(), std::vector<std::string>{"EXCEL is not set on this computer. Import is impossible."});
  }

  // "2.5" is not an integer, so OK leaves the dialog open with result Rejected. After "2", OK
  // accepts: start 2, rows to the end, a comma separator, and a new table because the dialog was
  // built with true.
  void importOkStaysOpenWithANumberBoxThatIsNoInteger() {
    TImpDlg dialog(FileServices(), true);
    Show(dialog);
    answer_ = Path("a.txt");
    WriteFile(answer_, "1.\r\n");
    Click(dialog, "BrwsBtn");
    Type(Child<QLineEdit>(dialog, "RowStrtEdt"), QStringLiteral("2.5"));
    Click(dialog, "OKBtn");
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    Type(Child<QLineEdit>(dialog, "RowStrtEdt"), QStringLiteral("2"));
    Type(Child<QLineEdit>(dialog, "RowNumEdt"), QStringLiteral("x"));  // disabled: not read
    ClickRadio(Child<QRadioButton>(dialog, "ComaRdBtn"));
    Click(dialog, "OKBtn");
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.Options().rows.start, 2);
    QVERIFY(dialog.Options().rows.toEnd);
    QCOMPARE(dialog.Options().separator, std::string(","));
    QVERIFY(dialog.Options().destination.newTable);
    QCOMPARE(dialog.Options().fileName, PathFromQt(answer_));
  }

  // A text file is shown read-only in the preview; a Word file goes to openFile; when that returns
  // false, the fake document's lines are shown instead.
  void importPreviewShowsTextAndOpensDocuments() {
    TImpDlg dialog(FileServices(), true);
    Show(dialog);
    answer_ = Path("preview.txt");
    WriteFile(answer_, "EN DATA\r\n1. 2.\r\n");
    Click(dialog, "BrwsBtn");
    bool seen = false;
    // The callback runs inside the modal preview and sets seen, so the check after the click
    // proves that a preview appeared.
    OnNextDialog(
        [this](TPrvDlg& preview) {
          QCOMPARE(preview.windowTitle(), QStringLiteral("Preview of File ") + answer_);
          QPlainTextEdit* memo = Child<QPlainTextEdit>(preview, "PrvMemo");
          QVERIFY(memo->isReadOnly());
          QVERIFY(memo->toPlainText().startsWith(QStringLiteral("EN DATA")));
          Grab(preview, "preview-file");
        },
        &seen);
    Click(dialog, "PrvBtn");
    QVERIFY(seen);
    ClickRadio(Child<QRadioButton>(dialog, "WrdRdBtn"));
    answer_ = Path("doc.docx");
    WriteFile(answer_, "stand-in");
    Click(dialog, "BrwsBtn");
    Click(dialog, "PrvBtn");
    QCOMPARE(opened_, QStringList{answer_});
    // Without an application for it, the document's text is shown.
    desktopHasApplication_ = false;
    DocumentContent content;
    content.lines = {"Table of cross sections"};
    office_.documents[PathFromQt(answer_)] = content;
    seen = false;
    OnNextDialog(
        [](TPrvDlg& preview) {
          QVERIFY(Child<QPlainTextEdit>(preview, "PrvMemo")->toPlainText().contains("Table of cross sections"));
        },
        &seen);
    Click(dialog, "PrvBtn");
    QVERIFY(seen);
  }

  // The data rows are written tab-separated, and the editor holds only the title rows, so
  // importing into the existing table rebuilds the whole sheet; Undo brings back the titles alone.
  void realCorpusTableImportedFromATextFile() {
    const QString file = Path("corpus-table.txt");
    WriteFile(file, QByteArray::fromStdString(DataRowsText(real_.sheet, "\t")));
    auto editor = OpenEditor(Titles(real_.sheet));
    answer_ = file;
    OnNextDialog([this](TImpDlg& dialog) {
      Click(dialog, "BrwsBtn");
      ClickRadio(Child<QRadioButton>(dialog, "TabRdBtn"));
      QVERIFY(Child<QCheckBox>(dialog, "RowEndChkBx")->isChecked());
      QVERIFY(!Child<QCheckBox>(dialog, "NewTblChkBx")->isChecked());
      Click(dialog, "OKBtn");
    });
    Click(*editor, "ImpBtn");
    QCOMPARE(editor->Sheet(), real_.sheet);
    QVERIFY(editor->Editor().Modified());
    QVERIFY(Child<QPushButton>(*editor, "UndoBtn")->isEnabled());
    QVERIFY(prompter_.Messages().empty());
    Click(*editor, "UndoBtn");
    QCOMPARE(editor->Sheet(), Titles(real_.sheet));
  }

  // With the Word reader missing, the message is shown, the sheet is unchanged and there is
  // nothing to undo.
  void importOfAMissingWordReaderSaysSoAndChangesNothing() {
    const QString file = Path("t.doc");
    WriteFile(file, "stand-in");
    office_.readStatus = OfficeReadStatus::ReaderMissing;
    auto editor = OpenEditor(real_.sheet);
    answer_ = file;
    OnNextDialog([](TImpDlg& dialog) {
      ClickRadio(Child<QRadioButton>(dialog, "WrdRdBtn"));
      Click(dialog, "BrwsBtn");
      Click(dialog, "OKBtn");
    });
    Click(*editor, "ImpBtn");
    QCOMPARE(Messages(), std::vector<std::string>{"WORD is not set on this computer. Import is impossible."});
    QCOMPARE(editor->Sheet(), real_.sheet);
    QVERIFY(!Child<QPushButton>(*editor, "UndoBtn")->isEnabled());
  }

  // The paste button follows the clipboard, so QTRY_VERIFY polls until it becomes enabled. The
  // rows are comma-separated, and with Comma chosen the pasted cells equal the real sheet.
  void pasteOfTheRealTableAfterItsRows() {
    auto editor = OpenEditor(Titles(real_.sheet));
    QPushButton* paste = Child<QPushButton>(*editor, "PasteBtn");
    QVERIFY(!paste->isEnabled());  // an empty clipboard
    QApplication::clipboard()->setText(ToQt(DataRowsText(real_.sheet, ",")));
    QTRY_VERIFY(paste->isEnabled());
    OnNextDialog([](TPasteDlg& dialog) {
      QCOMPARE(dialog.windowTitle(), QStringLiteral("Paste "));
      QVERIFY(!Child<QCheckBox>(dialog, "NewTblChkBx")->isChecked());
      QCOMPARE(Child<QLineEdit>(dialog, "DstRowEdt")->text(), QStringLiteral("3"));
      QCOMPARE(Child<QCheckBox>(dialog, "AddEndChkBx")->text(), QStringLiteral("Add to End of Table"));
      QVERIFY(Child<QRadioButton>(dialog, "CrLfRdBtn")->isChecked());
      ClickRadio(Child<QRadioButton>(dialog, "ComaRdBtn"));
      ClickRadio(Child<QRadioButton>(dialog, "CrRdBtn"));
      Grab(dialog, "paste");
      Click(dialog, "OKBtn");
    });
    Click(*editor, "PasteBtn");
    QCOMPARE(editor->Sheet(), real_.sheet);
    // The next paste proposes the row after the pasted ones.
    OnNextDialog([this](TPasteDlg& dialog) {
      QCOMPARE(Child<QLineEdit>(dialog, "DstRowEdt")->text(), QString::number(real_.sheet.RowCount() + 1));
      bool seen = false;
      OnNextDialog(
          [](TPrvDlg& preview) {
            QCOMPARE(preview.windowTitle(), QStringLiteral("Preview of ClipBoard Context"));
            QVERIFY(Child<QPlainTextEdit>(preview, "PrvMemo")->toPlainText().contains(','));
          },
          &seen);
      Click(dialog, "PrvBtn");
      QVERIFY(seen);
    });
    Click(*editor, "PasteBtn");
    QCOMPARE(editor->Sheet(), real_.sheet);  // cancelled
  }

  // Text first offers the Exfor-rules box; Word adds its group, and Word table mode hides the box.
  // EXCEL hides the options and shows a sheet name of "Sheet 1". An empty sheet name keeps the
  // dialog open with a message.
  void exportShowsItsOptionsAndRefusesWhatIsMissing() {
    TExprtTblDlg dialog(FileServices());
    Show(dialog);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Table Export"));
    QRadioButton* excel = Child<QRadioButton>(dialog, "XlsRdBtn");
    QVERIFY(Shown(dialog, "ExfRulChkBx"));
    QVERIFY(!Shown(dialog, "WrdExpGrpBx"));
    QVERIFY(!Shown(dialog, "SheetEdt"));
    ClickRadio(Child<QRadioButton>(dialog, "WrdRdBtn"));
    QVERIFY(Shown(dialog, "WrdExpGrpBx"));
    QVERIFY(Shown(dialog, "ExfRulChkBx"));
    ClickRadio(Child<QRadioButton>(dialog, "WrdTblRdBtn"));
    QVERIFY(!Shown(dialog, "ExfRulChkBx"));
    Grab(dialog, "export-word-table");
    ClickRadio(excel);
    QVERIFY(!Shown(dialog, "ExpOptGrpBx"));
    QVERIFY(Shown(dialog, "SheetEdt"));
    QCOMPARE(Child<QLineEdit>(dialog, "SheetEdt")->text(), QStringLiteral("Sheet 1"));
    Grab(dialog, "export-excel");
    QVERIFY(!Child<QPushButton>(dialog, "OKBtn")->isEnabled());
    // The "out" folder is never created, yet Browse still stores it as DataExportCatalog.
    answer_ = Path("out/Table.xlsx");
    Click(dialog, "BrwsBtn");
    QVERIFY(questions_.back().save);
    QCOMPARE(questions_.back().filter, QStringLiteral("EXCEL Tables(*.xlsx);;All Files (*.*)"));
    QCOMPARE(questions_.back().defaultSuffix, QStringLiteral("xlsx"));
    QCOMPARE(questions_.back().proposedName, QStringLiteral("Table"));
    QCOMPARE(settings_.DataExportCatalog, PathFromQt(Path("out") + "/"));
    Type(Child<QLineEdit>(dialog, "SheetEdt"), QString());
    Click(dialog, "OKBtn");
    QVERIFY(dialog.isVisible());
    QCOMPARE(Messages(), std::vector<std::string>{"Name of EXCEL sheet is not determined"});
    // "Use Exfor Rules" takes EXCEL away and switches to Text; unchecking brings it back.
    ClickRadio(Child<QRadioButton>(dialog, "TxtRdBtn"));
    QVERIFY(Child<QLineEdit>(dialog, "FlNmEdt")->text().isEmpty());
    ClickRadio(excel);
    Child<QCheckBox>(dialog, "ExfRulChkBx")->setChecked(true);  // hidden for EXCEL: set directly
    QVERIFY(Child<QRadioButton>(dialog, "TxtRdBtn")->isChecked());
    QVERIFY(!excel->isVisibleTo(&dialog));
    Grab(dialog, "export-text-rules");
    Child<QCheckBox>(dialog, "ExfRulChkBx")->click();
    QVERIFY(excel->isVisibleTo(&dialog));
  }

  // An empty sheet is refused by the editor with a message.
  void exportOfAnEmptyTableIsRefused() {
    auto editor = OpenEditor(TDataSheet{});
    Click(*editor, "ExportBtn");
    QCOMPARE(Messages(), std::vector<std::string>{"Data Table is empty"});
  }

  // The export must use CR LF, begin with the data record built from the column and data-row
  // counts, and end with ENDDATA. Put back in place of the original data block and parsed again,
  // it must give the same sheet.
  void exportWithExforRulesReadsBackAsTheSameCells() {
    auto editor = OpenEditor(real_.sheet);
    answer_ = Path("exported.TXT");
    OnNextDialog([](TExprtTblDlg& dialog) {
      Child<QCheckBox>(dialog, "ExfRulChkBx")->click();
      Click(dialog, "BrwsBtn");
      Click(dialog, "OKBtn");
    });
    Click(*editor, "ExportBtn");
    QVERIFY(prompter_.Messages().empty());
    const TextFileResult file = ReadTextFile(PathFromQt(answer_));
    QVERIFY(file.ok);
    QVERIFY(file.bytes.find("\r\n") != std::string::npos);
    // The written section in place of the file's own reads back as the same table.
    const std::vector<TSubent> structure = ParseStructure(real_.page, KeywordCodes());
    const TSubent& subent = structure[real_.subentry];
    const MemoryLines exported = MemoryLines::FromText(file.bytes);
    QCOMPARE(exported.Line(1), MakeDataRecord(real_.sheet.ColumnCount(), real_.sheet.DataRowCount()));
    QCOMPARE(exported.Line(exported.LineCount()), std::string("ENDDATA"));
    std::vector<std::string> lines(real_.page.Lines().begin(), real_.page.Lines().begin() + (subent.DataLine - 1));
    lines.insert(lines.end(), exported.Lines().begin(), exported.Lines().end());
    lines.insert(lines.end(), real_.page.Lines().begin() + subent.EndDataLine, real_.page.Lines().end());
    const MemoryLines page(std::move(lines));
    TDataSheet back;
    // The same index is valid because only that one data block was replaced.
    LoadDataTable(page, ParseStructure(page, KeywordCodes())[real_.subentry], back);
    QCOMPARE(back, real_.sheet);

    // A second export to the same name asks before replacing; No leaves the file.
    prompter_.Answer(DialogResult::No);
    OnNextDialog([](TExprtTblDlg& dialog) {
      Click(dialog, "BrwsBtn");
      Click(dialog, "OKBtn");
    });
    Click(*editor, "ExportBtn");
    QCOMPARE(Messages(), std::vector<std::string>{"File " + PathFromQt(answer_) + " exists. Replase it?"});
    QCOMPARE(ReadTextFile(PathFromQt(answer_)).bytes, file.bytes);
  }

  // The fake office writer records the output kind, the sheet name and the cells; the cells must
  // equal SheetCells of the real sheet.
  void exportToAWorkbookHandsEveryCellToTheWriter() {
    auto editor = OpenEditor(real_.sheet);
    answer_ = Path("book.xlsx");
    OnNextDialog([](TExprtTblDlg& dialog) {
      ClickRadio(Child<QRadioButton>(dialog, "XlsRdBtn"));
      Click(dialog, "BrwsBtn");
      Type(Child<QLineEdit>(dialog, "SheetEdt"), QStringLiteral("Data"));
      Click(dialog, "OKBtn");
    });
    Click(*editor, "ExportBtn");
    QCOMPARE(office_.written.kind, FakeOfficeFiles::Written::Kind::Workbook);
    QCOMPARE(office_.written.sheetName, std::string("Data"));
    QCOMPARE(office_.written.cells, SheetCells(real_.sheet));
  }

  // Opens the editor only to save its picture when QUILLET_GRAB_DIR is set; otherwise it checks
  // nothing.
  void grabTheEditor() {
    auto editor = OpenEditor(real_.sheet);
    Grab(*editor, "data-table");
  }
};

// QTEST_MAIN creates the application object and runs every private slot of the test class.
QTEST_MAIN(TableImportDialogsTest)
#include "table_import_dialogs_test.moc"
