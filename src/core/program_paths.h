// Where the program finds its own files and where it keeps the user's settings.
//
// Every file that ships with the program (help files, the dictionary store, the outside checking
// and converting programs, the reaction pictures) is looked up along a search path of data folders:
// QUILLET_PROGRAM_DIR alone when it is set; else the folder of the executable (a build folder), the
// install prefix's share/quillet beside it, $XDG_DATA_HOME/quillet (~/.local/share/quillet) and each
// folder of $XDG_DATA_DIRS (/usr/local/share:/usr/share) + /quillet. The program folder is the first
// of them that holds the dictionary store or the program's help; each file comes from the first
// folder that holds it, so a user can add the outside programs under ~/.local/share/quillet. The
// settings file lives in the user's own configuration folder, which no other user can write.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillet {

// The program folder and the paths derived from it; every folder here ends with "/".
struct ProgramPaths {
  std::string ProgramDir;
  std::string HelpFile;         // "Help_Quillet.chm", the program's own help
  std::string ExforHelpFile;    // "LEXFOR HELP.chm", the EXFOR rules help
  std::string DictionaryStore;  // "d4acc1.sqlite", the dictionary store
  std::string TruvBatch;        // "ZTRUV/rtruv_win.bat", runs the EXFOR checking program TRUV
  std::string TransChecker;     // "Trans_Checker/janis-trans-checker.exe"
  std::string TavexDir;         // "tavex/", the converter to the Tavex presentation format
  std::string TavexConverter;   // TavexDir + "x4totavex.bat"
  std::string TavexViewer;      // TavexDir + "tavexView.bat"
  std::string OrderDir;         // "ORDER/", the ordering program
  std::string OrderBatch;       // OrderDir + "order_win.bat"
  std::string PicturesDir;      // "Pictures/", pictures of the reaction help
  std::string BackgroundImage;  // "Img.bmp", the chart background picture
};

inline constexpr std::string_view kSettingsFileName = "Exfor.Ini";
inline constexpr std::string_view kProgramDirVariable = "QUILLET_PROGRAM_DIR";

// The folder with exactly one trailing "/" (an empty folder stays empty).
std::string WithTrailingSlash(std::string folder);

// The derived paths of a program folder; a missing trailing "/" is added.
ProgramPaths BuildProgramPaths(std::string programDir);

// The program paths along a search path of data folders (each ending with "/", at least one): the
// program folder is the first folder holding the dictionary store or the program's help (or its
// stand-in folder), else the first folder; every file or folder is taken from the first data folder
// that holds it (a program folder such as ORDER/ by its program), else named in the program folder.
ProgramPaths FindProgramPaths(const std::vector<std::string>& dataFolders);

// The folder of the running program file (/proc/self/exe), ending with "/"; the current folder
// when the system does not tell.
std::string ExecutableDir();

// What the data search path is made from; any of the variables may be null.
struct DataEnvironment {
  const char* ProgramDirVariable = nullptr;  // QUILLET_PROGRAM_DIR
  std::string ExecutableDir;
  const char* XdgDataHome = nullptr;
  const char* Home = nullptr;
  const char* XdgDataDirs = nullptr;
};

// The data search path, each folder ending with "/" and named once: QUILLET_PROGRAM_DIR alone (made
// absolute) when it is set and not empty; else the executable's folder, its ../share/quillet,
// XDG_DATA_HOME/quillet (HOME/.local/share/quillet when XDG_DATA_HOME is unset or relative) and each
// absolute folder of XDG_DATA_DIRS + /quillet (/usr/local/share and /usr/share when unset or empty).
std::vector<std::string> DataFoldersFor(const DataEnvironment& environment);

// DataFoldersFor with this process's environment.
std::vector<std::string> DataFolders();

// FindProgramPaths(DataFolders()): where the running program finds its files.
ProgramPaths CurrentProgramPaths();

// CurrentProgramPaths().ProgramDir.
std::string ProgramDir();

// The settings folder for the given environment values (either may be null): XDG_CONFIG_HOME
// + "/quillet/" when that is an absolute path, else HOME + "/.config/quillet/". Empty when neither
// gives an absolute folder.
std::string ConfigDirFor(const char* xdgConfigHome, const char* home);

// ConfigDirFor with this process's environment; the home folder of the user's account stands in
// for a missing HOME.
std::string ConfigDir();

// ConfigDir() + "Exfor.Ini".
std::string SettingsFilePath();

}  // namespace quillet
