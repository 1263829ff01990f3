/*
 * Builds the editor and runs it: StartEditor loads dictionaries and makes the main window, keeping
 * warnings and any store failure for later, and RunEditor shows them once the window is up, opens
 * the command-line files and runs the event loop.
 */
#include "app/editor_start.h"

#include <QMessageBox>
#include <QSplashScreen>

#include "app/QuilletApplication.h"
#include "core/widgets/Error.h"
#include "core/widgets/QtPath.h"
#include "core/widgets/QtText.h"

namespace quillet {

// The window goes before the data module because it holds a pointer to the dictionaries.
EditorStart::~EditorStart() {
  mainWindow.reset();
  dictionaries->DataModuleDestroy();
}

std::unique_ptr<EditorStart> StartEditor(const ProgramPaths& paths, SettingsLoadResult loaded) {
  auto start = std::make_unique<EditorStart>();
  start->warnings = std::move(loaded.Warnings);
  TDtMd& dictionaries = *start->dictionaries;
  dictionaries.ApplyStatusOptions(loaded.Settings);
  std::string error;
  // A store that fails to open does not stop the start; its message waits until the window is
  // shown.
  if (!dictionaries.DataModuleCreate(paths.DictionaryStore, &error))
    start->storeMessage = StoreUnavailableMessage(paths.DictionaryStore, error);

  start->mainWindow = std::make_unique<TMainFrm>(std::move(loaded.Settings), paths, &dictionaries);
  TMainFrm* window = start->mainWindow.get();
  // The callback keeps a raw window pointer, so it stays valid only while mainWindow lives.
  dictionaries.OnFillPanel = [window] { window->FillDictionaryPanel(); };
  window->FillDictionaryPanel();
  return start;
}

void OpenCommandLineFiles(TMainFrm& window, const std::vector<CommandLineFile>& files) {
  for (const CommandLineFile& file : files) window.OpenAtLine(PathToQt(file.path), file.line);
}

int RunEditor(QuilletApplication& app, const std::vector<CommandLineFile>& files) {
  const auto splash = QuilletApplication::ShowSplash();
  const std::unique_ptr<EditorStart> start = StartEditor(CurrentProgramPaths(), LoadSettings());
  TMainFrm& window = *start->mainWindow;
  window.showMaximized();
  splash->finish(&window);
  for (const std::string& warning : start->warnings) ErrorDialog(warning);
  if (!start->storeMessage.empty())
    QMessageBox::warning(&window, QStringLiteral("Dictionaries"), ToQt(start->storeMessage));
  // Files open last, after the window and its messages.
  OpenCommandLineFiles(window, files);
  return app.exec();
}

}  // namespace quillet
