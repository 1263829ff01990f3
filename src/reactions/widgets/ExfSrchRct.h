// The reaction examples of the full REACTION frame ("Reaction  Examples"):
// - TSrchRctDlg "Search Reaction Parameters": the boxes "SF1", "SF2", "SF3", "SF4" and "SF5-8",
//   each enabled when the frame gives a value for it, all unticked at first; "Find" closes it;
// - TExmpRctDlg "Reaction Code  Examples": the codes of the examples table REACSTR whose columns
//   hold every ticked value, several rows selectable; "Add Selected Codes" (OK) and "Close".
// RunReactionExamples runs both and adds "(" code ")" to the text frame for every selected row.
#pragma once

#include <QDialog>
#include <array>
#include <string>
#include <vector>

#include "reactions/reaction_help.h"

class QCheckBox;

namespace quillet {

class Dataset;
class TDatasetGrid;
class TDtMd;
class TTtlFr;

class TSrchRctDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TSrchRctDlg(const ReactionExampleValues& values, QWidget* parent = nullptr);

  ReactionExampleTicks Ticks() const;

 private:
  std::array<QCheckBox*, 5> boxes_{};
};

class TExmpRctDlg : public QDialog {
  Q_OBJECT

 public:
  // Shows the rows of the open examples table.
  explicit TExmpRctDlg(Dataset& examples, QWidget* parent = nullptr);
  ~TExmpRctDlg() override;

  // The Code of every selected row, in table order.
  std::vector<std::string> SelectedCodes() const;

 private:
  Dataset& examples_;
  TDatasetGrid* ExmpGrd = nullptr;
};

// The examples search with the frame's five values; the chosen codes go to the text frame.
void RunReactionExamples(TDtMd& module, const ReactionExampleValues& values, TTtlFr& textFrame, QWidget* parent);

}  // namespace quillet
