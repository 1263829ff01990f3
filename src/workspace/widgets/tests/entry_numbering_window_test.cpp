// The entry bookkeeping driven through the main window: "Set" beside the entry number, the
// alteration flags, the HISTORY code A and "ENTRY Title", on a small fixture file.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

#include "core/memory_lines.h"
#include "core/prompter.h"
#include "core/records.h"
#include "core/settings.h"
#include "core/text_file.h"
#include "core/widgets/QtText.h"
#include "workspace/widgets/ExfEntr.h"
#include "workspace/widgets/ExfMain.h"
#include "workspace/widgets/PageEditor.h"
#include "testing/widgets/widget_driving.h"

using namespace quillet;

namespace {

// Runs fill on the next modal dialog once it shows.
void WithNextDialog(const std::function<void(QWidget*)>& fill) {
  // Adapts the reference that WhenModal passes into the pointer that the fill callbacks take. fill
  // is copied into the lambda, so a temporary callback is fine.
  quillet::testing::WhenModal([fill](QWidget& dialog) { fill(&dialog); });
}

const char* const kFixture[] = {
    "ENTRY            12345   20200101",
    "SUBENT        99999001   19990101",
    "BIB                  2         3",
    "TITLE      First title",
    "HISTORY    (19990101C)",
    "           (20000101A)",
    "ENDBIB               3",
    "NOCOMMON",
    "NODATA",
    "ENDSUBENT",
    "SUBENT        99999003   19990101",
    "BIB                  1         1",
    "TITLE      Second title",
    "ENDBIB               1",
    "NOCOMMON",
    "NODATA",
    "ENDSUBENT",
    "ENDENTRY             2",
};

QString Cols(const std::string& line, int first, int last) {
  if (line.size() < static_cast<std::size_t>(first)) return {};
  return ToQt(line.substr(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(last - first + 1)));
}

}  // namespace

// Each window is built from the settings file, without a data module. init removes that file
// before every test, so no test sees settings saved by an earlier one.
class EntryNumberingWindowTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;
  QString work_;
  ScriptedPrompter prompter_;

  // The settings come from LoadSettings, so InputCSymbolIn80 is at its default unless a test sets
  // it.
  std::unique_ptr<TMainFrm> NewWindow() {
    SettingsLoadResult loaded = LoadSettings();
    auto window = std::make_unique<TMainFrm>(loaded.Settings, BuildProgramPaths(FromQt(dir_.path())), nullptr);
    window->SetPrompter(prompter_);
    return window;
  }

  // Writes the fixture (without its first lines when asked) and opens it.
  QString OpenFixture(TMainFrm& window, const QString& name, int skipFirst = 0, bool dropLast = false) {
    const QString path = work_ + "/" + name;
    // The file is deleted and rewritten on every call with CRLF endings, so each test opens a
    // fresh fixture.
    QFile::remove(path);
    std::string text;
    // dropLast leaves out ENDENTRY, and skipFirst 1 leaves out the ENTRY record. The title test
    // uses both to get a file without its entry records.
    const int count = static_cast<int>(std::size(kFixture)) - (dropLast ? 1 : 0);
    for (int i = skipFirst; i < count; ++i) text += std::string(kFixture[i]) + "\r\n";
    QFile file(path);
    // An empty path is returned when the file cannot be written. Most callers ignore the result.
    if (!file.open(QIODevice::WriteOnly)) return {};
    file.write(text.data(), static_cast<qint64>(text.size()));
    file.close();
    window.FileOpenAccept({path});
    window.ActLstUpdate();
    return path;
  }

  // Looks up the action by object name and returns null if the window has no such child.
  static QAction* Item(TMainFrm& window, const char* name) { return window.findChild<QAction*>(name); }

 private slots:
  void initTestCase() {
    QVERIFY(dir_.isValid());
    qputenv("XDG_CONFIG_HOME", (dir_.path() + "/config").toLocal8Bit());
    work_ = dir_.path() + "/work";
    // Fixture files go into work/, apart from the config directory.
    QVERIFY(QDir().mkpath(work_));
  }

  void init() {
    prompter_ = ScriptedPrompter();
    QFile::remove(QString::fromStdString(SettingsFilePath()));
  }

  // The new number A1234 replaces the subentries' 99999 prefix but keeps their 001 and 003
  // suffixes. The subentry dates become the entry date 20200101. With Yes, the page is saved as
  // A1234.exf and left unmodified.
  void newEntryNumberIsSavedUnderTheNewName() {
    auto w = NewWindow();
    OpenFixture(*w, "12345.exf");
    auto* box = w->findChild<QLineEdit*>("EnEdt");
    QVERIFY(box != nullptr);
    QCOMPARE(box->text(), QStringLiteral("12345"));
    box->setText(QStringLiteral("A1234"));
    prompter_.Answer(DialogResult::Yes);
    auto* set = w->findChild<QPushButton*>("NmbSetBtn");
    QVERIFY(set != nullptr);
    set->click();

    QCOMPARE(prompter_.Messages().size(), std::size_t{1});
    QCOMPARE(ToQt(prompter_.Messages()[0].text), QStringLiteral("Save file under new name?"));
    QCOMPARE(w->findChild<QTabWidget*>("PgCntrl")->tabText(0), QStringLiteral("A1234.exf"));
    QVERIFY(!w->ActiveEditor()->IsModified());
    QCOMPARE(box->text(), QStringLiteral("A1234"));
    const MemoryLines saved = MemoryLines::FromText(ReadTextFile(FromQt(work_ + "/A1234.exf")).bytes);
    QCOMPARE(ToQt(saved.Line(1)), QStringLiteral("ENTRY            A1234   20200101"));
    QCOMPARE(Cols(saved.Line(2), 15, 22), QStringLiteral("A1234001"));
    QCOMPARE(Cols(saved.Line(11), 15, 22), QStringLiteral("A1234003"));
    QCOMPARE(Cols(saved.Line(2), 26, 33), QStringLiteral("20200101"));
    QCOMPARE(Cols(saved.Line(11), 26, 33), QStringLiteral("20200101"));
    // The old file is left as it was.
    QVERIFY(ReadTextFile(FromQt(work_ + "/12345.exf")).bytes.find("99999003") != std::string::npos);
  }

  void answeringNoKeepsTheNameAndMarksThePageModified() {
    auto w = NewWindow();
    OpenFixture(*w, "keep.exf");
    w->findChild<QLineEdit*>("EnEdt")->setText(QStringLiteral("B2222"));
    prompter_.Answer(DialogResult::No);
    w->findChild<QPushButton*>("NmbSetBtn")->click();
    QCOMPARE(w->findChild<QTabWidget*>("PgCntrl")->tabText(0), QStringLiteral("keep.exf"));
    QVERIFY(w->ActiveEditor()->IsModified());
    QCOMPARE(Cols(w->ActiveEditor()->Line(11), 15, 22), QStringLiteral("B2222003"));
    QCOMPARE(w->ActiveEditor()->GetCaret().line, 1);
  }

  void entryDateSetWritesThePickedDate() {
    auto w = NewWindow();
    OpenFixture(*w, "date.exf");
    auto* picker = w->findChild<QDateEdit*>("DtTmPck");
    QVERIFY(picker != nullptr);
    QVERIFY(picker->isEnabled());
    picker->setDate(QDate(2024, 7, 5));
    w->findChild<QPushButton*>("DtSetBtn")->click();
    QCOMPARE(ToQt(w->ActiveEditor()->Line(1)), QStringLiteral("ENTRY            12345   20240705"));
    QCOMPARE(Cols(w->ActiveEditor()->Line(2), 15, 33), QStringLiteral("12345001   20240705"));
    QVERIFY(prompter_.Messages().empty());
  }

  void flagCOnCurrentSubentWithColumn80() {
    auto w = NewWindow();
    w->Settings().InputCSymbolIn80 = true;
    OpenFixture(*w, "flag.exf");
    const std::string entryBefore = w->ActiveEditor()->Line(1);
    w->ActiveEditor()->SetCaret({13, 4});
    QVERIFY(w->Action("AltCBtn")->isEnabled());
    QAction* item = Item(*w, "inpCSbnt");
    QVERIFY(item != nullptr);
    QCOMPARE(item->text(), QStringLiteral("Current SUBENT Record"));
    QVERIFY(w->Action("AltCBtn")->menu()->actions().contains(item));
    item->trigger();
    const std::string flagged = w->ActiveEditor()->Line(11);
    QCOMPARE(static_cast<int>(flagged.size()), 80);
    QCOMPARE(flagged[10], 'C');
    QCOMPARE(flagged[79], 'C');
    QCOMPARE(Cols(flagged, 26, 33), ToQt(DateStamp(Today())));
    QCOMPARE(w->ActiveEditor()->Line(1), entryBefore);
    QCOMPARE(Cols(w->ActiveEditor()->Line(2), 11, 11), QStringLiteral(" "));
    QCOMPARE(w->ActiveEditor()->GetCaret().line, 13);
  }

  void flagIOnSelectedSubentsThroughTheDialog() {
    auto w = NewWindow();
    OpenFixture(*w, "select.exf");
    const std::string entryBefore = w->ActiveEditor()->Line(1);
    QStringList shown;
    WithNextDialog([&shown](QWidget* dialog) {
      shown << dialog->windowTitle();
      auto* list = dialog->findChild<QListWidget*>("SbntChLst");
      if (list == nullptr) return;
      for (int i = 0; i < list->count(); ++i) shown << list->item(i)->text();
      list->item(1)->setCheckState(Qt::Checked);
      dialog->findChild<QPushButton*>("OKBtn")->click();
    });
    Item(*w, "inpISbntSel")->trigger();
    // The title is compared exactly as the dialog shows it.
    QCOMPARE(shown, (QStringList{"Select SUBENtT Records for Ateration", "99999001", "99999003"}));
    QCOMPARE(Cols(w->ActiveEditor()->Line(11), 11, 11), QStringLiteral("I"));
    QCOMPARE(Cols(w->ActiveEditor()->Line(2), 11, 11), QStringLiteral(" "));
    QCOMPARE(w->ActiveEditor()->Line(1), entryBefore);
  }

  // With no subentry ticked, C goes to column 11 of the ENTRY record and neither SUBENT record
  // changes.
  void flagCOnSelectedWithNothingTickedFlagsTheEntryRecord() {
    auto w = NewWindow();
    OpenFixture(*w, "none.exf");
    WithNextDialog([](QWidget* dialog) { dialog->findChild<QPushButton*>("OKBtn")->click(); });
    Item(*w, "inpCSbntSel")->trigger();
    QCOMPARE(Cols(w->ActiveEditor()->Line(1), 11, 11), QStringLiteral("C"));
    QCOMPARE(Cols(w->ActiveEditor()->Line(2), 11, 11), QStringLiteral(" "));
    QCOMPARE(Cols(w->ActiveEditor()->Line(11), 11, 11), QStringLiteral(" "));
  }

  void cancelInTheSelectionChangesNothing() {
    auto w = NewWindow();
    OpenFixture(*w, "cancel.exf");
    const MemoryLines before = w->ActiveEditor()->Snapshot();
    WithNextDialog([](QWidget* dialog) { dialog->findChild<QPushButton*>("CancelBtn")->click(); });
    Item(*w, "inpCSbntSel")->trigger();
    QCOMPARE(w->ActiveEditor()->Snapshot().Lines(), before.Lines());
  }

  void historyAOnTheFirstSubentry() {
    auto w = NewWindow();
    OpenFixture(*w, "history.exf");
    QVERIFY(w->Action("HistABtn")->isEnabled());
    Item(*w, "inpASbnt1")->trigger();
    QCOMPARE(ToQt(w->ActiveEditor()->Line(6)), ToQt("           (" + DateStamp(Today()) + "A)"));
    QCOMPARE(ToQt(w->ActiveEditor()->Line(7)), QStringLiteral("           (20000101A)"));
  }

  void currentItemsOutsideASubentryAskToSelectOne() {
    auto w = NewWindow();
    OpenFixture(*w, "outside.exf");
    w->ActiveEditor()->SetCaret({1, 1});
    Item(*w, "inpISbnt")->trigger();
    Item(*w, "inpASbnt")->trigger();
    QCOMPARE(prompter_.Messages().size(), std::size_t{2});
    for (const auto& message : prompter_.Messages()) QCOMPARE(ToQt(message.text), QStringLiteral("Select SUBENTRY in file"));
  }

  // The fixture is opened without its ENTRY and ENDENTRY records. The proposed number 99999
  // matches the first five characters of the subentry numbers.
  void entryTitleAddsEntryAndEndentry() {
    auto w = NewWindow();
    OpenFixture(*w, "title.exf", 1, true);
    QApplication::processEvents();
    w->ActLstUpdate();
    QVERIFY(w->Action("inpENTRTtl")->isEnabled());
    QString proposed;
    WithNextDialog([&proposed](QWidget* dialog) {
      auto* number = dialog->findChild<QLineEdit*>("EntrNmbEdt");
      proposed = number->text();
      number->setText(QStringLiteral("c0042"));
      dialog->findChild<QCheckBox*>("CPosChBx")->setChecked(true);
      dialog->findChild<QPushButton*>("OKBtn")->click();
    });
    w->Action("inpENTRTtl")->trigger();
    QCOMPARE(proposed, QStringLiteral("99999"));
    TPageEditor* editor = w->ActiveEditor();
    QCOMPARE(ToQt(editor->Line(1)), ToQt("ENTRY     C      C0042   " + DateStamp(Today())));
    QCOMPARE(ToQt(editor->Line(editor->LineCount())).trimmed(), QStringLiteral("ENDENTRY"));
    // Opening completed the file with ENDENTRY already: the command adds no second one.
    int endentries = 0;
    for (int n = 1; n <= editor->LineCount(); ++n)
      if (LineKey(editor->Line(n)) == "ENDENTRY") ++endentries;
    QCOMPARE(endentries, 1);
    QCOMPARE(editor->GetCaret().line, 1);
    QCOMPARE(editor->GetCaret().column, 12);
    w->ActLstUpdate();
    // Once the file has an ENTRY record, the command is disabled.
    QVERIFY(!w->Action("inpENTRTtl")->isEnabled());
  }

  void entryNumberMasksRequireAllFiveCharacters() {
    auto w = NewWindow();
    OpenFixture(*w, "mask.exf");
    const MemoryLines before = w->ActiveEditor()->Snapshot();
    auto* box = w->findChild<QLineEdit*>("EnEdt");
    box->selectAll();
    QTest::keyClicks(box, "A12");
    // Moving right leaves one place of the five empty, so the input is incomplete. Set then does
    // nothing: no message and no change.
    QTest::keyClick(box, Qt::Key_Right);  // a place left open inside the number
    QTest::keyClicks(box, "4");
    QVERIFY(!box->hasAcceptableInput());
    w->findChild<QPushButton*>("NmbSetBtn")->click();
    QVERIFY(prompter_.Messages().empty());
    QCOMPARE(w->ActiveEditor()->Snapshot().Lines(), before.Lines());
    QVERIFY(!w->ActiveEditor()->IsModified());
    // A letter is refused after the first place.
    box->selectAll();
    // The X is refused because only the first place takes a letter, so 1X2345 becomes 12345.
    QTest::keyClicks(box, "1X2345");
    QCOMPARE(box->text(), QStringLiteral("12345"));
    QVERIFY(box->hasAcceptableInput());

    // With an empty number, OK stays disabled until all five places are filled. The lowercase c is
    // stored upper-cased.
    TEntrTtlDlg title("");
    auto* number = title.findChild<QLineEdit*>("EntrNmbEdt");
    auto* ok = title.findChild<QPushButton*>("OKBtn");
    QVERIFY(!ok->isEnabled());
    number->setCursorPosition(0);
    QTest::keyClicks(number, "c004");
    QVERIFY(!number->hasAcceptableInput());
    QVERIFY(!ok->isEnabled());
    QTest::keyClicks(number, "2");
    QVERIFY(ok->isEnabled());
    QCOMPARE(title.EntryNumber(), std::string("C0042"));
  }

  void dialogsShowTheirControls() {
    TEntrTtlDlg title("12345");
    QCOMPARE(title.windowTitle(), QStringLiteral("Add ENTRY and ENDENTRY"));
    QCOMPARE(title.findChild<QCheckBox*>("CPosChBx")->text(), QStringLiteral("'C' in the 11th Position"));
    QCOMPARE(title.EntryNumber(), std::string("12345"));
    QVERIFY(!title.FlagC());
    TSelSbntDlg select({"12345001", "12345002", "12345003"});
    QCOMPARE(select.findChild<QListWidget*>("SbntChLst")->count(), 3);
    QVERIFY(select.Checked().empty());
    QVERIFY(select.findChild<QPushButton*>("OKBtn")->isDefault());
    // Screenshots of both dialogs and of a main window with the fixture are saved only when
    // QUILLET_GRAB_DIR is set.
    const QByteArray grabDir = qgetenv("QUILLET_GRAB_DIR");
    if (!grabDir.isEmpty()) {
      title.show();
      select.show();
      QVERIFY(title.grab().save(QString::fromLocal8Bit(grabDir) + "/TEntrTtlDlg.png"));
      QVERIFY(select.grab().save(QString::fromLocal8Bit(grabDir) + "/TSelSbntDlg.png"));
      auto w = NewWindow();
      w->resize(1400, 700);
      w->show();
      OpenFixture(*w, "grab.exf");
      QApplication::processEvents();
      QVERIFY(w->grab().save(QString::fromLocal8Bit(grabDir) + "/MainFrm.png"));
    }
  }
};

QTEST_MAIN(EntryNumberingWindowTest)
#include "entry_numbering_window_test.moc"
