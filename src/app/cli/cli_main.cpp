// quillet-cli: the editor's logic on files, for scripts and for checking without a display. The
// table of commands and the dispatch of a command line; every command's output is checked here.
#include <cstring>
#include <exception>
#include <iostream>
#include <string>
#include <string_view>

#include "app/cli/cli_commands.h"
#include "app/cli/cli_dictionaries.h"
#include "app/cli/cli_output.h"
#include "app/cli/cli_run.h"
#include "app/cli/cli_reactions.h"
#include "app/cli/cli_order.h"
#include "app/cli/cli_sort.h"
#include "app/cli/cli_table.h"

namespace {

// One row of the command table: the word that selects the command, its entry point taking the
// words after that word, and the line printed in the usage text.
struct Command {
  std::string_view name;
  int (*run)(const quillet::cli::Arguments&);
  std::string_view usage;
};

// This order is the order of --help and of CommandNames. The first row whose name matches is run,
// so a repeated name would never reach its later row.
constexpr Command kCommands[] = {
    {"structure", quillet::cli::RunStructure,
     "structure FILE (--keywords DICT | --db STORE)   the subentry structure of FILE as JSON"},
    {"complete", quillet::cli::RunComplete, "complete FILE   FILE with its missing end records completed"},
    {"import-dictionaries", quillet::cli::RunImportDictionaries,
     "import-dictionaries DIR -o FILE   build the dictionary store FILE from the archive in DIR"},
    {"dict", quillet::cli::RunDict,
     "dict FILE NNN [--all] [--filter TEXT] [--no-extinct] [--no-obsolete]   the Names of dictionary NNN"},
    {"lookup", quillet::cli::RunLookup, "lookup FILE NNN CODE   Name and statFlag of one code"},
    {"format-keyword", quillet::cli::RunFormatKeyword,
     "format-keyword KEYWORD [--author] [--pointer] [--space]   the records of the text lines on standard input"},
    {"rewrite-keywords", quillet::cli::RunRewriteKeywords,
     "rewrite-keywords FILE [--space]   FILE with every BIB keyword read into its dialog text and written back"},
    {"reactions", quillet::cli::RunReactions, "reactions FILE   every REACTION code of FILE split into SF1-SF9, as JSON"},
    {"build-reaction-data", quillet::cli::RunBuildReactionData,
     "build-reaction-data --db FILE --entries DIR --out DIR   the subfield list files and REACSTR from real entries"},
    {"build-lexfor-help", quillet::cli::RunBuildLexforHelp,
     "build-lexfor-help DOCS OUT (--db FILE | --keywords DICT)   the pages of LEXFOR HELP from the manuals in DOCS"},
    {"table", quillet::cli::RunTable, "table FILE NNN   the data table of subentry NNN, tab-separated"},
    {"rewrite-tables", quillet::cli::RunRewriteTables, "rewrite-tables FILE   FILE with every table written back"},
    {"order", quillet::cli::RunOrder,
     "order FILE   FILE with its record identifications (columns 67-79) and section counts written anew"},
    {"check", quillet::cli::RunCheck,
     "check [--db STORE] [--jobs N] [--format text|json] FILE|DIR...   the built-in checker's findings over files and "
     "folders, one a line as FILE:LINE:COLUMN: error: MESSAGE, then a summary"},
    {"sort", quillet::cli::RunSort,
     "sort FILE NNN --keys K1[,K2[,K3]]   FILE with the DATA table of subentry NNN sorted by those columns"},
};

// One general line, then each command's usage line prefixed with the program name.
void PrintUsage(std::ostream& out) {
  out << "Usage: quillet-cli COMMAND ARGUMENTS\n";
  for (const auto& command : kCommands) out << "  quillet-cli " << command.usage << "\n";
}

}  // namespace

namespace quillet::cli {

std::vector<std::string_view> CommandNames() {
  std::vector<std::string_view> names;
  for (const auto& command : kCommands) names.push_back(command.name);
  return names;
}

int RunCommandLine(const std::vector<std::string>& words) {
  // With no command word the usage goes to standard error, outside the output check since nothing
  // is written to standard output.
  if (words.empty()) {
    PrintUsage(std::cerr);
    return kExitBadInput;
  }
  const std::string_view name = words.front();
  // Help is only recognised as the first word. It goes through the same output check as a command,
  // so a failed write still gives kExitBadInput.
  if (name == "--help" || name == "-h" || name == "help") {
    return RunWithCheckedOutput([] {
      PrintUsage(std::cout);
      return kExitOk;
    });
  }
  // The command gets only the words after its name; "quillet-cli table F.txt 003" runs RunTable
  // with {"F.txt", "003"}.
  const Arguments args(words.begin() + 1, words.end());
  for (const auto& command : kCommands)
    if (command.name == name) return RunWithCheckedOutput([&command, &args] { return command.run(args); });
  return Fail("unknown command \"" + std::string(name) + "\"; quillet-cli --help lists the commands.");
}

// Every error goes to standard error prefixed with "quillet-cli: ". Returning kExitBadInput lets
// callers write return Fail(...).
int Fail(const std::string& message) {
  std::cerr << "quillet-cli: " << message << "\n";
  return kExitBadInput;
}
}  // namespace quillet::cli
