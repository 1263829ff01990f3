// quillet-cli table and rewrite-tables: the data table sheet of one subentry as tab-separated
// text, and a file with every COMMON and DATA section read and written back in place.
#pragma once

#include "app/cli/cli_commands.h"

namespace quillet::cli {

// table FILE NNN: one line per sheet row (headings, units, then the values as the sheet holds
// them), cells separated by a tab. Exit status 2 when FILE has no subentry NNN or it has no DATA
// section.
int RunTable(const Arguments& args);

// rewrite-tables FILE: the whole file after every table has been written back, CR LF.
int RunRewriteTables(const Arguments& args);

}  // namespace quillet::cli
