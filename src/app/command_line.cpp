/*
 * Turns the editor's arguments into an EditorCommandLine in one pass: options match until "--", a
 * line number waits for the next file name, and the first bad argument stops the pass with its
 * message in error.
 */
#include "app/command_line.h"

#include <charconv>

namespace quillet {

namespace {

// A line number: digits only, from 1.
bool ReadLine(const std::string& text, int& line) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  // from_chars accepts a leading minus, so "-3" parses but fails the line >= 1 test, and "12a"
  // stops short of end and is rejected.
  const auto [at, error] = std::from_chars(text.data(), end, line);
  return error == std::errc() && at == end && line >= 1;
}

}  // namespace

EditorCommandLine ParseEditorCommandLine(const std::vector<std::string>& arguments) {
  EditorCommandLine result;
  int pendingLine = 0;
  bool options = true;
  // fail keeps the files already read alongside the error.
  const auto fail = [&result](std::string message) {
    result.error = std::move(message);
    return result;
  };
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // After "--", every argument is a file name, even "--help" or "+5".
    if (options && argument == "--") {
      options = false;
    } else if (options && (argument == "--help" || argument == "-h")) {
      result.help = true;
    } else if (options && argument == "--version") {
      result.version = true;
    } else if (options && (argument == "--line" || argument.rfind("--line=", 0) == 0)) {
      std::string value;
      if (argument == "--line") {
        if (i + 1 == arguments.size()) return fail("--line needs a line number.");
        value = arguments[++i];
      } else {
        // 7 is the length of "--line="; an empty value is rejected by ReadLine.
        value = argument.substr(7);
      }
      if (!ReadLine(value, pendingLine)) return fail("\"" + value + "\" is not a line number (1 or more).");
    } else if (options && argument.size() > 1 && argument.front() == '+') {
      // A lone "+" or "-" has size 1, so it falls through and becomes a file name.
      if (!ReadLine(argument.substr(1), pendingLine))
        return fail("\"" + argument + "\" is not a line number: write +N, N from 1.");
    } else if (options && argument.size() > 1 && argument.front() == '-') {
      return fail("Unknown option " + argument + " (quillet --help lists the options).");
    } else {
      result.files.push_back({argument, pendingLine});
      pendingLine = 0;
    }
  }
  // A trailing line number, as in "a.txt +4", has no file to go to.
  if (pendingLine != 0) return fail("A line number must be followed by the file it is for.");
  return result;
}

std::string EditorUsage() {
  return "Usage: quillet [OPTION]... [[+LINE | --line LINE] FILE]...\n"
         "Quillet, the editor for compiling nuclear reaction data into EXFOR.\n"
         "\n"
         "Each FILE opens in a page, after the files that were open at the last exit.\n"
         "  +LINE, --line LINE  put the caret on line LINE of the FILE that follows\n"
         "  --help              print this help and exit\n"
         "  --version           print the version and exit\n"
         "  --                  what follows are file names\n"
         "\n"
         "A file that cannot be opened is reported; the others still open.\n";
}

}  // namespace quillet
