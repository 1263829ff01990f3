// Standard output and standard input of quillet-cli, shared by every command.
//
// A command writes its answer to std::cout and returns its exit status. RunWithCheckedOutput runs
// it with std::cout passed through a buffer that remembers why the first write failed, flushes
// everything once the command is done and, when anything was not written, reports it in one
// message ("Cannot write the output: No space left on device.") and exits with 2, whatever the
// command returned: a script never takes a cut answer for a whole one. The buffer passes the bytes
// on to whatever std::cout wrote to before, so a test can stand in a stream buffer that fails.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace quillet::cli {

// Runs command, then flushes and checks standard output; the command's status, or kExitBadInput
// after the message when the output could not be written whole.
int RunWithCheckedOutput(const std::function<int()>& command);

// Everything on standard input (bytes as they are), or nullopt after reporting why it could not be
// read ("Cannot read the standard input: Is a directory.").
std::optional<std::string> ReadStandardInput();

}  // namespace quillet::cli
