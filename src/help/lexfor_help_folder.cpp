#include "help/lexfor_help_folder.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <system_error>

#include "core/text_file.h"
#include "help/help_topics.h"

namespace quillet {

namespace {

namespace fs = std::filesystem;

// The text of a manual; "" for an optional one that is not there; nothing after a read error.
std::optional<std::string> ReadManual(const fs::path& path, bool required, std::string& error) {
  std::error_code ec;
  if (!required && !fs::exists(path, ec)) return std::string();
  TextFileResult file = ReadTextFile(path.string());
  if (!file.ok) {
    error = file.error;
    return std::nullopt;
  }
  return std::move(file.bytes);
}

std::string WritePages(const fs::path& folder, const std::vector<HelpPage>& pages) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) return "Cannot make the folder " + folder.string() + ": " + ec.message() + ".";
  for (const HelpPage& page : pages) {
    const fs::path path = folder / page.name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << page.html;
    out.close();
    if (!out) return "Cannot write " + path.string() + ".";
  }
  return {};
}

}  // namespace

LexforHelpFolderResult WriteLexforHelpFolder(const std::string& docs, const std::string& out,
                                             const KeywordCodes& keywords) {
  LexforHelpFolderResult result;
  const fs::path folder(docs);
  ManualTexts manuals;
  const auto lexfor = ReadManual(folder / kLexforManualFile, true, result.error);
  if (!lexfor) return result;
  const auto formats = ReadManual(folder / kFormatsManualFile, true, result.error);
  if (!formats) return result;
  const auto dictionary = ReadManual(folder / kDictionaryManualFile, false, result.error);
  if (!dictionary) return result;
  manuals = {*lexfor, *formats, *dictionary};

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
  const bool existed = fs::exists(target, ec);
  const fs::path writing = existed ? target : fs::path(out + ".part");
  if (!existed) fs::remove_all(writing, ec);
  result.error = WritePages(writing, help.pages);
  if (!result.error.empty()) return result;
  if (!existed) {
    fs::rename(writing, target, ec);
    if (ec) {
      result.error = "Cannot rename " + writing.string() + " to " + out + ": " + ec.message() + ".";
      return result;
    }
  }
  result.ok = true;
  return result;
}

}  // namespace quillet
