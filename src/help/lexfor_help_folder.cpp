/*
 * Builds the LEXFOR help folder in three stages. ReadManual loads the two required manuals and the
 * optional dictionary manual. BuildLexforHelp turns them into pages and figures. WritePages writes
 * the pages into a sibling folder out + ".part", and SwapIn renames that folder into place. Each
 * stage reports failure as a user message in result.error and stops the stages after it, so
 * nothing reaches out unless every page was written. An existing out is moved to out + ".old"
 * during the swap and deleted only once the new folder stands in its place.
 */
#include "help/lexfor_help_folder.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <system_error>
#include <unordered_map>

#include "core/text_file.h"
#include "help/help_topics.h"

namespace quillet {

namespace {

namespace fs = std::filesystem;

// The text of a manual; "" for an optional one that is not there; nothing after a read error.
std::optional<std::string> ReadManual(const fs::path& path, bool required, std::string& error) {
  // ec absorbs a failed existence check; fs::exists then reads false, so an optional manual whose
  // presence cannot be checked also yields "".
  std::error_code ec;
  // A required manual skips this test, so its absence surfaces as ReadTextFile's own error
  // message.
  if (!required && !fs::exists(path, ec)) return std::string();
  TextFileResult file = ReadTextFile(path.string());
  if (!file.ok) {
    error = file.error;
    return std::nullopt;
  }
  // error is left untouched on success; the caller's message stays empty.
  return std::move(file.bytes);
}

// Writes every page into the new folder; the last page of a name wins (a manual may name two
// topics alike). An empty string, or why not.
std::string WritePages(FileSystem& files, const fs::path& folder, const std::vector<HelpPage>& pages) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) return "Cannot make the folder " + folder.string() + ": " + ec.message() + ".";
  // last maps each name to the index of its final occurrence. For names a, b, a it holds a→2 and
  // b→1, so index 0 is skipped while 1 and 2 are written in their order.
  std::unordered_map<std::string, std::size_t> last;
  for (std::size_t i = 0; i < pages.size(); ++i) last[pages[i].name] = i;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    if (last[pages[i].name] != i) continue;
    const std::string path = (folder / pages[i].name).string();
    std::string error;
    const int handle = files.CreateNew(path, error);
    if (handle < 0) return "Cannot write " + path + ": " + error + ".";
    error = files.Write(handle, pages[i].html);
    // Close runs even after a failed write, so the handle is always released. A write error wins
    // over a close error, which is reported only when the write succeeded.
    const std::string closed = files.Close(handle);
    if (error.empty()) error = closed;
    if (!error.empty()) return "Cannot write " + path + ": " + error + ".";
  }
  return {};
}

// Puts the complete new folder in the place of the folder out (there or not); an empty string,
// or why not, with out as it was.
std::string SwapIn(FileSystem& files, const fs::path& building, const fs::path& target, bool existed) {
  // With no earlier folder, one rename is the whole swap.
  if (!existed) {
    const std::string error = files.Rename(building.string(), target.string());
    return error.empty() ? error : "Cannot rename " + building.string() + " to " + target.string() + ": " + error + ".";
  }
  // A leftover .old from an earlier run is cleared first, so target can be moved to that name.
  const fs::path old = target.string() + ".old";
  std::error_code ec;
  fs::remove_all(old, ec);
  std::string error = files.Rename(target.string(), old.string());
  if (!error.empty()) return "Cannot rename " + target.string() + " to " + old.string() + ": " + error + ".";
  error = files.Rename(building.string(), target.string());
  if (!error.empty()) {
    // On failure the earlier folder is renamed back. The message names the .old folder only when
    // that restore also failed.
    const std::string back = files.Rename(old.string(), target.string());
    return "Cannot rename " + building.string() + " to " + target.string() + ": " + error + "." +
           (back.empty() ? "" : " The earlier help is in " + old.string() + ".");
  }
  // .old is deleted only after the new folder is in place; an error here is ignored and does not
  // fail the build.
  fs::remove_all(old, ec);
  return {};
}

}  // namespace

LexforHelpFolderResult WriteLexforHelpFolder(const std::string& docs, const std::string& out,
                                             const KeywordCodes& keywords, FileSystem& files) {
  // ok stays false on every early return, and result.error then holds the reason.
  LexforHelpFolderResult result;
  const fs::path folder(docs);
  ManualTexts manuals;
  // ReadManual writes straight into result.error, so returning result carries its message.
  const auto lexfor = ReadManual(folder / kLexforManualFile, true, result.error);
  if (!lexfor) return result;
  const auto formats = ReadManual(folder / kFormatsManualFile, true, result.error);
  if (!formats) return result;
  const auto dictionary = ReadManual(folder / kDictionaryManualFile, false, result.error);
  if (!dictionary) return result;
  manuals = {*lexfor, *formats, *dictionary};

  // Figures are copied before the checks, so a caller sees the counts even when the build is
  // refused.
  const LexforHelp help = BuildLexforHelp(manuals, keywords, LexforDialogTopics());
  result.figures = help.figures;
  if (help.figures.lexforTopics == 0) {
    result.error = "No LEXFOR topics in " + (folder / kLexforManualFile).string() + ".";
    return result;
  }
  if (help.figures.keywordSections == 0) {
    result.error = "No keyword sections in " + (folder / kFormatsManualFile).string() + ".";
    return result;
  }

  std::error_code ec;
  const fs::path target(out);
  // A status error reads as "not there", so out is then built as a new folder.
  const auto status = fs::status(target, ec);
  const bool existed = fs::exists(status);
  // A file standing at out is refused rather than replaced.
  if (existed && !fs::is_directory(status)) {
    result.error = out + " is not a folder.";
    return result;
  }
  // What an earlier build left behind goes first.
  const fs::path building(out + ".part");
  fs::remove_all(building, ec);
  result.error = WritePages(files, building, help.pages);
  // SwapIn runs only once every page is written.
  if (result.error.empty()) result.error = SwapIn(files, building, target, existed);
  if (!result.error.empty()) {
    // Clears .part after a failure in either stage; after a successful swap nothing is left at
    // that path.
    fs::remove_all(building, ec);
    return result;
  }
  result.ok = true;
  return result;
}

}  // namespace quillet
