/*
 * Checks codes against the loaded dictionary tables and reports through the shared Findings.
 * Expect returns nullptr for an unknown code, after reporting an error, and silently when the
 * store lacks the dictionary. A known code goes on to WarnIfRetired. IsNucleus accepts a code
 * listed in Dictionary 227 or 209, or a Z-S-A code whose symbol matches Dictionary 8's entry for
 * Z.
 */
#include "checker/code_lookup.h"

#include <cctype>

namespace quillet {

namespace {

bool AllDigits(std::string_view text) {
  // Empty text is not a number, so a code such as "-FE-56" with no Z fails.
  if (text.empty()) return false;
  for (char c : text)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

}  // namespace

const CodeInfo* CodeLookup::Expect(int dictionary, std::string_view code, const CodePlace& place) {
  if (!tables_.Has(dictionary)) return nullptr;
  const CodeInfo* info = tables_.Find(dictionary, code);
  if (info == nullptr) {
    findings_.Error(place.record, place.column,
                    "Unknown " + place.what + " code \"" + std::string(code) + "\" (Dictionary " +
                        std::to_string(dictionary) + ").");
    return nullptr;
  }
  WarnIfRetired(dictionary, code, *info, place);
  return info;
}

void CodeLookup::WarnIfRetired(int dictionary, std::string_view code, const CodeInfo& info, const CodePlace& place) {
  if (!IsRetiredStatus(info.status)) return;
  findings_.Warning(place.record, place.column,
                    std::string(info.status == "OBS" ? "Obsolete" : "Extinct") + " " + place.what + " code \"" +
                        std::string(code) + "\" (Dictionary " + std::to_string(dictionary) + ").");
}

bool CodeLookup::IsNucleus(std::string_view code) const {
  if (tables_.Find(227, code) != nullptr || tables_.Find(209, code) != nullptr) return true;
  // Z-S-A with an optional state: the element must match its number, the mass be a number.
  const std::size_t first = code.find('-');
  const std::size_t second = first == std::string_view::npos ? first : code.find('-', first + 1);
  // Without a second hyphen there is no mass, and the code is rejected.
  if (second == std::string_view::npos) return false;
  const std::string_view z = code.substr(0, first);
  const std::string_view symbol = code.substr(first + 1, second - first - 1);
  std::string_view rest = code.substr(second + 1);
  const std::size_t state = rest.find('-');
  const std::string_view mass = rest.substr(0, state);
  // For "26-FE-56-M": z is "26", symbol "FE", rest "56-M", mass "56", and the state suffix is "M".
  // The mass "NAT" is accepted as well.
  if (!AllDigits(z) || !(AllDigits(mass) || mass == "NAT")) return false;
  const CodeInfo* element = tables_.Find(8, z);
  // Dictionary 8 keeps its Symbol column as extra, and this must equal the code's symbol exactly.
  if (element == nullptr || element->extra != symbol) return false;
  if (state == std::string_view::npos) return true;
  // An isomeric state or flag: G, M, M1, M2, L, L1 ... and their combinations (M+G, ...).
  const std::string_view suffix = rest.substr(state + 1);
  // A trailing hyphen with nothing after it is rejected.
  if (suffix.empty()) return false;
  for (char c : suffix)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '/') return false;
  return true;
}

bool CodeLookup::IsParticleOrNucleus(std::string_view code) const {
  return tables_.Find(33, code) != nullptr || IsNucleus(code);
}

int ColumnOf(const std::string& line, std::string_view text, int from, int fallback) {
  // `from` counts from 1; ColumnOf("AB CD", "CD", 1, 0) finds index 3 and returns column 4.
  if (text.empty() || from < 1) return fallback;
  const std::size_t at = line.find(text, static_cast<std::size_t>(from - 1));
  return at == std::string::npos ? fallback : static_cast<int>(at) + 1;
}

}  // namespace quillet
