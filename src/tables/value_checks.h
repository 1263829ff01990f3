// The value checks of the data table: "Check" against the editable column rules, and the check of
// every value that import or paste put into the sheet against the fixed rule of its column's kind.
// A bad value goes to the correction dialog "Wrong  Value" through the Corrector seam; the window
// implements it with the dialog, tests with a scripted corrector.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "core/prompter.h"
#include "tables/table_editor.h"
#include "tables/value_rules.h"

namespace quillet {

inline constexpr const char* kStopCheckingQuestion = "Stop checking?";
inline constexpr const char* kStopInputQuestion = "Stop input data?";
inline constexpr const char* kCheckingFinished = "Checking is finished";

// What the correction dialog shows: its mode and message, the wrong text in the edit box, and
// the four neighbouring cells (empty where there is none; above the first data row is the units
// row).
struct CorrectionRequest {
  int mode = kModeNumberFormat;
  std::string message;
  std::string wrongText;
  std::string above, left, right, below;
  int row = 0;
  int column = 0;
};

class Corrector {
 public:
  virtual ~Corrector() = default;
  // The new text on OK, nothing on Cancel.
  virtual std::optional<std::string> Correct(const CorrectionRequest& request) = 0;
};

// Answers from a prepared list (Cancel when it runs out) and keeps every request.
class ScriptedCorrector : public Corrector {
 public:
  explicit ScriptedCorrector(std::deque<std::optional<std::string>> answers = {}) : answers_(std::move(answers)) {}
  std::optional<std::string> Correct(const CorrectionRequest& request) override {
    requests_.push_back(request);
    if (answers_.empty()) return std::nullopt;
    auto answer = answers_.front();
    answers_.pop_front();
    return answer;
  }
  const std::vector<CorrectionRequest>& Requests() const { return requests_; }

 private:
  std::deque<std::optional<std::string>> answers_;
  std::vector<CorrectionRequest> requests_;
};

// The request for the cell at (row, column) of the sheet.
CorrectionRequest MakeCorrectionRequest(const TDataSheet& sheet, int row, int column, int mode,
                                        const std::string& wrongText, const TColumnRule& rule = {});

// Shows the correction dialog until it is cancelled or closed with a text that CorrectionAccepted
// takes; every refused text gives the error "New value is wrong".
std::optional<std::string> AskCorrection(Corrector& corrector, Prompter& prompter, const CorrectionRequest& request,
                                         const TColumnRule& rule = {});

std::vector<ColumnKind> DeriveColumnKinds(const TDataSheet& sheet);

// "Check", after the rules dialog: the rules are set up when they were not.
void SetUpRules(TableEditor& editor);

// Checks every non-empty data cell against its column's rule and puts accepted corrections into
// the sheet; the undo copy is taken before the first, so that Undo takes back the whole check.
// Ends with "Checking is finished" unless the last cell examined was left without a correction,
// or the user stopped.
void RunCheck(TableEditor& editor, const ColumnRules& rules, Corrector& corrector, Prompter& prompter);

struct InputValue {
  std::string text;
  bool stop = false;  // the user stopped the import after this cell
};

// The text that import or paste puts into the cell at (row, column), checked against the kind of
// its column.
InputValue CheckInputValue(std::string_view text, int row, int column, const std::vector<ColumnKind>& kinds,
                           const TDataSheet& sheet, Corrector& corrector, Prompter& prompter);

}  // namespace quillet
