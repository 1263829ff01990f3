/*
 * Holds the COMMON editor's columns as a vector with a 1-based cursor and applies the editor's
 * commands to them. Add and Insert check for room and for value width before storing a column
 * built by Column, which adds a missing point and fits the value with FitValue. SetValue passes a
 * typed value through the same CheckInputValue path that import uses, on a one-column sheet made
 * for the call. Delete, MoveLeft and MoveRight keep the cursor within 1 to ColumnCount. The free
 * functions derive the CommonInputMode from the target subentry's COMMON line.
 */
#include "tables/common_grid.h"

#include <algorithm>
#include <utility>

#include "core/exfor_number.h"
#include "core/records.h"
#include "tables/value_field.h"

namespace quillet {

namespace {

// Add and Insert call ValueFits on the same trimmed, pointed text first, so FitValue succeeds
// here; value_or only keeps the text if it is not so.
TCmnRec Column(const std::string& heading, const std::string& units, const std::string& value) {
  std::string v = Trim(value);
  if (v.find('.') == std::string::npos) v += '.';
  // A longer number is rounded into its field here, so that the grid shows what is written.
  return {heading, units, FitValue(v).value_or(v)};
}

// A value that no field can hold (a text of more than 11 characters) is refused with a message.
bool ValueFits(const std::string& value, int column, Prompter& prompter) {
  std::string v = Trim(value);
  if (v.find('.') == std::string::npos) v += '.';
  if (FitValue(v)) return true;
  // The row is given as 0 because a COMMON value has no data row.
  prompter.ErrorDialog(OverlongValueMessage({0, column, v}));
  return false;
}

}  // namespace

// The upper bound is at least 1 because std::clamp needs lo <= hi; on an empty grid the cursor
// becomes 1.
void CommonGrid::SetCursor(int column) { cursor_ = std::clamp(column, 1, std::max(ColumnCount(), 1)); }

void CommonGrid::Load(const TCommonTable& table) {
  // Count is clamped so that a negative or oversized count cannot read outside Columns (for
  // example, -1 loads nothing).
  columns_.assign(table.Columns.begin(), table.Columns.begin() + std::clamp(table.Count, 0, kMaxTableColumns));
  cursor_ = 1;
}

bool CommonGrid::HasRoom(Prompter& prompter) const {
  if (ColumnCount() < kMaxTableColumns) return true;
  prompter.ErrorDialog("Column qunatity should be less than " + std::to_string(kMaxTableColumns));
  return false;
}

bool CommonGrid::Add(const std::string& heading, const std::string& units, const std::string& value,
                     Prompter& prompter) {
  if (!HasRoom(prompter) || !ValueFits(value, ColumnCount() + 1, prompter)) return false;
  columns_.push_back(Column(heading, units, value));
  return true;
}

bool CommonGrid::Insert(const std::string& heading, const std::string& units, const std::string& value,
                        Prompter& prompter) {
  // The new column goes in before the cursor column; the cursor keeps its number and so now rests
  // on the new column.
  const int at = columns_.empty() ? 1 : cursor_;
  if (!HasRoom(prompter) || !ValueFits(value, at, prompter)) return false;
  columns_.insert(columns_.begin() + (at - 1), Column(heading, units, value));
  return true;
}

bool CommonGrid::SetValue(int column, std::string_view text, Corrector& corrector, Prompter& prompter) {
  if (column < 1 || column > ColumnCount()) return false;
  TCmnRec& target = columns_[static_cast<std::size_t>(column - 1)];
  // A blank-only text is refused here, before the correction dialog could be shown.
  if (Trim(text).empty()) {
    prompter.ErrorDialog(kNewValueWrong);
    return false;
  }
  // The column as a one-column table: the correction dialog shows its units above the value.
  TDataSheet sheet;
  // The heading and units are stored so that DeriveColumnKinds gives the column its kind, and the
  // correction dialog can show the units.
  sheet.SetCell(kHeadingRow, 1, target.Heading);
  sheet.SetCell(kUnitRow, 1, target.Units);
  sheet.SetCell(kFirstDataRow, 1, target.Value);
  const InputValue checked =
      CheckInputValue(text, kFirstDataRow, 1, DeriveColumnKinds(sheet), sheet, corrector, prompter);
  // A value left wrong in the correction dialog is not taken.
  if (checked.stop || !IsExforNumber(checked.text)) return false;
  const std::optional<std::string> fitted = FitValue(checked.text);
  if (!fitted) {
    prompter.ErrorDialog(OverlongValueMessage({0, column, checked.text}));
    return false;
  }
  target.Value = *fitted;
  return true;
}

void CommonGrid::Delete() {
  if (columns_.empty()) return;
  // SetCursor clamps the cursor again: deleting the last column moves the cursor one to the left,
  // and emptying the grid leaves it at 1.
  columns_.erase(columns_.begin() + (cursor_ - 1));
  SetCursor(cursor_);
}

void CommonGrid::MoveLeft() {
  if (!MoveLeftEnabled()) return;
  // The cursor column swaps with its left neighbour and the cursor follows it, so repeated presses
  // keep moving the same column.
  std::swap(columns_[static_cast<std::size_t>(cursor_ - 1)], columns_[static_cast<std::size_t>(cursor_ - 2)]);
  --cursor_;
}

void CommonGrid::MoveRight() {
  if (!MoveRightEnabled()) return;
  std::swap(columns_[static_cast<std::size_t>(cursor_ - 1)], columns_[static_cast<std::size_t>(cursor_)]);
  ++cursor_;
}

bool CommonGrid::AddEnabled(const std::string& heading, const std::string& units, const std::string& value) {
  return !Trim(heading).empty() && !Trim(units).empty() && !Trim(value).empty();
}

bool CommonGrid::CanAccept(Prompter& prompter) const {
  // Only the first column's heading is tested; an empty grid fails as well.
  if (!columns_.empty() && !Trim(columns_.front().Heading).empty()) return true;
  prompter.ErrorDialog(kCodeNotDetermined);
  return false;
}

bool NeedsCommonInputMode(const TSubent& target, bool endOfFile) { return !endOfFile && target.HasCommon; }

CommonInputMode CommonModeFor(const EditorLines& lines, const TSubent& target, bool endOfFile) {
  if (endOfFile) return CommonInputMode::EndOfFile;
  // CommonLine must be positive before it is read; a target without one falls through to AfterBib.
  if (target.CommonLine > 0 && LineKey(lines.Line(target.CommonLine)) == "NOCOMMON")
    return CommonInputMode::ReplaceNoCommon;
  return CommonInputMode::AfterBib;
}

}  // namespace quillet
