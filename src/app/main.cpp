// quillet: the EXFOR compilation editor. --help and --version are answered before the application
// object is made, so that they need no display; a wrong argument ends the program with status 2.
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "app/QuilletApplication.h"
#include "app/command_line.h"
#include "app/editor_start.h"
#include "core/widgets/Error.h"

namespace {

// --help or --version among the options (before "--"): answered at once.
int AnswerWithoutDisplay(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--") break;
    if (argument == "--help" || argument == "-h") {
      std::fputs(quillet::EditorUsage().c_str(), stdout);
      return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 2;
    }
    if (argument == "--version") {
      std::fputs("quillet " QUILLET_VERSION "\n", stdout);
      return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 2;
    }
  }
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  if (const int status = AnswerWithoutDisplay(argc, argv); status >= 0) return status;
  quillet::QuilletApplication app(argc, argv);
  // The application object has taken out Qt's own options (-platform, -style, ...).
  const quillet::EditorCommandLine commandLine =
      quillet::ParseEditorCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (!commandLine.error.empty()) {
    std::fprintf(stderr, "quillet: %s\n", commandLine.error.c_str());
    return 2;
  }
  try {
    return quillet::RunEditor(app, commandLine.files);
  } catch (...) {
    quillet::ShowUnexpectedException(std::current_exception());
    return 1;
  }
}
