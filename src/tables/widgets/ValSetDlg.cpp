/*
 * Builds a form that picks a column, a constant text and a row range, and hands the picked values
 * to the caller's apply function when OK is clicked. The dialog is accepted only when apply
 * returns true; otherwise it stays open for correction.
 */
#include "tables/widgets/ValSetDlg.h"
#include "tables/widgets/DialogButtons.h"

#include <QComboBox>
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
  // column counts from 1, while the combo index counts from 0; Chosen adds the 1 back.
  ColCmbBx->setCurrentIndex(column - 1);
  CnstEdt = new QLineEdit;
  CnstEdt->setObjectName(QStringLiteral("CnstEdt"));
  // With fewer rows than kFirstDataRow, both ranges shrink to that single row rather than becoming
  // empty.
  const int last = std::max(rows, kFirstDataRow);
  StartSpn = new QSpinBox;
  StartSpn->setObjectName(QStringLiteral("StartSpn"));
  StartSpn->setRange(kFirstDataRow, last);
  StartSpn->setValue(kFirstDataRow);
  EndSpn = new QSpinBox;
  EndSpn->setObjectName(QStringLiteral("EndSpn"));
  EndSpn->setRange(kFirstDataRow, last);
  // End Row starts at the last row, so by default the whole value range from kFirstDataRow down is
  // filled.
  EndSpn->setValue(last);
  form->addRow(QStringLiteral("Column Name"), ColCmbBx);
  form->addRow(QStringLiteral("Constant Value"), CnstEdt);
  form->addRow(QStringLiteral("Start Row"), StartSpn);
  form->addRow(QStringLiteral("End Row"), EndSpn);
  layout->addLayout(form);
  QPushButton* ok = AddDialogButtons(*this, *layout, kTopicConstantValue);
  connect(ok, &QPushButton::clicked, this, [this] {
    if (apply_(Chosen())) accept();
  });
  setMinimumWidth(280);
}

ColumnValue TValSetDlg::Chosen() const {
  // The column is taken from the combo index plus one, and the constant from the text as typed.
  return {ColCmbBx->currentIndex() + 1, FromQt(CnstEdt->text()), StartSpn->value(), EndSpn->value()};
}

}  // namespace quillet
