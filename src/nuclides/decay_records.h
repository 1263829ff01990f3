// The records of the DECAY-DATA and DECAY-MON editor: the whole record of "New Record", the
// opening pieces of the flag and heading "Add" buttons, and the chaining of radiation groups by the
// radiation "Add", which lines up the leading comma of every further group under the first one.
//
// TDecFrm reads its fields through the value rules of field_values.h and hands the results here.
#pragma once

#include <string>
#include <string_view>

#include "editors/free_text.h"
#include "nuclides/field_values.h"

namespace quillet {

// The opening of a record with a decay flag, "((1.)", and with a monitor heading, "((MONIT)". The
// flag "Add" writes the opening alone; the nuclide follows it directly, as in ((1.)26-FE-59,44.6D).
std::string FlagOpening(int flag);
std::string HeadingOpening(std::string_view heading);

// "New Record": opening ("(" unless a flag or heading opening is given), the nuclide, then
// "," + half-life, or a bare "," when only radiation follows, then the radiation group, then ")".
// (26-FE-59,44.6D,DG,1099.2,0.565); ((1.)26-FE-59,44.6D); (26-FE-59,,DG,1099.2); (26-FE-59).
struct DecayRecordInput {
  std::string opening;   // empty: "("
  std::string nuclide;
  std::string halfLife;  // empty when the number or the unit is missing
  RadiationGroup radiation;
  bool radiationGiven = false;  // any of the three radiation fields holds text
};
std::string DecayRecord(const DecayRecordInput& input);

// The radiation "Add": the first group continues the last line (or is the first line of an empty
// text) and fixes the column of its comma; every later group gives the last line back the commas
// that its group dropped and starts a new line with its comma in that column.
class RadiationChain {
 public:
  void Add(TextLines& lines, const RadiationGroup& group);
  // After set-up: the next group is the first.
  void Reset() { *this = RadiationChain(); }
  bool FirstGroup() const { return first_; }
  int GroupColumn() const { return column_; }

 private:
  bool first_ = true;
  int column_ = 0;
  int dropped_ = 0;  // commas the last group added dropped
};

}  // namespace quillet
