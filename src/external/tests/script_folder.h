// Small shell scripts that stand in for the outside programs in a temporary program folder.
#pragma once

#include <sys/stat.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/program_paths.h"
#include "testing/real_archive.h"

namespace quillet::testing {

// Writes an executable script with the body after its "#!/bin/sh" line.
inline void WriteScript(const std::string& path, const std::string& body) {
  const std::size_t slash = path.rfind('/');
  if (slash != std::string::npos) {
    std::string folder = path.substr(0, slash);
    ::mkdir(folder.c_str(), 0755);
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << "#!/bin/sh\n" << body << "\n";
  out.close();
  ::chmod(path.c_str(), 0755);
}

inline std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace quillet::testing
