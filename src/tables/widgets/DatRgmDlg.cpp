#include "tables/widgets/DatRgmDlg.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace quillet {

TDatRgmDlg::TDatRgmDlg(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("DatRgmDlg"));
  setWindowTitle(QStringLiteral("DATA Input Mode"));
  auto* layout = new QVBoxLayout(this);
  auto* message = new QLabel(QStringLiteral("This SUBENTRY already contains DATA section! "));
  message->setObjectName(QStringLiteral("MsgLbl"));
  layout->addWidget(message);
  auto* group = new QGroupBox(QStringLiteral("What to Do:"));
  group->setObjectName(QStringLiteral("RgmRdGrp"));
  auto* inner = new QVBoxLayout(group);
  RplRdBtn = new QRadioButton(QStringLiteral("Replace DATA Section"));
  RplRdBtn->setObjectName(QStringLiteral("RplRdBtn"));
  RplRdBtn->setChecked(true);
  AddTtlRdBtn = new QRadioButton(QStringLiteral("Add Data Table with Column Titles"));
  AddTtlRdBtn->setObjectName(QStringLiteral("AddTtlRdBtn"));
  AddRowsRdBtn = new QRadioButton(QStringLiteral("Add Data Table without Column Titles"));
  AddRowsRdBtn->setObjectName(QStringLiteral("AddRowsRdBtn"));
  for (QRadioButton* button : {RplRdBtn, AddTtlRdBtn, AddRowsRdBtn}) inner->addWidget(button);
  layout->addWidget(group);
  auto* buttons = new QDialogButtonBox;
  QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  ok->setObjectName(QStringLiteral("OKBtn"));
  ok->setDefault(true);
  QPushButton* cancel = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
  cancel->setObjectName(QStringLiteral("CancelBtn"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

DataInputMode TDatRgmDlg::Mode() const {
  if (AddTtlRdBtn->isChecked()) return DataInputMode::AddWithTitles;
  if (AddRowsRdBtn->isChecked()) return DataInputMode::AddWithoutTitles;
  return DataInputMode::Replace;
}

std::optional<DataInputMode> TDatRgmDlg::Ask(QWidget* parent) {
  TDatRgmDlg dialog(parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Mode();
}

}  // namespace quillet
