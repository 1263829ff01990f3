/*
 * Turns the active page's file path and the configured program paths into the outside programs'
 * command lines and the paths of the reports they leave. Paths are split at the last "/". Each
 * command passes the file as a separate argument. The converter and the viewer both use
 * TavexResultPath, so the viewer opens the file the converter wrote.
 */
#include "external/program_commands.h"

namespace quillet {

// With no "/" the whole string is returned, and a trailing "/" gives "" (for example, "dir/" gives
// "").
std::string FileNamePart(std::string_view file) {
  const std::size_t slash = file.rfind('/');
  return std::string(slash == std::string_view::npos ? file : file.substr(slash + 1));
}

// A leading slash also gives "": "/a.x4" cuts at index 0, so the folder is empty.
std::string FolderPart(std::string_view file) {
  const std::size_t slash = file.rfind('/');
  return slash == std::string_view::npos ? std::string() : std::string(file.substr(0, slash));
}

ProcessCommand TruvCommand(const ProgramPaths& paths, const std::string& file) { return {paths.TruvBatch, {file}}; }

std::string TruvReportPath(const std::string& file) { return file + ".err"; }

// The name part is taken first, so dots in folders don't count ("v1.2/x.y" gives "x"). A name
// without a dot is returned whole, because find gives npos.
std::string CheckerBaseName(std::string_view file) {
  const std::string name = FileNamePart(file);
  return name.substr(0, name.find('.'));
}

ProcessCommand CheckerCommand(const ProgramPaths& paths, const std::string& file) {
  return {paths.TransChecker, {file, CheckerBaseName(file)}};
}

// ProgramDir is joined without a separator, so the second place is only right when ProgramDir ends
// with "/"; TavexDir in TavexResultPath is used the same way.
std::vector<std::string> CheckerReportPlaces(const ProgramPaths& paths, const std::string& file) {
  const std::string report = CheckerBaseName(file) + ".xml";
  return {FolderPart(file) + "/" + report, paths.ProgramDir + report};
}

ProcessCommand OrderCommand(const ProgramPaths& paths, const std::string& file) { return {paths.OrderBatch, {file}}; }

std::string OrderResultPath(const std::string& file) { return file + ".ord"; }

std::string TavexResultPath(const ProgramPaths& paths, const std::string& file) {
  return paths.TavexDir + FileNamePart(file) + ".htm";
}

ProcessCommand ConverterCommand(const ProgramPaths& paths, const std::string& file) {
  return {paths.TavexConverter, {file, TavexResultPath(paths, file)}};
}

ProcessCommand ViewerCommand(const ProgramPaths& paths, const std::string& file) {
  return {paths.TavexViewer, {TavexResultPath(paths, file)}};
}

std::string ErrorBoxCaption(const std::string& file) { return "Errors for " + file; }

std::string OrderCaption(const std::string& file) { return "ORDER Results for " + file; }

}  // namespace quillet

namespace quillet {
// Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so a two-byte character
// counts once; 81 characters against limit 80 gives true, 80 gives false.
bool NameTooLong(std::string_view file, std::size_t limit) {
  std::size_t characters = 0;
  for (char c : file)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;
  return characters > limit;
}
}  // namespace quillet
