/*
 * Reads a named file whole as raw bytes, and writes lines as text with CR LF line ends. The reader
 * first checks with stat that the path is a regular file. It then opens the file without blocking,
 * checks the opened descriptor again with fstat, and reads it to the end through a read call that
 * tests can swap out. Any failure returns an error message with empty bytes, and a file holding a
 * NUL byte is refused as not text. The writer joins the lines with LinesText and hands the text to
 * ReplaceFile.
 */
#include "core/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/file_replace.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace quillet {

TextFileResult ReadTextFile(const std::string& path) {
  // The real system read, cast to the long that ReadCall returns.
  return ReadTextFile(path, [](int fd, char* buffer, std::size_t size) {
    return static_cast<long>(::read(fd, buffer, size));
  });
}

TextFileResult ReadTextFile(const std::string& path, const ReadCall& read) {
  TextFileResult result;
  // Every failure path goes through here, so a failed result never carries a partly read text.
  auto fail = [&result](std::string message) {
    result.error = std::move(message);
    result.bytes.clear();
    return std::move(result);
  };
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) return fail("File " + path + " does not exist.");
    return fail("Cannot read file " + path + ": " + std::strerror(errno) + ".");
  }
  if (S_ISDIR(info.st_mode)) return fail(path + " is a folder, not a file.");
  if (!S_ISREG(info.st_mode)) return fail(path + " is not a regular file.");

  // O_NONBLOCK keeps the open from waiting if the name now points at a FIFO. The fstat after it
  // catches that case.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return fail("Cannot read file " + path + ": " + std::strerror(errno) + ".");
  // The name may have been replaced between the check and the opening.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return fail(path + " is not a regular file.");
  }
  // Reserving the stat size saves reallocations. The loop still reads until 0, so a file that grew
  // is read whole.
  if (info.st_size > 0) result.bytes.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[65536];
  while (true) {
    const long count = read(fd, buffer, sizeof buffer);
    if (count == 0) break;
    if (count < 0) {
      // A read cut short by a signal is retried, not reported.
      if (errno == EINTR) continue;
      // errno is saved before close, which may overwrite it.
      const int error = errno;
      ::close(fd);
      return fail("Cannot read file " + path + ": " + std::strerror(error) + ".");
    }
    result.bytes.append(buffer, static_cast<std::size_t>(count));
  }
  ::close(fd);
  if (result.bytes.find('\0') != std::string::npos) return fail("File " + path + " is not a text file.");
  result.ok = true;
  return result;
}

std::string LinesText(const std::vector<std::string>& lines) {
  std::size_t size = 0;
  // Each line adds 2 bytes for CR LF: lines of 3 and 5 characters give 12 bytes.
  for (const auto& line : lines) size += line.size() + 2;
  std::string text;
  text.reserve(size);
  for (const auto& line : lines) text.append(line).append("\r\n");
  return text;
}

std::string WriteLinesFile(const std::string& path, const std::vector<std::string>& lines) {
  return ReplaceFile(RealFileSystem(), path, LinesText(lines), false);
}

}  // namespace quillet
