// quillet-cli sort FILE NNN --keys K1[,K2[,K3]]: the DATA table of subentry NNN sorted by up to
// three key columns (a column number from 1, or a heading), as "Save" of the main window's sort
// writes it: the number of lines stays, values keep their text, cells that are not numbers sort as
// empty keys. The whole file goes to standard output, each line followed by CR LF.
#pragma once

#include "app/cli/cli_commands.h"

namespace quillet::cli {

int RunSort(const Arguments& args);

}  // namespace quillet::cli
