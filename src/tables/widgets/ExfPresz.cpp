/*
 * Edits precision records. TPreszFrm shows one TPrecision and writes each control change straight
 * into it. TPreszDlg wraps one frame around a single record, and TTblPreszDlg pairs a heading list
 * with one frame that is pointed at the selected column's record. The frame keeps a pointer to the
 * record it shows, so that record must outlive the frame or the next Show. Show loads the controls
 * under the showing_ flag, so the change handlers do not write back the values being loaded, and
 * the example labels are refreshed afterwards.
 */
#include "tables/widgets/ExfPresz.h"
#include "tables/widgets/DialogButtons.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "core/prompter.h"
#include "core/records.h"
#include "core/widgets/QtText.h"
#include "help/help_topics.h"
#include "help/widgets/ExfHelp.h"

namespace quillet {

TPreszFrm::TPreszFrm(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("PreszFrm"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);

  auto* fixed = new QGroupBox(QStringLiteral("Fixed Point Format"));
  auto* fixedGrid = new QGridLayout(fixed);
  DecSpn = new QSpinBox;
  DecSpn->setObjectName(QStringLiteral("DecSpn"));
  // A record value outside 0 to 9 is shown clamped by the spin box, and showing_ keeps the clamped
  // value from being written back during Show.
  DecSpn->setRange(0, 9);
  ErsZrChBx = new QCheckBox(QStringLiteral("Erase Trailing Zero"));
  ErsZrChBx->setObjectName(QStringLiteral("ErsZrChBx"));
  MaxEdt = new QLineEdit;
  MaxEdt->setObjectName(QStringLiteral("MaxEdt"));
  MinEdt = new QLineEdit;
  MinEdt->setObjectName(QStringLiteral("MinEdt"));
  FxdExmpLbl = new QLabel;
  FxdExmpLbl->setObjectName(QStringLiteral("FxdExmpLbl"));
  fixedGrid->addWidget(new QLabel(QStringLiteral("Number of Digits after Decimal Point:")), 0, 0);
  fixedGrid->addWidget(DecSpn, 0, 1);
  fixedGrid->addWidget(ErsZrChBx, 1, 0, 1, 2);
  fixedGrid->addWidget(new QLabel(QStringLiteral("Absolute Value >:")), 2, 0);
  fixedGrid->addWidget(MaxEdt, 2, 1);
  fixedGrid->addWidget(new QLabel(QStringLiteral("Absolute Value <:")), 3, 0);
  fixedGrid->addWidget(MinEdt, 3, 1);
  fixedGrid->addWidget(FxdExmpLbl, 4, 0, 1, 2);
  layout->addWidget(fixed);

  auto* scientific = new QGroupBox(QStringLiteral("Exponent Format"));
  auto* scientificGrid = new QGridLayout(scientific);
  MeanSpn = new QSpinBox;
  MeanSpn->setObjectName(QStringLiteral("MeanSpn"));
  MeanSpn->setRange(1, 7);
  ErsZrExpChBx = new QCheckBox(QStringLiteral("Erase Trailing Zero"));
  ErsZrExpChBx->setObjectName(QStringLiteral("ErsZrExpChBx"));
  ExpExmpLbl = new QLabel;
  ExpExmpLbl->setObjectName(QStringLiteral("ExpExmpLbl"));
  auto* meanLabel =
      new QLabel(QStringLiteral("Total Number of Digits before Exponent (including one before decimal point):"));
  meanLabel->setWordWrap(true);
  scientificGrid->addWidget(meanLabel, 0, 0);
  scientificGrid->addWidget(MeanSpn, 0, 1, Qt::AlignTop);
  scientificGrid->addWidget(ErsZrExpChBx, 1, 0, 1, 2);
  scientificGrid->addWidget(ExpExmpLbl, 2, 0, 1, 2);
  scientificGrid->setColumnStretch(0, 1);
  layout->addWidget(scientific);

  // After SetDecimals, MinEdt is rewritten from the record so the shown lower bound follows it;
  // the blocker keeps MinEdt silent while its text is replaced.
  connect(DecSpn, &QSpinBox::valueChanged, this, [this](int decimals) {
    if (showing_ || record_ == nullptr) return;
    SetDecimals(*record_, decimals);
    const QSignalBlocker block(MinEdt);
    MinEdt->setText(ToQt(MinFixedText(*record_)));
    RefreshExamples();
  });
  connect(ErsZrChBx, &QCheckBox::toggled, this, [this](bool on) {
    if (!showing_ && record_ != nullptr) record_->EraseZero = on;
  });
  connect(ErsZrExpChBx, &QCheckBox::toggled, this, [this](bool on) {
    if (!showing_ && record_ != nullptr) record_->EraseZeroInExponent = on;
  });
  connect(MeanSpn, &QSpinBox::valueChanged, this, [this](int mean) {
    if (showing_ || record_ == nullptr) return;
    record_->Mean = mean;
    RefreshExamples();
  });
  // Text that does not read as a number is ignored.
  connect(MaxEdt, &QLineEdit::textEdited, this, [this](const QString& text) {
    // These handlers do not test showing_, because textEdited fires only on user edits, never on
    // the setText calls in Show.
    if (record_ == nullptr) return;
    // The value is stored on each keystroke whose text parses, so the last text that parses wins.
    if (const std::optional<double> v = ParseNumber(FromQt(text))) record_->MaxFixed = *v;
  });
  connect(MinEdt, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (record_ == nullptr) return;
    if (const std::optional<double> v = ParseNumber(FromQt(text))) record_->MinFixed = *v;
  });
}

void TPreszFrm::Show(TPrecision& record) {
  record_ = &record;
  showing_ = true;
  // Exponent is forced to 2 in the caller's record each time it is shown, so the exponent example
  // always uses 2.
  record.Exponent = 2;
  DecSpn->setValue(record.Decimal);
  ErsZrChBx->setChecked(record.EraseZero);
  MaxEdt->setText(ToQt(MaxFixedText(record)));
  MinEdt->setText(ToQt(MinFixedText(record)));
  MeanSpn->setValue(record.Mean);
  ErsZrExpChBx->setChecked(record.EraseZeroInExponent);
  // showing_ is cleared before the refresh, so later user changes write through to the record.
  showing_ = false;
  RefreshExamples();
}

void TPreszFrm::RefreshExamples() {
  if (record_ == nullptr) return;
  // The labels are built from the record rather than from the controls, so they show what has
  // actually been stored.
  FxdExmpLbl->setText(QStringLiteral("Example:  ") + ToQt(FixedExample(record_->Decimal)));
  ExpExmpLbl->setText(QStringLiteral("Example:  ") + ToQt(ScientificExample(record_->Mean, record_->Exponent)));
}

void AddPrecisionButtons(QDialog& dialog, QLayout& layout) {
  QPushButton* ok = AddDialogButtons(dialog, layout, kTopicDataPrecision);
  // Edits reach the record as they are made, so OK only has to close the dialog; there is nothing
  // to copy on accept.
  QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
}

TPreszDlg::TPreszDlg(const QString& caption, TPrecision& global, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("PreszDlg"));
  setWindowTitle(caption);
  auto* layout = new QVBoxLayout(this);
  auto* frame = new TPreszFrm;
  frame->Show(global);
  layout->addWidget(frame);
  AddPrecisionButtons(*this, *layout);
  setMinimumWidth(420);
}

TTblPreszDlg::TTblPreszDlg(const std::vector<std::string>& headings, TablePrecisions& table,
                           TablePrecisions& defaults, Prompter& prompter, std::function<std::string()> save,
                           QWidget* parent)
    : QDialog(parent), headings_(headings), table_(table), defaults_(defaults), prompter_(prompter),
      save_(std::move(save)) {
  setObjectName(QStringLiteral("TblPreszDlg"));
  setWindowTitle(QStringLiteral("Set Precision for DATA Table"));
  auto* layout = new QVBoxLayout(this);
  auto* row = new QHBoxLayout;
  HdLst = new QListWidget;
  HdLst->setObjectName(QStringLiteral("HdLst"));
  // List rows follow the order of headings_, and Select uses the same index into table_, so table_
  // needs at least as many records as there are headings.
  for (const std::string& heading : headings_) HdLst->addItem(ToQt(heading));
  HdLst->setFixedWidth(120);
  row->addWidget(HdLst);
  auto* right = new QVBoxLayout;
  PrecGrpBx = new QGroupBox;
  PrecGrpBx->setObjectName(QStringLiteral("PrecGrpBx"));
  auto* inner = new QVBoxLayout(PrecGrpBx);
  PreszFrm = new TPreszFrm;
  inner->addWidget(PreszFrm);
  right->addWidget(PrecGrpBx);
  auto* defaultsGroup = new QGroupBox(QStringLiteral("Default Values"));
  auto* defaultsRow = new QHBoxLayout(defaultsGroup);
  auto* load = new QPushButton(QStringLiteral("Load"));
  load->setObjectName(QStringLiteral("LoadBtn"));
  auto* saveButton = new QPushButton(QStringLiteral("Save"));
  saveButton->setObjectName(QStringLiteral("SaveBtn"));
  defaultsRow->addWidget(load);
  defaultsRow->addWidget(saveButton);
  defaultsRow->addStretch();
  right->addWidget(defaultsGroup);
  row->addLayout(right, 1);
  layout->addLayout(row);
  AddPrecisionButtons(*this, *layout);

  connect(HdLst, &QListWidget::currentRowChanged, this, &TTblPreszDlg::Select);
  connect(load, &QPushButton::clicked, this, [this] {
    // On a successful load the selected column is shown again, so the frame displays the record as
    // it now stands.
    if (LoadDefaultPrecisions(prompter_, defaults_, table_)) Select(selected_);
  });
  connect(saveButton, &QPushButton::clicked, this, [this] {
    // save_ runs only after SaveDefaultPrecisions succeeds; an empty function or an empty returned
    // string gives no message.
    if (!SaveDefaultPrecisions(prompter_, table_, defaults_)) return;
    const std::string error = save_ ? save_() : std::string();
    if (!error.empty()) prompter_.ErrorDialog(error);
  });
  // Selecting row 0 emits currentRowChanged, which shows the first column; with no headings, no
  // record is ever shown.
  if (!headings_.empty()) HdLst->setCurrentRow(0);
  setMinimumWidth(560);
}

void TTblPreszDlg::Select(int column) {
  // Ignores -1, which the list reports when it has no current row, and any index past the
  // headings.
  if (column < 0 || column >= static_cast<int>(headings_.size())) return;
  selected_ = column;
  PrecGrpBx->setTitle(QStringLiteral("Precision for ") + ToQt(headings_[static_cast<std::size_t>(column)]));
  PreszFrm->Show(table_[static_cast<std::size_t>(column)]);
}

}  // namespace quillet
