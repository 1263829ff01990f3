/*
 * Builds two small modal dialogs for entry bookkeeping; their answers are read back after exec.
 * TEntrTtlDlg edits a proposed entry number under kEntryNumberMask together with one flag check
 * box, and returns the number trimmed and upper-cased. TSelSbntDlg lists subentry numbers as
 * checkable items and returns the rows the user ticked. Both close through OK (accept) or Cancel
 * (reject).
 */
#include "workspace/widgets/ExfEntr.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "core/widgets/QtText.h"

namespace quillet {

namespace {

// The button has no parent until it is added to a layout, which reparents it to the dialog.
QPushButton* DialogButton(const QString& name, const QString& caption) {
  auto* button = new QPushButton(caption);
  button->setObjectName(name);
  return button;
}

}  // namespace

TEntrTtlDlg::TEntrTtlDlg(const std::string& proposedNumber, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("EntrTtlDlg"));
  setWindowTitle(QStringLiteral("Add ENTRY and ENDENTRY"));
  auto* layout = new QVBoxLayout(this);

  auto* numberRow = new QHBoxLayout;
  auto* label = new QLabel(QStringLiteral("ENTRY Number"));
  numberBox_ = new QLineEdit;
  numberBox_->setObjectName(QStringLiteral("EntrNmbEdt"));
  numberBox_->setInputMask(QString::fromLatin1(kEntryNumberMask));
  numberBox_->setText(ToQt(proposedNumber));
  numberBox_->setMaximumWidth(80);
  label->setBuddy(numberBox_);
  numberRow->addWidget(label);
  numberRow->addWidget(numberBox_);
  numberRow->addStretch();
  layout->addLayout(numberRow);

  flagBox_ = new QCheckBox(QStringLiteral("'C' in the 11th Position"));
  flagBox_->setObjectName(QStringLiteral("CPosChBx"));
  layout->addWidget(flagBox_);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  QPushButton* ok = DialogButton(QStringLiteral("OKBtn"), QStringLiteral("OK"));
  QPushButton* cancel = DialogButton(QStringLiteral("CancelBtn"), QStringLiteral("Cancel"));
  ok->setDefault(true);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  // Set once for the proposed number and then on every edit, so an incomplete proposal starts with
  // OK disabled.
  ok->setEnabled(numberBox_->hasAcceptableInput());
  connect(numberBox_, &QLineEdit::textChanged, ok, [this, ok] { ok->setEnabled(numberBox_->hasAcceptableInput()); });
  numberBox_->setFocus();
  // The cursor is placed at the start so typing begins at the first masked position.
  numberBox_->setCursorPosition(0);
}

// Trimmed because the mask leaves blanks in unfilled positions. Upper-cased because the first
// position also takes lower-case letters, so "a1234" is returned as "A1234".
std::string TEntrTtlDlg::EntryNumber() const { return FromQt(numberBox_->text().trimmed().toUpper()); }

bool TEntrTtlDlg::FlagC() const { return flagBox_->isChecked(); }

TSelSbntDlg::TSelSbntDlg(const std::vector<std::string>& numbers, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("SelSbntDlg"));
  setWindowTitle(QStringLiteral("Select SUBENtT Records for Ateration"));
  auto* layout = new QHBoxLayout(this);

  list_ = new QListWidget;
  list_->setObjectName(QStringLiteral("SbntChLst"));
  for (const std::string& number : numbers) {
    auto* item = new QListWidgetItem(ToQt(number), list_);
    // Without ItemIsEditable the number text cannot be changed; only its check state can.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
    item->setCheckState(Qt::Unchecked);
  }
  layout->addWidget(list_, 1);

  auto* panel = new QVBoxLayout;
  QPushButton* ok = DialogButton(QStringLiteral("OKBtn"), QStringLiteral("OK"));
  QPushButton* cancel = DialogButton(QStringLiteral("CancelBtn"), QStringLiteral("Cancel"));
  ok->setDefault(true);
  panel->addWidget(ok);
  panel->addWidget(cancel);
  panel->addStretch();
  layout->addLayout(panel);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  // The size is fixed before centring, so rect() already measures 300 x 260 and the dialog lands
  // in the middle of the primary screen's free area. Without a primary screen it keeps its default
  // position.
  setFixedSize(300, 260);
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
}

std::vector<int> TSelSbntDlg::Checked() const {
  std::vector<int> checked;
  // Rows match positions in the numbers vector passed to the constructor, because the items were
  // added in that order.
  for (int row = 0; row < list_->count(); ++row)
    if (list_->item(row)->checkState() == Qt::Checked) checked.push_back(row);
  return checked;
}

}  // namespace quillet
