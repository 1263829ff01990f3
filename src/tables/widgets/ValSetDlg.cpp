#include "tables/widgets/ValSetDlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "core/widgets/QtText.h"
#include "help/help_topics.h"
#include "help/widgets/ExfHelp.h"
#include "tables/data_sheet.h"

namespace quillet {

TValSetDlg::TValSetDlg(const QStringList& headings, int column, int rows,
                       std::function<bool(const ColumnValue&)> apply, QWidget* parent)
    : QDialog(parent), apply_(std::move(apply)) {
  setObjectName(QStringLiteral("ValSetDlg"));
  setWindowTitle(QStringLiteral("Column Value Set"));
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  ColCmbBx = new QComboBox;
  ColCmbBx->setObjectName(QStringLiteral("ColCmbBx"));
  ColCmbBx->addItems(headings);
  ColCmbBx->setCurrentIndex(column - 1);
  CnstEdt = new QLineEdit;
  CnstEdt->setObjectName(QStringLiteral("CnstEdt"));
  const int last = std::max(rows, kFirstDataRow);
  StartSpn = new QSpinBox;
  StartSpn->setObjectName(QStringLiteral("StartSpn"));
  StartSpn->setRange(kFirstDataRow, last);
  StartSpn->setValue(kFirstDataRow);
  EndSpn = new QSpinBox;
  EndSpn->setObjectName(QStringLiteral("EndSpn"));
  EndSpn->setRange(kFirstDataRow, last);
  EndSpn->setValue(last);
  form->addRow(QStringLiteral("Column Name"), ColCmbBx);
  form->addRow(QStringLiteral("Constant Value"), CnstEdt);
  form->addRow(QStringLiteral("Start Row"), StartSpn);
  form->addRow(QStringLiteral("End Row"), EndSpn);
  layout->addLayout(form);
  auto* buttons = new QDialogButtonBox;
  QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  ok->setObjectName(QStringLiteral("OKBtn"));
  ok->setDefault(true);
  QPushButton* cancel = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
  cancel->setObjectName(QStringLiteral("CancelBtn"));
  QPushButton* help = buttons->addButton(QStringLiteral("Help"), QDialogButtonBox::HelpRole);
  help->setObjectName(QStringLiteral("HelpBtn"));
  connect(ok, &QPushButton::clicked, this, [this] {
    if (apply_(Chosen())) accept();
  });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(help, &QPushButton::clicked, this, [] { ShowHelpTopic(ToQt(kTopicConstantValue)); });
  layout->addWidget(buttons);
  setMinimumWidth(280);
}

ColumnValue TValSetDlg::Chosen() const {
  return {ColCmbBx->currentIndex() + 1, FromQt(CnstEdt->text()), StartSpn->value(), EndSpn->value()};
}

}  // namespace quillet
