/*
 * Combines a code frame on the StTbl status dataset with a data-source group that writes a
 * sentence into the code frame's text. The source list comes from kDataSources. For sources where
 * SourceTakesNumber holds, the number box and a reference base frame are shown; for the others
 * they are hidden. "Add Information" builds the reference only for those numbered sources, forms
 * the sentence with DataSourceSentence, and either continues the last text line or starts the
 * first one.
 */
#include "editors/widgets/ExfStat.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "core/widgets/QtText.h"
#include "dictionary/data_module.h"
#include "editors/reference_rules.h"
#include "editors/widgets/ExfCdFrm.h"
#include "editors/widgets/ExfRfrnBsFrm.h"
#include "editors/widgets/ExfTTlFrm.h"

namespace quillet {

TStatFrm::TStatFrm(TDtMd& module, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("StatFrm"));
  CdFrm = new TCodFrm(module);

  SrcGrp = new QGroupBox(QStringLiteral("Additional Information about Data Source"));
  SrcGrp->setObjectName(QStringLiteral("SrcGrp"));
  SrcLbl = new QLabel(ToQt(kDataSourceStart));
  SrcLbl->setObjectName(QStringLiteral("SrcLbl"));
  SrcBx = new QComboBox;
  SrcBx->setObjectName(QStringLiteral("SrcBx"));
  for (const std::string_view source : kDataSources) SrcBx->addItem(ToQt(source));
  NmbLbl = new QLabel(QStringLiteral("Number:"));
  NmbLbl->setObjectName(QStringLiteral("NmbLbl"));
  // The number field with its up-down control.
  NmbEdt = new QSpinBox;
  NmbEdt->setObjectName(QStringLiteral("NmbEdt"));
  // The box takes values from 1 to 9999 and starts at 1. No prefix or suffix is set, so its text
  // is the bare number, such as "3".
  NmbEdt->setRange(1, 9999);
  NmbEdt->setValue(1);
  RfrnBsFrm = new TRfrnBsFrm(module);
  RfrnBsFrm->SetMessageFrame(CdFrm->TextFrame());
  // "Add Information" builds the sentence; the base frame's own button has nothing to do here.
  RfrnBsFrm->NewRecordButton()->hide();
  NewBtn = new QPushButton(QStringLiteral("Add Information"));
  NewBtn->setObjectName(QStringLiteral("NewBtn"));
  NewBtn->setToolTip(QStringLiteral("Create Reference record on input data"));
  NewBtn->setAutoDefault(false);
  NewBtn->setMinimumWidth(kCodeButtonWidth);

  auto* grid = new QGridLayout(SrcGrp);
  grid->addWidget(SrcLbl, 0, 0);
  grid->addWidget(SrcBx, 0, 1);
  grid->addWidget(NmbLbl, 0, 2);
  grid->addWidget(NmbEdt, 0, 3);
  grid->setColumnStretch(4, 1);
  grid->addWidget(NewBtn, 0, 5);
  grid->addWidget(RfrnBsFrm, 1, 0, 1, 6);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(CdFrm, 1);
  layout->addWidget(SrcGrp);

  CdFrm->SetKeyword("STATUS");
  CdFrm->SetDataset(module.DataSet("StTbl"));
  // The name filter is emptied before the code list is filled from StTbl.
  module.NameFilter.clear();
  CdFrm->FillList();
  CdFrm->TextFrame()->EnableFrame(true);
  RfrnBsFrm->LoadTypes();
  SrcBx->setCurrentIndex(0);
  // SourceChosen is called directly because its connection is made only below. This sets the
  // visibility for the first source.
  SourceChosen();

  connect(SrcBx, &QComboBox::currentIndexChanged, this, &TStatFrm::SourceChosen);
  connect(NewBtn, &QPushButton::clicked, this, &TStatFrm::AddInformationClick);
}

TStatFrm::~TStatFrm() = default;

void TStatFrm::SourceChosen() {
  const bool numbered = SourceTakesNumber(FromQt(SrcBx->currentText()));
  NmbLbl->setVisible(numbered);
  NmbEdt->setVisible(numbered);
  RfrnBsFrm->setVisible(numbered);
}

void TStatFrm::AddInformationClick() {
  const std::string source = FromQt(SrcBx->currentText());
  std::optional<std::string> reference;
  // The reference is built with messages off. For a source without a number it stays nullopt, and
  // a refused build also passes nullopt on to DataSourceSentence.
  if (SourceTakesNumber(source)) reference = RfrnBsFrm->BuildReference(false);
  const std::string sentence = DataSourceSentence(source, FromQt(NmbEdt->text()), reference);
  TTtlFr* text = CdFrm->TextFrame();
  // If the text already has lines, the sentence goes onto the last one with both append flags off.
  // An empty text gets the sentence as its first line.
  if (text->HasLines())
    text->AppendToLastLine(sentence, false, false);
  else
    text->AddLine(sentence);
}

TStatDlg::TStatDlg(TDtMd& module, QWidget* parent, Prompter* prompter) : TKeywordDlg(parent, prompter) {
  setObjectName(QStringLiteral("StatDlg"));
  setWindowTitle(QStringLiteral("Input of data status and actual value source"));
  StatFrm = new TStatFrm(module);
  ContentLayout()->addWidget(StatFrm, 1);
  // The status text lives in the code frame's text frame, so the dialog works on that.
  SetTextFrame(StatFrm->CodeFrame()->TextFrame());
  SetTopics(QStringLiteral("Status1"), QStringLiteral("Status"));
  resize(760, 600);
}

TStatDlg::~TStatDlg() = default;

}  // namespace quillet
