// quillet-cli build-lexfor-help: the folder "LEXFOR HELP" that the help window reads in place of
// "LEXFOR HELP.chm", made from the text of the EXFOR manuals.
#include <iostream>

#include "app/cli/cli_commands.h"
#include "help/lexfor_help_folder.h"

namespace quillet::cli {

int RunBuildLexforHelp(const Arguments& args) {
  const std::string usage = "Usage: build-lexfor-help DOCS OUT (--db FILE | --keywords DICT)";
  std::vector<std::string> positional;
  std::string store, dictionary;
  // --db and --keywords each take the next word, and a repeated one keeps the last value. A flag
  // with no word after it, any other "--" word, or a third bare word is refused.
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--db" && i + 1 < args.size()) store = args[++i];
    else if (args[i] == "--keywords" && i + 1 < args.size()) dictionary = args[++i];
    else if (!args[i].starts_with("--") && positional.size() < 2) positional.push_back(args[i]);
    else return Fail("unexpected argument \"" + args[i] + "\". " + usage);
  }
  // Exactly two folders and exactly one keyword source are required, so giving both or neither of
  // --db and --keywords fails.
  if (positional.size() != 2 || store.empty() == dictionary.empty()) return Fail(usage);

  // Reads the store when --db was given and the dictionary file otherwise; the loader has already
  // reported any failure.
  const auto keywords = LoadKeywordCodes(dictionary, store);
  if (!keywords) return kExitBadInput;
  const LexforHelpFolderResult result = WriteLexforHelpFolder(positional[0], positional[1], *keywords);
  if (!result.ok) return Fail(result.error);
  const LexforHelpFigures& f = result.figures;
  // One summary line naming the output folder, with the counts the folder writer returned.
  std::cout << positional[1] << ": " << f.pages << " pages: " << f.lexforTopics << " LEXFOR topics, "
            << f.formatsChapters << " chapters of the formats manual with " << f.keywordSections
            << " keyword sections, " << f.dictionaryChapters << " chapters of the dictionary manual, "
            << f.dialogTopics << " dialog topics\n";
  return kExitOk;
}

}  // namespace quillet::cli
