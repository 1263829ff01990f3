// quillet-cli build-lexfor-help: the folder "LEXFOR HELP" that the help window reads in place of
// "LEXFOR HELP.chm", made from the text of the EXFOR manuals.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <system_error>

#include "app/cli/cli_commands.h"
#include "core/text_file.h"
#include "help/help_topics.h"
#include "help/lexfor_help.h"

namespace quillet::cli {

namespace {

namespace fs = std::filesystem;

constexpr const char* kLexforFile = "lexfor.txt";
constexpr const char* kFormatsFile = "exfor-formats-manual.txt";
constexpr const char* kDictionaryFile = "exfor-dictionary-manual.txt";

std::optional<std::string> ReadManual(const fs::path& path, bool required) {
  std::error_code ec;
  if (!required && !fs::exists(path, ec)) return std::string();
  TextFileResult file = ReadTextFile(path.string());
  if (!file.ok) {
    Fail(file.error);
    return std::nullopt;
  }
  return std::move(file.bytes);
}

bool WritePages(const fs::path& folder, const std::vector<HelpPage>& pages) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) {
    Fail("Cannot make the folder " + folder.string() + ": " + ec.message() + ".");
    return false;
  }
  for (const HelpPage& page : pages) {
    const fs::path path = folder / page.name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << page.html;
    out.close();
    if (!out) {
      Fail("Cannot write " + path.string() + ".");
      return false;
    }
  }
  return true;
}

}  // namespace

int RunBuildLexforHelp(const Arguments& args) {
  const std::string usage = "Usage: build-lexfor-help DOCS OUT (--db FILE | --keywords DICT)";
  std::vector<std::string> positional;
  std::string store, dictionary;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--db" && i + 1 < args.size()) store = args[++i];
    else if (args[i] == "--keywords" && i + 1 < args.size()) dictionary = args[++i];
    else if (!args[i].starts_with("--") && positional.size() < 2) positional.push_back(args[i]);
    else return Fail("unexpected argument \"" + args[i] + "\". " + usage);
  }
  if (positional.size() != 2 || store.empty() == dictionary.empty()) return Fail(usage);
  const fs::path docs = positional[0];
  const fs::path out = positional[1];

  const auto keywords = LoadKeywordCodes(dictionary, store);
  if (!keywords) return kExitBadInput;
  ManualTexts manuals;
  const auto lexfor = ReadManual(docs / kLexforFile, true);
  if (!lexfor) return kExitBadInput;
  const auto formats = ReadManual(docs / kFormatsFile, true);
  if (!formats) return kExitBadInput;
  const auto dictionaryManual = ReadManual(docs / kDictionaryFile, false);
  if (!dictionaryManual) return kExitBadInput;
  manuals.lexfor = *lexfor;
  manuals.formats = *formats;
  manuals.dictionary = *dictionaryManual;

  const LexforHelp help = BuildLexforHelp(manuals, *keywords, LexforDialogTopics());
  if (help.figures.lexforTopics == 0) return Fail("No LEXFOR topics in " + (docs / kLexforFile).string() + ".");
  if (help.figures.keywordSections == 0)
    return Fail("No keyword sections in " + (docs / kFormatsFile).string() + ".");

  // A new folder is written beside its place and put there when complete, so that a failed run
  // leaves no half folder that would pass for a built help.
  std::error_code ec;
  const bool existed = fs::exists(out, ec);
  const fs::path target = existed ? out : fs::path(out.string() + ".part");
  if (!existed) fs::remove_all(target, ec);
  if (!WritePages(target, help.pages)) return kExitBadInput;
  if (!existed) {
    fs::rename(target, out, ec);
    if (ec) return Fail("Cannot rename " + target.string() + " to " + out.string() + ": " + ec.message() + ".");
  }
  const LexforHelpFigures& f = help.figures;
  std::cout << out.string() << ": " << f.pages << " pages: " << f.lexforTopics << " LEXFOR topics, "
            << f.formatsChapters << " chapters of the formats manual with " << f.keywordSections << " keyword sections, "
            << f.dictionaryChapters << " chapters of the dictionary manual, " << f.dialogTopics << " dialog topics\n";
  return FinishOutput();
}

}  // namespace quillet::cli
