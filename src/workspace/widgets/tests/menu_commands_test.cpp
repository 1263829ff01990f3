// Every command of the main window's menus is reachable: each action of the menu bar and of the
// page's context menu is enabled in the situation it needs (a page with text, a modification, a
// selection, text on the clipboard, a search made, an edit undone, a file without ENTRY record);
// and "Chart..." opens "Data Plotting" over the data tables of the page.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>

#include "charts/widgets/ExfChrtFrm.h"
#include "charts/widgets/ExfCrvSlct.h"
#include "charts/widgets/ExfNewGrph.h"
#include "core/prompter.h"
#include "core/settings.h"
#include "core/widgets/QtPath.h"
#include "testing/widgets/widget_driving.h"
#include "workspace/widgets/ExfFind.h"
#include "workspace/widgets/ExfMain.h"
#include "workspace/widgets/PageEditor.h"

using namespace quillet;
using quillet::testing::Child;
using quillet::testing::Choose;
using quillet::testing::Click;
using quillet::testing::OnNextDialog;
using quillet::testing::WhenModal;

namespace {

const char* const kPageLines[] = {
    "ENTRY            12345   20200101",
    "SUBENT        12345001   19990101",
    "BIB                  1         1",
    "TITLE      First title",
    "ENDBIB               1",
    "NOCOMMON",
    "NODATA",
    "ENDSUBENT",
    "SUBENT        12345002   19990101",
    "BIB                  2         2",
    "REACTION   (26-FE-56(N,TOT),,SIG)",
    "TITLE      Second title",
    "ENDBIB               2",
    "NOCOMMON",
    "DATA                 3          3",
    "EN         DATA       DATA-ERR",
    "MEV        B          B",
    "        2.0        5.1        0.1",
    "        3.0        5.2        0.1",
    "        4.0        5.3        0.2",
    "ENDDATA              5",
    "ENDSUBENT",
    "SUBENT        12345003   19990101",
    "BIB                  1         1",
    "REACTION   (26-FE-56(N,EL),,SIG)",
    "ENDBIB               1",
    "NOCOMMON",
    "DATA                 2          2",
    "EN         DATA",
    "MEV        B",
    "        2.5        2.1",
    "        3.5        2.2",
    "ENDDATA              4",
    "ENDSUBENT",
    "ENDENTRY             3",
};

// Every action of a menu and of its submenus, separators and the submenus' own items left out,
// with the path of menu captions that leads to it.
void CollectActions(QMenu* menu, const QString& path, std::vector<std::pair<QString, QAction*>>& actions) {
  for (QAction* action : menu->actions()) {
    if (action->isSeparator() || !action->isVisible()) continue;
    const QString caption = path + QStringLiteral(" > ") + action->text().remove(QLatin1Char('&'));
    if (action->menu() != nullptr)
      CollectActions(action->menu(), caption, actions);
    else
      actions.emplace_back(caption, action);
  }
}

std::vector<std::pair<QString, QAction*>> MenuActions(TMainFrm& window) {
  std::vector<std::pair<QString, QAction*>> actions;
  for (QAction* top : window.menuBar()->actions())
    if (top->menu() != nullptr) CollectActions(top->menu(), top->text().remove(QLatin1Char('&')), actions);
  if (auto* popup = window.findChild<QMenu*>(QStringLiteral("PopupMn")))
    CollectActions(popup, QStringLiteral("page menu"), actions);
  return actions;
}

// The captions of the menu actions that are disabled, leaving out those named.
QStringList Disabled(TMainFrm& window, const QStringList& leftOut = {}) {
  window.ActLstUpdate();
  QStringList disabled;
  for (const auto& [caption, action] : MenuActions(window))
    if (!action->isEnabled() && !leftOut.contains(action->objectName())) disabled << caption;
  return disabled;
}

}  // namespace

class MenuCommandsTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;
  ScriptedPrompter prompter_;

  std::unique_ptr<TMainFrm> OpenWindow(const std::vector<std::string>& lines) {
    SettingsLoadResult loaded = LoadSettings();
    auto window = std::make_unique<TMainFrm>(loaded.Settings, BuildProgramPaths(PathFromQt(dir_.path())), nullptr);
    window->SetPrompter(prompter_);
    window->show();
    const QString path = dir_.path() + QStringLiteral("/12345.exf");
    QByteArray text;
    for (const std::string& line : lines) text += QByteArray::fromStdString(line) + "\r\n";
    quillet::testing::WriteFile(path, text);
    window->FileOpenAccept({path});
    window->ActLstUpdate();
    return window;
  }

  static std::vector<std::string> Entry() { return {std::begin(kPageLines), std::end(kPageLines)}; }

 private slots:
  void initTestCase() {
    QVERIFY(dir_.isValid());
    qputenv("XDG_CONFIG_HOME", (dir_.path() + "/config").toLocal8Bit());
  }

  void everyMenuCommandIsEnabledInItsSituation() {
    auto window = OpenWindow(Entry());
    TPageEditor* editor = window->ActiveEditor();
    QVERIFY(editor != nullptr);
    // A search made: "Find..." opened on the word at the caret and closed.
    editor->SetCaret({12, 14});
    OnNextDialog<TFndDlg>([](TFndDlg& dialog) { Click(dialog, "CancelBtn"); });
    window->ActLstUpdate();
    window->Action(QStringLiteral("SrchFnd"))->trigger();
    QVERIFY(!window->LastSearchText().empty());
    // A modification, a selection and text on the clipboard; the caret in the BIB of subentry 2.
    editor->SetCaret({12, 23});
    QTest::keyClicks(editor, QStringLiteral("s"));
    QTextCursor cursor = editor->textCursor();
    cursor.movePosition(QTextCursor::WordLeft, QTextCursor::KeepAnchor);
    editor->setTextCursor(cursor);
    QApplication::clipboard()->setText(QStringLiteral("text"));
    QVERIFY(editor->IsModified());
    QVERIFY(editor->textCursor().hasSelection());
    // Redo needs an undone edit, ENTRY title a file without ENTRY record: their own situations below.
    const QStringList disabled = Disabled(*window, {QStringLiteral("EditRedo"), QStringLiteral("inpENTRTtl")});
    QVERIFY2(disabled.isEmpty(), qPrintable(disabled.join(QStringLiteral("; "))));

    window->Action(QStringLiteral("EditUndo"))->trigger();
    window->ActLstUpdate();
    QVERIFY(window->Action(QStringLiteral("EditRedo"))->isEnabled());
  }

  void entryTitleIsEnabledInAFileWithoutEntryRecord() {
    std::vector<std::string> lines = Entry();
    lines.erase(lines.begin());
    lines.pop_back();
    auto window = OpenWindow(lines);
    window->ActLstUpdate();
    QVERIFY(window->Action(QStringLiteral("inpENTRTtl"))->isEnabled());
  }

  void chartOpensDataPlottingOverTheTablesOfThePage() {
    auto window = OpenWindow(Entry());
    QAction* chart = window->Action(QStringLiteral("prcGraphic"));
    QVERIFY(chart->isEnabled());
    QString title;
    QString fileName;
    QStringList subentries;
    std::size_t curves = 0;
    WhenModal([&](TNewGrphDlg& dialog) {
      title = dialog.windowTitle();
      fileName = Child<QLabel>(dialog, "FlNmLbl")->text();
      // Both subentries in one chart.
      for (const char* subentry : {"SUBENTRY 002", "SUBENTRY 003"}) {
        WhenModal([&](TCrvSlctDlg& curvesDialog) {
          auto* list = Child<QComboBox>(curvesDialog, "SbntCmbBx");
          if (subentries.isEmpty())
            for (int i = 0; i < list->count(); ++i) subentries << list->itemText(i);
          Choose(list, QString::fromLatin1(subentry));
          Choose(Child<QComboBox>(curvesDialog, "XCmbBx"), QStringLiteral("EN"));
          Choose(Child<QComboBox>(curvesDialog, "YCmbBx"), QStringLiteral("DATA"));
          Click(curvesDialog, "OKBtn");
        });
        Click(dialog, "AddCrvBtn");
      }
      curves = dialog.Chart().Model().Legend().size();
      Click(dialog, "ExtBtn");
    });
    chart->trigger();
    QCOMPARE(title, QStringLiteral("Data Plotting"));
    QCOMPARE(fileName, QStringLiteral("12345.exf"));
    QCOMPARE(subentries, (QStringList{QStringLiteral("SUBENTRY 002"), QStringLiteral("SUBENTRY 003")}));
    QCOMPARE(curves, std::size_t{2});
    QVERIFY(prompter_.Messages().empty());
  }
};

QTEST_MAIN(MenuCommandsTest)
#include "menu_commands_test.moc"
