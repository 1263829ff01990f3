#include <iostream>

#include "app/cli/cli_commands.h"
#include "core/structure.h"

namespace quillet::cli {

int RunComplete(const Arguments& args) {
  if (args.size() != 1) return Fail("Usage: complete FILE");
  auto page = LoadPage(args.front());
  if (!page) return kExitBadInput;
  // Completion needs no keyword names: only the section records matter to it.
  CompleteStructure(*page, ParseStructure(*page, KeywordCodes()));
  std::cout << page->Text();
  return kExitOk;
}

}  // namespace quillet::cli
