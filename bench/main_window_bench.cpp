// What a compiler waits for in the main window: opening the largest entry until its page and tree
// are shown, scanning again after a change of the line count, and start-up with every dictionary
// until the dictionary panel is filled.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <cstdlib>
#include <filesystem>

#include "core/program_paths.h"
#include "core/settings.h"
#include "core/widgets/QtText.h"
#include "dictionary/archive_import.h"
#include "dictionary/data_module.h"
#include "workspace/widgets/ExfDicPanel.h"
#include "workspace/widgets/ExfMain.h"
#include "workspace/widgets/PageEditor.h"

namespace {

std::filesystem::path ExforDir() {
  const char* env = std::getenv("QUILLET_SHARED_DIR");
  return std::filesystem::path(env != nullptr && *env != '\0' ? env : QUILLET_SHARED_DIR) / "exfor";
}

QTemporaryDir& Scratch() {
  static QTemporaryDir dir;
  return dir;
}

std::string Store() {
  static const std::string store = [] {
    const std::string path = quillet::FromQt(Scratch().path()) + "/d4acc1.sqlite";
    quillet::ImportArchiveDictionaries((ExforDir() / "dictionaries" / "archive-9129").string(), path);
    return path;
  }();
  return store;
}


void BM_OpenLargestEntry(benchmark::State& state) {
  const QString file = QString::fromStdString((ExforDir() / "corpus" / "23067.txt").string());
  for (auto _ : state) {
    quillet::TMainFrm window(quillet::DefaultSettings(quillet::FromQt(Scratch().path())),
                             quillet::BuildProgramPaths(quillet::FromQt(Scratch().path())), nullptr);
    window.FileOpenAccept({file});
    window.show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(window.ActiveEditor()->LineCount());
    state.PauseTiming();
    window.ActiveEditor()->SetModified(false);
    window.hide();
    state.ResumeTiming();
  }
}

void BM_ReparseAndRefreshLargestEntry(benchmark::State& state) {
  quillet::TMainFrm window(quillet::DefaultSettings(quillet::FromQt(Scratch().path())),
                           quillet::BuildProgramPaths(quillet::FromQt(Scratch().path())), nullptr);
  window.FileOpenAccept({QString::fromStdString((ExforDir() / "corpus" / "23067.txt").string())});
  quillet::TPageEditor* editor = window.ActiveEditor();
  editor->SetCaret({editor->LineCount() / 2, 1});
  for (auto _ : state) {
    state.PauseTiming();
    editor->InsertAtCaret("\n");
    state.ResumeTiming();
    window.ReparseAndRefresh();
  }
  editor->SetModified(false);
}

void BM_StartUpWithDictionaries(benchmark::State& state) {
  const std::string store = Store();
  for (auto _ : state) {
    quillet::TDtMd module;
    quillet::TMainFrm window(quillet::DefaultSettings(quillet::FromQt(Scratch().path())),
                             quillet::BuildProgramPaths(quillet::FromQt(Scratch().path())), &module);
    module.OnFillPanel = [&window] { window.FillDictionaryPanel(); };
    module.DataModuleCreate(store);
    window.show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(window.DictionaryPanel()->Model()->rowCount());
    module.DataModuleDestroy();
  }
}

BENCHMARK(BM_OpenLargestEntry)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ReparseAndRefreshLargestEntry)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartUpWithDictionaries)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The window writes its settings on closing: keep them out of the user's folder.
  qputenv("XDG_CONFIG_HOME", Scratch().path().toLocal8Bit());
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
