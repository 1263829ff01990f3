// The records of the DECAY-DATA and DECAY-MON editor: the whole record of "New Record", the
// opening pieces of the flag and heading "Add" buttons, and the radiation "Add", which puts a
// further radiation field into the record that the text ends with.
//
// TDecFrm reads its fields through the value rules of field_values.h and hands the results here.
// Every record follows the formats manual: ((flag)nuclide,half-life,radiation), blanks only at the
// start of a field, a record broken only after the comma that ends a field.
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

// The radiation "Add". It reads the text as it stands (so "Clear", typing and "New Record" need no
// bookkeeping) and adds the group to the record the text ends with, open or closed:
// - a record of the nuclide alone gets the empty half-life field first: (26-FE-59,,DG);
// - a record without radiation takes the group on its last line: (26-FE-59,44.6D,DG,1099.2);
// - a record with radiation gets back the empty subfields its last field left out, ends its line
//   with the separating comma (a record breaks only after a comma) and takes the group on a new
//   line whose type stands under the first radiation type:
//       (26-FE-59,44.6D,DG,1099.2,
//                       DG,1291.6)
// A closed record keeps its ")" after the new group. A text that ends with no record (empty, or
// free text after it) takes the group as it is: as the first line, or at the end of the last line.
void AddRadiationGroup(TextLines& lines, const RadiationGroup& group);

}  // namespace quillet
