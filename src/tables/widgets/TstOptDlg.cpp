/*
 * Builds the rule grid of the data check and reads it back. The constructor turns each stored rule
 * into a row of eight texts through RuleToGridRow. The five flag columns get a NO/YES combo box,
 * the others a text item, and the name column is read-only. ChkBtnClick reads every row through
 * GridRow into a copy of the rules and converts each with GridRowToRule. Only when all rows
 * convert is the copy stored in rules_ and the dialog accepted, so a refused CHECK leaves Rules()
 * as it was.
 */
#include "tables/widgets/TstOptDlg.h"

#include <array>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/prompter.h"
#include "core/widgets/QtText.h"

namespace quillet {

namespace {

// Header captions in grid order. Their count fixes the grid's column count, and IsFlagColumn uses
// the same positions (1, 2, 3, 5, 6).
constexpr std::array<const char*, 8> kRuleColumns = {"Column Name",   "Absolute Value",  "Minimum Check",
                                                     "Include Minimum", "Minimum Value", "Maximum Check",
                                                     "Include Maximum", "Maximum Value"};
// The flag columns of the grid.
bool IsFlagColumn(int column) { return column == 1 || column == 2 || column == 3 || column == 5 || column == 6; }

}  // namespace

TTstOptDlg::TTstOptDlg(const std::vector<std::string>& headings, const ColumnRules& rules, Prompter& prompter,
                       QWidget* parent)
    : QDialog(parent), rules_(rules), prompter_(prompter) {
  setObjectName(QStringLiteral("TstOptDlg"));
  setWindowTitle(QStringLiteral("Options for DATA Testing"));
  auto* layout = new QVBoxLayout(this);
  // One row per heading, capped at kMaxTableColumns. The loop below reads headings and rules_ at
  // each of these row indexes.
  const int rows = static_cast<int>(std::min<std::size_t>(headings.size(), kMaxTableColumns));
  RuleGrd = new QTableWidget(rows, static_cast<int>(kRuleColumns.size()));
  RuleGrd->setObjectName(QStringLiteral("RuleGrd"));
  QStringList titles;
  for (const char* title : kRuleColumns) titles << QString::fromLatin1(title);
  RuleGrd->setHorizontalHeaderLabels(titles);
  for (int r = 0; r < rows; ++r) {
    const RuleGridRow cells = RuleToGridRow(rules_[static_cast<std::size_t>(r)], headings[static_cast<std::size_t>(r)]);
    for (int c = 0; c < static_cast<int>(cells.size()); ++c) {
      if (IsFlagColumn(c)) {
        auto* choice = new QComboBox;
        // Object names carry the row from 1 and the column from 0, e.g. FlagCmbBx_2_3 for grid row
        // index 1, column 3.
        choice->setObjectName(QStringLiteral("FlagCmbBx_%1_%2").arg(r + 1).arg(c));
        choice->addItems({QStringLiteral("NO"), QStringLiteral("YES")});
        // Any cell text other than YES, empty included, starts the choice at NO.
        choice->setCurrentIndex(cells[static_cast<std::size_t>(c)] == "YES" ? 1 : 0);
        RuleGrd->setCellWidget(r, c, choice);
        continue;
      }
      auto* item = new QTableWidgetItem(ToQt(cells[static_cast<std::size_t>(c)]));
      // Column 0 holds the column name, which is shown but cannot be edited.
      if (c == 0) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
      RuleGrd->setItem(r, c, item);
    }
  }
  RuleGrd->resizeColumnsToContents();
  layout->addWidget(RuleGrd);
  auto* buttons = new QDialogButtonBox;
  QPushButton* check = buttons->addButton(QStringLiteral("CHECK"), QDialogButtonBox::AcceptRole);
  check->setObjectName(QStringLiteral("ChkBtn"));
  check->setDefault(true);
  QPushButton* cancel = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
  cancel->setObjectName(QStringLiteral("CancelBtn"));
  connect(check, &QPushButton::clicked, this, &TTstOptDlg::ChkBtnClick);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  layout->addWidget(buttons);
  // The width adds the vertical header, both frame sides and 24 pixels of room to the columns as
  // sized by resizeColumnsToContents.
  int width = RuleGrd->verticalHeader()->width() + 2 * RuleGrd->frameWidth() + 24;
  for (int c = 0; c < RuleGrd->columnCount(); ++c) width += RuleGrd->columnWidth(c);
  // The height grows 30 pixels per row up to 10 rows: 4 rows give 260, 25 rows give 440.
  resize(width, 140 + 30 * std::min(rows, 10));
}

RuleGridRow TTstOptDlg::GridRow(int row) const {
  RuleGridRow cells;
  for (int c = 0; c < static_cast<int>(cells.size()); ++c) {
    // Flag cells are combo boxes, so their text is the current choice; other cells give their
    // item's text. A cell with neither stays as default-constructed in the returned row.
    if (auto* choice = qobject_cast<QComboBox*>(RuleGrd->cellWidget(row, c))) {
      cells[static_cast<std::size_t>(c)] = FromQt(choice->currentText());
    } else if (const QTableWidgetItem* item = RuleGrd->item(row, c)) {
      cells[static_cast<std::size_t>(c)] = FromQt(item->text());
    }
  }
  return cells;
}

void TTstOptDlg::ChkBtnClick() {
  // Works on a copy, so a row that fails part way through leaves rules_ untouched.
  ColumnRules read = rules_;
  for (int r = 0; r < RuleGrd->rowCount(); ++r) {
    // The first row that does not convert stops the loop. The message numbers the row from 1.
    if (!GridRowToRule(GridRow(r), read[static_cast<std::size_t>(r)])) {
      prompter_.ErrorDialog("Wrong number in the rule of column " + std::to_string(r + 1));
      return;
    }
  }
  rules_ = read;
  accept();
}

}  // namespace quillet
