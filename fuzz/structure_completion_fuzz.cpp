// The structure scan and the completion on any bytes. Properties: the scan's JSON (as quillet-cli
// structure prints it) is valid JSON; completion only inserts lines (trailing blank lines aside);
// completing the completed text changes nothing.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string_view>

#include "app/cli/structure_json.h"
#include "core/memory_lines.h"
#include "core/structure.h"
#include "core/tests/completion_properties.h"
#include "core/tests/structure_fixtures.h"
#include "fuzz_check.h"
#include "json_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quillet;
  static const KeywordCodes keywords = fixtures::Keywords();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  MemoryLines lines = MemoryLines::FromText(text);
  const std::vector<std::string> before = lines.Lines();

  const std::vector<TSubent> subentries = ParseStructure(lines, keywords);
  std::ostringstream json;
  cli::WriteStructureJson(json, subentries);
  if (!fuzz::IsValidJson(json.str())) fuzz::PropertyBroken("the structure JSON is valid", size);

  CompleteStructure(lines, subentries);
  if (!testing_support::OnlyInsertsLines(before, lines.Lines()))
    fuzz::PropertyBroken("completion only inserts lines", size);
  const std::vector<std::string> once = lines.Lines();
  if (CompleteStructure(lines, ParseStructure(lines, keywords)) || lines.Lines() != once)
    fuzz::PropertyBroken("completing a completed text changes nothing", size);
  return 0;
}
