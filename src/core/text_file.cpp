#include "core/text_file.h"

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

std::string WriteLinesFile(const std::string& path, const std::vector<std::string>& lines) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return "Cannot write file " + path + ": " + std::strerror(errno) + ".";
  for (const auto& line : lines) {
    out.write(line.data(), static_cast<std::streamsize>(line.size()));
    out.write("\r\n", 2);
  }
  out.close();
  if (!out) return "Cannot write file " + path + ".";
  return {};
}

}  // namespace quillet
