// "Options for DATA Testing": the rules of the "Check" button, one grid row per column: "Column
// Name", "Absolute Value", "Minimum Check", "Include Minimum", "Minimum Value", "Maximum Check",
// "Include Maximum", "Maximum Value". Flag cells read "YES" or "NO" and are edited with a choice
// between the two; numbers are edited as text. "CHECK" reads every rule back (a number cell that is
// no number refuses with an error and the dialog stays open); "Cancel" ends the check.
#pragma once

#include <QDialog>

#include <vector>

#include "tables/value_rules.h"

class QTableWidget;

namespace quillet {

class Prompter;

class TTstOptDlg : public QDialog {
  Q_OBJECT

 public:
  TTstOptDlg(const std::vector<std::string>& headings, const ColumnRules& rules, Prompter& prompter,
             QWidget* parent = nullptr);
  // The rules as the grid holds them after CHECK.
  const ColumnRules& Rules() const { return rules_; }

 private:
  void ChkBtnClick();
  RuleGridRow GridRow(int row) const;

  ColumnRules rules_;
  Prompter& prompter_;
  QTableWidget* RuleGrd = nullptr;
};

}  // namespace quillet
