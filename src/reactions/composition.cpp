/*
 * Turns the REACTION builder's box texts into code text. ReactionCodeReader reads a code from a
 * box, and with "By Name" it swaps an S-A text for a listed nuclide or compound code. The quantity
 * helpers build the compact rule Q and the detail rule D. ComposeReaction and the Compose pieces
 * put SF1-SF4 around them. The pointer helpers and the enabling predicates are pure functions of
 * their arguments and share no state.
 */
#include "reactions/composition.h"

#include <algorithm>
#include <cctype>

#include <charconv>
#include <optional>

#include "dictionary/dictionary_text.h"
#include "reactions/reaction_code.h"

namespace quillet {

namespace {

// The number of subfields that QuantityWithDataType pads QNT out to, so that SF9 lands in the
// ninth subfield.
constexpr std::size_t kQuantitySubfields = 4;  // SF5-SF8
// The highest pointer that NextPointerValue will step to: a pointer is one column wide.
constexpr long long kLastNumericPointer = 9;

// The code that a "By Name" text (S-A, with or without an isomer) names among codes Z-S-A...:
// 1. the first code whose part after its first hyphen is the text ("N-0" is 7-N-0, not 1-PN-0
//    which merely contains it);
// 2. else, when a code's part after its first hyphen begins with the text and a hyphen (only
//    its isomers are listed, as 92-U-235-G and 92-U-235-M), that code's charge, "-", the text;
// 3. else the first code that contains the text;
// nothing when none does.
std::optional<std::string> FindByName(const std::vector<std::string>& codes, std::string_view text) {
  // The part after the first hyphen. A code with no hyphen yields an empty view, so it can never
  // equal a non-empty text here.
  auto tail = [](std::string_view code) {
    const std::size_t hyphen = code.find('-');
    return hyphen == std::string_view::npos ? std::string_view() : code.substr(hyphen + 1);
  };
  for (const std::string& code : codes)
    if (code == text || tail(code) == text) return code;
  // Isomer case: for the text "U-235", the code "92-U-235-G" has the tail "U-235-G", which starts
  // with "U-235-", so the result is "92-" + "U-235" = "92-U-235".
  const std::string isomerStart = std::string(text) + "-";
  for (const std::string& code : codes)
    if (tail(code).starts_with(isomerStart)) return code.substr(0, code.find('-') + 1) + std::string(text);
  for (const std::string& code : codes)
    if (code.find(text) != std::string::npos) return code;
  return std::nullopt;
}

}  // namespace

ElementSortForm ElementSortFromSetting(int elementSort) {
  return elementSort == 0 ? ElementSortForm::ByCharge : ElementSortForm::ByName;
}

ReactionCodeReader::ReactionCodeReader(ReactionFrameKind kind, ElementSortForm sort,
                                       std::vector<std::string> isotopeCodes, std::vector<std::string> compoundCodes)
    : kind_(kind), sort_(sort), isotopeCodes_(std::move(isotopeCodes)), compoundCodes_(std::move(compoundCodes)) {}

std::string ReactionCodeReader::ExtractCode(std::string_view boxText, ReactionBox box) const {
  std::string code = ReadListCode(boxText);
  // Only "By Name" with a hyphenated code is looked up. A By Charge code, or a plain code such as
  // "N" or "SIG", is returned as read.
  if (sort_ != ElementSortForm::ByName || code.find('-') == std::string::npos) return code;
  const bool compactParticle = kind_ == ReactionFrameKind::Compact && box == ReactionBox::Particle;
  const bool nuclideBox = box == ReactionBox::Target || box == ReactionBox::Incident || box == ReactionBox::Process ||
                          box == ReactionBox::Product || compactParticle;
  if (!nuclideBox) return code;
  // "FE-56" in the target box becomes "26-FE-56" when Dictionary 227 lists that code. The nuclide
  // list is always tried before the compounds.
  if (auto isotope = FindByName(isotopeCodes_, code)) return *isotope;
  // The incident particle, and SF7 of the compact frame, never fall back to compound codes; an
  // unmatched text stays as typed.
  if (box == ReactionBox::Incident || compactParticle) return code;
  return FindByName(compoundCodes_, code).value_or(code);
}

std::string QuantityWithDataType(std::string_view qnt, std::string_view sf9) {
  std::string text(qnt);
  if (sf9.empty()) return text;
  // Worked example: QNT ",SIG" has 2 subfields, so 2 commas are added and SF9 "EVAL" gives
  // ",SIG,,,EVAL".
  for (std::size_t fields = SplitSubfields(qnt).size(); fields < kQuantitySubfields; ++fields) text += ',';
  return text + "," + std::string(sf9);
}

std::string CompactQuantity(const ReactionFields& f) {
  if (!f.QNT.empty()) return QuantityWithDataType(f.QNT, f.SF9);
  // SF5 and SF6 are always written, even empty: SF6 "SIG" alone gives ",SIG". Each later subfield
  // is added only when it or one after it is given.
  std::string q = f.SF5 + "," + f.SF6;
  if (!f.SF7.empty() || !f.SF8.empty() || !f.SF9.empty()) q += "," + f.SF7;
  if (!f.SF8.empty() || !f.SF9.empty()) {
    q += ",";
    q += f.SF8;
    if (!f.SF9.empty()) q += "," + f.SF9;
  }
  return q;
}

std::string DetailQuantity(const ReactionFields& f) {
  std::string d = f.SF5 + "," + f.SF6 + "," + f.SF7 + "," + f.SF8;
  if (!f.SF9.empty()) d += "," + f.SF9;
  while (!d.empty() && d.back() == ',') d.pop_back();
  return d;
}

namespace {
std::string Head(const ReactionFields& f) { return f.SF1 + "(" + f.SF2 + "," + f.SF3 + ")" + f.SF4 + ","; }
}  // namespace

std::string ComposeReaction(const ReactionFields& fields) { return Head(fields) + CompactQuantity(fields); }

std::string ComposeHead(std::string_view pointer, const ReactionFields& fields) {
  return std::string(pointer) + "(" + Head(fields);
}

std::string ComposeQuantity(const ReactionFields& fields) { return QuantityWithDataType(fields.QNT, fields.SF9) + ")"; }

std::string ComposeDetail(const ReactionFields& fields) { return DetailQuantity(fields) + ")"; }

std::string PointerPrefix(bool use, std::string_view value) { return use ? std::string(value) : std::string(); }

std::string NextPointerValue(std::string_view value) {
  long long number = 0;
  const char* end = value.data() + value.size();
  const auto [ptr, ec] = std::from_chars(value.data(), end, number);
  // Empty, non-numeric, partly numeric ("1A") and negative values are returned unchanged, so
  // letter pointers such as "B" never step.
  if (value.empty() || ec != std::errc() || ptr != end || number < 0) return std::string(value);
  // A pointer is one column wide: "9" has no next number.
  if (number + 1 > kLastNumericPointer) return std::string(value);
  // "1" gives "2", and "9" stays "9" because of the check above.
  return std::to_string(number + 1);
}

std::string PointerAfterLines(const std::vector<std::string>& lines) {
  static constexpr std::string_view kOrder = "123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  std::size_t last = std::string_view::npos;
  for (const std::string& line : lines) {
    // A line is skipped unless its first character is neither a blank nor "(" and its second
    // character is "(" or a blank. Continuation lines and records with no pointer never count.
    if (line.size() < 2 || line[0] == ' ' || line[0] == '(' || (line[1] != '(' && line[1] != ' ')) continue;
    // Lower-case pointers count as their upper-case letter. A character outside 1-9 and A-Z leaves
    // the last pointer found so far unchanged.
    const std::size_t at = kOrder.find(static_cast<char>(std::toupper(static_cast<unsigned char>(line[0]))));
    if (at != std::string_view::npos) last = at;
  }
  if (last == std::string_view::npos) return "1";
  // Lines starting with "1(" and "2(" give "3". After "Z" the clamp keeps offering "Z".
  return std::string(1, kOrder[std::min(last + 1, kOrder.size() - 1)]);
}

bool ProductAvailable(std::string_view incidentCode) { return incidentCode != "0"; }

// The product box and ProductEnabled are not consulted, so a record without a product can still be
// written.
bool CompactRecordEnabled(const CompactBoxTexts& b) {
  return !b.Target.empty() && !b.Incident.empty() && !b.Process.empty() &&
         (!b.Parameter.empty() || !b.Quantity.empty());
}

bool HeadAddEnabled(std::string_view target, std::string_view incident, std::string_view process) {
  return !target.empty() && !incident.empty() && !process.empty();
}

bool QuantityAddEnabled(std::string_view quantity) { return !quantity.empty(); }

bool DetailAddEnabled(std::string_view parameter) { return !parameter.empty(); }

}  // namespace quillet
