// quillet-cli order FILE: FILE ordered as "Order..." orders it when no ordering program is
// installed (OrderEntryLines: record identifications in columns 67-79 and the counts of the section
// records). The whole file goes to standard output, each line followed by CR LF.
#pragma once

#include "app/cli/cli_commands.h"

namespace quillet::cli {

int RunOrder(const Arguments& args);

}  // namespace quillet::cli
