/*
 * Builds a dialog that asks for a count of columns or rows from a CountDialogSetup. The static
 * factories fill that setup for deleting columns or rows and for adding, inserting or copying
 * rows. OK goes through OKBtnClick, which may refuse with the setup's error message. After
 * acceptance, the caller reads ToEnd and Count.
 */
#include "tables/widgets/TblCntDlg.h"
#include "tables/widgets/DialogButtons.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "core/prompter.h"
#include "core/widgets/QtText.h"
#include "tables/sheet_operations.h"

namespace quillet {

TCntDlg::TCntDlg(const CountDialogSetup& setup, Prompter& prompter, QWidget* parent)
    : QDialog(parent), prompter_(prompter), errorMessage_(setup.errorMessage) {
  setObjectName(QStringLiteral("CntDlg"));
  setWindowTitle(setup.caption);
  auto* layout = new QVBoxLayout(this);
  if (!setup.title.isEmpty()) {
    auto* title = new QLabel(setup.title);
    title->setObjectName(QStringLiteral("TitleLbl"));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    layout->addWidget(title);
  }
  auto* current = new QHBoxLayout;
  current->addWidget(new QLabel(setup.currentLabel));
  CurLbl = new QLabel(setup.current);
  CurLbl->setObjectName(QStringLiteral("CurLbl"));
  current->addWidget(CurLbl);
  current->addStretch();
  layout->addLayout(current);

  auto* group = new QGroupBox(setup.groupTitle);
  group->setObjectName(QStringLiteral("NmbGrpBx"));
  auto* inner = new QVBoxLayout(group);
  NmbSpnEdt = new QSpinBox;
  NmbSpnEdt->setObjectName(QStringLiteral("NmbSpnEdt"));
  // A maximum of zero or less still gives the valid range 1..1.
  NmbSpnEdt->setRange(1, std::max(1, setup.maximum));
  NmbSpnEdt->setValue(1);
  inner->addWidget(NmbSpnEdt);
  ToEndChBx = new QCheckBox(setup.toEndCaption);
  ToEndChBx->setObjectName(QStringLiteral("ToEndChBx"));
  // Hidden when no caption is given. ToEnd uses isHidden rather than isVisible, because isVisible
  // is false for every child until the dialog is shown.
  ToEndChBx->setVisible(!setup.toEndCaption.isEmpty());
  // While "to the end" is checked, the number does not apply, so the spin box is disabled.
  connect(ToEndChBx, &QCheckBox::toggled, NmbSpnEdt, [this](bool checked) { NmbSpnEdt->setEnabled(!checked); });
  inner->addWidget(ToEndChBx);
  layout->addWidget(group);

  QPushButton* ok = AddDialogButtons(*this, *layout);
  connect(ok, &QPushButton::clicked, this, &TCntDlg::OKBtnClick);
  setMinimumWidth(260);
}

std::optional<int> TCntDlg::Count() const {
  // Reads the spin box text through ReadCount and refuses values outside the spin box's range, so
  // the result is nothing or a number within 1..maximum.
  const std::optional<int> count = ReadCount(FromQt(NmbSpnEdt->text()));
  if (count && (*count < NmbSpnEdt->minimum() || *count > NmbSpnEdt->maximum())) return std::nullopt;
  return count;
}

bool TCntDlg::ToEnd() const { return !ToEndChBx->isHidden() && ToEndChBx->isChecked(); }

void TCntDlg::OKBtnClick() {
  // Refuses only when the count does not apply or is invalid and an error text exists; setups with
  // an empty errorMessage accept even without a valid count.
  if (!ToEnd() && !Count() && !errorMessage_.isEmpty()) {
    prompter_.ErrorDialog(FromQt(errorMessage_));
    return;
  }
  accept();
}

CountDialogSetup TCntDlg::DeleteColumns(int column, int columns) {
  // The maximum counts columns from the current one to the last: column 3 of 10 allows 8.
  return {QStringLiteral("Delete Columns"), {}, QStringLiteral("Current column :"), QString::number(column),
          QStringLiteral("Number of Columns to Delete"), columns - column + 1,
          QStringLiteral("To the Last Column of Table"), QString::fromLatin1(kErrorInNumberOfColumns)};
}

CountDialogSetup TCntDlg::AddRows() {
  // The current position shows "End of Table" instead of a number, with no "to end" box and no
  // error text.
  return {QStringLiteral("Input"), QStringLiteral("Add Rows"), QStringLiteral("Current row :"),
          QStringLiteral("End of Table"), QStringLiteral("Number of Rows to Add"), 1000, {}, {}};
}

CountDialogSetup TCntDlg::InsertRows(int row) {
  return {QStringLiteral("Input"), QStringLiteral("Insert Rows"), QStringLiteral("Current row :"),
          QString::number(row), QStringLiteral("Number of Rows to Insert"), 1000, {}, {}};
}

CountDialogSetup TCntDlg::CopyRow(int row) {
  return {QStringLiteral("Input"), QStringLiteral("Copy Row"), QStringLiteral("Current row :"),
          QString::number(row), QStringLiteral("Number of Repeat Copies"), 1000, {}, {}};
}

CountDialogSetup TCntDlg::DeleteRows(int row, int rows) {
  // Row 5 of 20 allows deleting at most 16 rows; "To the End of Table" covers the same span.
  return {QStringLiteral("Delete Rows"), {}, QStringLiteral("Current row :"), QString::number(row),
          QStringLiteral("Number of Rows to Delete"), rows - row + 1, QStringLiteral("To the End of Table"),
          QString::fromLatin1(kErrorInNumberOfRows)};
}

}  // namespace quillet
