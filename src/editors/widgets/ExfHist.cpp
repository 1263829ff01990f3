/*
 * Builds the HISTORY editor: a text frame labelled HISTORY above a date picker, an editable list
 * of history codes read from HistTbl, and "New code". The dialog opens HistTbl in its member
 * initializer, so the table is open before the frame reads it, and closes it in done() only when
 * the dialog really ends accepted. "New code" checks the typed code with HistoryCode, adds a line
 * built from the picked date and that code, then empties the list's selection and text.
 */
#include "editors/widgets/ExfHist.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/widgets/QtText.h"
#include "dictionary/data_module.h"
#include "dictionary/dataset.h"
#include "dictionary/dictionary_text.h"
#include "editors/keyword_records.h"
#include "editors/widgets/ExfTTlFrm.h"

namespace quillet {

THistFrm::THistFrm(Dataset& histTbl, QWidget* parent) : QWidget(parent), histTbl_(histTbl) {
  setObjectName(QStringLiteral("HistFrm"));

  TtlFr = new TTtlFr;
  TtlFr->SetLabel("HISTORY");

  HistGrp = new QGroupBox(QStringLiteral("History Record"));
  HistGrp->setObjectName(QStringLiteral("HistGrp"));

  // Starts on today's date; the dd.MM.yyyy format is only for display, since the record takes the
  // year, month and day as numbers.
  DtTmPck = new QDateEdit(QDate::currentDate());
  DtTmPck->setObjectName(QStringLiteral("DtTmPck"));
  DtTmPck->setCalendarPopup(true);
  DtTmPck->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
  DtTmPck->setMinimumWidth(DtTmPck->sizeHint().width() + 16);
  auto* dateLbl = new QLabel(QStringLiteral("Date :"));
  dateLbl->setBuddy(DtTmPck);

  CmbBx = new QComboBox;
  CmbBx->setObjectName(QStringLiteral("CmbBx"));
  CmbBx->setEditable(true);
  CmbBx->setInsertPolicy(QComboBox::NoInsert);
  CmbBx->setMaxVisibleItems(12);
  CmbBx->setMinimumWidth(260);
  // An inactive table leaves the list empty, and then no default is selected below.
  if (histTbl_.Active()) {
    // A code explained on several lines of the dictionary shows them on one line of the list.
    for (int row = 0; row < histTbl_.RecordCount(); ++row)
      CmbBx->addItem(ToQt(FlattenLines(histTbl_.NameAt(row), " ")));
  }
  // The open list is as wide as its longest line.
  CmbBx->view()->setMinimumWidth(CmbBx->view()->sizeHintForColumn(0) + 24);
  // The default entry is selected only when the list is long enough to contain it.
  if (CmbBx->count() > kHistoryDefaultIndex) CmbBx->setCurrentIndex(kHistoryDefaultIndex);
  auto* codeLbl = new QLabel(QStringLiteral("Code:"));
  codeLbl->setBuddy(CmbBx);

  NewBtn = new QPushButton(QStringLiteral("New code"));
  NewBtn->setObjectName(QStringLiteral("NewBtn"));
  NewBtn->setToolTip(QStringLiteral("Add a new History record"));
  NewBtn->setAutoDefault(false);
  NewBtn->setMinimumWidth(100);

  auto* group = new QGridLayout(HistGrp);
  group->setHorizontalSpacing(8);
  group->addWidget(dateLbl, 0, 0);
  group->addWidget(DtTmPck, 0, 1);
  group->addWidget(codeLbl, 0, 2);
  group->addWidget(CmbBx, 0, 3);
  group->addWidget(NewBtn, 0, 4);
  group->setColumnStretch(3, 1);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(8);
  layout->addWidget(TtlFr, 1);
  layout->addWidget(HistGrp);

  connect(NewBtn, &QPushButton::clicked, this, &THistFrm::NewBtnClick);
}

void THistFrm::NewBtnClick() {
  const std::optional<std::string> code = HistoryCode(FromQt(CmbBx->currentText()), histTbl_, TtlFr->DialogPrompter());
  // HistoryCode gives nothing for text it rejects, asking through the text frame's prompter, and
  // no line is added.
  if (!code) return;
  const QDate date = DtTmPck->date();
  // The date goes over as separate numbers, e.g. {2003, 12, 24}.
  TtlFr->AddCodeLine(HistoryEntryCode({date.year(), date.month(), date.day()}, *code));
  CmbBx->setCurrentIndex(-1);
  CmbBx->clearEditText();
}

namespace {

// The history codes, opened for the dialog.
Dataset& OpenHistTbl(TDtMd& module) {
  Dataset& histTbl = module.DataSet("HistTbl");
  histTbl.Open();
  return histTbl;
}

}  // namespace

THistDlg::THistDlg(TDtMd& module, QWidget* parent, Prompter* prompter)
    : TKeywordDlg(parent, prompter), histTbl_(OpenHistTbl(module)) {
  setObjectName(QStringLiteral("HistDlg"));
  setWindowTitle(QStringLiteral("Handling of Entry"));
  HistFrm_ = new THistFrm(histTbl_);
  ContentLayout()->addWidget(HistFrm_, 1);
  SetTextFrame(HistFrm_->TextFrame());
  SetTopics(QStringLiteral("History"), QStringLiteral("History"));
  resize(640, 400);
}

void THistDlg::done(int result) {
  // Cancel, or an OK that leaves the dialog open, does not close HistTbl here.
  TKeywordDlg::done(result);
  // Closed with OK (the dialog may have stayed open when OK found no text).
  if (result == QDialog::Accepted && this->result() == QDialog::Accepted) histTbl_.Close();
}

}  // namespace quillet
