// Where the program finds its own files and where it keeps the user's settings.
//
// Every file that ships with the program (help files, the dictionary store, the outside checking
// and converting programs, the reaction pictures) is found relative to the program folder. The
// settings file lives in the user's own configuration folder, which no other user can write.
#pragma once

#include <string>
#include <string_view>

namespace quillet {

// The program folder and the paths derived from it; every folder here ends with "/".
struct ProgramPaths {
  std::string ProgramDir;
  std::string HelpFile;         // "Help_ZavOrud.chm", the program's own help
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

// The folder of the running program file (/proc/self/exe), ending with "/"; the current folder
// when the system does not tell.
std::string ExecutableDir();

// QUILLET_PROGRAM_DIR when it is set and not empty (made absolute), else ExecutableDir().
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
