/*
 * Builds and runs the main editing window. Every command is a QAction stored under its object name
 * in actions_, and menus, tool bars and the central area look the actions up by name, so
 * CreateActions must run before the others. Each open file is a TPageEditor tab. structures_ holds
 * one parsed structure per tab, indexed by activePage_, and ParseActive, RebuildTree and
 * EditorStatusChanged keep it, position_, the tree, the entry number and the status panels in step
 * with the active text. A 150 ms timer runs ActLstUpdate, which enables and disables actions from
 * a WindowState snapshot. changeHandling_ mutes the reactions to text and tab changes while the
 * window itself edits the text or switches pages.
 */
#include "workspace/widgets/ExfMain.h"

#include "checker/diagnostics.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QDateEdit>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <functional>

#include "core/widgets/DialogPrompter.h"
#include "core/widgets/QtPath.h"
#include "core/widgets/QtText.h"
#include "core/records.h"
#include "dictionary/data_module.h"
#include "dictionary/widgets/ExfDictBrws.h"
#include "workspace/action_state.h"
#include "workspace/keyword_buttons.h"
#include "workspace/keyword_commands.h"
#include "workspace/structure_tree.h"
#include "workspace/widgets/ColumnRuler.h"
#include "workspace/widgets/EdtSet.h"
#include "workspace/widgets/ExfAbout.h"
#include "workspace/widgets/ExfEntr.h"
#include "help/widgets/ExfHelp.h"
#include "workspace/widgets/ExfToolDlg.h"
#include "workspace/widgets/KeywordDialogs.h"
#include "workspace/widgets/ExfDicPanel.h"
#include "external/widgets/ExfErrFrm.h"
#include "workspace/widgets/PageCheck.h"
#include "workspace/widgets/PageEditor.h"

namespace quillet {

namespace {

// The first size of the window (before it is maximised, or where nothing maximises it): at least
// the restored size, and wide enough for the tree, a whole page record and the dictionary panel.
constexpr int kRestoredWidth = 1067;
constexpr int kRestoredHeight = 657;
constexpr int kTreeWidth = 250;
constexpr int kDictionaryWidth = 320;
// Extra width beyond the tree, page, dictionary panel and splitter handles that SizeForFirstStart
// adds to the first window width.
constexpr int kWindowMargin = 8;

// The words behind the "Substitute" items, by their tag 0-11, and the symbols their items show.
constexpr std::array<const char*, 12> kSubstituteWords = {"degree", "alpha", "beta",  "gamma", "micro", "theta",
                                                          "omega",  "nu-bar", "h-bar", "<=",    ">=",    "~"};
// A function-local static, so the strings are built once, on the first call. Entry i is the symbol
// shown for the word kSubstituteWords[i]; both arrays hold 12 entries and share the same tag.
const std::array<QString, 12>& SubstituteSymbols() {
  static const std::array<QString, 12> symbols = {
      QStringLiteral("\u00B0"), QStringLiteral("\u03B1"), QStringLiteral("\u03B2"), QStringLiteral("\u03B3"),
      QStringLiteral("\u03BC"), QStringLiteral("\u03B8"), QStringLiteral("\u03C9"), QStringLiteral("\u03BD\u0304"),
      QStringLiteral("\u0127"), QStringLiteral("\u2264"), QStringLiteral("\u2265"), QStringLiteral("~")};
  return symbols;
}

// The tree item's data role that holds the node's picture (Qt::UserRole holds its line).
constexpr int kPictureRole = Qt::UserRole + 1;

// Whether the tree's items, depth first, are the nodes: the same captions, pictures and parents.
// items gets the tree's items in that order.
bool TreeHoldsNodes(const QTreeWidget& tree, const std::vector<TreeNode>& nodes, std::vector<QTreeWidgetItem*>& items) {
  // Walks the items depth first, recording each item's parent as an index into items, or -1 for a
  // top-level item. For example, a top item A with children B and C gives items A, B, C and
  // parents -1, 0, 0, the same numbering TreeNode::parent uses. A different count fails before any
  // caption is compared. items stays filled even when the result is false.
  items.clear();
  std::vector<int> parents;
  // A std::function rather than a plain lambda, so that visit can call itself for the children.
  std::function<void(QTreeWidgetItem*, int)> visit = [&](QTreeWidgetItem* item, int parent) {
    const int index = static_cast<int>(items.size());
    items.push_back(item);
    parents.push_back(parent);
    for (int i = 0; i < item->childCount(); ++i) visit(item->child(i), index);
  };
  for (int i = 0; i < tree.topLevelItemCount(); ++i) visit(tree.topLevelItem(i), -1);
  if (items.size() != nodes.size()) return false;
  for (std::size_t i = 0; i < nodes.size(); ++i)
    if (parents[i] != nodes[i].parent || items[i]->data(0, kPictureRole).toInt() != static_cast<int>(nodes[i].picture) ||
        items[i]->text(0) != ToQt(nodes[i].caption))
      return false;
  return true;
}

// Without the keyword dictionary, the scan knows the keywords of the structure tree.
KeywordCodes KnownKeywordCodes() {
  // The built-in keyword list is the starting point; FillDictionaryPanel replaces it with the
  // dictionary's codes once a store is connected.
  KeywordCodes codes;
  for (std::string_view keyword : KeywordList) codes.Add(std::string(keyword));
  return codes;
}

}  // namespace

// prompter_ starts as the owned DialogPrompter and may be redirected later by SetPrompter. The
// checker gets the data module's store only when the module exists and is connected, otherwise
// null.
TMainFrm::TMainFrm(TSettings settings, ProgramPaths paths, TDtMd* dataModule, QWidget* parent)
    : QMainWindow(parent),
      settings_(std::move(settings)),
      paths_(std::move(paths)),
      dataModule_(dataModule),
      dialogPrompter_(std::make_unique<DialogPrompter>()),
      prompter_(dialogPrompter_.get()),
      toolbarFlags_(ToolbarFlags::FromSettings(settings_)),
      keywordCodes_(KnownKeywordCodes()),
      recent_(settings_.RecentFiles) {
  setObjectName(QStringLiteral("MainFrm"));
  checker_ = std::make_unique<Checker>(dataModule_ != nullptr && dataModule_->Connected() ? dataModule_->Store() : nullptr);
  // The checker follows the store: made again whenever the data module opens or closes one.
  if (dataModule_ != nullptr) dataModule_->OnStoreChanged = [this] { StoreChanged(); };
  setWindowTitle(QStringLiteral("Nuclear data compilation into database EXFOR 2.4"));

  // Order matters: actions first, because menus, tool bars and the central area fetch them from
  // actions_ by name. SizeForFirstStart comes last because it resizes the splitter that
  // CreateCentralArea installs as the central widget.
  CreateActions();
  CreateMenus();
  CreateToolBars();
  CreateCentralArea();
  SizeForFirstStart();

  // Last run's files are only listed here; showEvent opens them on the first show.
  for (const auto& name : settings_.OpenFiles) files_.Add({name, FileKind::Opened});
  StartUp();

  // The timer is a child of the window and stops with it. ActLstUpdate also runs once at once, so
  // the first enabling does not wait 150 ms.
  auto* idle = new QTimer(this);
  idle->setInterval(150);
  connect(idle, &QTimer::timeout, this, &TMainFrm::ActLstUpdate);
  idle->start();
  ActLstUpdate();
}

TMainFrm::~TMainFrm() {
  // The callback captures this, so it is cleared before the window goes away and the module can no
  // longer call into it.
  if (dataModule_ != nullptr) dataModule_->OnStoreChanged = nullptr;
}

// The window keeps only a pointer to the prompter, so the caller's prompter must outlive its use
// here. The dictionary panel is switched at the same time, so both report through the same object.
void TMainFrm::SetPrompter(Prompter& prompter) {
  prompter_ = &prompter;
  dictionaryPanel_->SetPrompter(prompter);
}

// The action is a child of the window and is registered in actions_ under name; a second action
// with the same name replaces the first in the map. An empty shortcut or hint leaves that property
// unset, and a hint becomes both the tool tip and the status tip.
QAction* TMainFrm::NewAction(const QString& name, const QString& caption, const QKeySequence& shortcut,
                             const QString& hint) {
  auto* action = new QAction(caption, this);
  action->setObjectName(name);
  if (!shortcut.isEmpty()) action->setShortcut(shortcut);
  if (!hint.isEmpty()) {
    action->setToolTip(hint);
    action->setStatusTip(hint);
  }
  actions_.insert(name, action);
  return action;
}

void TMainFrm::CreateActions() {
  QStyle* s = style();
  // Returns the action, so the call can be nested inside connect.
  auto withIcon = [&](QAction* a, QStyle::StandardPixmap p) {
    a->setIcon(s->standardIcon(p));
    return a;
  };
  connect(withIcon(NewAction("FileNewEmpt", "Empty file", {}, "New empty file"), QStyle::SP_FileIcon),
          &QAction::triggered, this, &TMainFrm::FileNewEmptExecute);
  connect(withIcon(NewAction("FileOpen", "Open...", QKeySequence(Qt::Key_F3), "Open file"),
                   QStyle::SP_DialogOpenButton),
          &QAction::triggered, this, &TMainFrm::FileOpenExecute);
  connect(withIcon(NewAction("FileMrg", "Merge...", QKeySequence(Qt::CTRL | Qt::Key_O), "Merge file into the page"),
                   QStyle::SP_FileDialogDetailedView),
          &QAction::triggered, this, &TMainFrm::FileMrgExecute);
  connect(NewAction("FileSaveAs", "Save as..."), &QAction::triggered, this, &TMainFrm::FileSaveAsExecute);
  connect(withIcon(NewAction("FileSv", "Save", QKeySequence(Qt::Key_F2), "Save file"), QStyle::SP_DialogSaveButton),
          &QAction::triggered, this, &TMainFrm::FileSvExecute);
  connect(withIcon(NewAction("FileSaveAll", "Save all", {}, "Save all files"), QStyle::SP_DriveFDIcon),
          &QAction::triggered, this, &TMainFrm::FileSaveAllExecute);
  connect(NewAction("flClose", "Close"), &QAction::triggered, this, &TMainFrm::flCloseExecute);
  connect(NewAction("flCloseAll", "Close All"), &QAction::triggered, this, &TMainFrm::flCloseAllExecute);
  connect(withIcon(NewAction("FileExit", "Exit", QKeySequence(Qt::ALT | Qt::Key_X), "Exit the program"),
                   QStyle::SP_DialogCloseButton),
          &QAction::triggered, this, &QWidget::close);

  QAction* undo = withIcon(NewAction("EditUndo", "Undo", QKeySequence(Qt::CTRL | Qt::Key_Z), "Undo"),
                           QStyle::SP_ArrowBack);
  undo->setIconText(QStringLiteral("Cancel"));
  // Undo and redo always reparse and rebuild the tree, whether or not the line count changed.
  connect(undo, &QAction::triggered, this, [this] {
    if (TPageEditor* editor = ActiveEditor()) {
      editor->undo();
      ReparseAndRefresh();
    }
  });
  QAction* redo = withIcon(NewAction("EditRedo", "Redo", {}, "Redo"), QStyle::SP_ArrowForward);
  redo->setIconText(QStringLiteral("EditRedo"));
  connect(redo, &QAction::triggered, this, [this] {
    if (TPageEditor* editor = ActiveEditor()) {
      editor->redo();
      ReparseAndRefresh();
    }
  });
  // Binds a TPageEditor member function; the action calls it on whichever editor is active when it
  // fires, and does nothing when no page is open.
  auto editorCommand = [this](const QString& name, const QString& caption, const QKeySequence& key,
                              void (TPageEditor::*member)()) {
    QAction* a = NewAction(name, caption, key, caption);
    connect(a, &QAction::triggered, this, [this, member] {
      if (TPageEditor* editor = ActiveEditor()) (editor->*member)();
    });
    return a;
  };
  editorCommand("EditCut", "Cut", QKeySequence(Qt::SHIFT | Qt::Key_Delete), &TPageEditor::cut);
  editorCommand("EditCopy", "Copy", QKeySequence(Qt::CTRL | Qt::Key_Insert), &TPageEditor::copy);
  QAction* del = NewAction("EditDelete", "Delete", QKeySequence(Qt::CTRL | Qt::Key_Delete), "Delete");
  connect(del, &QAction::triggered, this, [this] {
    if (TPageEditor* editor = ActiveEditor()) editor->textCursor().removeSelectedText();
  });
  QAction* selectAll = NewAction("EditSelectAll", "Select All", QKeySequence(Qt::CTRL | Qt::Key_A), "Select All");
  connect(selectAll, &QAction::triggered, this, [this] {
    if (TPageEditor* editor = ActiveEditor()) {
      editor->selectAll();
      editor->setFocus();
    }
  });
  QAction* paste = NewAction("EditPaste", "Paste", QKeySequence(Qt::SHIFT | Qt::Key_Insert), "Paste");
  connect(paste, &QAction::triggered, this, [this] {
    TPageEditor* editor = ActiveEditor();
    if (editor == nullptr) return;
    const int before = editor->GetCaret().line;
    editor->paste();
    // Pasted lines are stored with their tabs expanded.
    const int after = editor->GetCaret().line;
    for (int n = before; n < after; ++n)
      if (editor->RawLine(n).find('\t') != std::string::npos) editor->ReplaceLine(n, editor->Line(n));
  });
  // Window context lets these shortcuts work anywhere in the main window, not only where the
  // action's widget has focus.
  for (QAction* a : {undo, redo, actions_["EditCut"], actions_["EditCopy"], paste}) a->setShortcutContext(Qt::WindowShortcut);

  connect(NewAction("SrchFnd", "Find...", QKeySequence(Qt::CTRL | Qt::Key_F), "Find text"), &QAction::triggered,
          this, &TMainFrm::SrchFndExecute);
  // F3 opens files in this window, so "Find again" has no shortcut.
  connect(NewAction("SrchFndAgn", "Find again", {}, "Find again"), &QAction::triggered, this,
          &TMainFrm::SrchFndAgnExecute);
  connect(NewAction("SrchRpl", "Replace...", QKeySequence(Qt::CTRL | Qt::Key_H), "Replace text"),
          &QAction::triggered, this, &TMainFrm::SrchRplExecute);
  connect(NewAction("cmFormat", "Case Format..."), &QAction::triggered, this, &TMainFrm::cmFormatClick);
  connect(NewAction("PrntDlg", "Print...", {}, "Print file"), &QAction::triggered, this, &TMainFrm::PrntDlgExecute);
  connect(NewAction("PrntStp", "Print setup..."), &QAction::triggered, this, &TMainFrm::PrntStpExecute);
  NewAction("FileNewPattern", "EXFOR file...", {}, "New EXFOR file from a pattern");
  NewAction("FileNewWizard", "Wizard...", {}, "New EXFOR file with the wizard");
  NewAction("FileNewDummy", "EXFOR Dummy...", {}, "New dummy entry");
  CreateWizardCommands();
  connect(NewAction("prcGraphic", "Chart..."), &QAction::triggered, this, &TMainFrm::prcGraphicExecute);
  CreateProcessingCommands();
  connect(NewAction("srvChOrf", "Spell Check"), &QAction::triggered, this, &TMainFrm::srvChOrfExecute);
  // Button actions are made first, with their short text; the command loop below finds them by
  // name instead of making a second action.
  for (const KeywordButton& button : kKeywordButtons)
    NewAction(QString::fromLatin1(button.action.data(), static_cast<qsizetype>(button.action.size())),
              QString::fromLatin1(button.text.data(), static_cast<qsizetype>(button.text.size())));
  // Every keyword command, with the caption of its menu item; a button keeps its short text.
  for (const KeywordCommand& command : kKeywordCommands) {
    const QString name = QString::fromLatin1(command.action.data(), static_cast<qsizetype>(command.action.size()));
    const QString caption =
        QString::fromLatin1(command.caption.data(), static_cast<qsizetype>(command.caption.size()));
    // When a button already made this action, its short text moves to the icon text, which the
    // tool button shows, and the menu gets the full caption.
    QAction* action = actions_.value(name);
    if (action == nullptr) {
      action = NewAction(name, caption);
    } else {
      action->setIconText(action->text());
      action->setText(caption);
    }
    // Each action runs RunKeywordCommand with its own entry of kKeywordCommands.
    connect(action, &QAction::triggered, this, [this, &command] { RunKeywordCommand(command); });
  }
  connect(actions_["inpEdit"], &QAction::triggered, this, &TMainFrm::inpEditExecute);
  connect(actions_["inpCommon"], &QAction::triggered, this, &TMainFrm::inpCommonExecute);
  // The DATA button keeps its short text; the menu item reads "DATA...".
  actions_["inpData"]->setIconText(actions_["inpData"]->text());
  actions_["inpData"]->setText(QStringLiteral("DATA..."));
  connect(actions_["inpData"], &QAction::triggered, this, &TMainFrm::inpDataExecute);
  actions_["inpEdit"]->setToolTip(QStringLiteral("Edit information for current KEYWORD"));
  actions_["inpENTRTtl"]->setToolTip(QStringLiteral("Add ENTRY and ENDENTRY to File"));
  CreateEntryCommands();
  CreateCreationCommands();

  connect(NewAction("srvEdt", "Editor Options..."), &QAction::triggered, this, &TMainFrm::srvEdtExecute);
  connect(NewAction("srvCstmTool", "Customise..."), &QAction::triggered, this, &TMainFrm::srvCstmToolExecute);
  connect(NewAction("srvDicBrws", "Browser...", {}, "Dictionary Browser"), &QAction::triggered, this,
          &TMainFrm::srvDicBrwsExecute);
  connect(NewAction("hlpProgr", "Program Help", QKeySequence(Qt::Key_F1), "Help on Program Quillet"),
          &QAction::triggered, this, [] { ShowHelpContents(); });
  connect(NewAction("hlpEXFOR", "EXFOR help", {}, "EXFOR Help"), &QAction::triggered, this,
          [] { ShowLexforContents(); });
  connect(NewAction("hlpAbout", "About..."), &QAction::triggered, this, [this] {
    TAbtDlg about(this);
    about.exec();
  });
  actions_["hlpProgr"]->setIcon(s->standardIcon(QStyle::SP_DialogHelpButton));
  actions_["hlpEXFOR"]->setIcon(s->standardIcon(QStyle::SP_MessageBoxQuestion));
  actions_["srvDicBrws"]->setIcon(s->standardIcon(QStyle::SP_FileDialogContentsView));

  // Both panel actions start checked; CreateCentralArea ties their toggled signal to the panels'
  // visibility.
  QAction* structure = NewAction("EXFStrct", "EXFOR File Structure");
  structure->setCheckable(true);
  structure->setChecked(true);
  QAction* dictionary = NewAction("ExfDicPnl", "EXFOR Dictionary Panel");
  dictionary->setCheckable(true);
  dictionary->setChecked(true);
  const char* rowCaptions[] = {"First Line of Keywords", "Second Line of Keywords", "Third Line of Sections"};
  const char* rowNames[] = {"TlBr1", "TlBr2", "TlBr3"};
  // TlBr1 to TlBr3 map to toolbarFlags_.rows[0] to [2]; ticking one stores the flag and reapplies
  // every row and button.
  for (int i = 0; i < 3; ++i) {
    QAction* row = NewAction(rowNames[i], rowCaptions[i]);
    row->setCheckable(true);
    connect(row, &QAction::triggered, this, [this, i](bool checked) {
      toolbarFlags_.rows[static_cast<std::size_t>(i)] = checked;
      ApplyToolbarSettings();
    });
  }
}

void TMainFrm::CreateMenus() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  QMenu* fileNew = file->addMenu(QStringLiteral("New"));
  fileNew->addAction(actions_["FileNewPattern"]);
  fileNew->addAction(actions_["FileNewEmpt"]);
  fileNew->addAction(actions_["FileNewWizard"]);
  fileNew->addAction(actions_["FileNewDummy"]);
  file->addAction(actions_["FileOpen"]);
  // kMaxRecentFiles hidden items, named flOpnAgn1 onwards, are made once and all go to
  // ReopenExecute; RebuildReopenMenu is called from StartUp and showEvent.
  reopenMenu_ = file->addMenu(QStringLiteral("Reopen"));
  reopenMenu_->setObjectName(QStringLiteral("flOpnAgn"));
  for (int i = 1; i <= static_cast<int>(kMaxRecentFiles); ++i) {
    QAction* item = reopenMenu_->addAction(QString());
    item->setObjectName(QStringLiteral("flOpnAgn%1").arg(i));
    item->setVisible(false);
    connect(item, &QAction::triggered, this, &TMainFrm::ReopenExecute);
    reopenItems_.push_back(item);
  }
  file->addAction(actions_["FileMrg"]);
  file->addAction(actions_["FileSaveAs"]);
  file->addAction(actions_["FileSv"]);
  file->addAction(actions_["FileSaveAll"]);
  file->addAction(actions_["flClose"]);
  file->addAction(actions_["flCloseAll"]);
  file->addSeparator();
  file->addAction(actions_["PrntStp"]);
  file->addAction(actions_["PrntDlg"]);
  file->addSeparator();
  file->addAction(actions_["FileExit"]);

  QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
  for (const char* name : {"EditUndo", "EditRedo", "EditCut", "EditCopy", "EditPaste", "EditDelete",
                           "EditSelectAll", "SrchFnd", "SrchFndAgn", "SrchRpl"})
    edit->addAction(actions_[name]);

  QMenu* input = menuBar()->addMenu(QStringLiteral("&Keyword input"));
  input->addAction(actions_["inpEdit"]);
  input->addSeparator();
  for (const KeywordCommand& command : kKeywordCommands)
    input->addAction(actions_[QString::fromLatin1(command.action.data(), command.action.size())]);
  QMenu* sections = menuBar()->addMenu(QStringLiteral("&Section input"));
  for (const KeywordButton& button : kKeywordButtons)
    if (button.row == 3) sections->addAction(actions_[QString::fromLatin1(button.action.data(), button.action.size())]);
  sections->addAction(actions_["HistABtn"]);
  sections->addAction(actions_["inpENTRTtl"]);

  QMenu* processing = menuBar()->addMenu(QStringLiteral("&Processing"));
  for (const char* name : {"prcSort", "prcGraphic", "srvChDgt", "prcNumbLn", "prcCheck", "srvChecker",
                           "prcCheckView", "srvChOrf"})
    processing->addAction(actions_[name]);

  QMenu* tools = menuBar()->addMenu(QStringLiteral("&Tools"));
  QMenu* panels = tools->addMenu(QStringLiteral("Panels and Toolbars"));
  for (const char* name : {"EXFStrct", "ExfDicPnl", "TlBr1", "TlBr2", "TlBr3"}) panels->addAction(actions_[name]);
  tools->addAction(actions_["srvDicBrws"]);
  tools->addAction(actions_["srvEdt"]);
  tools->addAction(actions_["srvCstmTool"]);

  QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
  help->addAction(actions_["hlpProgr"]);
  help->addAction(actions_["hlpEXFOR"]);
  help->addSeparator();
  help->addAction(actions_["hlpAbout"]);

  // The context menu of every page editor.
  editorMenu_ = new QMenu(this);
  editorMenu_->setObjectName(QStringLiteral("PopupMn"));
  QAction* editItem = editorMenu_->addAction(QStringLiteral("EDIT..."));
  // The EDIT item follows inpEdit's enabled state through the changed signal; it starts disabled,
  // as StartUp disables inpEdit.
  connect(editItem, &QAction::triggered, actions_["inpEdit"], &QAction::trigger);
  connect(actions_["inpEdit"], &QAction::changed, editItem,
          [editItem, this] { editItem->setEnabled(actions_["inpEdit"]->isEnabled()); });
  editItem->setEnabled(false);
  QMenu* insert = editorMenu_->addMenu(QStringLiteral("INSERT"));
  for (const KeywordCommand& command : kKeywordCommands)
    insert->addAction(actions_[QString::fromLatin1(command.action.data(), command.action.size())]);
  editorMenu_->addAction(actions_["cmFormat"]);
  QMenu* substitute = editorMenu_->addMenu(QStringLiteral("Substitute"));
  // The tag is stored as the item's data; cmInsClick reads it back to pick the word. The first
  // item is named cmIns and the rest cmIns1 to cmIns11.
  for (int tag = 0; tag < static_cast<int>(kSubstituteWords.size()); ++tag) {
    QAction* item = substitute->addAction(SubstituteSymbols()[static_cast<std::size_t>(tag)]);
    item->setObjectName(tag == 0 ? QStringLiteral("cmIns") : QStringLiteral("cmIns%1").arg(tag));
    item->setData(tag);
    item->setToolTip(QString::fromLatin1(kSubstituteWords[static_cast<std::size_t>(tag)]));
    connect(item, &QAction::triggered, this, &TMainFrm::cmInsClick);
  }
  editorMenu_->addSeparator();
  for (const char* name : {"EditCopy", "EditCut", "EditDelete", "EditPaste"}) editorMenu_->addAction(actions_[name]);
}

void TMainFrm::CreateToolBars() {
  QToolBar* standard = addToolBar(QStringLiteral("Standard"));
  standard->setObjectName(QStringLiteral("StdTlBr"));
  standard->setMovable(false);
  for (const char* name : {"FileNewEmpt", "FileOpen", "FileMrg", "FileSv", "FileSaveAll"})
    standard->addAction(actions_[name]);
  standard->addSeparator();
  for (const char* name : {"EditUndo", "EditRedo", "EditCut", "EditCopy", "EditPaste", "SrchFnd", "SrchFndAgn"})
    standard->addAction(actions_[name]);
  standard->addSeparator();
  for (const char* name : {"FileExit", "hlpProgr", "srvDicBrws", "hlpEXFOR"}) standard->addAction(actions_[name]);
  standard->addSeparator();
  renumberBox_ = new QCheckBox(QStringLiteral("Renumber Subentries before Ordering"));
  renumberBox_->setObjectName(QStringLiteral("NmbChBx"));
  standard->addWidget(renumberBox_);
  // Only unchecking acts; see UsePstnChckClick.
  useColumnsBox_ = new QCheckBox(QStringLiteral("Use 67-80  Columns"));
  useColumnsBox_->setObjectName(QStringLiteral("UsePstnChck"));
  connect(useColumnsBox_, &QCheckBox::clicked, this, &TMainFrm::UsePstnChckClick);
  standard->addWidget(useColumnsBox_);

  // A tool bar break before each row puts every row on a line of its own. buttonRows_[row - 1]
  // holds row row, and row 3 is titled "Sections".
  for (int row = 1; row <= 3; ++row) {
    addToolBarBreak();
    QToolBar* bar = addToolBar(row == 3 ? QStringLiteral("Sections") : QStringLiteral("Keywords %1").arg(row));
    bar->setObjectName(QStringLiteral("KwdTlBr%1").arg(row));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    buttonRows_.push_back(bar);
  }
  // Each button stands in its row as a widget of its own, so that Customise can hide one button
  // while its command stays in the menus.
  for (const KeywordButton& entry : kKeywordButtons) {
    const QString name = QString::fromLatin1(entry.action.data(), static_cast<qsizetype>(entry.action.size()));
    auto* button = new QToolButton;
    button->setDefaultAction(actions_[name]);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setAutoRaise(true);
    button->setObjectName(name + QStringLiteral("Btn"));
    // A button whose action has a menu opens that menu on press.
    if (actions_[name]->menu() != nullptr) button->setPopupMode(QToolButton::InstantPopup);
    // The holder action returned by addWidget is what hides the button. buttonHolders_ keeps the
    // order of kKeywordButtons, which ApplyToolbarSettings and ButtonShown rely on to match index
    // i with toolbarFlags_.buttons[i].
    buttonHolders_.push_back(buttonRows_[static_cast<std::size_t>(entry.row - 1)]->addWidget(button));
  }
  AddEntryButtons(buttonRows_[2]);

  addToolBarBreak();
  QToolBar* creation = addToolBar(QStringLiteral("Creation and processing"));
  creation->setObjectName(QStringLiteral("CrtTlBr"));
  creation->setMovable(false);
  creation->setToolButtonStyle(Qt::ToolButtonTextOnly);
  QAction* pattern = new QAction(QStringLiteral("EXFOR file"), this);
  connect(pattern, &QAction::triggered, actions_["FileNewPattern"], &QAction::trigger);
  // Each button runs an existing action but shows its own, shorter caption.
  for (auto [caption, name] : {std::pair{"EXFOR file", "FileNewPattern"}, std::pair{"Wizard", "FileNewWizard"},
                               std::pair{"Dummy", "FileNewDummy"}, std::pair{"Sort", "prcSort"},
                               std::pair{"Chart", "prcGraphic"}, std::pair{"Order", "prcNumbLn"},
                               std::pair{"Check", "prcCheck"}, std::pair{"Checker", "srvChecker"}}) {
    auto* b = new QToolButton;
    b->setDefaultAction(actions_[name]);
    b->setText(QString::fromLatin1(caption));
    b->setObjectName(QStringLiteral("%1Btn").arg(QString::fromLatin1(name)));
    creation->addWidget(b);
  }
  delete pattern;
  creation->addSeparator();
  entryNumberGroup_ = new QWidget;
  entryNumberGroup_->setObjectName(QStringLiteral("EnNmbGrp"));
  auto* numberLayout = new QHBoxLayout(entryNumberGroup_);
  numberLayout->setContentsMargins(4, 0, 4, 0);
  numberLayout->addWidget(new QLabel(QStringLiteral("Entry Number")));
  entryNumberBox_ = new QLineEdit;
  entryNumberBox_->setObjectName(QStringLiteral("EnEdt"));
  entryNumberBox_->setInputMask(QString::fromLatin1(kEntryNumberMask));
  entryNumberBox_->setMaximumWidth(70);
  numberLayout->addWidget(entryNumberBox_);
  entryNumberBox_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  numberLayout->addWidget(NewSetButton(QStringLiteral("NmbSetBtn"), &TMainFrm::NmbSetBtnClick));
  // The holder is kept so that ShowEntryBoxes can hide the whole group.
  entryBoxHolders_.push_back(creation->addWidget(entryNumberGroup_));
  auto* dateGroup = new QWidget;
  auto* dateLayout = new QHBoxLayout(dateGroup);
  dateLayout->setContentsMargins(4, 0, 4, 0);
  dateLayout->addWidget(new QLabel(QStringLiteral("Entry Date")));
  // Starts at today's date and is shown as year, month and day without separators.
  auto* date = new QDateEdit(QDate::currentDate());
  date->setObjectName(QStringLiteral("DtTmPck"));
  date->setDisplayFormat(QStringLiteral("yyyyMMdd"));
  entryDateBox_ = date;
  dateLayout->addWidget(date);
  dateLayout->addWidget(NewSetButton(QStringLiteral("DtSetBtn"), &TMainFrm::DtSetBtnClick));
  entryBoxHolders_.push_back(creation->addWidget(dateGroup));
}

void TMainFrm::CreateCentralArea() {
  auto* splitter = new QSplitter(Qt::Horizontal);
  splitter->setObjectName(QStringLiteral("MainSplitter"));
  splitter->setChildrenCollapsible(false);

  // The structure tree box on the left.
  treeBox_ = new QGroupBox(QStringLiteral("EXFOR File Structure"));
  treeBox_->setObjectName(QStringLiteral("TreeGrp"));
  auto* treeLayout = new QVBoxLayout(treeBox_);
  treeLayout->setContentsMargins(4, 4, 4, 4);
  auto* treeClose = new QToolButton;
  treeClose->setObjectName(QStringLiteral("TreeClsBtn"));
  treeClose->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
  treeClose->setToolTip(QStringLiteral("Hide the structure tree"));
  treeClose->setAutoRaise(true);
  auto* treeHead = new QHBoxLayout;
  treeHead->addStretch();
  treeHead->addWidget(treeClose);
  treeLayout->addLayout(treeHead);
  tree_ = new QTreeWidget;
  tree_->setObjectName(QStringLiteral("ExfTree"));
  tree_->setHeaderHidden(true);
  tree_->setIndentation(19);
  tree_->setContextMenuPolicy(Qt::CustomContextMenu);
  QFont treeFont = tree_->font();
  treeFont.setUnderline(true);
  tree_->setFont(treeFont);
  treeLayout->addWidget(tree_);
  connect(tree_, &QTreeWidget::itemClicked, this, &TMainFrm::ExfTreeClick);
  connect(tree_, &QWidget::customContextMenuRequested, this, &TMainFrm::TreePopMnPopup);
  treeMenu_ = new QMenu(this);
  treeMenu_->setObjectName(QStringLiteral("TreePopMn"));
  QAction* treeEdit = treeMenu_->addAction(QStringLiteral("Edit..."));
  treeEdit->setObjectName(QStringLiteral("cmEdt"));
  connect(treeEdit, &QAction::triggered, actions_["inpEdit"], &QAction::trigger);
  QAction* treeDelete = treeMenu_->addAction(QStringLiteral("Delete..."));
  treeDelete->setObjectName(QStringLiteral("cmDel"));
  connect(treeDelete, &QAction::triggered, this, &TMainFrm::cmDelClick);
  connect(treeClose, &QToolButton::clicked, this, [this] { actions_["EXFStrct"]->setChecked(false); });
  connect(actions_["EXFStrct"], &QAction::toggled, treeBox_, &QWidget::setVisible);

  // The pages in the middle: status bar above, ruler and error panel below.
  auto* middle = new QWidget;
  auto* middleLayout = new QVBoxLayout(middle);
  middleLayout->setContentsMargins(0, 0, 0, 0);
  middleLayout->setSpacing(0);
  status_ = new QStatusBar;
  status_->setObjectName(QStringLiteral("StatusBar"));
  status_->setSizeGripEnabled(false);
  // Panels 0 to 3 show column, row, total and insert mode, panel 4 the tab's tool tip, and panel 5
  // the position description. Panel 5 has no minimum width and stretch 1, so it takes the rest of
  // the bar.
  const int widths[] = {90, 80, 90, 70, 200, 0};
  for (int i = 0; i < 6; ++i) {
    auto* panel = new QLabel;
    panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    if (widths[i] > 0) panel->setMinimumWidth(widths[i]);
    status_->addWidget(panel, i == 5 ? 1 : 0);
    panels_.push_back(panel);
  }
  middleLayout->addWidget(status_);
  pages_ = new QTabWidget;
  pages_->setObjectName(QStringLiteral("PgCntrl"));
  pages_->setDocumentMode(true);
  // The change is ignored while changeHandling_ is off or the index did not change; SetActivePage
  // relies on this to switch tabs without calling PageChanged.
  connect(pages_, &QTabWidget::currentChanged, this, [this](int index) {
    if (activePage_ == index || !changeHandling_) return;
    activePage_ = index;
    PageChanged();
  });
  // The pages with their ruler above, the error panel below the splitter "Spl".
  auto* spl = new QSplitter(Qt::Vertical);
  spl->setObjectName(QStringLiteral("Spl"));
  spl->setChildrenCollapsible(false);
  errorSplitter_ = spl;
  auto* pageArea = new QWidget;
  auto* pageLayout = new QVBoxLayout(pageArea);
  pageLayout->setContentsMargins(0, 0, 0, 0);
  pageLayout->setSpacing(0);
  pageLayout->addWidget(pages_, 1);
  ruler_ = new TColumnRuler;
  pageLayout->addWidget(ruler_);
  spl->addWidget(pageArea);
  middleLayout->addWidget(spl, 1);
  errFrm_ = new TErrFrm;
  spl->addWidget(errFrm_);
  // Only the page area grows with the splitter; the error panel starts hidden.
  spl->setStretchFactor(0, 1);
  spl->setStretchFactor(1, 0);
  errFrm_->hide();
  connect(errFrm_, &TErrFrm::ReportLineClicked, this, &TMainFrm::ErrFrmErrMemClick);
  connect(errFrm_, &TErrFrm::GridRowClicked, this, &TMainFrm::ErrFrmXGrdMouseDown);

  dictionaryPanel_ = new TDictionaryPanel(*prompter_);
  connect(dictionaryPanel_, &TDictionaryPanel::CloseRequested, this,
          [this] { actions_["ExfDicPnl"]->setChecked(false); });
  connect(actions_["ExfDicPnl"], &QAction::toggled, dictionaryPanel_, &QWidget::setVisible);
  // Empty codes or no page does nothing. The page is reparsed after the insertion and focus goes
  // back to the editor.
  dictionaryPanel_->InsertCodes = [this](const std::string& codes) {
    TPageEditor* editor = ActiveEditor();
    if (editor == nullptr || codes.empty()) return;
    editor->InsertAtCaret(codes);
    ParseActive();
    editor->setFocus();
  };

  splitter->addWidget(treeBox_);
  splitter->addWidget(middle);
  splitter->addWidget(dictionaryPanel_);
  splitter->setStretchFactor(0, 0);
  splitter->setStretchFactor(1, 1);
  splitter->setStretchFactor(2, 0);
  // The 640-pixel middle width is provisional; SizeForFirstStart replaces it with the measured
  // page width.
  splitter->setSizes({kTreeWidth, 640, kDictionaryWidth});
  treeBox_->setMinimumWidth(200);
  dictionaryPanel_->setMinimumWidth(240);
  setCentralWidget(splitter);
}

// A throwaway editor with the configured font measures kRightMarginColumn + 1 columns. The width
// is at least kRestoredWidth: for example, a 700-pixel page and a 5-pixel handle give 250 + 700 +
// 320 + 10 + 8 = 1288. It is then capped at the screen width less 2.
void TMainFrm::SizeForFirstStart() {
  // The page shows a whole record, the rule after column 80 included, beside both panels.
  TPageEditor probe;
  probe.SetEditorFont(ToQt(settings_.FontName), settings_.FontSize);
  const int page = probe.WidthForColumns(kRightMarginColumn + 1);
  auto* splitter = qobject_cast<QSplitter*>(centralWidget());
  const int handles = splitter != nullptr ? 2 * splitter->handleWidth() : 0;
  if (splitter != nullptr) splitter->setSizes({kTreeWidth, page, kDictionaryWidth});
  int width = std::max(kRestoredWidth, kTreeWidth + page + kDictionaryWidth + handles + kWindowMargin);
  int height = kRestoredHeight;
  QPoint corner(1, 1);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect available = screen->availableGeometry();
    width = std::min(width, available.width() - 2);
    // The height is 9/10 of the available height, kept between min(657, available − 2) and
    // available − 2. For example, 1080 gives 972, while 600 gives 540, which is raised to 598.
    height = std::clamp(available.height() * 9 / 10, std::min(kRestoredHeight, available.height() - 2),
                        available.height() - 2);
    corner = available.topLeft() + QPoint(1, 1);
  }
  resize(width, height);
  move(corner);
}

void TMainFrm::ShowEntryBoxes(bool shown) {
  // A widget in a tool bar shows and hides through the action that holds it.
  for (QAction* holder : entryBoxHolders_) holder->setVisible(shown);
}

// setChecked emits toggled but not triggered, so checking the TlBr actions here does not run their
// triggered handlers again.
void TMainFrm::ApplyToolbarSettings() {
  for (std::size_t row = 0; row < buttonRows_.size(); ++row) {
    buttonRows_[row]->setVisible(toolbarFlags_.rows[row]);
    actions_[QStringLiteral("TlBr%1").arg(row + 1)]->setChecked(toolbarFlags_.rows[row]);
  }
  for (std::size_t i = 0; i < buttonHolders_.size(); ++i) buttonHolders_[i]->setVisible(toolbarFlags_.buttons[i]);
}

// Finds the button by action name in kKeywordButtons order. It returns false for a name that is
// not a button or before the holders exist, and otherwise reports the holder action's visibility.
bool TMainFrm::ButtonShown(const QString& action) const {
  for (std::size_t i = 0; i < kKeywordButtons.size() && i < buttonHolders_.size(); ++i)
    if (QString::fromLatin1(kKeywordButtons[i].action.data(), static_cast<qsizetype>(kKeywordButtons[i].action.size())) ==
        action)
      return buttonHolders_[i]->isVisible();
  return false;
}

void TMainFrm::StartUp() {
  // Everything that needs a page starts disabled; the idle update turns it on.
  for (const char* name : {"FileSaveAll", "FileMrg", "flClose", "flCloseAll", "EditUndo", "EditRedo", "FileSaveAs",
                           "FileSv", "PrntDlg", "EditSelectAll", "SrchFnd", "SrchRpl", "SrchFndAgn", "EditCopy",
                           "EditCut", "EditDelete", "EditPaste", "cmFormat"})
    actions_[name]->setEnabled(false);
  // Also disables every action whose name starts with inp, prc or srvCh, the AltCBtn and AltIBtn
  // actions, and any FileNew action other than the four named, which stay enabled.
  for (auto it = actions_.begin(); it != actions_.end(); ++it)
    if (it.key().startsWith(QLatin1String("inp")) || it.key().startsWith(QLatin1String("prc")) ||
        it.key().startsWith(QLatin1String("srvCh")) || it.key() == QLatin1String("AltCBtn") ||
        it.key() == QLatin1String("AltIBtn") ||
        (it.key().startsWith(QLatin1String("FileNew")) && it.key() != QLatin1String("FileNewEmpt") &&
         it.key() != QLatin1String("FileNewWizard") && it.key() != QLatin1String("FileNewDummy") &&
         it.key() != QLatin1String("FileNewPattern")))
      it.value()->setEnabled(false);
  actions_["srvEdt"]->setEnabled(true);
  ShowEntryBoxes(false);
  renumberBox_->setEnabled(false);
  renumberBox_->setChecked(false);
  useColumnsBox_->setEnabled(false);
  lastSearchText_.clear();
  // No page, no entry record and an empty position until a page is opened.
  activePage_ = -1;
  entryLine_ = -1;
  position_ = {};
  ApplyToolbarSettings();
  RebuildReopenMenu();
}

void TMainFrm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Runs only on the first show.
  if (!firstActivation_) return;
  firstActivation_ = false;
  // Files of the last run that vanished since are dropped silently.
  OpenFileTable kept;
  for (const TOpenFlRec& record : files_.Slots())
    if (QFileInfo::exists(PathToQt(record.name))) kept.Add(record);
  // Each kept file is added and then opened; when OpenInPage fails, the slot just added (the last
  // one) is removed again.
  files_ = OpenFileTable();
  for (const TOpenFlRec& record : kept.Slots()) {
    files_.Add(record);
    if (!OpenInPage(record.name, FileKind::Opened)) files_.Remove(files_.Count() - 1);
  }
  // SetActivePage mutes the tab signal, so PageChanged is called explicitly to parse the page and
  // fill the tree.
  if (PageCount() > 0) {
    SetActivePage(0);
    PageChanged();
  }
  RebuildReopenMenu();
  UpdateFileActions();
}

// Null for an index out of range, including -1 when no page is active.
TPageEditor* TMainFrm::Editor(int page) const {
  if (page < 0 || page >= pages_->count()) return nullptr;
  return qobject_cast<TPageEditor*>(pages_->widget(page));
}

TPageEditor* TMainFrm::ActiveEditor() const { return Editor(activePage_); }

int TMainFrm::PageCount() const { return pages_->count(); }

// With no active page, or no parsed structure for it, a shared static empty vector is returned, so
// the reference stays valid.
const std::vector<TSubent>& TMainFrm::Structure() const {
  static const std::vector<TSubent> none;
  if (activePage_ < 0 || activePage_ >= static_cast<int>(structures_.size())) return none;
  return structures_[static_cast<std::size_t>(activePage_)];
}

// activePage_ is set and handling is off before setCurrentIndex, so the currentChanged handler
// returns early; the previous handling value is restored.
void TMainFrm::SetActivePage(int page) {
  const bool handling = changeHandling_;
  changeHandling_ = false;
  activePage_ = page;
  pages_->setCurrentIndex(page);
  changeHandling_ = handling;
}

// Names each editor TxtEdt followed by its current tab index.
void TMainFrm::RenameEditors() {
  for (int i = 0; i < pages_->count(); ++i)
    if (TPageEditor* editor = Editor(i)) editor->setObjectName(QStringLiteral("TxtEdt%1").arg(i));
}

void TMainFrm::ParseActive() {
  if (TPageEditor* editor = ActiveEditor()) ParseActive(editor->Snapshot());
}

// Writes structures_ at activePage_ without a bounds check, so structures_ needs a slot for every
// page. The line count kept here is what EditorTextChanged compares against. position_ is
// recomputed for the caret's line.
void TMainFrm::ParseActive(const EditorLines& snapshot) {
  TPageEditor* editor = ActiveEditor();
  if (editor == nullptr) return;
  structures_[static_cast<std::size_t>(activePage_)] = ParseStructure(snapshot, keywordCodes_);
  lineCountAtLastParse_ = snapshot.LineCount();
  position_ = AnalysePosition(Structure(), editor->GetCaret().line, false, nullptr);
}

// One snapshot feeds both the parse and the tree, so both see the same text. The caret is put back
// afterwards, and a wait cursor is shown meanwhile.
void TMainFrm::ReparseAndRefresh() {
  TPageEditor* editor = ActiveEditor();
  if (editor == nullptr) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const Caret caret = editor->GetCaret();
  const MemoryLines snapshot = editor->Snapshot();
  ParseActive(snapshot);
  RebuildTree(snapshot);
  editor->SetCaret(caret);
  QApplication::restoreOverrideCursor();
}

// The active index is read from the tab widget itself. The tree is rebuilt before entryNumber_ is
// shown, so the box gets the new page's number. The error panel hides, the columns box is checked
// again, and the status panels are refreshed with insert mode as the inverse of overwrite mode.
void TMainFrm::PageChanged() {
  activePage_ = pages_->currentIndex();
  if (TPageEditor* editor = ActiveEditor()) {
    const MemoryLines snapshot = editor->Snapshot();
    ParseActive(snapshot);
    RebuildTree(snapshot);
  }
  errFrm_->hide();
  useColumnsBox_->setChecked(true);
  if (activePage_ >= 0) {
    entryNumberBox_->setText(ToQt(entryNumber_));
    if (TPageEditor* editor = ActiveEditor()) {
      const Caret caret = editor->GetCaret();
      EditorStatusChanged(caret.line, caret.column, editor->LineCount(), !editor->overwriteMode());
    }
  }
}

void TMainFrm::RebuildTree() {
  if (TPageEditor* editor = ActiveEditor()) {
    RebuildTree(editor->Snapshot());
    return;
  }
  RebuildTree(MemoryLines());
}

// Entry number and line are reset to "00000" and -1 first, so they keep those values when no page
// is active.
void TMainFrm::RebuildTree(const EditorLines& snapshot) {
  tree_->setUpdatesEnabled(false);
  treeLines_.clear();
  entryNumber_ = "00000";
  entryLine_ = -1;
  TPageEditor* editor = ActiveEditor();
  if (editor == nullptr) {
    tree_->clear();
    tree_->setUpdatesEnabled(true);
    return;
  }
  panels_[4]->setText(pages_->tabToolTip(activePage_));
  const StructureTree structure = BuildStructureTree(snapshot);
  std::vector<QTreeWidgetItem*> items;
  // Keeping the existing items keeps their expansion and selection; otherwise the tree is rebuilt
  // and fully expanded.
  if (TreeHoldsNodes(*tree_, structure.nodes, items)) {
    // The same nodes as before (an edit inside a record, or lines added or removed): only the
    // lines they stand for move.
    for (std::size_t i = 0; i < items.size(); ++i)
      if (items[i]->data(0, Qt::UserRole).toInt() != structure.nodes[i].line)
        items[i]->setData(0, Qt::UserRole, structure.nodes[i].line);
  } else {
    tree_->clear();
    items.clear();
    items.reserve(structure.nodes.size());
    QStyle* s = style();
    const QIcon pictures[] = {s->standardIcon(QStyle::SP_FileDialogListView),
                              s->standardIcon(QStyle::SP_DirIcon), s->standardIcon(QStyle::SP_FileIcon),
                              s->standardIcon(QStyle::SP_DriveHDIcon)};
    QList<QTreeWidgetItem*> topLevel;
    // A node's parent must come earlier in nodes, since items[node.parent] has to exist already.
    // picture indexes the four icons 0 to 3.
    for (const TreeNode& node : structure.nodes) {
      QTreeWidgetItem* parent = node.parent >= 0 ? items[static_cast<std::size_t>(node.parent)] : nullptr;
      auto* item = parent != nullptr ? new QTreeWidgetItem(parent) : new QTreeWidgetItem;
      if (parent == nullptr) topLevel.append(item);
      item->setText(0, ToQt(node.caption));
      item->setIcon(0, pictures[static_cast<int>(node.picture)]);
      item->setData(0, Qt::UserRole, node.line);
      item->setData(0, kPictureRole, static_cast<int>(node.picture));
      items.push_back(item);
    }
    tree_->addTopLevelItems(topLevel);
    tree_->expandAll();
  }
  // treeLines_ lists the node lines in node order.
  for (const TreeNode& node : structure.nodes) treeLines_.push_back(node.line);
  entryNumber_ = structure.entryNumber;
  entryLine_ = structure.entryLine;
  tree_->setUpdatesEnabled(true);
}

void TMainFrm::ExfTreeClick(QTreeWidgetItem* item) {
  TPageEditor* editor = ActiveEditor();
  if (editor == nullptr || item == nullptr) return;
  // Moves the caret to the line stored in the item, at column 12.
  editor->SetCaret({item->data(0, Qt::UserRole).toInt(), 12});
  editor->setFocus();
}

void TMainFrm::EditorStatusChanged(int line, int column, int lines, bool insertMode) {
  // Signals from editors other than the active one are ignored; direct calls, with no sender, go
  // through. currentRow_ and position_ follow the reported line.
  if (sender() != nullptr && sender() != ActiveEditor()) return;
  panels_[0]->setText(QStringLiteral("Column: %1").arg(column));
  panels_[1]->setText(QStringLiteral("Row: %1").arg(line));
  panels_[2]->setText(QStringLiteral("Total: %1").arg(lines));
  panels_[3]->setText(insertMode ? QStringLiteral("Insert") : QStringLiteral("Overwrite"));
  position_ = AnalysePosition(Structure(), line, false, nullptr);
  panels_[5]->setText(ToQt(position_.Description));
  currentRow_ = line;
}

void TMainFrm::EditorTextChanged() {
  TPageEditor* editor = ActiveEditor();
  // Ignored while handling is off, when the signal is not from the active editor, or when the page
  // is unmodified.
  if (!changeHandling_ || editor == nullptr || sender() != editor || !editor->IsModified()) return;
  // Only a change in line count since the last parse reparses; edits within a line leave the
  // structure and tree as they are.
  if (editor->LineCount() != lineCountAtLastParse_) ReparseAndRefresh();
}

void TMainFrm::ClearStatusPanels() {
  for (QLabel* panel : panels_) panel->clear();
}

void TMainFrm::cmInsClick() {
  auto* item = qobject_cast<QAction*>(sender());
  TPageEditor* editor = ActiveEditor();
  if (item == nullptr || editor == nullptr) return;
  const int tag = item->data().toInt();
  if (tag < 0 || tag >= static_cast<int>(kSubstituteWords.size())) return;
  // Inserts the word, not the symbol the item shows: for example, tag 4 inserts "micro".
  editor->InsertAtCaret(kSubstituteWords[static_cast<std::size_t>(tag)]);
}

void TMainFrm::UsePstnChckClick(bool checked) {
  TPageEditor* editor = ActiveEditor();
  // Only unchecking acts. Every line, numbered from 1, goes through CutToInformationColumns, and
  // only lines that change are replaced, all in one undo step with redraw and change handling off.
  // The page is then marked modified and the caret restored.
  if (checked || editor == nullptr) return;
  const Caret caret = editor->GetCaret();
  const bool handling = changeHandling_;
  changeHandling_ = false;
  {
    RedrawOff redrawOff(*editor);
    QTextCursor group(editor->document());
    group.beginEditBlock();
    for (int n = 1; n <= editor->LineCount(); ++n) {
      const std::string cut = CutToInformationColumns(editor->RawLine(n));
      if (cut != editor->RawLine(n)) editor->ReplaceLine(n, cut);
    }
    group.endEditBlock();
  }
  changeHandling_ = handling;
  editor->SetCaret(caret);
  editor->SetModified(true);
}

void TMainFrm::ActLstUpdate() {
  TPageEditor* editor = ActiveEditor();
  WindowState state;
  state.pageActive = editor != nullptr;
  state.openFiles = files_.Count();
  if (editor != nullptr) {
    state.lineCount = editor->LineCount();
    state.modified = editor->IsModified();
    state.canUndo = editor->document()->isUndoAvailable();
    state.canRedo = editor->document()->isRedoAvailable();
    state.hasSelection = editor->textCursor().hasSelection();
    // entryLine_ is -1 when the page has no entry record.
    state.hasEntryRecord = entryLine_ > 0;
  }
  for (int i = 0; i < pages_->count(); ++i)
    if (Editor(i)->IsModified()) state.anyModified = true;
  state.clipboardHasText = !QApplication::clipboard()->text().isEmpty();
  state.hasSearchText = !lastSearchText_.empty();
  const ActionEnabling a = EnableActions(state);

  // The two groups are set only when their flag changes, cached in pageCommandsOn_ and
  // textCommandsOn_; the single actions below are set on every tick. inpENTRTtl is left out of the
  // group because a.entryTitle sets it.
  if (a.pageCommands != pageCommandsOn_) {
    pageCommandsOn_ = a.pageCommands;
    for (const char* name : {"flCloseAll", "flClose", "FileMrg"}) actions_[name]->setEnabled(a.pageCommands);
    ShowEntryBoxes(a.pageCommands);
    for (const KeywordButton& button : kKeywordButtons) {
      const QString name = QString::fromLatin1(button.action.data(), static_cast<qsizetype>(button.action.size()));
      if (name != QLatin1String("inpENTRTtl")) actions_[name]->setEnabled(a.pageCommands);
    }
    for (const KeywordCommand& command : kKeywordCommands) {
      const QString name = QString::fromLatin1(command.action.data(), static_cast<qsizetype>(command.action.size()));
      actions_[name]->setEnabled(a.pageCommands);
    }
    renumberBox_->setEnabled(a.pageCommands);
    actions_["HistABtn"]->setEnabled(a.pageCommands);
    useColumnsBox_->setEnabled(a.pageCommands);
  }
  if (a.textCommands != textCommandsOn_) {
    textCommandsOn_ = a.textCommands;
    for (const char* name : {"EditSelectAll"}) actions_[name]->setEnabled(a.textCommands);
    for (const char* name : {"PrntDlg", "SrchFnd", "SrchRpl", "prcSort", "srvChDgt", "prcCheckView", "prcCheck",
                             "srvChOrf", "prcNumbLn", "prcGraphic", "srvChecker"})
      actions_[name]->setEnabled(a.textCommands);
  }
  actions_["FileSaveAs"]->setEnabled(a.saveAs);
  actions_["inpENTRTtl"]->setEnabled(a.entryTitle);
  actions_["EditUndo"]->setEnabled(a.undo);
  actions_["EditRedo"]->setEnabled(a.redo);
  actions_["FileSv"]->setEnabled(a.save);
  actions_["FileSaveAll"]->setEnabled(a.saveAll);
  actions_["SrchFndAgn"]->setEnabled(a.findAgain);
  for (const char* name : {"EditCopy", "EditCut", "EditDelete"}) actions_[name]->setEnabled(a.selectionCommands);
  actions_["cmFormat"]->setEnabled(a.selectionCommands);
  actions_["EditPaste"]->setEnabled(a.paste);
}

void TMainFrm::srvEdtExecute() {
  // The callback applies the font to every page and realigns the ruler with the active editor's
  // column width and left offset, its frame width plus document margin.
  TEdtSetDlg dialog(settings_, [this](const QString& family, int size) {
    for (int page = 0; page < PageCount(); ++page) Editor(page)->SetEditorFont(family, size);
    if (TPageEditor* editor = ActiveEditor())
      ruler_->Align(editor->ColumnWidth(), editor->frameWidth() + static_cast<int>(editor->document()->documentMargin()));
  }, this);
  dialog.exec();
  // Copied to the data module after the dialog closes, whether or not it was accepted.
  if (dataModule_ != nullptr) {
    dataModule_->ExtinctUse = settings_.ExtinctUse;
    dataModule_->ObsoleteUse = settings_.ObsoleteUse;
  }
}

// Shows the error itself when no store is connected, so callers only need to return.
bool TMainFrm::DictionariesLoaded() {
  if (dataModule_ != nullptr && dataModule_->Connected()) return true;
  prompter_->ErrorDialog(StoreUnavailableMessage(paths_.DictionaryStore, {}));
  return false;
}

void TMainFrm::srvDicBrwsExecute() {
  if (!DictionariesLoaded()) return;
  TDictBrwDlg browser(*dataModule_, files_.Count() > 0, this);
  // Cancel or an empty result inserts nothing; nothing is inserted either when no page is active.
  if (browser.exec() != QDialog::Accepted || browser.Result().empty()) return;
  if (TPageEditor* editor = ActiveEditor()) {
    editor->InsertAtCaret(browser.Result());
    ParseActive();
  }
}

void TMainFrm::srvCstmToolExecute() {
  TToolDlg dialog(toolbarFlags_, this);
  // The dialog edits toolbarFlags_; the flags are applied only on OK.
  if (dialog.exec() == QDialog::Accepted) ApplyToolbarSettings();
}

void TMainFrm::FillDictionaryPanel() {
  if (dataModule_ == nullptr || !dataModule_->Connected()) return;
  // The scan accepts every keyword of the keyword dictionary.
  if (Dataset* keywords = dataModule_->FindDataSet("KeyTbl")) {
    KeywordCodes codes;
    const bool filtered = keywords->Filtered();
    keywords->SetFiltered(false);
    for (keywords->First(); !keywords->Eof(); keywords->Next())
      codes.Add(Trim(keywords->FieldByName("Code")));
    keywords->SetFiltered(filtered);
    if (codes.Size() > 0) keywordCodes_ = std::move(codes);
  }
  dictionaryPanel_->SetContent(BuildDictionaryPanel(*dataModule_));
}

void TMainFrm::StoreChanged() {
  // Replacing checker_ destroys the old checker, so every page's TPageCheck gets the new pointer
  // and checks its whole page again.
  checker_ = std::make_unique<Checker>(dataModule_ != nullptr && dataModule_->Connected() ? dataModule_->Store() : nullptr);
  for (int i = 0; i < PageCount(); ++i)
    if (auto* check = Editor(i)->findChild<TPageCheck*>()) {
      check->SetChecker(checker_.get());
      check->CheckWholePage();
    }
}

void TMainFrm::closeEvent(QCloseEvent* event) {
  bool anyModified = false;
  for (int i = 0; i < pages_->count(); ++i) anyModified = anyModified || Editor(i)->IsModified();
  // Asks for confirmation only when some page is modified; any answer other than Yes keeps the
  // window open.
  if (anyModified && prompter_->ConfirmDialog("Exit the program?", false) != DialogResult::Yes) {
    event->ignore();
    return;
  }
  // A false result from SaveAllModified cancels the close.
  if (!SaveAllModified(true)) {
    event->ignore();
    return;
  }
  settings_.OpenFiles.clear();
  for (const TOpenFlRec& record : files_.Slots()) settings_.OpenFiles.push_back(record.name);
  settings_.RecentFiles = recent_.Names();
  toolbarFlags_.WriteTo(settings_);
  // A settings save error is shown, but the window still closes.
  const std::string error = SaveSettings(settings_);
  if (!error.empty()) prompter_->ErrorDialog(error);
  event->accept();
}

}  // namespace quillet
