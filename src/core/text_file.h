// Reading and writing EXFOR text files as Windows-1251 bytes with CR LF line ends.
#pragma once

#include <string>
#include <vector>

namespace quillet {

struct TextFileResult {
  bool ok = false;
  std::string error;  // a message for the user when not ok
  std::string bytes;
};

// Reads a whole file. Fails with a clear message for a missing or unreadable file, a folder,
// and a file that holds NUL bytes (not a text file).
TextFileResult ReadTextFile(const std::string& path);

// The lines, each followed by CR LF: the text of a file.
std::string LinesText(const std::vector<std::string>& lines);

// Writes the lines, each followed by CR LF, through a temporary file renamed over the file
// (ReplaceFile, no backup): the file is never left half-written. Returns an empty string or the
// error message.
std::string WriteLinesFile(const std::string& path, const std::vector<std::string>& lines);

}  // namespace quillet
