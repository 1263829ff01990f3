/*
 * Asks for a column's heading and units through the picker THdFrm, in one of three forms that
 * differ only in the accept caption and, for Rename, two labels showing the old title. The dialog
 * stores whatever the picker's Accept returns and closes only when that holds a value. Ask builds
 * the dialog on the stack, runs it modally and hands back that stored result.
 */
#include "tables/widgets/ColTtlDlg.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/widgets/QtText.h"
#include "tables/widgets/ExfHdFrm.h"

namespace quillet {

TColTtlDlg::TColTtlDlg(ColumnTitleForm form, const ColumnTitle& old, TDtMd& module, Prompter& prompter,
                       QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("ColTtlDlg"));
  setWindowTitle(QStringLiteral("Column Title for Data Table"));
  auto* layout = new QVBoxLayout(this);
  // Only the rename form shows the old heading and units. Add and Insert are given an empty title
  // by their callers, so nothing from it is shown.
  if (form == ColumnTitleForm::Rename) {
    auto* oldTitles = new QFormLayout;
    auto* heading = new QLabel(ToQt(old.Heading));
    heading->setObjectName(QStringLiteral("OldHdLbl"));
    auto* units = new QLabel(ToQt(old.Units));
    units->setObjectName(QStringLiteral("OldUntLbl"));
    oldTitles->addRow(QStringLiteral("Old Heading :"), heading);
    oldTitles->addRow(QStringLiteral("Old Units:"), units);
    layout->addLayout(oldTitles);
  }
  HdFrm = new THdFrm(module);
  HdFrm->setObjectName(QStringLiteral("HdFrm"));
  HdFrm->SetPrompter(&prompter);
  layout->addWidget(HdFrm);
  auto* buttons = new QDialogButtonBox;
  // The caption follows the form: for example, Insert gives "Insert Column", and any form other
  // than Add or Insert gives "Rename".
  const QString caption = form == ColumnTitleForm::Add      ? QStringLiteral("Add Column")
                          : form == ColumnTitleForm::Insert ? QStringLiteral("Insert Column")
                                                            : QStringLiteral("Rename");
  OKBtn = buttons->addButton(caption, QDialogButtonBox::AcceptRole);
  OKBtn->setObjectName(QStringLiteral("OKBtn"));
  OKBtn->setDefault(true);
  QPushButton* cancel = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
  cancel->setObjectName(QStringLiteral("CancelBtn"));
  // The result is overwritten on every click. When the picker refuses the codes it holds nothing
  // and the dialog stays open, so Result is only filled after an accepted close.
  connect(OKBtn, &QPushButton::clicked, this, [this] {
    result_ = HdFrm->Accept();
    if (result_) accept();
  });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  // The button follows the picker's texts while the user types. The call below sets its state
  // before any text change, since a picker that starts with both boxes empty would otherwise leave
  // it enabled.
  connect(HdFrm, &THdFrm::textsChanged, this, [this] { OKBtn->setEnabled(HdFrm->BothFilled()); });
  OKBtn->setEnabled(HdFrm->BothFilled());
  layout->addWidget(buttons);
  setMinimumWidth(480);
}

std::optional<ColumnTitle> TColTtlDlg::Ask(ColumnTitleForm form, const ColumnTitle& old, TDtMd& module,
                                           Prompter& prompter, QWidget* parent) {
  TColTtlDlg dialog(form, old, module, prompter, parent);
  // Cancel, Escape or closing the window gives nothing, even if an earlier refused click left a
  // result behind.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Result();
}

}  // namespace quillet
