#include "launcher/launcher.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace quillet {

namespace {

// 0 when the path names a regular file this process may read, else the errno that says why not.
int ReadableFile(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return errno;
  if (!S_ISREG(info.st_mode)) return S_ISDIR(info.st_mode) ? EISDIR : EACCES;
  if (::access(path.c_str(), R_OK) != 0) return errno;
  return 0;
}

}  // namespace

std::string LauncherFaultText(int errorNumber) {
  char code[16];
  std::snprintf(code, sizeof code, "%04X", static_cast<unsigned>(errorNumber));
  return std::string(" Fault.\n Error code: ") + code;
}

int LauncherFaultStatus(int errorNumber) {
  switch (errorNumber) {
    case ENOENT: return 1;
    case ENOMEM: return 2;
    default: return -1;
  }
}

BatchLookup FindBatchFile(std::string_view name, const char* pathVariable) {
  std::vector<std::string> candidates{"./" + std::string(name)};
  if (pathVariable != nullptr) {
    std::string_view rest = pathVariable;
    for (;;) {
      const auto colon = rest.find(':');
      std::string folder(rest.substr(0, colon));
      if (folder.empty()) folder = ".";
      if (folder.back() != '/') folder += '/';
      candidates.push_back(folder + std::string(name));
      if (colon == std::string_view::npos) break;
      rest.remove_prefix(colon + 1);
    }
  }

  // As the system's own search does: a file that is there but may not be used is remembered, and
  // the search goes on; it is reported only when nothing better turns up.
  int error = ENOENT;
  for (const auto& candidate : candidates) {
    const int result = ReadableFile(candidate);
    if (result == 0) return {candidate, 0};
    if (result == EACCES || result == EISDIR) error = EACCES;
  }
  return {{}, error};
}

std::vector<std::string> BatchShellArguments(const std::string& batchPath) {
  return {"sh", batchPath, ""};
}

}  // namespace quillet
