// The start of the editor, as main() runs it and as the start-up test runs it. StartEditor reads
// nothing itself: it is given the program's paths and the settings read from the settings file,
// connects the dictionary data module to the store of the program folder, and only then makes the
// main window with it, so that what the window makes from the store (the built-in checker that
// marks the pages and answers "Check...", the keyword list of the scan, the dictionary panel) has
// the store from the first page on. The window keeps following the store afterwards: the data
// module tells it when a store is opened or closed (TDtMd::OnStoreChanged).
//
// RunEditor is the whole of main(): the splash, StartEditor, the window shown with the messages of
// the start (the settings file's warnings, a store that cannot be used), the files named on the
// command line opened after those of the last run, the event loop, the end.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "core/program_paths.h"
#include "core/settings.h"
#include "dictionary/data_module.h"
#include "workspace/widgets/ExfMain.h"

namespace quillet {

class QuilletApplication;

struct EditorStart {
  EditorStart() = default;
  EditorStart(const EditorStart&) = delete;
  EditorStart& operator=(const EditorStart&) = delete;
  // The window goes first, then the store is closed.
  ~EditorStart();

  std::unique_ptr<TDtMd> dictionaries = std::make_unique<TDtMd>();
  std::unique_ptr<TMainFrm> mainWindow;
  // What the start has to tell once the window shows: the warnings of the settings file, and the
  // message for a store that cannot be used ("" when it was opened).
  std::vector<std::string> warnings;
  std::string storeMessage;
};

// Makes the data module and the main window (not shown yet).
std::unique_ptr<EditorStart> StartEditor(const ProgramPaths& paths, SettingsLoadResult loaded);

// Opens the files of the command line in pages, each at its line; a file that cannot be opened is
// reported and the others still open.
void OpenCommandLineFiles(TMainFrm& window, const std::vector<CommandLineFile>& files);

// main(): returns the exit status of the event loop.
int RunEditor(QuilletApplication& app, const std::vector<CommandLineFile>& files = {});

}  // namespace quillet
