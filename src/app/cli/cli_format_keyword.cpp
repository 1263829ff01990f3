// format-keyword: the records the keyword writer makes of text lines read from standard input.
#include <iostream>
#include <string>

#include "app/cli/cli_commands.h"
#include "app/cli/cli_output.h"
#include "core/memory_lines.h"
#include "editors/keyword_insertion.h"

namespace quillet::cli {

namespace {

// Shown after every refusal, so the message always ends with the accepted form of the command.
constexpr const char* kUsage = "Usage: format-keyword KEYWORD [--author] [--pointer] [--space] < TEXT";

}  // namespace

int RunFormatKeyword(const Arguments& args) {
  std::string keyword;
  bool keywordGiven = false;
  bool author = false;
  bool pointer = false;
  bool space = false;
  // Flags may come before or after the keyword. Any other word starting with '-' is refused, and a
  // second bare word is refused rather than replacing the first.
  for (const std::string& arg : args) {
    if (arg == "--author") {
      author = true;
    } else if (arg == "--pointer") {
      pointer = true;
    } else if (arg == "--space") {
      space = true;
    } else if (!arg.empty() && arg.front() == '-') {
      return Fail("unknown option \"" + arg + "\". " + kUsage);
    } else if (keywordGiven) {
      return Fail("more than one keyword (\"" + keyword + "\", \"" + arg + "\"). " + kUsage);
    } else {
      keyword = arg;
      keywordGiven = true;
    }
  }
  if (!keywordGiven) return Fail(kUsage);
  // The keyword must be 1 to 10 characters with no space or tab; "REFERENCE12" (11 characters) is
  // refused, "REFERENCE" passes.
  if (keyword.empty() || keyword.size() > 10 || keyword.find_first_of(" \t") != std::string::npos)
    return Fail("\"" + keyword + "\" is not a keyword: one word of at most 10 characters. " + kUsage);

  // Windows-1251 bytes with LF or CR LF line ends; no conversion.
  const auto text = ReadStandardInput();
  // ReadStandardInput has already reported why the read failed, so only the status is returned
  // here.
  if (!text) return kExitBadInput;
  // Each record goes out followed by CR LF, whichever line ends the input used.
  for (const std::string& record :
       FormatKeywordRecords(keyword, SplitLines(*text), pointer, author, false, space))
    std::cout << record << "\r\n";
  return kExitOk;
}

}  // namespace quillet::cli
