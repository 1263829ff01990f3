#include "core/program_paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace quillet {

namespace fs = std::filesystem;

std::string WithTrailingSlash(std::string folder) {
  while (folder.size() > 1 && folder.back() == '/' && folder[folder.size() - 2] == '/') folder.pop_back();
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

ProgramPaths BuildProgramPaths(std::string programDir) {
  ProgramPaths p;
  p.ProgramDir = WithTrailingSlash(std::move(programDir));
  const std::string& dir = p.ProgramDir;
  p.HelpFile = dir + "Help_ZavOrud.chm";
  p.ExforHelpFile = dir + "LEXFOR HELP.chm";
  p.DictionaryStore = dir + "d4acc1.sqlite";
  p.TruvBatch = dir + "ZTRUV/rtruv_win.bat";
  p.TransChecker = dir + "Trans_Checker/janis-trans-checker.exe";
  p.TavexDir = dir + "tavex/";
  p.TavexConverter = p.TavexDir + "x4totavex.bat";
  p.TavexViewer = p.TavexDir + "tavexView.bat";
  p.OrderDir = dir + "ORDER/";
  p.OrderBatch = p.OrderDir + "order_win.bat";
  p.PicturesDir = dir + "Pictures/";
  p.BackgroundImage = dir + "Img.bmp";
  return p;
}

std::string ExecutableDir() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec && exe.has_parent_path()) return WithTrailingSlash(exe.parent_path().string());
  const fs::path cwd = fs::current_path(ec);
  return ec ? std::string("./") : WithTrailingSlash(cwd.string());
}

std::string ProgramDir() {
  const char* given = std::getenv(std::string(kProgramDirVariable).c_str());
  if (given == nullptr || *given == '\0') return ExecutableDir();
  std::error_code ec;
  const fs::path absolute = fs::absolute(given, ec);
  return WithTrailingSlash(ec ? std::string(given) : absolute.string());
}

std::string ConfigDirFor(const char* xdgConfigHome, const char* home) {
  // A relative XDG_CONFIG_HOME is invalid and ignored, as the base-directory rules say.
  if (xdgConfigHome != nullptr && xdgConfigHome[0] == '/')
    return WithTrailingSlash(xdgConfigHome) + "quillet/";
  if (home != nullptr && home[0] == '/') return WithTrailingSlash(home) + ".config/quillet/";
  return {};
}

std::string ConfigDir() {
  const char* home = std::getenv("HOME");
  if (home == nullptr || home[0] != '/') {
    if (const passwd* account = getpwuid(getuid())) home = account->pw_dir;
  }
  return ConfigDirFor(std::getenv("XDG_CONFIG_HOME"), home);
}

std::string SettingsFilePath() {
  const std::string dir = ConfigDir();
  return dir.empty() ? std::string{} : dir + std::string(kSettingsFileName);
}

}  // namespace quillet
