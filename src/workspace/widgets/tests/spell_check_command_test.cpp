// The main window's "Spell Check" command over the BIB sections of the active page, with Hunspell.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

#include "core/prompter.h"
#include "core/settings.h"
#include "core/text_file.h"
#include "core/widgets/QtText.h"
#include "editors/widgets/ExfTTlFrm.h"
#include "editors/widgets/KeywordDialog.h"
#include "spelling/widgets/ExfSplChck.h"
#include "workspace/widgets/KeywordDialogs.h"
#include "workspace/widgets/ExfMain.h"
#include "workspace/widgets/PageEditor.h"
#include "testing/widgets/widget_driving.h"

using namespace quillet;
using namespace quillet::testing;

namespace {

const char* const kSpellEntry =
    "ENTRY            12345   20230101\r\n"
    "SUBENT        12345001   20230101\r\n"
    "BIB                  2          2\r\n"
    "TITLE      Mesurement of cross sections\r\n"
    "SAMPLE     (92-U-235) enriched to 93%\r\n"
    "ENDBIB               2\r\n"
    "NOCOMMON             0          0\r\n"
    "ENDSUBENT            4\r\n"
    "SUBENT        12345002   20230101\r\n"
    "BIB                  1          1\r\n"
    "REACTION   (92-U-235(N,F),,SIG)\r\n"
    "ENDBIB               1\r\n"
    "NOCOMMON             0          0\r\n"
    "DATA                 2          1\r\n"
    "EN         DATA\r\n"
    "MEV        Tabel\r\n"
    "1.0        Mesurement\r\n"
    "ENDDATA              3\r\n"
    "ENDSUBENT            7\r\n"
    "ENDENTRY             2\r\n";

}  // namespace

class SpellCheckCommandTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;
  ScriptedPrompter prompter_;

  // Builds a main window from the settings loaded from the temporary config, with program paths
  // rooted in the temporary folder and no data module. It then writes the text to work/12345.exf
  // and opens that file. Each call rewrites the same file, so every test starts from the given
  // text. The path of the written file is returned through the path argument.
  std::unique_ptr<TMainFrm> OpenEntry(QString* path, const QByteArray& text = kSpellEntry) {
    SettingsLoadResult loaded = LoadSettings();
    auto window = std::make_unique<TMainFrm>(loaded.Settings, BuildProgramPaths(FromQt(dir_.path())), nullptr);
    // The prompter is attached before the file is opened, so every message the window shows during
    // the test reaches the scripted prompter.
    window->SetPrompter(prompter_);
    *path = dir_.path() + "/work/12345.exf";
    QFile file(*path);
    // Without the entry file no test can run, so the whole run is aborted.
    if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write the entry");
    file.write(text);
    file.close();
    window->show();
    window->FileOpenAccept({*path});
    return window;
  }

 private slots:
  void initTestCase() {
    QVERIFY(dir_.isValid());
    // XDG_CONFIG_HOME points at the temporary folder, so LoadSettings reads and writes settings
    // there and not in the user's configuration.
    qputenv("XDG_CONFIG_HOME", (dir_.path() + "/config").toLocal8Bit());
    QVERIFY(QDir().mkpath(dir_.path() + "/work"));
  }

  // A fresh prompter before each test means Messages() holds only that test's messages, so counts
  // such as "exactly one" can be checked.
  void init() { prompter_ = ScriptedPrompter(); }

  void replacesInTheBibSectionsOnly() {
    QString path;
    auto w = OpenEntry(&path);
    TPageEditor* editor = w->ActiveEditor();
    QVERIFY(editor != nullptr);
    // Pending events run first, so the action's enabled state is up to date when it is checked.
    QApplication::processEvents();
    QVERIFY(w->Action("srvChOrf")->isEnabled());
    editor->SetCaret({15, 4});
    QStringList shown;
    // The answerer handles every Spell Checker dialog opened while the command runs. It records
    // the flagged word, checks that the suggestion is "Measurement" and presses Replace.
    DialogAnswerer<TSplDlg> answerer([&shown](TSplDlg& dialog) {
      shown << dialog.findChild<QLineEdit*>("ErrEdt")->text();
      QCOMPARE(dialog.findChild<QLineEdit*>("RplcEdt")->text(), QStringLiteral("Measurement"));
      dialog.findChild<QPushButton*>("RplBtn")->click();
    });
    w->Action("srvChOrf")->trigger();
    // Only the BIB word; "Tabel" and "Mesurement" of the DATA section are never checked.
    QCOMPARE(shown, QStringList{"Mesurement"});
    QCOMPARE(QString::fromStdString(editor->Line(4)), QStringLiteral("TITLE      Measurement of cross sections"));
    QCOMPARE(QString::fromStdString(editor->Line(17)), QStringLiteral("1.0        Mesurement"));
    QCOMPARE(editor->GetCaret().line, 15);
    QCOMPARE(editor->GetCaret().column, 4);
    // The replacement marks the page as modified, but the file is not written.
    QVERIFY(editor->IsModified());
    // The file changes on disk only when saved.
    QVERIFY(ReadTextFile(FromQt(path)).bytes == std::string(kSpellEntry));
    // The finish notice is the only message, so no other prompt appeared.
    QCOMPARE(prompter_.Messages().size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(prompter_.Messages()[0].text), QStringLiteral("Spell Checking is finished"));
  }

  // Pressing Cancel on the first dialog ends the check. No second dialog appears, the text and the
  // modified flag stay as they were, and the finish notice is still shown.
  void cancelStopsAndStillFinishes() {
    QString path;
    auto w = OpenEntry(&path);
    TPageEditor* editor = w->ActiveEditor();
    QVERIFY(editor != nullptr);
    int dialogs = 0;
    DialogAnswerer<TSplDlg> answerer([&dialogs](TSplDlg& dialog) {
      ++dialogs;
      dialog.findChild<QPushButton*>("CancelBtn")->click();
    });
    w->Action("srvChOrf")->trigger();
    QCOMPARE(dialogs, 1);
    QCOMPARE(QString::fromStdString(editor->Line(4)), QStringLiteral("TITLE      Mesurement of cross sections"));
    QVERIFY(!editor->IsModified());
    QCOMPARE(prompter_.Messages().size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(prompter_.Messages()[0].text), QStringLiteral("Spell Checking is finished"));
  }

  // Records with their identification in columns 67-80: the identification is never checked and
  // stays where it is; what no longer fits goes to a continuation record.
  void replacementKeepsTheIdentification() {
    // Pads the text with blanks to 66 columns, then appends the 14-character identification in
    // columns 67-80 and a CRLF. For example, the 22-character ENDBIB record gets 44 blanks.
    const auto record = [](const char* text, const char* identification) {
      return QByteArray(text).leftJustified(66, ' ') + identification + "\r\n";
    };
    // The TITLE text fills exactly 66 columns. Replacing "Mesurement" with "Measurement" makes it
    // 67, so " Fe" can no longer fit before the identification.
    const QByteArray entry =
        record("ENTRY            12345   20230101", "12345000000001") +
        record("SUBENT        12345001   20230101", "12345001000001") +
        record("BIB                  1          1", "12345001000002") +
        record("TITLE      Mesurement of neutron capture cross sections for the Fe", "12345001000003") +
        record("ENDBIB               1", "12345001000004") + record("NOCOMMON             0          0", "12345001000005") +
        record("NODATA               0          0", "12345001000006") + record("ENDSUBENT            4", "12345001099999") +
        record("ENDENTRY             1", "12345099999999");
    QString path;
    auto w = OpenEntry(&path, entry);
    TPageEditor* editor = w->ActiveEditor();
    QVERIFY(editor != nullptr);
    QStringList shown;
    DialogAnswerer<TSplDlg> answerer([&shown](TSplDlg& dialog) {
      shown << dialog.findChild<QLineEdit*>("ErrEdt")->text();
      dialog.findChild<QPushButton*>("RplBtn")->click();
    });
    w->Action("srvChOrf")->trigger();
    QCOMPARE(shown, QStringList{"Mesurement"});
    QCOMPARE(QString::fromStdString(editor->Line(4)),
             QString::fromLatin1(record("TITLE      Measurement of neutron capture cross sections for the",
                                        "12345001000003").chopped(2)));
    QCOMPARE(QString::fromStdString(editor->Line(5)), QStringLiteral("           Fe"));
    QCOMPARE(QString::fromStdString(editor->Line(6)).left(6), QStringLiteral("ENDBIB"));
  }

  // SpellingDictionary() is a shared setting. It is pointed at files that do not exist, then
  // restored right after the trigger and before any check. This way a failing check, which returns
  // from the slot, cannot leave later tests without the dictionary.
  void withoutDictionaryTheMessageAndNothingElse() {
    const HunspellDictionary saved = SpellingDictionary();
    SpellingDictionary() = {"/nowhere/en_US.aff", "/nowhere/en_US.dic"};
    QString path;
    auto w = OpenEntry(&path);
    TPageEditor* editor = w->ActiveEditor();
    QVERIFY(editor != nullptr);
    // Without a dictionary, the caret set here must not be moved by the command.
    editor->SetCaret({5, 14});
    w->Action("srvChOrf")->trigger();
    SpellingDictionary() = saved;
    QCOMPARE(QString::fromStdString(editor->Line(4)), QStringLiteral("TITLE      Mesurement of cross sections"));
    QVERIFY(!editor->IsModified());
    QCOMPARE(editor->GetCaret().line, 5);
    QCOMPARE(editor->GetCaret().column, 14);
    QCOMPARE(prompter_.Messages().size(), std::size_t{1});
    // The only message is an error that names the missing .dic file. The text is not changed and
    // no Spell Checker dialog opens.
    QCOMPARE(prompter_.Messages()[0].kind, ScriptedPrompter::Kind::Error);
    QCOMPARE(QString::fromStdString(prompter_.Messages()[0].text),
             QStringLiteral("The English (United States) spelling dictionary is not installed: /nowhere/en_US.dic "
                            "(Debian package hunspell-en-us)."));
  }

  // The keyword editors' "Spell Checking" goes to Hunspell and the "Spell Checker" dialog.
  void keywordEditorFrameChecksSpelling() {
    QString path;
    auto w = OpenEntry(&path);
    // The dialog gets its own prompter, set on the text frame, so messages from the frame do not
    // go to the window's prompter_.
    std::unique_ptr<TKeywordDlg> dialog = CreateKeywordDialog(*w, "COMMENT", false);
    QVERIFY(dialog != nullptr);
    TTtlFr* frame = dialog->TextFrame();
    QVERIFY(frame != nullptr);
    // The frame's SpellCheck callback must be set, or the Spell Checking button has nothing to
    // call.
    QVERIFY(static_cast<bool>(frame->SpellCheck));
    ScriptedPrompter prompter;
    frame->SetPrompter(&prompter);
    frame->SetLines({"Mesurement of (92-U-235)"});
    // The frame is enabled before its Spell Checking button is clicked.
    frame->EnableFrame(true);
    QStringList shown;
    DialogAnswerer<TSplDlg> answerer([&shown](TSplDlg& shownDialog) {
      shown << shownDialog.findChild<QLineEdit*>("ErrEdt")->text();
      shownDialog.findChild<QPushButton*>("RplBtn")->click();
    });
    frame->findChild<QPushButton*>("SplChckBtn")->click();
    // The reaction code in parentheses is not flagged; only "Mesurement" is.
    QCOMPARE(shown, QStringList{"Mesurement"});
    QCOMPARE(frame->Lines(), TextLines{"Measurement of (92-U-235)"});
  }
};

// QTEST_MAIN creates the QApplication and runs the private slots in order. The .moc include is
// needed because the Q_OBJECT class is defined in this file.
QTEST_MAIN(SpellCheckCommandTest)
#include "spell_check_command_test.moc"
