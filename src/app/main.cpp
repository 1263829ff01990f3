// quillet: the EXFOR compilation editor.
#include <QMessageBox>
#include <QSplashScreen>

#include <exception>

#include "app/QuilletApplication.h"
#include "core/program_paths.h"
#include "core/settings.h"
#include "core/widgets/Error.h"
#include "core/widgets/QtText.h"
#include "dictionary/data_module.h"
#include "workspace/widgets/ExfMain.h"

int main(int argc, char** argv) {
  quillet::QuilletApplication app(argc, argv);
  try {
    const auto splash = quillet::QuilletApplication::ShowSplash();

    const quillet::ProgramPaths paths = quillet::CurrentProgramPaths();
    quillet::SettingsLoadResult loaded = quillet::LoadSettings();
    quillet::TDtMd dictionaries;
    dictionaries.ExtinctUse = loaded.Settings.ExtinctUse;
    dictionaries.ObsoleteUse = loaded.Settings.ObsoleteUse;

    quillet::TMainFrm mainWindow(loaded.Settings, paths, &dictionaries);
    dictionaries.OnFillPanel = [&mainWindow] { mainWindow.FillDictionaryPanel(); };
    std::string error;
    const bool connected = dictionaries.DataModuleCreate(paths.DictionaryStore, &error);

    mainWindow.showMaximized();
    splash->finish(&mainWindow);
    for (const std::string& warning : loaded.Warnings) quillet::ErrorDialog(warning);
    if (!connected) {
      QMessageBox::warning(&mainWindow, QStringLiteral("Dictionaries"),
                           quillet::ToQt(quillet::StoreUnavailableMessage(paths.DictionaryStore, error)));
    }
    const int status = app.exec();
    dictionaries.DataModuleDestroy();
    return status;
  } catch (...) {
    quillet::ShowUnexpectedException(std::current_exception());
    return 1;
  }
}
