// The command line of quillet-cli as a function, so that main() and the tests run the same
// commands the same way.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillet::cli {

// Runs the command named by the first word with the words after it (the program's arguments
// without its own name); the exit status. Standard output is flushed and checked after every
// command, "--help" included (cli_output.h).
int RunCommandLine(const std::vector<std::string>& words);

// The names of the commands, in the order of the usage text.
std::vector<std::string_view> CommandNames();

}  // namespace quillet::cli
