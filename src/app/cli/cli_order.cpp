/*
 * Reads FILE, rewrites its record identifications and section counts through OrderEntryLines and
 * prints the result; takes exactly one argument.
 */
#include "app/cli/cli_order.h"

#include <iostream>

#include "core/text_file.h"
#include "external/record_order.h"

namespace quillet::cli {

int RunOrder(const Arguments& args) {
  if (args.size() != 1) return Fail("Usage: order FILE");
  auto page = LoadPage(args[0]);
  if (!page) return kExitBadInput;
  std::cout << LinesText(OrderEntryLines(AllLines(*page)));
  return kExitOk;
}

}  // namespace quillet::cli
