/*
 * Reads a file as MemoryLines for the commands, reporting a read failure and returning nullopt.
 */
#include "app/cli/cli_commands.h"
#include "core/text_file.h"

namespace quillet::cli {

std::optional<MemoryLines> LoadPage(const std::string& path) {
  TextFileResult file = ReadTextFile(path);
  if (!file.ok) {
    Fail(file.error);
    return std::nullopt;
  }
  return MemoryLines::FromText(file.bytes);
}

}  // namespace quillet::cli
