// The dictionary commands of quillet-cli: build the store from the archive dictionaries, list a
// dictionary as the dictionary panel shows it, and look up one code.
#pragma once

#include "app/cli/cli_commands.h"

namespace quillet::cli {

// import-dictionaries DIR -o FILE: imports DICT_ARC.TOP and its DICT_ARC_NEW.nnn files from DIR
// into the store FILE; prints the rows stored per dictionary, reports malformed lines on standard
// error as "file:line: message".
int RunImportDictionaries(const Arguments& args);

// dict FILE NNN [--all] [--filter TEXT] [--no-extinct] [--no-obsolete]: the Name of every row of
// the browse dataset Dic + NNN that passes its filter, in store order, one a line.
int RunDict(const Arguments& args);

// lookup FILE NNN CODE: the Name and the statFlag of the row with that Code, each on a line; exit
// status 1 when the code does not exist.
int RunLookup(const Arguments& args);

}  // namespace quillet::cli
