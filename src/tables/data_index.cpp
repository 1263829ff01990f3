/*
 * Indexes the data tables of the page in one forward pass, driven by the state machine of
 * IndexBuilder. A SUBENT record opens a slot that collects the REACTION and STATUS texts. A DATA
 * record then moves the state through the heading and unit blocks into counting value records, and
 * ENDDATA pushes a copy of the slot. ENDSUBENT and NOSUBENT close the subentry, so a DATA section
 * that is not ended before them is never indexed.
 */
#include "tables/data_index.h"

#include <algorithm>

#include "core/records.h"

namespace quillet {

namespace {

// Where the builder stands inside a subentry: outside a table, or in its heading, unit or value
// records.
enum class TableState { None, Headings, Units, Values };

// Characters 6-8 of the subentry number of a SUBENT or NOSUBENT record.
std::string SubentNumber(const std::string& line) {
  // Takes the text of columns 12-23 and keeps only characters 6-8; a text of five characters or
  // fewer gives an empty number.
  const std::string number = FieldText(line, 12, 23);
  return number.size() > 5 ? number.substr(5, 3) : std::string();
}

// Follows a keyword's information (columns 11-66) over its continuation records.
class KeywordText {
 public:
  explicit KeywordText(std::string_view keyword) : keyword_(keyword) {}
  void Reset() { on_ = false; }
  void Feed(const std::string& line, std::string& text) {
    const std::string key = KeywordKey(line);
    // A new occurrence of the keyword starts the text over; records with no keyword extend it only
    // while it is on, and any other keyword ends it.
    if (key == keyword_) {
      on_ = true;
      text = FieldText(line, 11, 67);
    } else if (key.empty()) {
      if (on_) text += " " + FieldText(line, 11, 67);
    } else {
      on_ = false;
    }
  }

 private:
  std::string_view keyword_;
  bool on_ = false;
};

class IndexBuilder {
 public:
  explicit IndexBuilder(const EditorLines& lines) : lines_(lines) {}

  DataIndex Run() {
    for (int n = 1; n <= lines_.LineCount(); ++n) Feed(n, lines_.Line(n));
    // The index is moved out, so each builder runs once.
    return std::move(index_);
  }

 private:
  void Feed(int n, const std::string& line) {
    const std::string key = LineKey(line);
    // A NOSUBENT record, not the word in a history or comment text.
    if (IsNoSubentKey(key)) {
      TSubInfRec record;
      record.SubentNo = SubentNumber(line);
      record.IsNoSubent = true;
      index_.push_back(std::move(record));
      // A NOSUBENT record also ends any subentry still open.
      open_ = false;
      return;
    }
    if (line.compare(0, 6, "SUBENT") == 0) {
      slot_ = TSubInfRec{};
      slot_.SubentNo = SubentNumber(line);
      open_ = true;
      state_ = TableState::None;
      reaction_.Reset();
      status_.Reset();
      return;
    }
    if (line.compare(0, 9, "ENDSUBENT") == 0) {
      open_ = false;
      return;
    }
    // Records outside a SUBENT and ENDSUBENT pair are ignored.
    if (!open_) return;
    switch (state_) {
      case TableState::None:
        if (IsDataRecord(line)) {
          StartData(n, line);
        } else {
          reaction_.Feed(line, slot_.Reaction);
          status_.Feed(line, slot_.Status);
        }
        return;
      case TableState::Headings:
        if (TakeFields(slot_.Headings, line)) StartBlock(TableState::Units);
        return;
      case TableState::Units:
        if (TakeFields(slot_.Units, line)) {
          state_ = TableState::Values;
          // The value records start just after the last unit record.
          slot_.FirstDataLine = n + 1;
          valueLines_ = 0;
        }
        return;
      case TableState::Values:
        if (line.compare(0, 7, "ENDDATA") == 0) {
          slot_.EndDataLine = n;
          // Counts whole rows only: 7 value records at 2 per row give 3 rows. StartData keeps
          // LinesPerRow at 1 or more, so this never divides by zero.
          slot_.Rows = valueLines_ / slot_.LinesPerRow;
          index_.push_back(slot_);
          state_ = TableState::None;
        } else {
          ++valueLines_;
        }
        return;
    }
  }

  static bool IsDataRecord(const std::string& line) {
    // DATA must stand alone as the keyword, with a blank at position 5 and at position 12 wherever
    // the record is that long.
    return line.compare(0, 4, "DATA") == 0 && (line.size() < 5 || line[4] == ' ') &&
           (line.size() < 12 || line[11] == ' ');
  }

  void StartData(int n, const std::string& line) {
    slot_.DataLine = n;
    slot_.Fields = FieldInt(line, 12, 23);
    // Six fields to a record, rounded up: 13 fields give 3 records per row, while zero or negative
    // counts give 1.
    slot_.LinesPerRow = std::max((slot_.Fields - 1) / 6 + 1, 1);
    StartBlock(TableState::Headings);
  }

  void StartBlock(TableState state) {
    state_ = state;
    linesLeft_ = slot_.LinesPerRow;
    field_ = 0;
  }

  // Takes the next record of a heading or unit block; true after its last record.
  bool TakeFields(std::array<std::string, kMaxTableColumns>& texts, const std::string& line) {
    // field_ keeps running across the records of the block and past the 18th slot, so fields
    // beyond min(Fields, 18) are read over but not stored.
    for (int k = 1; k <= 6; ++k, ++field_)
      if (field_ < std::min(slot_.Fields, kMaxTableColumns)) texts[static_cast<std::size_t>(field_)] = TableField(line, k);
    return --linesLeft_ <= 0;
  }

  const EditorLines& lines_;
  DataIndex index_;
  TSubInfRec slot_;
  bool open_ = false;
  TableState state_ = TableState::None;
  int linesLeft_ = 0;
  int field_ = 0;
  int valueLines_ = 0;
  KeywordText reaction_{"REACTION"};
  KeywordText status_{"STATUS"};
};

}  // namespace

std::string SubentryCaption(const TSubInfRec& record) { return "SUBENTRY " + record.SubentNo; }

DataIndex BuildDataIndex(const EditorLines& lines) { return IndexBuilder(lines).Run(); }

}  // namespace quillet
