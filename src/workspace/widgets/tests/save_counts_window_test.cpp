// Saving in the real main window keeps the record counts and identifications current: the page
// shows what was saved and Undo gives back the text before the save; the option of Editor Options
// turns it off; text in columns 67-80 that is no identification is named and kept when the
// compiler says No; "Order..." answered No orders the page's text with its edits; a new file of a
// creation dialog opens with its counts and identifications.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include <memory>

#include "core/prompter.h"
#include "core/records.h"
#include "core/settings.h"
#include "core/text_file.h"
#include "core/widgets/QtPath.h"
#include "creation/entry_pattern.h"
#include "external/record_order.h"
#include "external/widgets/ExfOrdRslt.h"
#include "testing/widgets/widget_driving.h"
#include "workspace/widgets/ExfMain.h"
#include "workspace/widgets/PageEditor.h"

using namespace quillet;
using namespace quillet::testing;

namespace {

std::vector<std::string> FileLines(const QString& path) {
  const TextFileResult file = ReadTextFile(PathFromQt(path));
  return file.ok ? SplitLines(file.bytes) : std::vector<std::string>();
}

std::vector<std::string> PageLines(TPageEditor& page) {
  std::vector<std::string> lines;
  for (int n = 1; n <= page.LineCount(); ++n) lines.push_back(page.Line(n));
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

std::string Id(const std::string& line) { return line.size() >= 79 ? line.substr(66, 13) : std::string(); }

// Entry 12205: BIB of 8 keywords and 12 records on line 3, TITLE on lines 7-8, identifications.
constexpr int kBibLine = 3;
constexpr int kTitleLine = 7;

}  // namespace

class SaveCountsWindowTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;
  QString work_;
  ScriptedPrompter prompter_;

  std::unique_ptr<TMainFrm> NewWindow() {
    SettingsLoadResult loaded = LoadSettings();
    auto window = std::make_unique<TMainFrm>(loaded.Settings, BuildProgramPaths(PathFromQt(dir_.path() + "/program")), nullptr);
    window->SetPrompter(prompter_);
    window->Settings().LastOpenCatalog = PathFromQt(work_) + "/";
    return window;
  }

  QString OpenEntry(TMainFrm& w, const QString& name) {
    const QString path = CopyRealFile("entries/12205.txt", work_ + "/" + name);
    w.FileOpenAccept({path});
    w.ActLstUpdate();
    return path;
  }

 private slots:
  void initTestCase() {
    QVERIFY(dir_.isValid());
    qputenv("XDG_CONFIG_HOME", (dir_.path() + "/config").toLocal8Bit());
    work_ = dir_.path() + "/work";
    QVERIFY(QDir().mkpath(work_));
    QVERIFY(QDir().mkpath(dir_.path() + "/program"));
  }

  void init() {
    prompter_ = ScriptedPrompter();
    QFile::remove(QString::fromStdString(SettingsFilePath()));
  }

  void savingKeepsCountsAndIdentificationsAndUndoGoesBack() {
    auto w = NewWindow();
    const QString path = OpenEntry(*w, "counts.exf");
    TPageEditor& page = *w->ActiveEditor();
    const std::vector<std::string> original = PageLines(page);
    page.InsertLineAt(kTitleLine + 2, "           and more of the title");
    const std::vector<std::string> typed = PageLines(page);
    w->ActLstUpdate();
    w->Action("FileSv")->trigger();
    QVERIFY(prompter_.Messages().empty());
    QVERIFY(!page.IsModified());
    // The file holds the new counts and identifications, and the page shows the file.
    const std::vector<std::string> saved = FileLines(path);
    QCOMPARE(PageLines(page), saved);
    QCOMPARE(saved[kBibLine - 1].substr(0, 33), std::string("BIB                  8         13"));
    QCOMPARE(Id(saved[kTitleLine + 1]), std::string("1220500100008"));
    QCOMPARE(Id(saved[kTitleLine + 2]), std::string("1220500100009"));
    QCOMPARE(saved.size(), original.size() + 1);
    // Every record after the new one keeps its text; only counts and identifications moved.
    QCOMPARE(saved[kTitleLine + 3].substr(0, 66), original[kTitleLine + 2].substr(0, 66));
    // Undo takes back the save's counts in one step, then the typed line.
    page.undo();
    QCOMPARE(PageLines(page), typed);
    QVERIFY(page.IsModified());
    while (page.document()->isUndoAvailable()) page.undo();
    QCOMPARE(PageLines(page), original);
  }

  void savingAnUnchangedEntryWritesItsBytes() {
    auto w = NewWindow();
    const QString path = OpenEntry(*w, "same.exf");
    const std::string before = ReadTextFile(PathFromQt(path)).bytes;
    w->ActiveEditor()->SetModified(true);
    w->ActLstUpdate();
    w->Action("FileSv")->trigger();
    const std::vector<std::string> expected = SplitLines(before);
    QCOMPARE(FileLines(path), expected);
  }

  void theOptionTurnsItOff() {
    auto w = NewWindow();
    w->Settings().KeepCountsOnSave = false;
    const QString path = OpenEntry(*w, "off.exf");
    TPageEditor& page = *w->ActiveEditor();
    page.InsertLineAt(kTitleLine + 2, "           and more of the title");
    const std::vector<std::string> typed = PageLines(page);
    w->ActLstUpdate();
    w->Action("FileSv")->trigger();
    QCOMPARE(FileLines(path), typed);
    QCOMPARE(typed[kBibLine - 1].substr(0, 33), std::string("BIB                  8         12"));
  }

  void textPastColumn66IsNamedAndKeptOnNo() {
    auto w = NewWindow();
    const QString path = OpenEntry(*w, "title.exf");
    TPageEditor& page = *w->ActiveEditor();
    const std::string title = "TITLE      Neutron Total Cross Sections for Bismuth and Uranium up to 160MeV";
    QCOMPARE(title.size(), std::size_t{76});
    page.ReplaceLine(kTitleLine, title);
    page.InsertLineAt(kTitleLine + 2, "           and more of the title");
    // Cancel: nothing is saved.
    prompter_.Answer(DialogResult::Cancel);
    w->ActLstUpdate();
    w->Action("FileSv")->trigger();
    QCOMPARE(prompter_.Messages().size(), std::size_t{1});
    QCOMPARE(prompter_.Messages()[0].text,
             std::string("Columns 67-80 of record 7 holds text that is not a record identification. Write "
                         "identifications over it? (No keeps the text of this record.)"));
    QVERIFY(prompter_.Messages()[0].withCancel);
    QVERIFY(page.IsModified());
    QCOMPARE(FileLines(path)[kTitleLine - 1].substr(0, 11), std::string("TITLE      "));
    QVERIFY(FileLines(path)[kTitleLine - 1] != title);
    // No: the title keeps its text, the other records get their counts and identifications.
    prompter_.Answer(DialogResult::No);
    w->ActLstUpdate();
    w->Action("FileSv")->trigger();
    QCOMPARE(prompter_.Messages().size(), std::size_t{2});
    std::vector<std::string> saved = FileLines(path);
    QCOMPARE(saved[kTitleLine - 1], title);
    QCOMPARE(saved[kBibLine - 1].substr(0, 33), std::string("BIB                  8         13"));
    QCOMPARE(Id(saved[kTitleLine + 2]), std::string("1220500100009"));
    // The same text is kept again without a question.
    page.InsertLineAt(kTitleLine + 3, "           still more");
    w->ActLstUpdate();
    w->Action("FileSv")->trigger();
    QCOMPARE(prompter_.Messages().size(), std::size_t{2});
    QCOMPARE(FileLines(path)[kTitleLine - 1], title);
    // Yes: identifications over it.
    page.ReplaceLine(kTitleLine, title.substr(0, 70) + "xx");
    prompter_.Answer(DialogResult::Yes);
    w->ActLstUpdate();
    w->Action("FileSv")->trigger();
    QCOMPARE(prompter_.Messages().size(), std::size_t{3});
    QCOMPARE(Id(FileLines(path)[kTitleLine - 1]), std::string("1220500100006"));
  }

  void orderAnsweredNoOrdersThePageWithItsEdits() {
    auto w = NewWindow();
    const QString path = OpenEntry(*w, "order.exf");
    TPageEditor& page = *w->ActiveEditor();
    page.InsertLineAt(kTitleLine + 2, "           an edit not saved");
    const std::string onDisk = ReadTextFile(PathFromQt(path)).bytes;
    prompter_.Answer(DialogResult::No);  // "Save file before processing?"
    bool seen = false;
    OnNextDialog([this](TOrdRsltDlg& dialog) {
      const QString result = Child<QPlainTextEdit>(&dialog, "RsltMem")->toPlainText();
      QVERIFY(result.contains(QStringLiteral("an edit not saved")));
      prompter_.Answer(DialogResult::Yes);  // "Replace Source File?"
      Click(&dialog, "RwrtBtn");
      Click(&dialog, "OKBtn");
    }, &seen);
    w->ActLstUpdate();
    w->Action("prcNumbLn")->trigger();
    QVERIFY(seen);
    QCOMPARE(prompter_.Messages().front().text, std::string("Save file before processing?"));
    // The page holds the edit, ordered; the file is as it was.
    QVERIFY(page.Line(kTitleLine + 2).starts_with("           an edit not saved"));
    QCOMPARE(Id(page.Line(kTitleLine + 2)), std::string("1220500100008"));
    QCOMPARE(page.Line(kBibLine).substr(0, 33), std::string("BIB                  8         13"));
    QCOMPARE(ReadTextFile(PathFromQt(path)).bytes, onDisk);
  }

  void aNewFileOfADialogOpensWithCountsAndIdentifications() {
    auto w = NewWindow();
    EntryPattern pattern;
    pattern.EntryText = "12345";
    pattern.DataSubentries = {DataSubentryPattern{}};
    QVERIFY(w->CreateFromDialog("newfile", [&] { return WriteEntry(pattern); }));
    const std::vector<std::string> lines = FileLines(work_ + "/newfile.exf");
    QVERIFY(!lines.empty());
    QVERIFY(CarriesIdentifications(lines));
    QCOMPARE(Id(lines.front()), std::string("1234500000001"));
    QCOMPARE(lines.back().substr(0, 22), std::string("ENDENTRY             2"));
    QCOMPARE(PageLines(*w->ActiveEditor()), lines);
    QVERIFY(!w->ActiveEditor()->IsModified());
  }
};

QTEST_MAIN(SaveCountsWindowTest)
#include "save_counts_window_test.moc"
