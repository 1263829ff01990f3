// The working part of the COMMON editor (TComnFrm): a grid of 1 to 18 columns of heading, units
// and value, made through the frame's inputs, with "Add", "Insert", "Delete", "Move Left" and
// "Move Right" and their enabling; a value may also be corrected in its cell (SetValue); and where
// the written section goes. The window's grid shows
// Columns(); on OK the columns go to FillCommonTable and WriteCommonSection.
#pragma once

#include <string>
#include <vector>

#include "core/editor_lines.h"
#include "core/prompter.h"
#include "core/structure.h"
#include "tables/common_section.h"
#include "tables/value_checks.h"

namespace quillet {

inline constexpr const char* kCodeNotDetermined = "Code is not determined";

class CommonGrid {
 public:
  const std::vector<TCmnRec>& Columns() const { return columns_; }
  int ColumnCount() const { return static_cast<int>(columns_.size()); }
  // The cursor column, 1-based (1 on an empty grid).
  int Cursor() const { return cursor_; }
  void SetCursor(int column);

  // The grid filled from a section read by ReadCommonSection.
  void Load(const TCommonTable& table);

  // Whether a column can be added: with 18 columns the error "Column qunatity should be less than
  // 18" and false. The frame asks it before the picker checks the codes.
  bool HasRoom(Prompter& prompter) const;
  // "Add" and "Insert" with codes already checked by the picker: false (and the error of HasRoom)
  // with 18 columns, or the message of value_field.h for a text longer than its 11 characters.
  // The value gets "." when it has none; a longer number is rounded into its field.
  bool Add(const std::string& heading, const std::string& units, const std::string& value, Prompter& prompter);
  bool Insert(const std::string& heading, const std::string& units, const std::string& value, Prompter& prompter);
  // A value typed into the value cell of column (from 1): checked as a value imported into a DATA
  // column of that heading is (CheckInputValue: the correction dialog "Wrong  Value" for a text
  // that is no number or breaks the rule of the heading's kind, the decimal point added), and
  // refused with the message of value_field.h when it does not fit into 11 characters, or with
  // "New value is wrong" when it is empty. False, the value unchanged, when refused or stopped.
  bool SetValue(int column, std::string_view text, Corrector& corrector, Prompter& prompter);
  void Delete();
  void MoveLeft();
  void MoveRight();

  // Enabling of the frame's buttons.
  static bool AddEnabled(const std::string& heading, const std::string& units, const std::string& value);
  bool DeleteEnabled() const { return !columns_.empty(); }
  bool MoveLeftEnabled() const { return columns_.size() >= 2 && cursor_ > 1; }
  bool MoveRightEnabled() const { return columns_.size() >= 2 && cursor_ < ColumnCount(); }

  // OK: a grid without a column gives "Code is not determined".
  bool CanAccept(Prompter& prompter) const;

 private:
  std::vector<TCmnRec> columns_;
  int cursor_ = 1;
};

// Where the COMMON command writes: EndOfFile when "End of File" was chosen, ReplaceNoCommon when the
// target has a NOCOMMON record, else AfterBib. A target with a COMMON record chosen by "Current
// SUBENTRY" or "SUBENTRY-001" needs the answer of "COMMON Input Mode" (Replace or AddColumns)
// instead.
bool NeedsCommonInputMode(const TSubent& target, bool endOfFile);
CommonInputMode CommonModeFor(const EditorLines& lines, const TSubent& target, bool endOfFile);

}  // namespace quillet
