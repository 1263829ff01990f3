// rewrite-keywords: every BIB keyword of a file read into its dialog text and written back as the
// editor writes it; the whole file on standard output, each line followed by CR LF.
#include <iostream>

#include "app/cli/cli_commands.h"
#include "editors/keyword_rewrite.h"

namespace quillet::cli {

int RunRewriteKeywords(const Arguments& args) {
  constexpr const char* kUsage = "Usage: rewrite-keywords FILE [--space]";
  std::string file;
  bool space = false;
  for (const std::string& arg : args) {
    if (arg == "--space") {
      space = true;
    } else if (file.empty() && !arg.starts_with("--")) {
      file = arg;
    } else {
      return Fail("unexpected argument \"" + arg + "\". " + kUsage);
    }
  }
  if (file.empty()) return Fail(kUsage);
  const auto page = LoadPage(file);
  if (!page) return kExitBadInput;
  for (const std::string& line : RewrittenLines(*page, RewriteKeywords(*page, space))) std::cout << line << "\r\n";
  return kExitOk;
}

}  // namespace quillet::cli
