// The REACTION code reader on any bytes, and on long inputs: the input read as a code, and the
// same bytes wrapped in as many levels of parentheses as its first two bytes say (up to 65 535, a
// code of about 130 KB from a few bytes), so that depths far beyond the other harnesses' length
// limit are tried on every run. Properties: the reader returns (it never exhausts the stack); a
// code it reads has at least one simple reaction with SF1-SF3 given, and the code written from it
// reads back to the same reactions and shape; a code it refuses has a reason and no reactions.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "reactions/reaction_code.h"

namespace {

void CheckReading(const std::string& code, std::size_t size) {
  using quillet::fuzz::PropertyBroken;
  const quillet::ParsedReaction parsed = quillet::ReadReactionCode(code);
  if (!parsed.Ok()) {
    if (!parsed.Reactions.empty() || !parsed.Combination.empty())
      PropertyBroken("a refused code has no reactions", size);
    return;
  }
  if (parsed.Reactions.empty()) PropertyBroken("a code read has a simple reaction", size);
  for (const quillet::ReactionUnit& unit : parsed.Reactions)
    if (unit.SF[0].empty() || unit.SF[1].empty() || unit.SF[2].empty())
      PropertyBroken("a simple reaction read has SF1, SF2 and SF3", size);
  const quillet::ParsedReaction again = quillet::ReadReactionCode(quillet::WriteReactionCode(parsed));
  if (!again.Ok() || again.Combination != parsed.Combination || again.Reactions.size() != parsed.Reactions.size())
    PropertyBroken("the code written reads back the same", size);
  for (std::size_t i = 0; i < again.Reactions.size(); ++i)
    if (again.Reactions[i].SF != parsed.Reactions[i].SF) PropertyBroken("the code written reads back the same", size);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  CheckReading(std::string(text), size);
  if (size >= 2) {
    const std::size_t depth = static_cast<std::size_t>(data[0]) << 8 | data[1];
    std::string deep(depth, '(');
    deep += text.substr(2);
    deep.append(depth, ')');
    CheckReading(deep, size);
  }
  return 0;
}
