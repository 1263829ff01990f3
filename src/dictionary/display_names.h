// The display text `Name` of a dictionary row, by the rules N1-N14, and the element-first
// `NameElm` of the nuclide and compound lists.
//
// "Trim" removes the blanks (and line breaks) at both ends; "flattened" replaces every CR LF by the
// separator that the rule names. A column is "present" when the row set has it and its value is
// not NULL.
#pragma once

#include <cstddef>
#include <string>

#include "dictionary/dictionary_store.h"

namespace quillet {

enum class NameRule {
  None,  // the dataset shows no Name
  N1,    // Code - Trim(Expansion)
  N2,    // N1, then " (" Trim(UseFlag) ")" when that is not empty
  N3,    // Trim(Code) - Trim(Expansion)
  N4,    // Code - Trim(ShortHelp)
  N5,    // Code - Trim(LongExpansion)
  N6,    // Code - Trim(ElementName)
  N7,    // Code - Trim(Reaction)
  N8,    // Code, then " - " Trim(LongExpansion) flattened with "; " when that is not empty
  N9,    // N1, then "  (" LongExpansion flattened with two blanks ")" when present and not blank
  N10,   // as N9 with LongNotes
  N11,   // Code, then " - " Trim(Expansion) when Expansion is present and not blank
  N12,   // N1, then " (" Trim(Country) ")", then " - " Trim(LongNotes) flattened with two blanks
  N13,   // N4, then "(" Trim(LongExpansion) flattened with two blanks ")"
  N14,   // Code - Trim(Expansion), or Code alone when that is empty; with NameElm
};

// "N1" ... "N14", "none".
const char* NameRuleLabel(NameRule rule);

// Computes Name (and NameElm) for the rows of one row set; the columns are looked up once.
class NameMaker {
 public:
  NameMaker(NameRule rule, const RowSet& rows);

  std::string Name(std::size_t row) const;
  // N14: the code without its part up to and including the first "-", then " - " Trim(Expansion)
  // when that is not empty. Empty for the other rules.
  std::string NameElm(std::size_t row) const;

 private:
  // The value of a column of the row, or nullptr when the column is not present for the row.
  bool Present(int column, std::size_t row) const;
  std::string_view Text(int column, std::size_t row) const;

  NameRule rule_;
  const RowSet& rows_;
  int code_, expansion_, useFlag_, shortHelp_, longExpansion_, elementName_, reaction_, country_, longNotes_;
};

}  // namespace quillet
