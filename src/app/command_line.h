// The editor's command line: `quillet [--line N | +N] FILE...`, `quillet --help`, `quillet
// --version`. Each FILE opens in a page after the files of the last run; a line number given with
// "+N" or "--line N" (also "--line=N") puts the caret on line N of the file that follows it. "--"
// ends the options, so that a file whose name starts with "-" or "+" can be named. --help and
// --version are answered before any window is made, so they need no display.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace quillet {

struct CommandLineFile {
  std::string path;
  int line = 0;  // 0: where the page opens
  bool operator==(const CommandLineFile&) const = default;
};

inline void PrintTo(const CommandLineFile& file, std::ostream* out) { *out << file.path << ":" << file.line; }

struct EditorCommandLine {
  bool help = false;
  bool version = false;
  std::vector<CommandLineFile> files;
  std::string error;  // a wrong argument: the message for standard error, the program ends with 2
};

// Reads the arguments after the program name. Qt's own options (-platform, -style, ...) are taken
// out by QApplication before; the first argument that is neither an option nor a line number is
// a file.
EditorCommandLine ParseEditorCommandLine(const std::vector<std::string>& arguments);

// The text of --help.
std::string EditorUsage();

}  // namespace quillet
