// The file commands of the real main window where they meet the disk: file names that are not
// ASCII, Reopen, saving under another name, a save that fails on exit, and every byte of a file
// coming back unchanged.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>

#include "core/faulty_file_system.h"
#include "core/memory_lines.h"
#include "core/prompter.h"
#include "core/records.h"
#include "core/settings.h"
#include "core/text_file.h"
#include "core/widgets/QtPath.h"
#include "core/widgets/QtText.h"
#include "workspace/open_files.h"
#include "workspace/widgets/ExfMain.h"
#include "workspace/widgets/PageEditor.h"
#include "testing/widgets/widget_driving.h"

using namespace quillet;
using namespace quillet::testing;

namespace {

// Reads through the program's own text-file reader and returns the raw bytes, so comparisons see
// line ends and every byte exactly as stored on disk.
std::string ReadBytes(const QString& path) { return ReadTextFile(PathFromQt(path)).bytes; }

// Writes the given bytes as they are, replacing any earlier content because the file is opened
// WriteOnly; returns false only when the file cannot be opened.
bool WriteBytes(const QString& path, const std::string& bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write(bytes.data(), static_cast<qint64>(bytes.size()));
  return true;
}

}  // namespace

// Each slot drives a real TMainFrm against files in a temporary work area, with the user's answers
// scripted through prompter_ and the settings file removed before each test.
class FileCommandsWindowTest : public QObject {
  Q_OBJECT

 private:
  // Holds the config home, the work area and the program paths for the whole run; QTemporaryDir
  // deletes it when the test object goes away.
  QTemporaryDir dir_;
  // Folder under dir_ that receives the copied entries; every window starts with it as its
  // last-open folder.
  QString work_;
  // Answers queued with Answer reply to the window's questions in the order they are asked;
  // Messages keeps every text the window showed, with its kind.
  ScriptedPrompter prompter_;

  // The settings are loaded from the file each time, so a window built after another has closed
  // starts from what that one saved, which the first test relies on to bring back its pages. The
  // window gets no dictionary module (nullptr).
  std::unique_ptr<TMainFrm> NewWindow() {
    SettingsLoadResult loaded = LoadSettings();
    auto window = std::make_unique<TMainFrm>(loaded.Settings, BuildProgramPaths(PathFromQt(dir_.path())), nullptr);
    window->SetPrompter(prompter_);
    // Set after construction so it overrides whatever the loaded settings held; the first test
    // checks that opening files moves it to their folder.
    window->Settings().LastOpenCatalog = PathFromQt(work_);
    return window;
  }

  // A real entry copied into a folder of the work area under a name.
  QString CopyEntry(const QString& entry, const QString& folder, const QString& name) {
    // For example, CopyEntry("12205", "Данные", "12205.exf") copies entries/12205.txt to
    // work_/Данные/12205.exf and returns that path.
    return CopyRealFile("entries/" + entry + ".txt", work_ + "/" + folder + "/" + name);
  }

  // Found by object name; tab i's text is the file name of page i.
  QTabWidget* Pages(TMainFrm& w) { return w.findChild<QTabWidget*>(QStringLiteral("PgCntrl")); }

 private slots:
  // Runs once; the config location points into dir_ before any settings are read, so nothing the
  // windows save reaches the user's own config.
  void initTestCase() {
    QVERIFY(dir_.isValid());
    qputenv("XDG_CONFIG_HOME", (dir_.path() + "/config").toLocal8Bit());
    work_ = dir_.path() + "/work";
    QVERIFY(QDir().mkpath(work_));
  }

  // Runs before each test: a new prompter drops answers and messages left over from the previous
  // test, and without the settings file no open files are carried over.
  void init() {
    prompter_ = ScriptedPrompter();
    QFile::remove(QString::fromStdString(SettingsFilePath()));
  }

  // One window opens two files in non-ASCII folders, saves one and closes; a second window must
  // bring both back from the settings, and a closed page must come back through Reopen.
  void foldersWithCyrillicAndAccentedNamesOpenSaveAndComeBack() {
    const QString cyrillic = CopyEntry("12205", QStringLiteral("Данные"), QStringLiteral("12205.exf"));
    const QString accented = CopyEntry("11448", QStringLiteral("café"), QStringLiteral("Проба.exf"));
    {
      auto w = NewWindow();
      // The paths arrive as a file dialog would return them; they open as pages 0 and 1 in the
      // order given.
      w->FileOpenAccept({cyrillic, accented});
      QCOMPARE(w->PageCount(), 2);
      QVERIFY(prompter_.Messages().empty());
      QCOMPARE(Pages(*w)->tabText(1), QStringLiteral("Проба.exf"));
      QCOMPARE(w->OpenFiles()[0].name, PathFromQt(cyrillic));
      QCOMPARE(w->Settings().LastOpenCatalog, PathFromQt(work_ + QStringLiteral("/Данные/")));

      // The active page after opening both files is the second one, so the edit and the save below
      // go to the accented file, which the next checks read.
      w->ActiveEditor()->InsertLineAt(4, "COMMENT    saved in a folder named in Russian");
      w->ActLstUpdate();
      w->Action("FileSv")->trigger();
      QVERIFY(!w->ActiveEditor()->IsModified());
      QVERIFY(ReadBytes(accented).find("COMMENT    saved in a folder") != std::string::npos);
      // Saving over an existing file keeps its previous version beside it with ".BAK" appended,
      // here Проба.exf.BAK.
      QVERIFY(QFile::exists(accented + ".BAK"));
      // With no answers queued and nothing left unsaved, close succeeds, and the open-file list is
      // written to the settings file read just below.
      QVERIFY(w->close());
    }
    // The open-file list of the settings file holds the names as the system spells them.
    const SettingsLoadResult settings = LoadSettings();
    QCOMPARE(settings.Settings.OpenFiles, (std::vector<std::string>{PathFromQt(cyrillic), PathFromQt(accented)}));

    // No file is opened here: the two pages come only from the open-file list saved by the first
    // window.
    auto w = NewWindow();
    w->show();
    QCOMPARE(w->PageCount(), 2);
    QCOMPARE(Pages(*w)->tabText(0), QStringLiteral("12205.exf"));
    // Closed, it goes to Reopen under its own name and comes back from there.
    Pages(*w)->setCurrentIndex(1);
    w->Action("flClose")->trigger();
    QCOMPARE(w->PageCount(), 1);
    QCOMPARE(w->Recent().Names().front(), PathFromQt(accented));
    // flOpnAgn1 is the first Reopen item; its text equals the path because the path has no '&' to
    // escape.
    auto* item = w->findChild<QAction*>(QStringLiteral("flOpnAgn1"));
    QCOMPARE(item->text(), accented);
    // Reopening takes the name off the list, so the list is empty afterwards.
    item->trigger();
    QCOMPARE(w->PageCount(), 2);
    QCOMPARE(w->OpenFiles()[1].name, PathFromQt(accented));
    QVERIFY(w->Recent().Empty());
  }

  void reopenWorksForANameWithAnAmpersand() {
    const QString file = CopyEntry("20057", QStringLiteral("R&D"), QStringLiteral("a&b.exf"));
    auto w = NewWindow();
    w->FileOpenAccept({file});
    w->Action("flClose")->trigger();
    QCOMPARE(w->PageCount(), 0);
    auto* item = w->findChild<QAction*>(QStringLiteral("flOpnAgn1"));
    QVERIFY(item->isVisible());
    // The menu shows the name itself: "&&" is a plain "&", not an accelerator.
    QCOMPARE(item->text(), QString(file).replace(QLatin1Char('&'), QStringLiteral("&&")));
    item->trigger();
    QVERIFY(prompter_.Messages().empty());
    QCOMPARE(w->PageCount(), 1);
    QCOMPARE(w->OpenFiles()[0].name, PathFromQt(file));
  }

  // After the close the file is on the Reopen list; opening it again with another file leaves page
  // 1 active, and Reopen must then switch to page 0 rather than open a third page.
  void reopeningAFileThatIsOpenShowsItsPage() {
    const QString file = CopyEntry("20057", QStringLiteral("again"), QStringLiteral("20057.exf"));
    const QString other = CopyEntry("11448", QStringLiteral("again"), QStringLiteral("11448.exf"));
    auto w = NewWindow();
    w->FileOpenAccept({file});
    w->Action("flClose")->trigger();
    w->FileOpenAccept({file, other});
    QCOMPARE(w->ActivePage(), 1);
    w->findChild<QAction*>(QStringLiteral("flOpnAgn1"))->trigger();
    QCOMPARE(w->PageCount(), 2);
    QCOMPARE(w->ActivePage(), 0);
    QVERIFY(w->Recent().Empty());
  }

  void exitAfterAFailedSaveKeepsTheProgramAndTheText() {
    const QString file = CopyEntry("11448", QStringLiteral("full"), QStringLiteral("11448.exf"));
    const std::string original = ReadBytes(file);
    // Given to the window through SetFileSystem so its file writes can be made to fail on demand.
    FaultyFileSystem disk;
    auto w = NewWindow();
    w->SetFileSystem(disk);
    w->show();
    w->FileOpenAccept({file});
    w->ActiveEditor()->InsertLineAt(3, "COMMENT    not yet on disk");
    // The limit is set only after the file has been opened and edited, so the open succeeds and
    // just the save on exit fails.
    disk.SetDiskSpace(100);
    prompter_.Answer(DialogResult::Yes);  // Exit the program?
    prompter_.Answer(DialogResult::Yes);  // Save changes in file ...?
    // The failed save cancels the exit: the page, its edit and the modified flag remain, the error
    // names the full disk, and neither the file nor its folder changes.
    QVERIFY(!w->close());
    QCOMPARE(w->PageCount(), 1);
    QVERIFY(w->ActiveEditor()->IsModified());
    QCOMPARE(w->ActiveEditor()->Line(3), std::string("COMMENT    not yet on disk"));
    QCOMPARE(prompter_.Messages().back().kind, ScriptedPrompter::Kind::Error);
    QVERIFY(prompter_.Messages().back().text.find("No space left on device") != std::string::npos);
    QCOMPARE(ReadBytes(file), original);
    QVERIFY(!QFile::exists(file + ".BAK"));
    // QDir::Hidden counts hidden files too, so a leftover partial or backup file of any kind would
    // make the size larger than 1.
    QCOMPARE(QDir(work_ + "/full").entryList(QDir::Files | QDir::Hidden).size(), 1);

    // With room on the disk again, the same exit saves and closes.
    disk.Heal();
    // Both questions are asked again on the second exit, so both answers are queued again.
    prompter_.Answer(DialogResult::Yes);
    prompter_.Answer(DialogResult::Yes);
    QVERIFY(w->close());
    QVERIFY(ReadBytes(file).find("COMMENT    not yet on disk") != std::string::npos);
    // The backup holds the bytes from before the edit and appears only with the save that
    // succeeded.
    QCOMPARE(ReadBytes(file + ".BAK"), original);
  }

  void cancellingTheSaveDialogOfANewFileCancelsTheExit() {
    auto w = NewWindow();
    w->show();
    w->Action("FileNewEmpt")->trigger();
    w->ActiveEditor()->InsertLineAt(1, "ENTRY            12345   20260101");
    // The new page has never been saved, so saving it goes through the save dialog; the hook
    // returns an empty name as a cancelled dialog does, and the exit stops there.
    w->SaveDialogHook = [](const QString&, const QString&) { return QString(); };
    prompter_.Answer(DialogResult::Yes);  // Exit the program?
    prompter_.Answer(DialogResult::Yes);  // Save changes in file NewExf00?
    QVERIFY(!w->close());
    QCOMPARE(w->PageCount(), 1);
    QVERIFY(w->ActiveEditor()->IsModified());
    QCOMPARE(Trim(w->ActiveEditor()->Line(1)), std::string("ENTRY            12345   20260101"));
  }

  void saveAsOntoAFileOpenInAnotherPageIsRefused() {
    const QString first = CopyEntry("11448", QStringLiteral("twice"), QStringLiteral("11448.exf"));
    const QString second = CopyEntry("12205", QStringLiteral("twice"), QStringLiteral("12205.exf"));
    // A symbolic link to the first file: refusing it shows that the check compares the files
    // themselves, not only the spelling of their names.
    QFile::link(first, work_ + "/twice/alias.exf");
    const std::string firstBytes = ReadBytes(first);
    auto w = NewWindow();
    w->FileOpenAccept({first, second});
    QCOMPARE(w->ActivePage(), 1);
    // Page 1 (the second file) is active; each attempt must fail with an error naming the target
    // as it was given, leave page 1 under its own name and leave the first file's bytes untouched.
    for (const QString& target : {first, work_ + "/twice/alias.exf"}) {
      QVERIFY(!w->FileSaveAsAccept(target));
      QCOMPARE(prompter_.Messages().back().kind, ScriptedPrompter::Kind::Error);
      QCOMPARE(prompter_.Messages().back().text, OpenInAnotherPageMessage(PathFromQt(target)));
      QCOMPARE(w->OpenFiles()[1].name, PathFromQt(second));
      QCOMPARE(ReadBytes(first), firstBytes);
    }
    // Saving a new file under the name of an open one is refused the same way.
    w->Action("FileNewEmpt")->trigger();
    w->ActiveEditor()->InsertLineAt(1, "ENTRY            12345   20260101");
    // Every save dialog now returns the first file's path, so saving the new page tries to write
    // over the file open in page 0.
    w->SaveDialogHook = [first](const QString&, const QString&) { return first; };
    w->ActLstUpdate();
    w->Action("FileSv")->trigger();
    QCOMPARE(prompter_.Messages().back().text, OpenInAnotherPageMessage(PathFromQt(first)));
    // The new page stays of kind Empty, so the refused name was not attached to it.
    QCOMPARE(w->OpenFiles()[2].kind, FileKind::Empty);
    QCOMPARE(ReadBytes(first), firstBytes);
    // All the messages in this test are errors, so none of the refusals was preceded by a
    // question.
    for (const auto& message : prompter_.Messages()) QCOMPARE(message.kind, ScriptedPrompter::Kind::Error);
  }

  void saveUnderTheNewEntryNumberAsksAndKeepsTheReplacedFile() {
    const QString file = CopyEntry("12205", QStringLiteral("renumber"), QStringLiteral("12205.exf"));
    const QString taken = work_ + "/renumber/99999.exf";
    QVERIFY(WriteBytes(taken, "another entry\r\n"));
    auto w = NewWindow();
    w->FileOpenAccept({file});
    // The entry-number box and its button, found by object name; clicking the button with a new
    // number offers to save under the matching file name.
    auto* box = w->findChild<QLineEdit*>(QStringLiteral("EnEdt"));
    auto* set = w->findChild<QPushButton*>(QStringLiteral("NmbSetBtn"));

    box->setText(QStringLiteral("99999"));
    prompter_.Answer(DialogResult::Yes);  // Save file under new name?
    // No to the rewrite leaves 99999.exf untouched and the page under its old name, still
    // modified.
    prompter_.Answer(DialogResult::No);   // File with such name exists. Rewrite it?
    set->click();
    QCOMPARE(prompter_.Messages().back().text, std::string("File with such name exists. Rewrite it?"));
    QCOMPARE(ReadBytes(taken), std::string("another entry\r\n"));
    QCOMPARE(Pages(*w)->tabText(0), QStringLiteral("12205.exf"));
    QVERIFY(w->ActiveEditor()->IsModified());

    // The same number is entered again, this time with Yes to both questions.
    box->setText(QStringLiteral("99999"));
    prompter_.Answer(DialogResult::Yes);
    prompter_.Answer(DialogResult::Yes);
    set->click();
    QCOMPARE(Pages(*w)->tabText(0), QStringLiteral("99999.exf"));
    QVERIFY(!w->ActiveEditor()->IsModified());
    // The page now lives in 99999.exf, whose ENTRY record carries the new number, and the file it
    // replaced is kept as 99999.exf.BAK.
    QVERIFY(ReadBytes(taken).starts_with("ENTRY            99999"));
    QCOMPARE(ReadBytes(taken + ".BAK"), std::string("another entry\r\n"));
  }

  void aCreationDialogNeverEmptiesAFileWithoutABackup() {
    QDir().mkpath(work_ + "/created");
    const QString file = work_ + "/created/12345.exf";
    // CreateFromDialog is given the entry number 12345, and the file it targets,
    // created/12345.exf, already exists, so each call first asks whether to rewrite it.
    QVERIFY(WriteBytes(file, "the compiler's entry\r\n"));
    auto w = NewWindow();
    w->Settings().LastOpenCatalog = PathFromQt(work_ + "/created/");
    // The writer's bytes as they are: no counts and identifications added to the new file.
    w->Settings().KeepCountsOnSave = false;
    // Writes an ENTRY record and ENDENTRY and reports success as a bool.
    const auto writer = [](const std::string& path) { return WriteLinesFile(path, {"ENTRY            12345   20260101", "ENDENTRY"}).empty(); };

    // No to "Rewrite it?" and a writer that fails both leave the file alone.
    prompter_.Answer(DialogResult::No);
    // No to the rewrite writes nothing and opens no page.
    QVERIFY(!w->CreateFromDialog(0, "12345", writer));
    prompter_.Answer(DialogResult::Yes);
    // Yes with a writer that fails: the error is shown, the old bytes stay and no backup is left
    // behind, as the folder listing below shows.
    QVERIFY(!w->CreateFromDialog(0, "12345", [](const std::string&) { return false; }));
    QCOMPARE(prompter_.Messages().back().text, std::string("Error of new file creation."));
    QCOMPARE(ReadBytes(file), std::string("the compiler's entry\r\n"));
    QCOMPARE(w->PageCount(), 0);
    QCOMPARE(QDir(work_ + "/created").entryList(QDir::Files | QDir::Hidden), QStringList{"12345.exf"});

    // Yes: the new text replaces the file, whose previous version becomes its backup.
    prompter_.Answer(DialogResult::Yes);
    QVERIFY(w->CreateFromDialog(0, "12345", writer));
    // The written file ends every line with "\r\n".
    QCOMPARE(ReadBytes(file), std::string("ENTRY            12345   20260101\r\nENDENTRY\r\n"));
    QCOMPARE(ReadBytes(file + ".BAK"), std::string("the compiler's entry\r\n"));
    QCOMPARE(w->OpenFiles()[0].kind, FileKind::Created);
    // Exactly the entry and its .BAK.
    QCOMPARE(QDir(work_ + "/created").entryList(QDir::Files | QDir::Hidden).size(), 2);
  }

  void everyByteOfALineThatIsNotEditedComesBack() {
    // Every byte but the line ends, the tab (expanded on saving) and NUL (not a text file).
    std::string unusual = "COMMENT    ";
    // Bytes 1 to 255 except tab, LF and CR: 252 bytes after "COMMENT    ".
    for (int b = 1; b < 256; ++b)
      if (b != '\t' && b != '\n' && b != '\r') unusual.push_back(static_cast<char>(b));
    std::vector<std::string> lines = SplitLines(ReadTextFile(PathFromQt(Exfor() + "/entries/12205.txt")).bytes);
    // Inserted at index 4, it is the fifth line, so the 1-based editor shows it as RawLine(5).
    lines.insert(lines.begin() + 4, unusual);
    const QString file = work_ + "/bytes.exf";
    QVERIFY(WriteBytes(file, LinesText(lines)));

    auto w = NewWindow();
    // Saving as it is: the inserted line would renumber the identifications after it.
    w->Settings().KeepCountsOnSave = false;
    w->FileOpenAccept({file});
    QCOMPARE(w->ActiveEditor()->RawLine(5), unusual);
    QVERIFY(!w->ActiveEditor()->IsModified());
    w->ActiveEditor()->ReplaceLine(4, "INSTITUTE  (1USABRK) edited");
    lines[3] = "INSTITUTE  (1USABRK) edited";
    w->ActLstUpdate();
    w->Action("FileSv")->trigger();
    QVERIFY(!w->ActiveEditor()->IsModified());
    QCOMPARE(ReadBytes(file), LinesText(lines));
  }
};

QTEST_MAIN(FileCommandsWindowTest)
#include "file_commands_window_test.moc"
