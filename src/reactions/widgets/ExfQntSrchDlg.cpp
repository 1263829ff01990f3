/*
 * Implements the list-file search dialog. The constructor builds a find row, a result list and
 * Select/Cancel buttons, and wires Find to FndBtnClick. The first showEvent loads the list file
 * into store_ and runs a first search with an empty edit. Every Find reruns SearchListFile over
 * the same store with the edit's text and rebuilds the list. Refresh takes the items, the
 * preselected row and whether Select is enabled from the search result, then widens the dialog to
 * fit. done frees the store only when it was loaded, so load and free pair up once per dialog.
 */
#include "reactions/widgets/ExfQntSrchDlg.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QScreen>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "core/widgets/DialogPrompter.h"
#include "core/widgets/QtText.h"

namespace quillet {

namespace {
// Shared by every dialog built without a prompter; the function-local static lives until program
// exit, so prompter_ never dangles.
DialogPrompter& DefaultPrompter() {
  static DialogPrompter prompter;
  return prompter;
}
}  // namespace

TQntSrchDlg::TQntSrchDlg(std::string programDir, const QString& caption, std::string listFileName, QWidget* parent,
                         Prompter* prompter)
    : QDialog(parent),
      programDir_(std::move(programDir)),
      listFileName_(std::move(listFileName)),
      prompter_(prompter != nullptr ? prompter : &DefaultPrompter()) {
  setObjectName(QStringLiteral("QntSrchDlg"));
  setWindowTitle(caption);
  auto* layout = new QVBoxLayout(this);
  auto* findGroup = new QGroupBox(QStringLiteral("Text to Find"), this);
  auto* findLayout = new QHBoxLayout(findGroup);
  FndEdt = new QLineEdit(findGroup);
  FndEdt->setObjectName(QStringLiteral("FndEdt"));
  FndBtn = new QPushButton(QStringLiteral("Find"), findGroup);
  FndBtn->setObjectName(QStringLiteral("FndBtn"));
  FndBtn->setToolTip(QStringLiteral("Find symbol combination in dictionary"));
  findLayout->addWidget(FndEdt);
  findLayout->addWidget(FndBtn);
  layout->addWidget(findGroup);
  CmbLst = new QListWidget(this);
  CmbLst->setObjectName(QStringLiteral("CmbLst"));
  layout->addWidget(CmbLst);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  OKBtn = new QPushButton(QStringLiteral("Select"), this);
  OKBtn->setObjectName(QStringLiteral("OKBtn"));
  OKBtn->setToolTip(QStringLiteral("Take highlighted code"));
  OKBtn->setDefault(true);
  CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
  CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
  buttons->addWidget(OKBtn);
  buttons->addWidget(CancelBtn);
  layout->addLayout(buttons);
  connect(FndBtn, &QPushButton::clicked, this, &TQntSrchDlg::FndBtnClick);
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

TQntSrchDlg::~TQntSrchDlg() = default;

void TQntSrchDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // showEvent runs on every show, so the file is loaded and the list filled only the first time;
  // showing the dialog again keeps the typed text and the last result.
  if (loadedOnce_) return;
  loadedOnce_ = true;
  listLoaded_ = store_.LoadListFile(programDir_, listFileName_);
  // The first search runs with empty text, and that search is what fills the list at opening.
  FndEdt->clear();
  Refresh();
}

void TQntSrchDlg::Refresh() {
  const ListSearchResult result = SearchListFile(store_, FromQt(FndEdt->text()));
  // When the file did not load, the edit keeps the user's text instead of the result's SearchText.
  if (listLoaded_) FndEdt->setText(ToQt(result.SearchText));
  CmbLst->clear();
  for (const std::string& line : result.Items) CmbLst->addItem(ToQt(line));
  // A negative Selected means no row is preselected.
  if (result.Selected >= 0) CmbLst->setCurrentRow(result.Selected);
  FitToLines();
  OKBtn->setEnabled(result.SelectEnabled);
}

void TQntSrchDlg::FitToLines() {
  // Wide enough for the longest expansion, within the screen.
  int widest = 0;
  const QFontMetrics metrics(CmbLst->font());
  for (int i = 0; i < CmbLst->count(); ++i) widest = std::max(widest, metrics.horizontalAdvance(CmbLst->item(i)->text()));
  // frame is everything the dialog adds around the list's text area, such as margins, borders and
  // scroll bar; e.g. a 500-wide dialog with a 460-wide viewport gives 40.
  const int frame = width() - CmbLst->viewport()->width();
  int wanted = widest + frame + 8;
  // The cap is the screen's available width less 40. With a 600-pixel line and that 40 frame,
  // wanted is 648, below a 1240 cap on a 1280-wide screen.
  if (const QScreen* screen = this->screen()) wanted = std::min(wanted, screen->availableGeometry().width() - 40);
  // The dialog only grows: a shorter result never shrinks it, and growing also lifts the height to
  // at least 480.
  if (wanted > width()) resize(wanted, std::max(height(), 480));
}

void TQntSrchDlg::FndBtnClick() {
  Refresh();
  // Refresh runs first so the message reflects the new search; an empty list also follows a file
  // that failed to load.
  if (CmbLst->count() == 0) prompter_->InformDialog(std::string(kNothingFoundMessage));
}

std::string TQntSrchDlg::SelectedLine() const {
  const QListWidgetItem* item = CmbLst->currentItem();
  // Reads the list widget rather than store_, so the line can still be taken after done has freed
  // the file.
  return CmbLst->count() > 0 && item != nullptr ? FromQt(item->text()) : std::string();
}

void TQntSrchDlg::done(int result) {
  // done runs for both Select and Cancel; the flag keeps a file that never loaded from being
  // freed.
  if (listLoaded_) store_.FreeListFile();
  QDialog::done(result);
}

}  // namespace quillet
