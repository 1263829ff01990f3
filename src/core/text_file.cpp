#include "core/text_file.h"

#include "core/file_replace.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace quillet {

TextFileResult ReadTextFile(const std::string& path) {
  TextFileResult result;
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) {
    result.error = "File " + path + " does not exist.";
    return result;
  }
  if (std::filesystem::is_directory(path, ec)) {
    result.error = path + " is a folder, not a file.";
    return result;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    result.error = "Cannot read file " + path + ": " + std::strerror(errno) + ".";
    return result;
  }
  std::ostringstream buffer;
  buffer << in.rdbuf();
  if (in.bad()) {
    result.error = "Cannot read file " + path + ".";
    return result;
  }
  result.bytes = std::move(buffer).str();
  if (result.bytes.find('\0') != std::string::npos) {
    result.error = "File " + path + " is not a text file.";
    result.bytes.clear();
    return result;
  }
  result.ok = true;
  return result;
}

std::string LinesText(const std::vector<std::string>& lines) {
  std::size_t size = 0;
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
