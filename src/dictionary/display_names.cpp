/*
 * Builds the display name of one dictionary row according to a NameRule. NameMaker looks up the
 * columns it may need once; Name and NameElm then read a row's texts through Present and Text,
 * which give an empty view for a missing column or a null value. The texts are joined with " - ",
 * parentheses and flattened long text.
 */
#include "dictionary/display_names.h"

#include "dictionary/dictionary_text.h"

namespace quillet {

const char* NameRuleLabel(NameRule rule) {
  // The array is indexed by the enum's integer value, so label i belongs to the i-th NameRule, and
  // None gives "none".
  static const char* const labels[] = {"none", "N1", "N2", "N3",  "N4",  "N5",  "N6", "N7",
                                       "N8",   "N9", "N10", "N11", "N12", "N13", "N14"};
  return labels[static_cast<int>(rule)];
}

// Each index is -1 when the rows lack that column, and Present then treats that column as absent
// in every row.
NameMaker::NameMaker(NameRule rule, const RowSet& rows)
    : rule_(rule),
      rows_(rows),
      code_(rows.ColumnIndex("Code")),
      expansion_(rows.ColumnIndex("Expansion")),
      useFlag_(rows.ColumnIndex("UseFlag")),
      shortHelp_(rows.ColumnIndex("ShortHelp")),
      longExpansion_(rows.ColumnIndex("LongExpansion")),
      elementName_(rows.ColumnIndex("ElementName")),
      reaction_(rows.ColumnIndex("Reaction")),
      country_(rows.ColumnIndex("Country")),
      longNotes_(rows.ColumnIndex("LongNotes")) {}

bool NameMaker::Present(int column, std::size_t row) const {
  return column >= 0 && !rows_.IsNull(row, static_cast<std::size_t>(column));
}

std::string_view NameMaker::Text(int column, std::size_t row) const {
  if (!Present(column, row)) return {};
  return rows_.Value(row, static_cast<std::size_t>(column));
}

std::string NameMaker::Name(std::size_t row) const {
  const std::string_view code = Text(code_, row);
  // codeDash keeps the code as stored but trims the text, and it always adds " - ", so a missing
  // column yields "CODE - ".
  auto codeDash = [&](int column) {
    std::string name(code);
    name += " - ";
    name += TrimText(Text(column, row));
    return name;
  };
  // "  (" + the long text flattened with two blanks + ")" when it is present and not blank.
  auto withLongText = [&](std::string name, int column) {
    // The check uses the trimmed text, but the text that is appended is flattened without
    // trimming.
    if (Present(column, row) && !TrimText(Text(column, row)).empty())
      name += "  (" + FlattenLines(Text(column, row), "  ") + ")";
    return name;
  };
  switch (rule_) {
    case NameRule::None:
      return {};
    case NameRule::N1:
      return codeDash(expansion_);
    case NameRule::N2: {
      std::string name = codeDash(expansion_);
      const std::string_view useFlag = TrimText(Text(useFlag_, row));
      if (!useFlag.empty()) name += " (" + std::string(useFlag) + ")";
      return name;
    }
    // Unlike codeDash, N3 trims the code as well.
    case NameRule::N3: {
      std::string name(TrimText(code));
      name += " - ";
      name += TrimText(Text(expansion_, row));
      return name;
    }
    case NameRule::N4:
      return codeDash(shortHelp_);
    case NameRule::N5:
      return codeDash(longExpansion_);
    case NameRule::N6:
      return codeDash(elementName_);
    case NameRule::N7:
      return codeDash(reaction_);
    // N8 adds " - " only when the long expansion has text, and it joins that text's lines with ";
    // ".
    case NameRule::N8: {
      std::string name(code);
      const std::string_view text = TrimText(Text(longExpansion_, row));
      if (!text.empty()) name += " - " + FlattenLines(text, "; ");
      return name;
    }
    case NameRule::N9:
      return withLongText(codeDash(expansion_), longExpansion_);
    case NameRule::N10:
      return withLongText(codeDash(expansion_), longNotes_);
    case NameRule::N11: {
      std::string name(code);
      const std::string_view expansion = TrimText(Text(expansion_, row));
      if (!expansion.empty()) name += " - " + std::string(expansion);
      return name;
    }
    case NameRule::N12: {
      std::string name = codeDash(expansion_);
      const std::string_view country = TrimText(Text(country_, row));
      if (!country.empty()) name += " (" + std::string(country) + ")";
      const std::string_view notes = TrimText(Text(longNotes_, row));
      if (!notes.empty()) name += " - " + FlattenLines(notes, "  ");
      return name;
    }
    case NameRule::N13: {
      std::string name = codeDash(shortHelp_);
      const std::string_view text = TrimText(Text(longExpansion_, row));
      // Here "(" follows the short help directly, with no blank before it.
      if (!text.empty()) name += "(" + FlattenLines(text, "  ") + ")";
      return name;
    }
    case NameRule::N14: {
      std::string name(code);
      const std::string_view expansion = TrimText(Text(expansion_, row));
      if (!expansion.empty()) name += " - " + std::string(expansion);
      return name;
    }
  }
  return {};
}

// Only N14 gives a name here: the code after its first '-' plus the expansion, so "26-FE-56"
// becomes "FE-56". A code without '-' is kept whole.
std::string NameMaker::NameElm(std::size_t row) const {
  if (rule_ != NameRule::N14) return {};
  const std::string_view code = Text(code_, row);
  const std::size_t dash = code.find('-');
  std::string name(dash == std::string_view::npos ? code : code.substr(dash + 1));
  const std::string_view expansion = TrimText(Text(expansion_, row));
  if (!expansion.empty()) name += " - " + std::string(expansion);
  return name;
}

}  // namespace quillet
