// Reading and writing EXFOR text files as Windows-1251 bytes with CR LF line ends. Every reader of
// a file the user names (the editor, quillet-cli, the dictionary importer) goes through ReadTextFile.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace quillet {

struct TextFileResult {
  bool ok = false;
  std::string error;  // a message for the user when not ok
  std::string bytes;
};

// Reads a whole file. Fails with a clear message for a missing or unreadable file, a folder,
// anything else that is not a regular file (a FIFO or a device is refused before it is opened, so
// reading never waits for a writer), a read error in the middle of the file (never an empty or
// shortened text), and a file that holds NUL bytes (not a text file).
TextFileResult ReadTextFile(const std::string& path);

// The read call of ReadTextFile, as POSIX read(): bytes read, 0 at the end, -1 with errno set.
using ReadCall = std::function<long(int fd, char* buffer, std::size_t size)>;
// The same with another read call in place of the system's: the seam for read errors in tests.
TextFileResult ReadTextFile(const std::string& path, const ReadCall& read);

// The lines, each followed by CR LF: the text of a file.
std::string LinesText(const std::vector<std::string>& lines);

// Writes the lines, each followed by CR LF, through a temporary file renamed over the file
// (ReplaceFile, no backup): the file is never left half-written. Returns an empty string or the
// error message.
std::string WriteLinesFile(const std::string& path, const std::vector<std::string>& lines);

}  // namespace quillet
