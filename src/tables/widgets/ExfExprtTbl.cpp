/*
 * The table export dialog gathers the format, file name, Excel sheet name, Word mode and
 * EXFOR-rules flag into an ExportOptions. It checks them with ExportOptionsError and keeps them in
 * options_ only on accept. Update is the one place that sets visibility and the OK state from the
 * current choices, and each toggle ends in it. Browse also remembers the chosen folder in the
 * settings' DataExportCatalog.
 */
#include "tables/widgets/ExfExprtTbl.h"

#include <QCheckBox>
#include <QFileInfo>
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
#include "core/widgets/QtPath.h"
#include "core/widgets/QtText.h"
#include "tables/widgets/DialogButtons.h"
#include "tables/widgets/ImpGrps.h"

namespace quillet {

namespace {

QRadioButton* NewRadio(QLayout* layout, const QString& caption, const char* name) {
  auto* button = new QRadioButton(caption);
  button->setObjectName(QString::fromLatin1(name));
  layout->addWidget(button);
  return button;
}

}  // namespace

TExprtTblDlg::TExprtTblDlg(const TableFileServices& services, QWidget* parent) : QDialog(parent), services_(services) {
  setObjectName(QStringLiteral("ExprtDlg"));
  setWindowTitle(QStringLiteral("Table Export"));
  auto* layout = new QVBoxLayout(this);

  auto* file = new QGroupBox(QStringLiteral("Export File"));
  file->setObjectName(QStringLiteral("ExpFlGrpBx"));
  auto* fileLayout = new QGridLayout(file);
  // The shared file-choice rows supply the format radios, the name edit and Browse. The sheet name
  // row is added at grid row 2, beneath them.
  const TFileChoice choice = AddFileChoice(fileLayout, 3);
  TxtRdBtn = choice.TxtRdBtn;
  WrdRdBtn = choice.WrdRdBtn;
  XlsRdBtn = choice.XlsRdBtn;
  FlNmEdt = choice.FlNmEdt;
  QPushButton* browse = choice.BrwsBtn;
  SheetLbl = new QLabel(QStringLiteral("EXCEL Sheet Name:"));
  SheetEdt = new QLineEdit(QString::fromLatin1(kDefaultExportSheet));
  SheetEdt->setObjectName(QStringLiteral("SheetEdt"));
  SheetLbl->setBuddy(SheetEdt);
  fileLayout->addWidget(SheetLbl, 2, 0);
  fileLayout->addWidget(SheetEdt, 2, 1);
  layout->addWidget(file);

  ExpOptGrpBx = new QGroupBox(QStringLiteral("Export Options"));
  ExpOptGrpBx->setObjectName(QStringLiteral("ExpOptGrpBx"));
  auto* options = new QHBoxLayout(ExpOptGrpBx);
  WrdExpGrpBx = new QGroupBox(QStringLiteral("WORD Export"));
  WrdExpGrpBx->setObjectName(QStringLiteral("WrdExpGrpBx"));
  auto* word = new QHBoxLayout(WrdExpGrpBx);
  WrdTxtRdBtn = NewRadio(word, QStringLiteral("Text"), "WrdTxtRdBtn");
  WrdTblRdBtn = NewRadio(word, QStringLiteral("Table"), "WrdTblRdBtn");
  WrdTxtRdBtn->setChecked(true);
  options->addWidget(WrdExpGrpBx);
  ExfRulChkBx = new QCheckBox(QStringLiteral("Use Exfor Rules"));
  ExfRulChkBx->setObjectName(QStringLiteral("ExfRulChkBx"));
  options->addWidget(ExfRulChkBx);
  options->addStretch();
  layout->addWidget(ExpOptGrpBx);
  layout->addStretch();

  // No help topic is given, so only OK and Cancel appear. OK runs OKBtnClick rather than accepting
  // directly.
  OKBtn = AddDialogButtons(*this, *layout);
  connect(OKBtn, &QPushButton::clicked, this, &TExprtTblDlg::OKBtnClick);
  connect(browse, &QPushButton::clicked, this, &TExprtTblDlg::BrowseBtnClick);
  // Switching format clears the file name, so a name chosen with another format's suffix is not
  // kept. The toggled(false) of the button being left is ignored, so this runs once per switch.
  for (QRadioButton* button : {TxtRdBtn, WrdRdBtn, XlsRdBtn})
    connect(button, &QRadioButton::toggled, this, [this](bool checked) {
      if (!checked) return;
      FlNmEdt->clear();
      Update();
    });
  // The Word Text/Table choice decides whether the rules box shows for Word.
  connect(WrdTxtRdBtn, &QRadioButton::toggled, this, &TExprtTblDlg::Update);
  connect(ExfRulChkBx, &QCheckBox::toggled, this, &TExprtTblDlg::RulesChanged);
  Update();
}

TableFileFormat TExprtTblDlg::Format() const {
  return CheckedFormat(WrdRdBtn, XlsRdBtn);
}

void TExprtTblDlg::RulesChanged(bool checked) {
  // Turning rules on hides Excel. If Excel was selected, Text is checked first so no hidden format
  // stays chosen, and that toggle also clears the file name.
  if (checked && XlsRdBtn->isChecked()) TxtRdBtn->setChecked(true);
  XlsRdBtn->setVisible(!checked);
  Update();
}

// Excel shows the sheet row and hides the options, Word shows its group, and the rules box appears
// for Text or Word Text only. OK stays disabled while the name is empty.
void TExprtTblDlg::Update() {
  const TableFileFormat format = Format();
  const bool excel = format == TableFileFormat::Excel;
  const bool word = format == TableFileFormat::Word;
  SheetLbl->setVisible(excel);
  SheetEdt->setVisible(excel);
  ExpOptGrpBx->setVisible(!excel);
  WrdExpGrpBx->setVisible(word);
  ExfRulChkBx->setVisible(format == TableFileFormat::Text || (word && WrdTxtRdBtn->isChecked()));
  OKBtn->setEnabled(!FlNmEdt->text().isEmpty());
}

void TExprtTblDlg::BrowseBtnClick() {
  const TableFileFormat format = Format();
  FileQuestion question;
  question.caption = QStringLiteral("Table Export");
  // Without settings the chooser gets an empty folder.
  question.folder = services_.settings != nullptr ? PathToQt(services_.settings->DataExportCatalog) : QString();
  question.filter = ToQt(ExportFilter(format));
  question.save = true;
  question.defaultSuffix = ToQt(ExportSuffix(format));
  question.proposedName = QString::fromLatin1(kProposedExportName);
  const QString name = ChooseFile(services_, this, question);
  if (name.isEmpty()) return;
  // The folder is stored with a trailing slash.
  if (services_.settings != nullptr) services_.settings->DataExportCatalog = PathFromQt(QFileInfo(name).absolutePath() + "/");
  FlNmEdt->setText(name);
  Update();
}

void TExprtTblDlg::OKBtnClick() {
  ExportOptions options;
  options.format = Format();
  options.fileName = PathFromQt(FlNmEdt->text());
  options.sheetName = FromQt(SheetEdt->text().trimmed());
  options.wordMode = WrdTblRdBtn->isChecked() ? WordExportMode::Table : WordExportMode::Text;
  // The rules flag counts only while the box is visible, so a tick left over from Text does not
  // carry into Excel or Word Table.
  options.exforRules = ExfRulChkBx->isChecked() && ExfRulChkBx->isVisibleTo(this);
  // On refusal the error is shown, the dialog stays open and options_ keeps its earlier value.
  if (const std::optional<std::string> refusal = ExportOptionsError(options)) {
    services_.prompter->ErrorDialog(*refusal);
    return;
  }
  options_ = std::move(options);
  accept();
}

}  // namespace quillet
