/*
 * Checks each REACTION code of a subentry field by field and works out the dimension its quantity
 * is measured in. CheckReactionCodes reads the codes from the keyword's records and reports text
 * and syntax errors at column 12. It passes every simple reaction of a parsed code to one
 * ReactionCheck, which checks SF1-SF9 against the dictionaries through CodeLookup and looks
 * SF5-SF8 up in Dictionary 236. ModifiedDimension gives each simple reaction its dimension,
 * CombinedDimension merges those of a combination, and the result is stored in ReactionFacts by
 * pointer.
 */
#include "checker/reaction_rules.h"

#include <cctype>

#include "reactions/reaction_code.h"
#include "reactions/reaction_keyword.h"

namespace quillet {

namespace {

// Splits only at separators outside parentheses, so "A+(B+C)" on '+' gives "A" and "(B+C)". The
// last part is always pushed, so an empty text gives one empty part, which Code then ignores.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  int depth = 0;
  for (char c : text) {
    if (c == '(') ++depth;
    if (c == ')') --depth;
    if (c == separator && depth == 0) {
      parts.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  parts.push_back(part);
  return parts;
}

std::string WithoutParentheses(const std::string& text) {
  std::string out;
  for (char c : text)
    if (c != '(' && c != ')') out += c;
  return out;
}

// A particle of an outgoing-particle list with its multiplicity removed: "2N" gives "N"; a
// nuclide ("2-HE-4") keeps its charge number.
std::string WithoutMultiplicity(const std::string& text) {
  // Skips the leading digits, and keeps the rest only when it is non-empty and does not start with
  // '-'. An all-digit text such as "12" therefore comes back whole.
  std::size_t i = 0;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
  return i < text.size() && text[i] != '-' ? text.substr(i) : text;
}

class ReactionCheck {
 public:
  ReactionCheck(const RecordRange& lines, CodeLookup& lookup) : lines_(lines), lookup_(lookup) {}

  // One simple reaction; returns the dimension of its quantity, not judged when unknown.
  QuantityDimension Unit(const ReactionUnit& unit, int record) {
    // Bad, Code and Column read record_ and line_, so these are set before any field is checked.
    record_ = record;
    line_ = lines_.Line(record);
    const auto& sf = unit.SF;
    Nucleus(sf[0], "SF1 (target)");
    // SF2 may be empty; only a projectile that is given is looked up.
    if (!sf[1].empty() && !lookup_.IsParticleOrNucleus(sf[1])) Bad(sf[1], "SF2 (projectile)");
    Process(sf[2]);
    Product(sf[3]);
    // Each '/'-separated branch is expected in Dictionary 31 in the form the dictionary writes it
    // (see Written).
    for (const std::string& branch : Split(sf[4], '/')) Code(31, Written(31, branch), "REACTION SF5");
    // There is no text to locate for a missing SF6, so its error goes to column 12.
    if (sf[5].empty())
      lookup_.Report().Error(record_, 12, "REACTION SF6 (parameter) is missing.");
    else
      for (const std::string& parameter : Split(sf[5], '/')) Code(32, parameter, "REACTION SF6");
    // SF7: particles joined by "+", or by "/" for the particles of a coincidence, with a modifier
    // ("A/RSD") at the end.
    for (const std::string& group : Split(sf[6], '+'))
      for (const std::string& particle : Split(group, '/'))
        if (!particle.empty() && particle.find('*') == std::string::npos &&
            !lookup_.IsParticleOrNucleus(WithoutParentheses(particle)) && lookup_.Tables().Find(34, particle) == nullptr)
          Bad(sf[6], "SF7 (particle considered)");
    for (const std::string& modifier : Split(sf[7], '/')) Code(34, Written(34, modifier), "REACTION SF8");
    // Code skips an empty field, so an empty SF9 gives no finding here.
    Code(35, sf[8], "REACTION SF9");
    return Quantity(unit);
  }

 private:
  int Column(const std::string& text) const { return ColumnOf(line_, text, 12, 12); }

  void Bad(const std::string& text, const std::string& what) {
    lookup_.Report().Error(record_, Column(text), "Unknown REACTION " + what + " \"" + text + "\".");
  }

  void Code(int dictionary, const std::string& code, const std::string& what) {
    // Empty fields are skipped, which makes every field checked through Code optional; the rest go
    // to CodeLookup::Expect with their record and column.
    if (!code.empty()) lookup_.Expect(dictionary, code, {record_, Column(code), what});
  }

  // A code in parentheses as the dictionary has it ("(M)"), else without them.
  std::string Written(int dictionary, const std::string& code) const {
    // If the dictionary has "(M)", the code stays "(M)"; otherwise it is looked up as "M".
    return lookup_.Tables().Find(dictionary, code) != nullptr ? code : WithoutParentheses(code);
  }

  void Nucleus(const std::string& code, const std::string& what) {
    if (!lookup_.IsNucleus(code)) Bad(code, what);
  }

  // SF3: a process code, or outgoing particles (with multiplicities) joined by "+".
  void Process(const std::string& code) {
    // Without SF3 there is nothing to split, so the check stops after the error.
    if (code.empty()) {
      lookup_.Report().Error(record_, 12, "REACTION SF3 (process) is missing.");
      return;
    }
    // A code the dictionary has whole ends the check here. It still goes through Code so that the
    // lookup gets its record and column.
    if (lookup_.Tables().Find(30, code) != nullptr) {
      Code(30, code, "REACTION SF3");
      return;
    }
    // Otherwise each '+' part, with its multiplicity dropped, must be a process or a particle:
    // "2N+P" checks "N" and "P". The first bad part reports the whole SF3 once and stops the
    // check.
    for (const std::string& part : Split(code, '+')) {
      const std::string particle = WithoutMultiplicity(part);
      if (lookup_.Tables().Find(30, particle) == nullptr && !lookup_.IsParticleOrNucleus(particle)) {
        lookup_.Report().Error(record_, Column(code), "Unknown REACTION SF3 (process) \"" + code + "\" (Dictionary 30).");
        return;
      }
    }
  }

  // SF4: a nucleus or particle, ELEM, MASS, ELEM/MASS, or nothing.
  void Product(const std::string& code) {
    // These SF4 values are accepted without a lookup.
    if (code.empty() || code == "ELEM" || code == "MASS" || code == "ELEM/MASS" || code == "NPART") return;
    // A nuclide in several states ("63-EU-152-G+M2") before a list of products.
    if (lookup_.IsParticleOrNucleus(code)) return;
    // Otherwise every '+' part without its multiplicity must be a particle or nucleus, and one
    // finding covers the whole field.
    for (const std::string& part : Split(code, '+'))
      if (!lookup_.IsParticleOrNucleus(WithoutMultiplicity(part))) {
        Bad(code, "SF4 (product)");
        return;
      }
  }

  // SF5-SF8 against Dictionary 236: as written, with the particles of SF7 as "*", and without the
  // general modifiers of SF8 that any quantity may take.
  QuantityDimension Quantity(const ReactionUnit& unit) {
    // Without Dictionary 236 no quantity can be judged, so the dimension stays empty.
    if (!lookup_.Tables().Has(236)) return {};
    const auto& sf = unit.SF;
    // The SF7 forms are tried in this order: as written; with each '+' part replaced by "*", or by
    // "*F" for a part longer than one letter that ends in F and is not "FF"; then a single "*".
    // For example, "N+PF" gives "N+PF", "*+*F" and "*".
    std::vector<std::string> particles = {sf[6]};
    if (!sf[6].empty()) {
      std::string generic;
      for (const std::string& part : Split(sf[6], '+')) {
        if (!generic.empty()) generic += '+';
        generic += part.size() > 1 && part.back() == 'F' && part != "FF" ? "*F" : "*";
      }
      particles.push_back(generic);
      particles.push_back("*");
    }
    // The SF8 forms are SF8 as written, then SF8 without each modifier whose Dictionary 34 entry
    // has extra text. The second form is added only when it differs, so a flagged "REL" gives
    // "REL" and then "".
    std::vector<std::string> modifiers = {sf[7]};
    std::string specific;
    for (const std::string& modifier : Split(sf[7], '/')) {
      const CodeInfo* info = lookup_.Tables().Find(34, WithoutParentheses(modifier));
      if (info != nullptr && !info->extra.empty()) continue;
      if (!specific.empty()) specific += '/';
      specific += modifier;
    }
    if (specific != sf[7]) modifiers.push_back(specific);
    // Modifiers form the outer loop, so every SF7 form is tried with the exact SF8 before the
    // reduced one, and the first match wins.
    for (const std::string& modifier : modifiers) {
      for (const std::string& particle : particles) {
        // For example, SF5 empty, SF6 "SIG" and SF7 and SF8 empty give ",SIG,,", which becomes
        // ",SIG" once the trailing commas are dropped. The leading comma stays, so the key keeps
        // SF5's place.
        std::string key = sf[4] + "," + sf[5] + "," + particle + "," + modifier;
        while (!key.empty() && key.back() == ',') key.pop_back();
        if (const CodeInfo* info = lookup_.Tables().Find(236, key)) {
          lookup_.WarnIfRetired(236, key, *info, {record_, Column(sf[5]), "REACTION quantity"});
          // The dimension is taken from all of SF8 as written, even when the match was found with
          // the general modifiers removed.
          return ModifiedDimension(info->extra, sf[7], lookup_.Tables());
        }
      }
    }
    // The error shows the quantity as written, with trailing commas dropped as they are in the
    // keys.
    std::string written = sf[4] + "," + sf[5] + "," + sf[6] + "," + sf[7];
    while (!written.empty() && written.back() == ',') written.pop_back();
    lookup_.Report().Error(record_, Column(sf[5]),
                           "The REACTION quantity \"" + written + "\" (SF5-SF8) is not in Dictionary 236.");
    return {};
  }

  const RecordRange& lines_;
  CodeLookup& lookup_;
  int record_ = 0;
  std::string line_;
};

}  // namespace

// Starts from the family, not dimensionless. Each modifier is looked up as written and then
// without parentheses, and only entries whose extra text starts with "GENQ" and has a fifth letter
// count. An M returns an unjudged dimension at once, whatever follows; an N sets
// mayBeDimensionless; any other letter leaves the family as it is.
QuantityDimension ModifiedDimension(const std::string& family, const std::string& modifiers, const CodeTables& tables) {
  QuantityDimension dimension{family, false};
  for (const std::string& modifier : Split(modifiers, '/')) {
    const CodeInfo* info = tables.Find(34, modifier);
    if (info == nullptr) info = tables.Find(34, WithoutParentheses(modifier));
    if (info == nullptr || !info->extra.starts_with("GENQ") || info->extra.size() < 5) continue;
    if (info->extra[4] == 'M') return {};
    if (info->extra[4] == 'N') dimension.mayBeDimensionless = true;
  }
  return dimension;
}

QuantityDimension CombinedDimension(const std::string& combination, const std::vector<QuantityDimension>& parts) {
  // Zero parts give an unjudged dimension, and a single part is returned as it is.
  if (parts.size() < 2) return parts.empty() ? QuantityDimension{} : parts.front();
  std::string operators;
  // The operators are what remains of the combination once parentheses and digits are removed:
  // "((1)/(2))" gives "/", and "((1)+(2)+(3))" gives "++".
  for (char c : combination)
    if (c != '(' && c != ')' && !std::isdigit(static_cast<unsigned char>(c))) operators += c;
  QuantityDimension same = parts.front();
  // Every part must have the same non-empty family, or nothing is judged. If any part allows
  // dimensionless data, so does the result.
  for (const QuantityDimension& part : parts) {
    if (part.family.empty() || part.family != same.family) return {};
    same.mayBeDimensionless = same.mayBeDimensionless || part.mayBeDimensionless;
  }
  if (operators.empty()) return {};
  // Only a ratio of exactly two parts has no dimension; a single "/" with more parts is not
  // judged.
  if (operators == "/") return parts.size() == 2 ? QuantityDimension{kDimensionlessFamily, false} : QuantityDimension{};
  // Mixed operators are not judged. A run of one operator keeps the family only for '+', '-' or
  // '='.
  if (operators.find_first_not_of(operators[0]) != std::string::npos) return {};
  if (operators[0] == '+' || operators[0] == '-' || operators[0] == '=') return same;
  return {};
}

ReactionFacts CheckReactionCodes(const RecordRange& lines, int first, int last, CodeLookup& lookup) {
  std::vector<std::string> records;
  // The reader gets the keyword's records in order, and the Record of each text it returns is
  // added to first to give the record number.
  for (int n = first; n <= last; ++n) records.push_back(lines.Line(n));
  ReactionFacts facts;
  ReactionCheck check(lines, lookup);
  for (const ReactionCodeText& text : ReactionCodesOfRecords(records)) {
    const int record = first + text.Record;
    const char pointer = text.Pointer.empty() ? ' ' : text.Pointer[0];
    // The pointer's record is stored before any error check, so codes that fail still appear in
    // records. A repeated pointer keeps its last code.
    facts.records[pointer] = record;
    if (!text.Error.empty()) {
      lookup.Report().Error(record, 12, "REACTION: " + text.Error);
      continue;
    }
    // A text error or a parse error is reported at column 12 and leaves no family for that
    // pointer.
    const ParsedReaction parsed = ReadReactionCode(text.Code);
    if (!parsed.Ok()) {
      lookup.Report().Error(record, 12, "REACTION \"" + text.Code + "\": " + parsed.Error);
      continue;
    }
    std::vector<QuantityDimension> parts;
    // Every simple reaction is checked even if an earlier one fails, and each adds its own
    // dimension, which may be unjudged.
    for (const ReactionUnit& unit : parsed.Reactions) parts.push_back(check.Unit(unit, record));
    facts.families[pointer] = parts.size() == 1 ? parts.front() : CombinedDimension(parsed.Combination, parts);
    facts.records[pointer] = record;
  }
  return facts;
}

}  // namespace quillet
