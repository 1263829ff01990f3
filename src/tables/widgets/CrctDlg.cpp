/*
 * Shows one wrong cell for correction. The wrong text sits in an edit box, with sunken labels
 * holding the neighbouring cells above, left of, right of and below it. OK runs the text through
 * CorrectionAccepted with the dialog's mode and column rule, and refuses anything that fails.
 * TDialogCorrector picks the rule for the request's column and has the owner show the cell. It
 * then runs the dialog and returns the new text only on an accepted close.
 */
#include "tables/widgets/CrctDlg.h"
#include "tables/widgets/DialogButtons.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/widgets/QtText.h"

namespace quillet {

namespace {

// Each neighbour is a right-aligned sunken panel at least 90 pixels wide, the same width as the
// edit box, so the four labels and the box line up as a cross.
QLabel* NeighbourLabel(const std::string& text, const char* name) {
  auto* label = new QLabel(ToQt(text));
  label->setObjectName(QString::fromLatin1(name));
  label->setFrameShape(QFrame::Panel);
  label->setFrameShadow(QFrame::Sunken);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  label->setMinimumWidth(90);
  return label;
}

}  // namespace

TCrctDlg::TCrctDlg(const CorrectionRequest& request, const TColumnRule& rule, Prompter& prompter, QWidget* parent)
    : QDialog(parent), mode_(request.mode), rule_(rule), prompter_(prompter) {
  setObjectName(QStringLiteral("CrctDlg"));
  setWindowTitle(QStringLiteral("Wrong  Value"));
  auto* layout = new QVBoxLayout(this);
  MsgLbl = new QLabel(ToQt(request.message));
  MsgLbl->setObjectName(QStringLiteral("MsgLbl"));
  MsgLbl->setWordWrap(true);
  MsgLbl->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold"));
  layout->addWidget(MsgLbl);
  auto* group = new QGroupBox(QStringLiteral("New Value:"));
  auto* grid = new QGridLayout(group);
  grid->addWidget(NeighbourLabel(request.above, "AboveLbl"), 0, 1);
  grid->addWidget(NeighbourLabel(request.left, "LeftLbl"), 1, 0);
  ValEdt = new QLineEdit(ToQt(request.wrongText));
  ValEdt->setObjectName(QStringLiteral("ValEdt"));
  ValEdt->setAlignment(Qt::AlignRight);
  ValEdt->setMinimumWidth(90);
  grid->addWidget(ValEdt, 1, 1);
  grid->addWidget(NeighbourLabel(request.right, "RightLbl"), 1, 2);
  grid->addWidget(NeighbourLabel(request.below, "BelowLbl"), 2, 1);
  layout->addWidget(group);
  QPushButton* ok = AddDialogButtons(*this, *layout);
  connect(ok, &QPushButton::clicked, this, &TCrctDlg::OKBtnClick);
  setMinimumWidth(420);
  // The wrong text starts selected with the focus on it, so the first keystroke replaces it whole.
  ValEdt->selectAll();
  ValEdt->setFocus();
}

std::string TCrctDlg::NewValue() const { return FromQt(ValEdt->text()); }

void TCrctDlg::OKBtnClick() {
  // A refused value keeps the dialog open with the text unchanged, so the user can edit it again.
  if (!CorrectionAccepted(mode_, NewValue(), rule_)) {
    prompter_.ErrorDialog(kNewValueWrong);
    return;
  }
  accept();
}

std::optional<std::string> TDialogCorrector::Correct(const CorrectionRequest& request) {
  // The rule stays default-constructed when the column lies outside 1..kMaxTableColumns. Otherwise
  // column c takes rules_[c - 1]; for example, column 3 takes rules_[2].
  TColumnRule rule;
  if (request.column >= 1 && request.column <= kMaxTableColumns)
    rule = rules_[static_cast<std::size_t>(request.column - 1)];
  // The owner scrolls to the cell before the modal dialog opens, so the sheet behind the dialog
  // already shows it.
  if (showCell_) showCell_(request.row, request.column);
  TCrctDlg dialog(request, rule, prompter_, parent_);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.NewValue();
}

}  // namespace quillet
