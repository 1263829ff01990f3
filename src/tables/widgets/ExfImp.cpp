/*
 * Builds and runs the Import dialog. It lays out the file choice, the import options, the source
 * ranges and the destination, and keeps what is visible in step with the chosen format through
 * Update. Update runs after every change of format, WORD mode, to-the-end box or file. It is the
 * only place that enables OK and Preview, so both stay disabled while the file name is empty.
 * FormatChanged clears the name and sheet list before Update, so a file picked for one format is
 * never reused with another. Browse, Preview and OK share services_ for the settings, office
 * access and messages, and OK packs everything into an ImportOptions for the owner.
 */
#include "tables/widgets/ExfImp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/prompter.h"
#include "core/settings.h"
#include "core/text_file.h"
#include "core/widgets/QtPath.h"
#include "core/widgets/QtText.h"
#include "help/help_topics.h"
#include "tables/widgets/DialogButtons.h"
#include "tables/widgets/ImpGrps.h"
#include "tables/widgets/PrvDlg.h"

namespace quillet {

namespace {

// Upper bound passed to ReadNumberBox for every number box on OK; the lower bound is 1.
constexpr int kMaxNumber = 1000;

// Adds the button to the given layout, so it is parented to the widget that layout is installed
// on.
QRadioButton* NewRadio(QLayout* layout, const QString& caption, const char* name) {
  auto* button = new QRadioButton(caption);
  button->setObjectName(QString::fromLatin1(name));
  layout->addWidget(button);
  return button;
}

// Unlike NewRadio, NewCheck and NewGroup leave placement to the caller.
QCheckBox* NewCheck(const QString& caption, const char* name) {
  auto* box = new QCheckBox(caption);
  box->setObjectName(QString::fromLatin1(name));
  return box;
}

QGroupBox* NewGroup(const QString& title, const char* name) {
  auto* group = new QGroupBox(title);
  group->setObjectName(QString::fromLatin1(name));
  return group;
}

// The text a document or workbook holds, for a preview without the desktop's application.
QString OfficeText(OfficeFiles& office, TableFileFormat format, const std::string& path, const std::string& sheet,
                   std::string& error) {
  std::string text;
  // A document becomes one line for each of its lines, each ended by a newline; a sheet becomes
  // one line per row with its cells joined by tabs.
  if (format == TableFileFormat::Word) {
    DocumentContent document;
    const OfficeReadStatus status = office.ReadDocument(path, document, error);
    // On a failed read, error is replaced by the full message and an empty text is returned; the
    // caller tests error, not the text.
    if (status != OfficeReadStatus::Ok) {
      error = ReadFailureMessage(status, error, format, path, sheet);
      return {};
    }
    for (const std::string& line : document.lines) text += line + "\n";
  } else {
    CellBlock cells;
    const OfficeReadStatus status = office.ReadSheet(path, sheet, cells, error);
    if (status != OfficeReadStatus::Ok) {
      error = ReadFailureMessage(status, error, format, path, sheet);
      return {};
    }
    for (const auto& row : cells) {
      std::string line;
      // The tab goes before every cell except the first, so there is no trailing separator: cells
      // a, b, c give "a\tb\tc".
      for (std::size_t c = 0; c < row.size(); ++c) line += (c > 0 ? "\t" : "") + row[c];
      text += line + "\n";
    }
  }
  return ToQt(text);
}

}  // namespace

TImpDlg::TImpDlg(const TableFileServices& services, bool sheetEmpty, QWidget* parent)
    : QDialog(parent), services_(services) {
  setObjectName(QStringLiteral("ImpDlg"));
  setWindowTitle(QStringLiteral("Import"));
  auto* layout = new QVBoxLayout(this);

  // "Import File"
  QGroupBox* file = NewGroup(QStringLiteral("Import File"), "ImpFlGrpBx");
  auto* fileLayout = new QGridLayout(file);
  // The shared file-choice row supplies the format radios, the name box and Browse; Preview goes
  // at row 1, column 3 beside them, and the sheet row goes on row 2.
  const TFileChoice choice = AddFileChoice(fileLayout, 4);
  TxtRdBtn = choice.TxtRdBtn;
  WrdRdBtn = choice.WrdRdBtn;
  XlsRdBtn = choice.XlsRdBtn;
  FlNmEdt = choice.FlNmEdt;
  QPushButton* browse = choice.BrwsBtn;
  PrvBtn = new QPushButton(QStringLiteral("Preview"));
  PrvBtn->setObjectName(QStringLiteral("PrvBtn"));
  PrvBtn->setAutoDefault(false);
  fileLayout->addWidget(PrvBtn, 1, 3);
  SheetLbl = new QLabel(QStringLiteral("EXCEL Sheet:"));
  SheetCmbBx = new QComboBox;
  SheetCmbBx->setObjectName(QStringLiteral("SheetCmbBx"));
  SheetLbl->setBuddy(SheetCmbBx);
  fileLayout->addWidget(SheetLbl, 2, 0);
  fileLayout->addWidget(SheetCmbBx, 2, 1);
  layout->addWidget(file);

  auto* lower = new QHBoxLayout;
  // "Import Options"
  ImpOptGrpBx = NewGroup(QStringLiteral("Import Options"), "ImpOptGrpBx");
  auto* optionsLayout = new QHBoxLayout(ImpOptGrpBx);
  LnEndGrp = new TLnEndGrp;
  optionsLayout->addWidget(LnEndGrp, 0, Qt::AlignTop);
  auto* word = new QVBoxLayout;
  WrdImpGrpBx = NewGroup(QStringLiteral("WORD Import"), "WrdImpGrpBx");
  auto* wordLayout = new QVBoxLayout(WrdImpGrpBx);
  WrdTxtRdBtn = NewRadio(wordLayout, QStringLiteral("Text"), "WrdTxtRdBtn");
  WrdTblRdBtn = NewRadio(wordLayout, QStringLiteral("Table"), "WrdTblRdBtn");
  WrdTxtRdBtn->setChecked(true);
  word->addWidget(WrdImpGrpBx);
  WrdTblGrpBx = NewGroup(QStringLiteral("WORD Table"), "WrdTblGrpBx");
  auto* tableLayout = new QFormLayout(WrdTblGrpBx);
  TblNumEdt = NewNumberBox("TblNumEdt", 1);
  tableLayout->addRow(QStringLiteral("Table Number:"), TblNumEdt);
  word->addWidget(WrdTblGrpBx);
  word->addStretch();
  optionsLayout->addLayout(word);
  SepGrp = new TSepGrp;
  optionsLayout->addWidget(SepGrp, 0, Qt::AlignTop);
  lower->addWidget(ImpOptGrpBx, 0, Qt::AlignTop);

  // "Source"
  QGroupBox* source = NewGroup(QStringLiteral("Source"), "SrcGrpBx");
  auto* sourceLayout = new QHBoxLayout(source);
  ColGrpBx = NewGroup(QStringLiteral("Columns"), "ColGrpBx");
  auto* columns = new QFormLayout(ColGrpBx);
  ColStrtEdt = NewNumberBox("ColStrtEdt", 1);
  ColNumEdt = NewNumberBox("ColNumEdt", 1);
  ColEndChkBx = NewCheck(QStringLiteral("To the End of Line"), "ColEndChkBx");
  columns->addRow(QStringLiteral("Start Number:"), ColStrtEdt);
  columns->addRow(QStringLiteral("Number of Columns:"), ColNumEdt);
  columns->addRow(ColEndChkBx);
  sourceLayout->addWidget(ColGrpBx, 0, Qt::AlignTop);
  QGroupBox* rowsGroup = NewGroup(QStringLiteral("Rows"), "RowGrpBx");
  auto* rows = new QFormLayout(rowsGroup);
  RowStrtEdt = NewNumberBox("RowStrtEdt", 1);
  RowNumEdt = NewNumberBox("RowNumEdt", 1);
  RowEndChkBx = NewCheck(QStringLiteral("To the End of File"), "RowEndChkBx");
  rows->addRow(QStringLiteral("Start Number:"), RowStrtEdt);
  rows->addRow(QStringLiteral("Number of Rows:"), RowNumEdt);
  rows->addRow(RowEndChkBx);
  sourceLayout->addWidget(rowsGroup, 0, Qt::AlignTop);
  auto* right = new QVBoxLayout;
  right->addWidget(source);
  DstGrp = new TDstGrp(QStringLiteral("Add to the End of Table"));
  // Import proposes kFirstDataRow as the start row, while the paste dialog passes the editor's own
  // start row to the same group.
  DstGrp->SetUp(sheetEmpty, kFirstDataRow);
  right->addWidget(DstGrp);
  right->addStretch();
  lower->addLayout(right);
  layout->addLayout(lower);
  layout->addStretch();

  // OK is wired to OKBtnClick rather than straight to accept, so the dialog closes only after
  // every check in OKBtnClick passes.
  OKBtn = AddDialogButtons(*this, *layout, kTopicImport);
  connect(OKBtn, &QPushButton::clicked, this, &TImpDlg::OKBtnClick);
  connect(browse, &QPushButton::clicked, this, &TImpDlg::BrowseBtnClick);
  connect(PrvBtn, &QPushButton::clicked, this, &TImpDlg::PreviewBtnClick);
  // On a format change, toggled fires both for the radio turned off and for the one turned on;
  // reacting only when checked runs FormatChanged once per change.
  for (QRadioButton* button : {TxtRdBtn, WrdRdBtn, XlsRdBtn})
    connect(button, &QRadioButton::toggled, this, [this](bool checked) {
      if (checked) FormatChanged();
    });
  // WORD-mode and to-the-end changes only affect visibility and enabling, so they call Update
  // without clearing the file name.
  for (QRadioButton* button : {WrdTxtRdBtn, WrdTblRdBtn}) connect(button, &QRadioButton::toggled, this, &TImpDlg::Update);
  for (QCheckBox* box : {ColEndChkBx, RowEndChkBx}) connect(box, &QCheckBox::toggled, this, &TImpDlg::Update);
  // The whole table by default: a file written by "Export Data Table" comes back whole.
  ColEndChkBx->setChecked(true);
  RowEndChkBx->setChecked(true);
  // A final Update sets visibility for the starting format and disables OK and Preview while the
  // name box is still empty.
  Update();
}

TableFileFormat TImpDlg::Format() const {
  // The format is derived from the WORD and EXCEL radios alone.
  return CheckedFormat(WrdRdBtn, XlsRdBtn);
}

void TImpDlg::FormatChanged() {
  FlNmEdt->clear();
  SheetCmbBx->clear();
  Update();
}

// Example: WORD with Table checked shows the options group with WORD Import, WORD Table and the
// Columns group, and hides the sheet row, Line End and Separator. EXCEL hides the whole options
// group and shows the sheet row and Columns.
void TImpDlg::Update() {
  const TableFileFormat format = Format();
  const bool word = format == TableFileFormat::Word;
  const bool wordTable = word && WrdTblRdBtn->isChecked();
  const bool excel = format == TableFileFormat::Excel;
  SheetLbl->setVisible(excel);
  SheetCmbBx->setVisible(excel);
  ImpOptGrpBx->setVisible(!excel);
  LnEndGrp->setVisible(format == TableFileFormat::Text);
  WrdImpGrpBx->setVisible(word);
  WrdTblGrpBx->setVisible(wordTable);
  SepGrp->setVisible(format == TableFileFormat::Text || (word && !wordTable));
  ColGrpBx->setVisible(excel || wordTable);
  // A count box is disabled while its to-the-end box is checked, which matches OKBtnClick skipping
  // that box.
  ColNumEdt->setEnabled(!ColEndChkBx->isChecked());
  RowNumEdt->setEnabled(!RowEndChkBx->isChecked());
  const bool chosen = !FlNmEdt->text().isEmpty();
  OKBtn->setEnabled(chosen);
  PrvBtn->setEnabled(chosen);
}

void TImpDlg::BrowseBtnClick() {
  const TableFileFormat format = Format();
  FileQuestion question;
  question.caption = QStringLiteral("Import");
  // Without settings the question starts with an empty folder, and no folder is remembered.
  question.folder = services_.settings != nullptr ? PathToQt(services_.settings->DataImportCatalog) : QString();
  question.filter = ToQt(ImportFilter(format));
  const QString name = ChooseFile(services_, this, question);
  // A cancelled choice leaves the file name, the sheet list and the settings unchanged.
  if (name.isEmpty()) return;
  const std::string path = PathFromQt(name);
  // The remembered folder is the chosen file's absolute folder with a trailing slash.
  if (services_.settings != nullptr) services_.settings->DataImportCatalog = PathFromQt(QFileInfo(name).absolutePath() + "/");
  FlNmEdt->setText(name);
  // The sheet list is emptied for every chosen file, so sheets of an earlier workbook never
  // remain. It is refilled only when NamesSpreadsheet accepts the path and office access is
  // present.
  SheetCmbBx->clear();
  if (NamesSpreadsheet(path) && services_.office != nullptr) {
    std::vector<std::string> names;
    std::string error;
    const OfficeReadStatus status = services_.office->SheetNames(path, names, error);
    if (status != OfficeReadStatus::Ok) {
      // After a failure the sheet list stays empty, but the file name is still set, so Update
      // enables OK.
      services_.prompter->ErrorDialog(ReadFailureMessage(status, error, TableFileFormat::Excel, path, {}));
    } else {
      for (const std::string& sheet : names) SheetCmbBx->addItem(ToQt(sheet));
      // Choosing the first sheet means a workbook with sheets always has a current sheet name for
      // Preview and OK.
      if (SheetCmbBx->count() > 0) SheetCmbBx->setCurrentIndex(0);
    }
  }
  Update();
}

void TImpDlg::PreviewBtnClick() {
  const QString name = FlNmEdt->text();
  const std::string path = PathFromQt(name);
  // The name in the box is checked against the disk before any read is tried.
  if (!QFileInfo::exists(name)) {
    services_.prompter->ErrorDialog(FileDoesNotExist(path));
    return;
  }
  const TableFileFormat format = Format();
  QString text;
  if (format == TableFileFormat::Text) {
    const TextFileResult file = ReadTextFile(path);
    if (!file.ok) {
      services_.prompter->ErrorDialog(file.error);
      return;
    }
    text = ToQt(file.bytes);
  } else {
    // When OpenFile reports success, the file is handed to the desktop's application and no
    // preview window is shown; the text preview is only the fallback.
    if (OpenFile(services_, name)) return;
    // Without office access, nothing is shown and no message is given.
    if (services_.office == nullptr) return;
    std::string error;
    // For WORD the sheet text is passed as well; OfficeText uses it only for a sheet read and in
    // the failure message.
    text = OfficeText(*services_.office, format, path, FromQt(SheetCmbBx->currentText()), error);
    if (!error.empty()) {
      services_.prompter->ErrorDialog(error);
      return;
    }
  }
  // The preview is a modal local dialog that is destroyed when exec returns.
  TPrvDlg preview(QStringLiteral("Preview of File ") + name, text, this);
  preview.exec();
}

void TImpDlg::OKBtnClick() {
  // Options are built in a local and moved into options_ only after every check passes, so a
  // rejected OK leaves the last accepted options unchanged.
  ImportOptions options;
  options.format = Format();
  options.fileName = PathFromQt(FlNmEdt->text());
  options.sheetName = FromQt(SheetCmbBx->currentText());
  options.wordMode = WrdTblRdBtn->isChecked() ? WordImportMode::Table : WordImportMode::Text;
  // The separator and WORD mode are stored even for formats that do not use them.
  options.separator = SepGrp->Separator();
  const bool wordTable = options.format == TableFileFormat::Word && options.wordMode == WordImportMode::Table;
  const bool columns = options.format == TableFileFormat::Excel || wordTable;
  options.columns.toEnd = ColEndChkBx->isChecked();
  options.rows.toEnd = RowEndChkBx->isChecked();
  // Only the boxes in sight are read.
  auto read = [](QLineEdit* box, bool used, int& value) {
    if (!used) return true;
    const std::optional<int> number = ReadNumberBox(box, 1, kMaxNumber);
    if (number) value = *number;
    return number.has_value();
  };
  // Each read stops OK at the first bad box, and the boxes after it are not read.
  if (!read(TblNumEdt, wordTable, options.tableNumber)) return;
  if (!read(ColStrtEdt, columns, options.columns.start)) return;
  if (!read(ColNumEdt, columns && !options.columns.toEnd, options.columns.count)) return;
  // Rows are always read because the Rows group is shown for every format.
  if (!read(RowStrtEdt, true, options.rows.start)) return;
  if (!read(RowNumEdt, !options.rows.toEnd, options.rows.count)) return;
  const std::optional<Destination> destination = DstGrp->Read();
  // A failed destination read keeps the dialog open, just as a bad number does.
  if (!destination) return;
  options.destination = *destination;
  options_ = std::move(options);
  accept();
}

}  // namespace quillet
