/*
 * Builds the column-calculation dialog and keeps its constant field and formula preview in step
 * with the three combo boxes. Every change of a combo box or of the constant edit runs Changed,
 * which reads the current choice through Chosen, shows the constant only for functions that need
 * one and redraws the formula. OK passes Chosen to the apply function and closes the dialog only
 * when that reports success.
 */
#include "tables/widgets/CalcDlg.h"
#include "tables/widgets/DialogButtons.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/widgets/QtText.h"
#include "help/help_topics.h"
#include "help/widgets/ExfHelp.h"

namespace quillet {

TCalcDlg::TCalcDlg(const QStringList& headings, std::function<bool(const Calculation&)> apply, QWidget* parent)
    : QDialog(parent), apply_(std::move(apply)) {
  setObjectName(QStringLiteral("CalcDlg"));
  setWindowTitle(QStringLiteral("Calculations with columns"));
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  ArgCmbBx = new QComboBox;
  ArgCmbBx->setObjectName(QStringLiteral("ArgCmbBx"));
  ArgCmbBx->addItems(headings);
  // Each combo box starts with no selection, so Chosen reports column 0 and no function until the
  // user picks.
  ArgCmbBx->setCurrentIndex(-1);
  FncCmbBx = new QComboBox;
  FncCmbBx->setObjectName(QStringLiteral("FncCmbBx"));
  // Items are added in kCalcFunctionNames order, because Chosen casts an item's index directly to
  // CalcFunction.
  for (const char* name : kCalcFunctionNames) FncCmbBx->addItem(QString::fromLatin1(name));
  FncCmbBx->setCurrentIndex(-1);
  ResCmbBx = new QComboBox;
  ResCmbBx->setObjectName(QStringLiteral("ResCmbBx"));
  ResCmbBx->addItems(headings);
  ResCmbBx->setCurrentIndex(-1);
  CnstLbl = new QLabel(QStringLiteral("Constant Value"));
  CnstEdt = new QLineEdit;
  CnstEdt->setObjectName(QStringLiteral("CnstEdt"));
  form->addRow(QStringLiteral("Argument Column"), ArgCmbBx);
  form->addRow(QStringLiteral("Function"), FncCmbBx);
  form->addRow(CnstLbl, CnstEdt);
  form->addRow(QStringLiteral("Result Column"), ResCmbBx);
  layout->addLayout(form);
  auto* result = new QGroupBox(QStringLiteral("Result Function"));
  auto* inner = new QVBoxLayout(result);
  ResFncLbl = new QLabel;
  ResFncLbl->setObjectName(QStringLiteral("ResFncLbl"));
  ResFncLbl->setMinimumWidth(300);
  inner->addWidget(ResFncLbl);
  layout->addWidget(result);
  QPushButton* ok = AddDialogButtons(*this, *layout, kTopicDataCalculations);
  connect(ok, &QPushButton::clicked, this, &TCalcDlg::OKBtnClick);
  for (QComboBox* box : {ArgCmbBx, FncCmbBx, ResCmbBx})
    connect(box, &QComboBox::currentIndexChanged, this, &TCalcDlg::Changed);
  connect(CnstEdt, &QLineEdit::textChanged, this, &TCalcDlg::Changed);
  // Hiding these explicitly makes isHidden true before the first Changed, so Chosen leaves
  // constant unset and the edit is emptied when a function first needs it.
  CnstLbl->setVisible(false);
  CnstEdt->setVisible(false);
  Changed();
}

Calculation TCalcDlg::Chosen() const {
  Calculation calculation;
  calculation.argumentColumn = ArgCmbBx->currentIndex() + 1;
  if (FncCmbBx->currentIndex() >= 0) calculation.function = static_cast<CalcFunction>(FncCmbBx->currentIndex());
  calculation.resultColumn = ResCmbBx->currentIndex() + 1;
  if (!CnstEdt->isHidden()) calculation.constant = FromQt(CnstEdt->text());
  return calculation;
}

void TCalcDlg::Changed() {
  const Calculation calculation = Chosen();
  const bool constant = calculation.function && NeedsConstant(*calculation.function);
  if (constant && CnstEdt->isHidden()) {
    // Blocking signals keeps clear from re-entering Changed through textChanged.
    const QSignalBlocker block(CnstEdt);
    CnstEdt->clear();
  }
  CnstLbl->setVisible(constant);
  CnstEdt->setVisible(constant);
  // The preview needs a function and a result column; the argument column may still be unchosen.
  if (!calculation.function || calculation.resultColumn <= 0) {
    ResFncLbl->clear();
    return;
  }
  ResFncLbl->setText(ToQt(ResultFormula(FromQt(ResCmbBx->currentText()), FromQt(ArgCmbBx->currentText()),
                                        *calculation.function, FromQt(CnstEdt->text()))));
}

void TCalcDlg::OKBtnClick() {
  if (apply_(Chosen())) accept();
}

}  // namespace quillet
