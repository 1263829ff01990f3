// Looking a code up in its dictionary on behalf of the code checks: an unknown code is an error,
// an obsolete or extinct one a warning, both at the column where the code stands. Nuclide codes
// (Dictionary 227, natural elements Z-S-0 by Dictionary 8, compounds by Dictionary 209) and
// particles are read here too, for REACTION and the keywords that name nuclides.
#pragma once

#include <string>
#include <string_view>

#include "checker/code_tables.h"
#include "checker/record_range.h"

namespace quillet {

// Where a code stands and what to call it in a message.
struct CodePlace {
  int record = 0;
  int column = 1;
  std::string what;  // "INSTITUTE", "REACTION SF3"
};

class CodeLookup {
 public:
  CodeLookup(const CodeTables& tables, Findings& findings) : tables_(tables), findings_(findings) {}

  const CodeTables& Tables() const { return tables_; }
  Findings& Report() { return findings_; }

  // The code in the dictionary, warned about when retired; reported and nullptr when unknown
  // (nothing is checked, nullptr, when the store lacks the dictionary).
  const CodeInfo* Expect(int dictionary, std::string_view code, const CodePlace& place);
  // Only the status of a code known to be there.
  void WarnIfRetired(int dictionary, std::string_view code, const CodeInfo& info, const CodePlace& place);

  // Whether the text is a nuclide or compound code (with an isomeric state or a flag like -M, -G,
  // -L1) or a natural element.
  bool IsNucleus(std::string_view code) const;
  // A particle of Dictionary 33 or a nucleus.
  bool IsParticleOrNucleus(std::string_view code) const;

 private:
  const CodeTables& tables_;
  Findings& findings_;
};

// The column of text in line from column `from` on, or `fallback` when it is not there.
int ColumnOf(const std::string& line, std::string_view text, int from, int fallback);

}  // namespace quillet
