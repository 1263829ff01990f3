// The command lines of the outside programs and the report files they leave, for the file F of the
// active page: TRUV (F + ".err"), the transmission checker (B + ".xml" beside F, else in the
// program folder), the ordering program (F + ".ord"), the Tavex converter and its viewer (the
// program's "tavex/" folder + the name of F + ".htm"). The programs ("*.bat" on Windows) are
// executable scripts of the same names in the same folders of the program folder. Also the
// messages of the commands that start them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/program_paths.h"
#include "external/process_runner.h"

namespace quillet {

// The longest file names that "Check..." and "Tavex Viewer..." hand to their programs.
inline constexpr std::size_t kTruvNameLimit = 80;
inline constexpr std::size_t kTavexNameLimit = 70;

inline constexpr std::string_view kNameTooLong =
    "ATTENTION! Length of EXFOR file directory is too long. Please, decrease it.";
inline constexpr std::string_view kTruvNotLaunched = "Program TRUV does not launch";
inline constexpr std::string_view kTruvNotConfigured = "Error in configuration of program TRUV";
inline constexpr std::string_view kCheckerNotLaunched = "Program CHECKER does not launch";
inline constexpr std::string_view kNoResultFile = "Result File does not exist";
inline constexpr std::string_view kBadXmlFile = "Error in XML-file";
inline constexpr std::string_view kOrderNotConfigured = "Error in configuration of program ORDER";
inline constexpr std::string_view kTavexNotLaunched = "Program TAVEX does not launch";
inline constexpr std::string_view kTavexNotConfigured = "Error in configuration of program TAVEX";
inline constexpr std::string_view kReplaceSource = "Replace Source File?";

// The name of the file without its folder.
std::string FileNamePart(std::string_view file);
// The folder of the file without its last "/" ("" for a name without a folder).
std::string FolderPart(std::string_view file);

ProcessCommand TruvCommand(const ProgramPaths& paths, const std::string& file);
std::string TruvReportPath(const std::string& file);

// B: the name part of the file cut before its first "." (a1.b.x4 gives a1).
std::string CheckerBaseName(std::string_view file);
ProcessCommand CheckerCommand(const ProgramPaths& paths, const std::string& file);
// Where the checker's report is looked for, in order.
std::vector<std::string> CheckerReportPlaces(const ProgramPaths& paths, const std::string& file);

ProcessCommand OrderCommand(const ProgramPaths& paths, const std::string& file);
std::string OrderResultPath(const std::string& file);

// H: the converted file, "tavex/" + name part + ".htm" in the program folder.
std::string TavexResultPath(const ProgramPaths& paths, const std::string& file);
ProcessCommand ConverterCommand(const ProgramPaths& paths, const std::string& file);
ProcessCommand ViewerCommand(const ProgramPaths& paths, const std::string& file);

// "Errors for " + F, the caption of the error panel's box.
std::string ErrorBoxCaption(const std::string& file);
// "ORDER Results for " + F, the caption of the ordering result dialog.
std::string OrderCaption(const std::string& file);

}  // namespace quillet

namespace quillet {
// Whether the file name (UTF-8) has more characters than the limit.
bool NameTooLong(std::string_view file, std::size_t limit);
}  // namespace quillet
