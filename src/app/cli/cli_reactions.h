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

}  // namespace quillet::cli
