// The reaction commands of quillet-cli: the REACTION codes of a file split into their subfields,
// and the reaction data delivered beside the program.
#pragma once

#include "app/cli/cli_commands.h"

namespace quillet::cli {

// Exit status of `reactions` when a code of the file could not be read (the others are printed).
inline constexpr int kExitUnreadableCode = 1;

// reactions FILE: a JSON array with one object per REACTION code (one per pointer):
// {"subentry", "pointer", "code", "reactions": [{"SF1" ... "SF9"}], "combination"}, or
// {"subentry", "pointer", "code", "error"} for a code that cannot be read.
int RunReactions(const Arguments& args);

// build-reaction-data --db FILE --entries DIR --out DIR: from the REACTION codes of every entry
// file (.txt, .exf) of DIR and the dictionaries of the store FILE, writes "allSF3.txt",
// "allSf7.txt", "allSF5.txt", "allSF6.txt" and "allSF8.txt" into the out folder and the reaction
// examples into the store's REACSTR; prints what it wrote.
int RunBuildReactionData(const Arguments& args);

}  // namespace quillet::cli
