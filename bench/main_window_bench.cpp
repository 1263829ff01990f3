// What a compiler waits for in the main window: opening the largest entry until its page and tree
// are shown, scanning again after a change of the line count (on pages of several sizes), a
// typed line break, and start-up with every dictionary until the dictionary panel is filled.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "core/program_paths.h"
#include "core/settings.h"
#include "core/widgets/QtText.h"
#include "dictionary/archive_import.h"
#include "dictionary/data_module.h"
#include "workspace/widgets/ExfDicPanel.h"
#include "workspace/widgets/ExfMain.h"
#include "workspace/widgets/PageCheck.h"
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


quillet::TMainFrm* NewWindow() {
  return new quillet::TMainFrm(quillet::DefaultSettings(quillet::FromQt(Scratch().path())),
                               quillet::BuildProgramPaths(quillet::FromQt(Scratch().path())), nullptr);
}

QString LargestEntry() { return QString::fromStdString((ExforDir() / "corpus" / "23067.txt").string()); }

// The first count lines of the largest entry in a file of their own (opening completes the end
// records): pages of several sizes.
QString FirstLinesOfLargestEntry(int count) {
  const QString path = Scratch().path() + QStringLiteral("/first%1.txt").arg(count);
  if (QFile::exists(path)) return path;
  QFile in(LargestEntry());
  QFile out(path);
  if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly)) return {};
  for (int n = 0; n < count && !in.atEnd(); ++n) out.write(in.readLine());
  return path;
}

// From the Open dialog's accept until the page and its tree are shown; the window exists before.
void BM_OpenLargestEntry(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<quillet::TMainFrm> window(NewWindow());
    window->show();
    QApplication::processEvents();
    state.ResumeTiming();
    window->FileOpenAccept({LargestEntry()});
    QApplication::processEvents();
    benchmark::DoNotOptimize(window->ActiveEditor()->LineCount());
    state.PauseTiming();
    window->ActiveEditor()->SetModified(false);
    window.reset();
    state.ResumeTiming();
  }
}

// ReparseAndRefresh after a line break typed in the middle of a page of state.range(0) lines of
// the largest entry (0: the whole entry, 51235 lines).
void BM_ReparseAndRefresh(benchmark::State& state) {
  std::unique_ptr<quillet::TMainFrm> window(NewWindow());
  window->FileOpenAccept({state.range(0) == 0 ? LargestEntry() : FirstLinesOfLargestEntry(static_cast<int>(state.range(0)))});
  window->show();
  QApplication::processEvents();
  quillet::TPageEditor* editor = window->ActiveEditor();
  editor->SetCaret({editor->LineCount() / 2, 1});
  for (auto _ : state) {
    state.PauseTiming();
    editor->InsertAtCaret("\n");
    state.ResumeTiming();
    window->ReparseAndRefresh();
  }
  state.counters["lines"] = editor->LineCount();
  editor->SetModified(false);
}

// What the compiler waits for after Enter in the largest entry: the edit, the cache update, and
// the scan and tree that a change of the line count starts.
void BM_TypeLineBreakLargestEntry(benchmark::State& state) {
  std::unique_ptr<quillet::TMainFrm> window(NewWindow());
  window->FileOpenAccept({LargestEntry()});
  window->show();
  QApplication::processEvents();
  quillet::TPageEditor* editor = window->ActiveEditor();
  editor->SetCaret({editor->LineCount() / 2, 1});
  for (auto _ : state) editor->InsertAtCaret("\n");
  editor->SetModified(false);
}

// A key typed into a value in the middle of the largest entry: the edit, the line cache and the
// colours of that line. The check waits for the pause and is not part of it.
void BM_TypeCharacterLargestEntry(benchmark::State& state) {
  std::unique_ptr<quillet::TMainFrm> window(NewWindow());
  window->FileOpenAccept({LargestEntry()});
  window->show();
  QApplication::processEvents();
  quillet::TPageEditor* editor = window->ActiveEditor();
  const int middle = editor->LineCount() / 2;
  int n = 0;
  for (auto _ : state) {
    editor->SetCaret({middle + n++ % 2000, 3});
    editor->InsertAtCaret("1");
  }
  editor->SetModified(false);
}

// The check after the pause: the subentry of the edited line in the middle of the largest entry
// checked with the built-in checker and its marks put on the page.
void BM_CheckAfterPauseLargestEntry(benchmark::State& state) {
  std::unique_ptr<quillet::TMainFrm> window(NewWindow());
  window->FileOpenAccept({LargestEntry()});
  window->show();
  QApplication::processEvents();
  quillet::TPageEditor* editor = window->ActiveEditor();
  auto* check = editor->findChild<quillet::TPageCheck*>();
  check->CheckNow();
  const int middle = editor->LineCount() / 2;
  int n = 0;
  for (auto _ : state) {
    state.PauseTiming();
    editor->SetCaret({middle + n++ % 2000, 3});
    editor->InsertAtCaret("1");
    state.ResumeTiming();
    check->CheckNow();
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
BENCHMARK(BM_ReparseAndRefresh)->Unit(benchmark::kMillisecond)->Arg(6400)->Arg(12800)->Arg(25600)->Arg(0);
BENCHMARK(BM_TypeLineBreakLargestEntry)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypeCharacterLargestEntry)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CheckAfterPauseLargestEntry)->Unit(benchmark::kMillisecond);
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
