// The main window around its pages, on a screen of 1600 x 1000 pixels: the size it first opens
// at, the entry boxes that show only while a file is open, "Print setup..." feeding "Print...",
// and the commands that need the dictionary store when there is none.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <functional>

#include "core/prompter.h"
#include "core/settings.h"
#include "core/widgets/QtText.h"
#include "workspace/widgets/ExfDicPanel.h"
#include "workspace/widgets/ExfMain.h"
#include "workspace/widgets/PageEditor.h"
#include "testing/widgets/widget_driving.h"

using namespace quillet;
using namespace quillet::testing;

// Each slot builds a window from the settings file under a screen set up in main; none has a
// dictionary module.
class MainWindowFrameTest : public QObject {
  Q_OBJECT

 private:
  // Holds the config home, the work area and the program paths for the run.
  QTemporaryDir dir_;
  QString work_;
  ScriptedPrompter prompter_;

  // nullptr for the dictionary module is what makes the store-dependent commands in the last test
  // report the missing store.
  std::unique_ptr<TMainFrm> NewWindow() {
    SettingsLoadResult loaded = LoadSettings();
    auto window = std::make_unique<TMainFrm>(loaded.Settings, BuildProgramPaths(FromQt(dir_.path())), nullptr);
    window->SetPrompter(prompter_);
    return window;
  }

  // Copies entries/<entry>.txt to work_/<entry>.exf and returns that path.
  QString CopyEntry(const QString& entry) {
    return CopyRealFile("entries/" + entry + ".txt", work_ + "/" + entry + ".exf");
  }

 private slots:
  // Runs once; the config location points into dir_ before any settings are read.
  void initTestCase() {
    QVERIFY(dir_.isValid());
    qputenv("XDG_CONFIG_HOME", (dir_.path() + "/config").toLocal8Bit());
    work_ = dir_.path() + "/work";
    QVERIFY(QDir().mkpath(work_));
  }

  // Removing the settings file makes each window open as on a first start, which the size checks
  // rely on.
  void init() {
    prompter_ = ScriptedPrompter();
    QFile::remove(QString::fromStdString(SettingsFilePath()));
  }

  void firstStartShowsEightyColumnsAndBothPanels() {
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // Holds only under the screen written by main; any other screen fails the test here.
    QCOMPARE(available.size(), QSize(1600, 1000));
    auto w = NewWindow();
    // Shown as it first opens where nothing maximises it.
    w->show();
    w->FileOpenAccept({CopyEntry("20057")});
    QApplication::processEvents();
    QVERIFY(available.contains(w->frameGeometry()));
    TPageEditor* editor = w->ActiveEditor();
    const int margin = static_cast<int>(editor->document()->documentMargin());
    // For example, a viewport 700 pixels wide with a margin of 4 and columns 8 pixels wide gives
    // (700 - 4) / 8 = 87 columns.
    const int columns = (editor->viewport()->width() - margin) / editor->ColumnWidth();
    QVERIFY2(columns >= 80, qPrintable(QStringLiteral("the page shows %1 columns").arg(columns)));
    QCOMPARE(editor->horizontalScrollBar()->maximum(), 0);
    auto* tree = w->findChild<QGroupBox*>("TreeGrp");
    QVERIFY(tree->isVisible());
    QVERIFY(tree->width() >= tree->minimumWidth());
    QVERIFY(w->DictionaryPanel()->isVisible());
    QVERIFY(w->DictionaryPanel()->width() >= w->DictionaryPanel()->minimumWidth());
    QVERIFY(w->DictionaryPanel()->geometry().right() <= w->centralWidget()->width());
    // Only when QUILLET_GRAB_DIR is set is a picture of the window saved there.
    const QByteArray grabDir = qgetenv("QUILLET_GRAB_DIR");
    if (!grabDir.isEmpty()) QVERIFY(w->grab().save(QString::fromLocal8Bit(grabDir) + "/MainFrmFirstStart.png"));
  }

  // After an edit the tree's nodes point at their records, whether the tree kept its items (only
  // lines moved) or was built again (a node came or went).
  void treeFollowsEdits() {
    auto w = NewWindow();
    w->FileOpenAccept({CopyEntry("20057")});
    auto* tree = w->findChild<QTreeWidget*>("ExfTree");
    TPageEditor* editor = w->ActiveEditor();
    // Walks every node depth-first: each node's UserRole holds its record's line number, and that
    // line must start with the first five characters of the node's text; returns the node count,
    // or -1 at the first node that points elsewhere.
    auto checkNodes = [&] {
      int nodes = 0;
      std::function<bool(QTreeWidgetItem*)> walk = [&](QTreeWidgetItem* item) {
        ++nodes;
        const std::string record = editor->Line(item->data(0, Qt::UserRole).toInt());
        if (!ToQt(record).startsWith(item->text(0).left(5))) return false;
        for (int i = 0; i < item->childCount(); ++i)
          if (!walk(item->child(i))) return false;
        return true;
      };
      for (int i = 0; i < tree->topLevelItemCount(); ++i)
        if (!walk(tree->topLevelItem(i))) return -1;
      return nodes;
    };
    const int before = checkNodes();
    QVERIFY(before > 10);
    QTreeWidgetItem* first = tree->topLevelItem(0);
    editor->SetCaret({4, 1});
    editor->InsertAtCaret("\n");  // a changed line count reparses through the window
    QCOMPARE(checkNodes(), before);
    QCOMPARE(tree->topLevelItem(0), first);  // the same items, moved lines
    // A new FLAG record adds one node once the page is reparsed.
    editor->InsertAtCaret("FLAG       (1.) Flagged.\n");
    w->ReparseAndRefresh();
    QCOMPARE(checkNodes(), before + 1);
    QVERIFY(!tree->findItems("FLAG", Qt::MatchExactly | Qt::MatchRecursive).isEmpty());
    // Undoing the FLAG line brings back the earlier count.
    editor->undo();
    w->ReparseAndRefresh();
    QCOMPARE(checkNodes(), before);
  }

  void entryBoxesShowOnlyWithAFileOpen() {
    auto w = NewWindow();
    w->show();
    QApplication::processEvents();
    const QStringList names = {"EnNmbGrp", "EnEdt", "NmbSetBtn", "DtTmPck", "DtSetBtn"};
    // True only if every named widget exists and its visibility matches expected, so a missing
    // widget fails both ways.
    auto shown = [&w, &names](bool expected) {
      for (const QString& name : names) {
        auto* widget = w->findChild<QWidget*>(name);
        if (widget == nullptr || widget->isVisible() != expected) return false;
      }
      return true;
    };
    QVERIFY(shown(false));
    // Two rounds check that the boxes show again after "close all", not only the first time.
    for (int round = 0; round < 2; ++round) {
      w->FileOpenAccept({CopyEntry("20057")});
      w->ActLstUpdate();
      QApplication::processEvents();
      QVERIFY(shown(true));
      w->Action("flCloseAll")->trigger();
      w->ActLstUpdate();
      QApplication::processEvents();
      QCOMPARE(w->PageCount(), 0);
      QVERIFY(shown(false));
    }
  }

  void printSetupServesThePrintCommand() {
    auto w = NewWindow();
    w->FileOpenAccept({CopyEntry("20057")});
    w->ActLstUpdate();
    QVERIFY(w->Action("PrntStp")->isEnabled());
    QString caption;
    // Handles the next modal dialog: records its class, chooses landscape if such a button is
    // found, and accepts.
    WhenModal([&caption](QDialog& dialog) {
      caption = dialog.metaObject()->className();
      if (auto* landscape = dialog.findChild<QRadioButton*>("landscape")) landscape->click();
      dialog.accept();
    });
    w->Action("PrntStp")->trigger();
    QCOMPARE(caption, QStringLiteral("QPageSetupDialog"));
    QCOMPARE(w->Printer().pageLayout().orientation(), QPageLayout::Landscape);

    QPrinter* used = nullptr;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    // Records which printer the print command hands to its dialog and the orientation it carries.
    w->PrintDialogHook = [&](QPrintDialog&, QPrinter& printer) {
      used = &printer;
      orientation = printer.pageLayout().orientation();
      return false;
    };
    QVERIFY(w->Action("PrntDlg")->isEnabled());
    w->Action("PrntDlg")->trigger();
    // The same printer object as the setup, so the landscape choice reaches the print command.
    QCOMPARE(used, &w->Printer());
    QCOMPARE(orientation, QPageLayout::Landscape);
  }

  void commandsThatNeedTheStoreSaySo() {
    auto w = NewWindow();
    w->FileOpenAccept({CopyEntry("20057")});
    w->ActLstUpdate();
    // True when the last message is an error naming the import command.
    auto lastMessageNamesTheImport = [this] {
      return !prompter_.Messages().empty() &&
             prompter_.Messages().back().text.find("quillet-cli import-dictionaries") != std::string::npos &&
             prompter_.Messages().back().kind == ScriptedPrompter::Kind::Error;
    };
    // A coded keyword's command.
    QVERIFY(w->Action("inpInstitute")->isEnabled());
    w->Action("inpInstitute")->trigger();
    // The count grows by one per command, so each gives exactly one message.
    QCOMPARE(prompter_.Messages().size(), std::size_t{1});
    QVERIFY(lastMessageNamesTheImport());
    // Current edit on the INSTITUTE record: the same message, not "Edit is not provided".
    w->ActiveEditor()->SetCaret({4, 14});
    w->Action("inpEdit")->trigger();
    QCOMPARE(prompter_.Messages().size(), std::size_t{2});
    QVERIFY(lastMessageNamesTheImport());
    // The dictionary browser.
    w->Action("srvDicBrws")->trigger();
    QCOMPARE(prompter_.Messages().size(), std::size_t{3});
    QVERIFY(lastMessageNamesTheImport());
    // A free-text keyword needs no store: its current edit opens the dialog.
    bool opened = false;
    // Rejecting still counts: opened shows that the dialog appeared without a store.
    WhenModal([&opened](QDialog& dialog) {
      opened = true;
      dialog.reject();
    });
    w->ActiveEditor()->SetCaret({8, 14});  // TITLE
    w->Action("inpEdit")->trigger();
    QVERIFY(opened);
  }
};

// The offscreen screen is 1600 x 1000 pixels at 96 dots per inch, as a common desktop.
int main(int argc, char** argv) {
  // Holds the screen description only for the run; it is removed when main returns.
  QTemporaryDir config;
  const QString file = config.path() + "/screen.json";
  QFile json(file);
  // Without the screen file the run stops with exit code 1.
  if (!json.open(QIODevice::WriteOnly)) return 1;
  json.write(R"({"screens": [{"name": "Desktop", "x": 0, "y": 0, "width": 1600, "height": 1000,)"
             R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
  json.close();
  // Set before QApplication is built, since the platform plugin is chosen when it is constructed.
  qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + file).toLocal8Bit());
  QApplication app(argc, argv);
  MainWindowFrameTest test;
  // Runs the slots in order and returns the number of failures as the exit code.
  return QTest::qExec(&test, argc, argv);
}

#include "main_window_frame_test.moc"
