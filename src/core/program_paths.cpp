/*
 * Works out where the program's bundled files are and where the user's settings file goes.
 * DataFolders gathers environment values and hands them to DataFoldersFor, which builds an ordered
 * search path. FindProgramPaths takes the first folder holding a marker file as the program
 * folder, fills every path through BuildProgramPaths, then sets each file to the first search
 * folder that holds it. CurrentProgramPaths and ProgramDir run this whole chain again on each
 * call, reading the environment and file system each time. ConfigDirFor and SettingsFilePath find
 * the settings location separately, from XDG_CONFIG_HOME or the home folder.
 */
#include "core/program_paths.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace quillet {

namespace fs = std::filesystem;

// Collapses a run of trailing slashes and then adds one if none is left. For example, "a///" loses
// two slashes to become "a/", "a" becomes "a/", "/" and "" stay as they are, and slashes inside
// the path are left alone.
std::string WithTrailingSlash(std::string folder) {
  while (folder.size() > 1 && folder.back() == '/' && folder[folder.size() - 2] == '/') folder.pop_back();
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

// Builds every path by joining text onto the normalized folder and checks nothing on disk.
// FindProgramPaths later replaces every field except ProgramDir and DictionaryStore.
ProgramPaths BuildProgramPaths(std::string programDir) {
  ProgramPaths p;
  p.ProgramDir = WithTrailingSlash(std::move(programDir));
  // This is taken after the assignment, so every path below starts from the normalized folder.
  const std::string& dir = p.ProgramDir;
  p.HelpFile = dir + "Help_Quillet.chm";
  p.ExforHelpFile = dir + "LEXFOR HELP.chm";
  p.DictionaryStore = dir + "d4acc1.sqlite";
  p.TruvBatch = dir + "ZTRUV/rtruv_win.bat";
  p.TransChecker = dir + "Trans_Checker/janis-trans-checker.exe";
  p.TavexDir = dir + "tavex/";
  // The converter and viewer are built from TavexDir, so they always share its folder.
  p.TavexConverter = p.TavexDir + "x4totavex.bat";
  p.TavexViewer = p.TavexDir + "tavexView.bat";
  p.OrderDir = dir + "ORDER/";
  p.OrderBatch = p.OrderDir + "order_win.bat";
  p.PicturesDir = dir + "Pictures/";
  p.BackgroundImage = dir + "Img.bmp";
  return p;
}

namespace {

// Uses the error_code overload, so a permission error or a bad path counts as absent instead of
// throwing.
bool Exists(const std::string& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

// The first data folder holding `relative`, else the program folder.
std::string FirstHolding(const std::vector<std::string>& folders, const std::string& programDir,
                         const std::string& relative) {
  // The order of the folders sets priority. Falling back to programDir means the result names a
  // file in the program folder even when no folder holds it.
  for (const std::string& folder : folders)
    if (Exists(folder + relative)) return folder;
  return programDir;
}

// HOME, or the home folder of the user's account when HOME is missing or relative.
const char* HomeFolder() {
  const char* home = std::getenv("HOME");
  // A null or relative HOME is replaced by the account's pw_dir. If getpwuid fails, HOME is
  // returned unchanged, which may be null or relative, so callers still check for a leading "/".
  if (home == nullptr || home[0] != '/') {
    if (const passwd* account = getpwuid(getuid())) home = account->pw_dir;
  }
  return home;
}

std::string Absolute(const std::string& folder) {
  std::error_code ec;
  // lexically_normal removes "." and ".." as text, without following links. If making the path
  // absolute fails, the folder is kept as it was given.
  const fs::path absolute = fs::absolute(folder, ec);
  return WithTrailingSlash(ec ? folder : absolute.lexically_normal().string());
}

}  // namespace

ProgramPaths FindProgramPaths(const std::vector<std::string>& dataFolders) {
  std::vector<std::string> folders;
  for (const std::string& folder : dataFolders) folders.push_back(WithTrailingSlash(folder));
  // An empty list gets the executable's folder, so folders.front() below always exists.
  if (folders.empty()) folders.push_back(ExecutableDir());
  std::string programDir = folders.front();
  for (const std::string& folder : folders) {
    // A folder counts as the program folder if it holds the dictionary store, the help file, or a
    // "Help_Quillet" entry without an extension. The break keeps the first match.
    if (Exists(folder + "d4acc1.sqlite") || Exists(folder + "Help_Quillet.chm") || Exists(folder + "Help_Quillet")) {
      programDir = folder;
      break;
    }
  }
  ProgramPaths p = BuildProgramPaths(programDir);
  // Each call scans the folders on disk again and returns only the folder, to which the caller
  // adds the file name.
  const auto at = [&](const std::string& relative) { return FirstHolding(folders, programDir, relative); };
  p.HelpFile = at("Help_Quillet.chm") + "Help_Quillet.chm";
  // If no folder holds the .chm, the .chm is named in the first folder holding "Help_Quillet". For
  // example, with folders A/ and B/ and only B/Help_Quillet present, the first lookup falls back
  // to the program folder, the file is absent there, and the result is "B/Help_Quillet.chm".
  if (!Exists(p.HelpFile)) p.HelpFile = at("Help_Quillet") + "Help_Quillet.chm";
  p.ExforHelpFile = at("LEXFOR HELP.chm") + "LEXFOR HELP.chm";
  if (!Exists(p.ExforHelpFile)) p.ExforHelpFile = at("LEXFOR HELP") + "LEXFOR HELP.chm";
  p.TruvBatch = at("ZTRUV/rtruv_win.bat") + "ZTRUV/rtruv_win.bat";
  p.TransChecker = at("Trans_Checker/janis-trans-checker.exe") + "Trans_Checker/janis-trans-checker.exe";
  // The Tavex folder is chosen by where its converter lies, so the converter and viewer come from
  // the same folder.
  p.TavexDir = at("tavex/x4totavex.bat") + "tavex/";
  p.TavexConverter = p.TavexDir + "x4totavex.bat";
  p.TavexViewer = p.TavexDir + "tavexView.bat";
  p.OrderDir = at("ORDER/order_win.bat") + "ORDER/";
  p.OrderBatch = p.OrderDir + "order_win.bat";
  // "Pictures" is checked without a slash; Exists is true for a folder too.
  p.PicturesDir = at("Pictures") + "Pictures/";
  p.BackgroundImage = at("Img.bmp") + "Img.bmp";
  return p;
}

std::string ExecutableDir() {
  std::error_code ec;
  // /proc/self/exe is the Linux procfs link to the running binary. If it fails, the current folder
  // is used, and "./" if even that fails.
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec && exe.has_parent_path()) return WithTrailingSlash(exe.parent_path().string());
  const fs::path cwd = fs::current_path(ec);
  return ec ? std::string("./") : WithTrailingSlash(cwd.string());
}

std::vector<std::string> DataFoldersFor(const DataEnvironment& environment) {
  // A set, non-empty variable becomes the only folder, and nothing else is searched.
  if (environment.ProgramDirVariable != nullptr && *environment.ProgramDirVariable != '\0')
    return {Absolute(environment.ProgramDirVariable)};
  std::vector<std::string> folders;
  const auto add = [&folders](const std::string& folder) {
    // Empty or relative candidates are skipped. Duplicates are compared after normalization, so
    // "/x/" and "/x/." count as one folder.
    if (folder.empty() || folder.front() != '/') return;
    const std::string normal = WithTrailingSlash(fs::path(folder).lexically_normal().string());
    for (const std::string& known : folders)
      if (known == normal) return;
    folders.push_back(normal);
  };
  const std::string exeDir = WithTrailingSlash(environment.ExecutableDir);
  add(exeDir);
  // For example, "/opt/q/bin/" gives "/opt/q/bin/../share/quillet", which normalizes to
  // "/opt/q/share/quillet/".
  if (!exeDir.empty()) add(exeDir + "../share/quillet");
  // XDG_DATA_HOME is used only when it is absolute; otherwise HOME/.local/share is used, and only
  // if HOME is absolute.
  if (environment.XdgDataHome != nullptr && environment.XdgDataHome[0] == '/')
    add(WithTrailingSlash(environment.XdgDataHome) + "quillet");
  else if (environment.Home != nullptr && environment.Home[0] == '/')
    add(WithTrailingSlash(environment.Home) + ".local/share/quillet");
  std::string dirs = environment.XdgDataDirs != nullptr ? environment.XdgDataDirs : "";
  if (dirs.empty()) dirs = "/usr/local/share:/usr/share";
  std::size_t start = 0;
  // The "<=" lets a segment after a final colon be read. Empty segments are skipped, so "/a::/b"
  // yields "/a" and "/b". The loop ends once start passes the end of the string.
  while (start <= dirs.size()) {
    const std::size_t end = std::min(dirs.find(':', start), dirs.size());
    const std::string dir = dirs.substr(start, end - start);
    if (!dir.empty()) add(WithTrailingSlash(dir) + "quillet");
    start = end + 1;
  }
  // This is reached only when every candidate was empty or relative.
  if (folders.empty()) folders.push_back("./");
  return folders;
}

std::vector<std::string> DataFolders() {
  DataEnvironment environment;
  // kProgramDirVariable is a string_view, so it is copied into a std::string to get a terminated
  // name for getenv.
  environment.ProgramDirVariable = std::getenv(std::string(kProgramDirVariable).c_str());
  environment.ExecutableDir = ExecutableDir();
  environment.XdgDataHome = std::getenv("XDG_DATA_HOME");
  environment.Home = HomeFolder();
  environment.XdgDataDirs = std::getenv("XDG_DATA_DIRS");
  return DataFoldersFor(environment);
}

// Nothing is cached; every call searches the environment and disk again.
ProgramPaths CurrentProgramPaths() { return FindProgramPaths(DataFolders()); }

std::string ProgramDir() { return CurrentProgramPaths().ProgramDir; }

std::string ConfigDirFor(const char* xdgConfigHome, const char* home) {
  // A relative XDG_CONFIG_HOME is invalid and ignored, as the base-directory rules say.
  if (xdgConfigHome != nullptr && xdgConfigHome[0] == '/')
    return WithTrailingSlash(xdgConfigHome) + "quillet/";
  if (home != nullptr && home[0] == '/') return WithTrailingSlash(home) + ".config/quillet/";
  // An empty result means there is no settings location. SettingsFilePath passes that on, and the
  // load and save routines check for it.
  return {};
}

std::string ConfigDir() { return ConfigDirFor(std::getenv("XDG_CONFIG_HOME"), HomeFolder()); }

std::string SettingsFilePath() {
  const std::string dir = ConfigDir();
  return dir.empty() ? std::string{} : dir + std::string(kSettingsFileName);
}

}  // namespace quillet
