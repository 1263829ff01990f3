#include "tables/common_grid.h"

#include <algorithm>
#include <utility>

#include "core/records.h"

namespace quillet {

namespace {

TCmnRec Column(const std::string& heading, const std::string& units, const std::string& value) {
  std::string v = Trim(value);
  if (v.find('.') == std::string::npos) v += '.';
  return {heading, units, v};
}

}  // namespace

void CommonGrid::SetCursor(int column) { cursor_ = std::clamp(column, 1, std::max(ColumnCount(), 1)); }

void CommonGrid::Load(const TCommonTable& table) {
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
  if (!HasRoom(prompter)) return false;
  columns_.push_back(Column(heading, units, value));
  return true;
}

bool CommonGrid::Insert(const std::string& heading, const std::string& units, const std::string& value,
                        Prompter& prompter) {
  if (!HasRoom(prompter)) return false;
  const int at = columns_.empty() ? 1 : cursor_;
  columns_.insert(columns_.begin() + (at - 1), Column(heading, units, value));
  return true;
}

void CommonGrid::Delete() {
  if (columns_.empty()) return;
  columns_.erase(columns_.begin() + (cursor_ - 1));
  SetCursor(cursor_);
}

void CommonGrid::MoveLeft() {
  if (!MoveLeftEnabled()) return;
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
  if (!columns_.empty() && !Trim(columns_.front().Heading).empty()) return true;
  prompter.ErrorDialog(kCodeNotDetermined);
  return false;
}

bool NeedsCommonInputMode(const TSubent& target, bool endOfFile) { return !endOfFile && target.HasCommon; }

CommonInputMode CommonModeFor(const EditorLines& lines, const TSubent& target, bool endOfFile) {
  if (endOfFile) return CommonInputMode::EndOfFile;
  if (target.CommonLine > 0 && LineKey(lines.Line(target.CommonLine)) == "NOCOMMON")
    return CommonInputMode::ReplaceNoCommon;
  return CommonInputMode::AfterBib;
}

}  // namespace quillet
