// The main window: up to 50 EXFOR files in pages, the file commands, the structure tree and the
// dictionary panel, the status bar and the start-up and shut-down of the editor.
#pragma once

#include <QHash>
#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/file_system.h"
#include "core/position.h"
#include "core/program_paths.h"
#include "core/keyword_codes.h"
#include "core/keyword_lookup.h"
#include "core/settings.h"
#include "core/structure.h"
#include "creation/subentry_placement.h"
#include "external/process_runner.h"
#include "external/truv_report.h"
#include "workspace/dictionary_panel.h"
#include "workspace/open_files.h"
#include "workspace/text_search.h"
#include "workspace/toolbar_flags.h"

class QAction;
class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPrintDialog;
class QPrinter;
class QStatusBar;
class QTabWidget;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace quillet {

class Checker;
class TDtMd;
class TPageEditor;
class TColumnRuler;
class TDictionaryPanel;
class TKeywordDlg;
class TErrFrm;
struct KeywordCommand;
class DialogPrompter;
struct DataTableServices;
class TDataSheet;

class TMainFrm : public QMainWindow {
  Q_OBJECT

 public:
  // The data module may be null or unconnected: the program then runs without dictionaries.
  TMainFrm(TSettings settings, ProgramPaths paths, TDtMd* dataModule, QWidget* parent = nullptr);
  ~TMainFrm() override;

  // Operations on the active page that commands and dialogs use.
  TPageEditor* ActiveEditor() const;
  int ActivePage() const { return activePage_; }
  int PageCount() const;
  TPageEditor* Editor(int page) const;
  void ReparseAndRefresh();
  void PageChanged();
  void InsertLineAt(int line, const std::string& text);
  void ReplaceLine(int line, const std::string& text);
  void DeleteLines(int from, int to);
  QString CurrentFileName() const;
  bool AskSaveBeforeProcessing();
  bool SaveAllModified(bool ask);
  bool SaveActive();
  // A file written by a creation dialog: writer fills the file; returns whether a page was opened.
  bool CreateFromDialog(int source, const std::string& typedName,
                        const std::function<bool(const std::string& path)>& writer);
  // The same for a dialog's writer that gives the file's records (ExfMainCreation.cpp): the file
  // is the last folder, the typed text and ".exf"; "File with such name exists. Rewrite it?" is
  // asked first when it exists.
  bool CreateFromDialog(const std::string& entryText, const std::function<std::vector<std::string>()>& records);

  const std::vector<TSubent>& Structure() const;
  const PositionAnalysis& Position() const { return position_; }
  TSettings& Settings() { return settings_; }
  const ProgramPaths& Paths() const { return paths_; }
  const OpenFileTable& OpenFiles() const { return files_; }
  const RecentFiles& Recent() const { return recent_; }
  TDtMd* DataModule() const { return dataModule_; }
  QAction* Action(const QString& name) const { return actions_.value(name); }
  // Whether the keyword or section button of that action is shown in its row.
  bool ButtonShown(const QString& action) const;
  // Opens files as the Open dialog would after the user chose them.
  void FileOpenAccept(const QStringList& names);
  // Opens a file named on the command line as the Open dialog would and, for a line from 1, puts
  // the caret at the start of that line (the last line when the file is shorter). A file that does
  // not exist or cannot be read is reported; false then.
  bool OpenAtLine(const QString& name, int line);
  void FileMrgAccept(const QStringList& names);
  // Save as under a name, as after the Save-as dialog; false when not saved.
  bool FileSaveAsAccept(const QString& name);

  // File dialogs and the question prompter can be replaced (tests).
  std::function<QStringList(const QString& caption, const QString& filter, bool many)> OpenDialogHook;
  std::function<QString(const QString& caption, const QString& filter)> SaveDialogHook;
  // The "Input Mode" question (0 replace, 1 add, -1 cancel); the dialog unless replaced (tests).
  std::function<int(const std::string& keyword)> InputModeHook;

  // Questions and messages go to the message dialogs, or to another prompter (tests).
  void SetPrompter(Prompter& prompter);
  // Files are written through the system's file operations, or through others (tests).
  void SetFileSystem(FileSystem& fileSystem) { fileSystem_ = &fileSystem; }
  TDictionaryPanel* DictionaryPanel() const { return dictionaryPanel_; }
  // The outside programs are started through the system, or through another runner (tests).
  void SetProcessRunner(ProcessRunner& runner) { runner_ = &runner; }
  TErrFrm* ErrorPanel() const { return errFrm_; }
  // The built-in checker: the pages check themselves with it, and "Check..." when TRUV is not
  // installed.
  const Checker& BuiltInChecker() const { return *checker_; }
  // Selects line n of the active page whole and brings it into view.
  void SelectWholeLine(int n);

  // Fills the dictionary panel from the data module.
  void FillDictionaryPanel();
  // The data module opened or closed its store: the built-in checker is made again with the store
  // (codes checked) or without it, and every page is checked again with it.
  void StoreChanged();
  // Enables the commands by the state of the window; runs whenever the program is idle.
  void ActLstUpdate();

  // Applies the row and button flags to the button rows and menu items.
  void ApplyToolbarSettings();

  // Rewrites the SUBENT records of the active page with the window's entry number and the entry
  // date of its first line; with saveAfter every modified page is saved without asking
  // (ExfMainEntry.cpp).
  void RewriteSubentRecords(bool saveAfter, bool setDate, bool renumber);

  // The text and the options of the last search ("Find again" repeats it).
  const std::string& LastSearchText() const { return lastSearchText_; }
  const SearchOptions& LastSearchOptions() const { return lastSearchOptions_; }
  // "Print...": the print dialog runs unless replaced (tests: true accepts); then the page, or its
  // selection, is printed on the printer by its print range.
  std::function<bool(QPrintDialog& dialog, QPrinter& printer)> PrintDialogHook;
  void PrntDlgAccept(QPrinter& printer);
  // The printer of "Print setup..." and "Print...": the page set up once serves every print.
  QPrinter& Printer();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private slots:
  void FileNewEmptExecute();
  void FileOpenExecute();
  void FileMrgExecute();
  void FileSaveAsExecute();
  void FileSvExecute();
  void FileSaveAllExecute();
  void flCloseExecute();
  void flCloseAllExecute();
  void ReopenExecute();
  void EditorStatusChanged(int line, int column, int lines, bool insertMode);
  void EditorTextChanged();
  void ExfTreeClick(QTreeWidgetItem* item);
  void TreePopMnPopup(const QPoint& point);
  void cmDelClick();
  void cmInsClick();
  void UsePstnChckClick(bool checked);
  void srvEdtExecute();
  void srvCstmToolExecute();
  void srvDicBrwsExecute();
  void srvChOrfExecute();
  void inpEditExecute();
  // The COMMON command and the current edit of a COMMON section (ExfMainCommon.cpp)
  void inpCommonExecute();
  // The DATA command (ExfMainData.cpp)
  void inpDataExecute();
  // Entry number, date, ENTRY title, alteration flags and HISTORY code A (ExfMainEntry.cpp)
  void NmbSetBtnClick();
  void DtSetBtnClick();
  void inpENTRTtlExecute();
  // Find, replace, case format and print (ExfMainSearch.cpp)
  void SrchFndExecute();
  void SrchFndAgnExecute();
  void SrchRplExecute();
  void cmFormatClick();
  void PrntDlgExecute();
  void PrntStpExecute();
  // Outside programs, the error panel and the data-table dialogs (ExfMainProcessing.cpp)
  void prcCheckExecute();
  void srvCheckerExecute();
  void prcNumbLnExecute();
  void prcCheckViewExecute();
  void prcSortExecute();
  void prcGraphicExecute();
  // "Data Chart" over the data table editor's sheet.
  void ShowDataChart(const TDataSheet& sheet, QWidget* parent);
  void srvChDgtExecute();
  void ErrFrmErrMemClick();
  // File and subentry creation (ExfMainCreation.cpp)
  void FileNewPatternExecute();
  void inpSubentExecute();
  void inpSubentWzrdExecute();
  void inpSubent1Execute();
  void inpSubent1WzrdExecute();
  void ErrFrmXGrdMouseDown();

 private:
  // Layout
  void CreateActions();
  void CreateMenus();
  void CreateToolBars();
  void CreateCentralArea();
  // The size before the window is first shown: the tree, a page of 80 columns and the dictionary
  // panel side by side, within the screen.
  void SizeForFirstStart();
  // Shows or hides the boxes "Entry Number" and "Entry Date" with their "Set" buttons.
  void ShowEntryBoxes(bool shown);
  // True when the dictionary store is connected; otherwise the error that tells how to build it.
  bool DictionariesLoaded();
  QAction* NewAction(const QString& name, const QString& caption, const QKeySequence& shortcut = {},
                     const QString& hint = {});

  // Entry bookkeeping (ExfMainEntry.cpp): the drop-down menus, the "Set" buttons, the commands.
  void CreateEntryCommands();
  QWidget* NewSetButton(const QString& name, void (TMainFrm::*click)());
  void AddEntryButtons(QToolBar* sections);
  void AlterationFlag(char flag, int target);
  void HistoryA(int target);
  bool SelectSubents(std::vector<int>& selected);

  // Runs edits on the page as one undo step, with the change handling of the window off.
  void EditPage(TPageEditor& editor, const std::function<void()>& edit);

  // The new-file wizard and the dummy entry (ExfMainWizards.cpp).
  void CreateWizardCommands();
  void FileNewWizardExecute();
  void FileNewDummyExecute();

  // The processing commands (ExfMainProcessing.cpp): their actions and the error panel's signals.
  void CreateProcessingCommands();
  // The path of the active page's file.
  std::string ActivePath() const;
  // Lets the window repaint while an outside program runs (no user input is taken).
  static void KeepPainting();
  // Carries out a jump from the error panel.
  void JumpTo(const JumpTarget& target);
  // "Check..." without TRUV: the built-in checker writes the ".err" report, shown as TRUV's.
  void BuiltInCheck(const std::string& file);
  // Selects the word at a column of a line (a mark's place) and brings it into view.
  void SelectAtColumn(int line, int column);
  // Runs a dialog's edit on the active page as one undo step and parses the page again.
  void WriteActivePage(const std::function<void(EditorLines&)>& edit);

  // File and subentry creation (ExfMainCreation.cpp): the commands' actions, the current
  // subentry's index (-1: none) and the insertion of a whole subentry as one undo step.
  void CreateCreationCommands();
  int CurrentSubentIndex() const;
  void InsertDataSubentry(SubentryPlace place, const std::string& numberText, const std::vector<std::string>& body);
  void InsertFirstSubentry(const std::vector<std::string>& body);

  // Keyword commands
  void RunKeywordCommand(const KeywordCommand& command);
  // Writes a dialog's text as the keyword's records; false when a question stopped it. given: the text
  // the current edit showed; the same text back writes nothing.
  bool InsertFromDialog(const std::string& keyword, const std::vector<std::string>& lines, int option,
                        bool pointerMode, bool authorMode, bool silent, const LineRange& edited,
                        const std::optional<std::vector<std::string>>& given = std::nullopt);

  // The current edit on a COMMON section or NOCOMMON record of that subentry (ExfMainCommon.cpp).
  void EditCommonSection(int subentry);
  // Data tables (ExfMainData.cpp): what the data table editor works with and the current edit on a
  // DATA or NODATA record of the subentry (an index into the structure).
  DataTableServices DataServices();
  void EditDataTable(int subentry);
  // Runs write on the active page as one undo step, then scans the page again; tells whether write
  // changed the page.
  bool WriteTable(const std::function<bool(TPageEditor& page)>& write);

  // One search of the active page with the last search text and options.
  void SearchActive();
  // Offers "Selection" only while text is selected; page numbers are not offered.
  void PrntDlgBeforeExecute(QPrintDialog& dialog);

  // Pages
  bool OpenInPage(const std::string& path, FileKind kind);
  void ClosePage(int page);
  void SetActivePage(int page);
  void RenameEditors();
  void ParseActive();
  void ParseActive(const EditorLines& snapshot);
  void RebuildTree();
  void RebuildTree(const EditorLines& snapshot);
  void UpdateFileActions();
  void RebuildReopenMenu();
  void ClearStatusPanels();
  void StartUp();
  // How saving a NewExf page under a chosen name ended.
  enum class SaveOutcome { Saved, Cancelled, Stopped };
  SaveOutcome SaveKindZero(int page);
  bool ConfirmClosePage(int page);
  bool SavePage(int page, const std::string& target, bool asNew);
  // Before a save (Editor Options "Keep record counts and identifications up to date when
  // saving"): the page's lines with their counts and identifications brought up to date. Text in
  // columns 67-80 that is no identification is overwritten only when the compiler says so; nullopt
  // when the question was cancelled (nothing is saved then). The page itself is not changed here:
  // it shows the lines only once they are written (ShowSavedLines), so a failed save leaves it as
  // it was.
  std::optional<std::vector<std::string>> CountedLines(TPageEditor& editor, const std::vector<std::string>& lines);
  // Puts the saved lines into the page in one undo step (Undo gives back the text as it was before
  // the save); nothing when they are the page's lines.
  void ShowSavedLines(TPageEditor& editor, const std::vector<std::string>& saved);
  // The records (1-based, ascending) whose columns 67-80 ordering may overwrite, after asking
  // about them: nullopt when the compiler cancelled; the records to keep as they are otherwise.
  std::optional<std::vector<int>> AskAboutOtherText(TPageEditor& editor, const std::vector<std::string>& lines,
                                                    bool withIdentifications);
  // Saves the page under another name: refused (with a message) when that file is open in another
  // page; when the file exists, the question must be answered Yes first. Its previous version is
  // kept as its backup.
  bool SaveUnderName(int page, const std::string& target, const char* rewriteQuestion);
  void ReopenFile(const std::string& name);
  void RestoreCaretAfterSave(int line, int column);
  std::string LastFolder() const;
  QStringList RunOpenDialog(const QString& caption, const QString& filter, bool many);
  QString RunSaveDialog(const QString& caption, const QString& filter);

  TSettings settings_;
  ProgramPaths paths_;
  TDtMd* dataModule_;
  std::unique_ptr<DialogPrompter> dialogPrompter_;
  Prompter* prompter_ = nullptr;
  FileSystem* fileSystem_ = &RealFileSystem();
  ToolbarFlags toolbarFlags_;
  KeywordCodes keywordCodes_;

  OpenFileTable files_;
  RecentFiles recent_;
  std::vector<std::vector<TSubent>> structures_;
  std::vector<int> treeLines_;
  PositionAnalysis position_;
  int activePage_ = -1;
  int entryLine_ = -1;
  std::string entryNumber_ = "00000";
  int currentRow_ = 0;
  int lineCountAtLastParse_ = 0;
  bool changeHandling_ = true;
  int newFileCounter_ = 0;
  bool firstActivation_ = true;
  bool pageCommandsOn_ = false;
  bool textCommandsOn_ = false;
  std::string lastSearchText_;
  SearchOptions lastSearchOptions_;
  // The "NO TITLE" state of the last TITLE dialog.
  bool noTitle_ = false;

  QHash<QString, QAction*> actions_;
  std::vector<QAction*> reopenItems_;
  QMenu* reopenMenu_ = nullptr;
  std::vector<QToolBar*> buttonRows_;
  // The place of each keyword and section button in its row, in the order of the button list.
  std::vector<QAction*> buttonHolders_;
  QTabWidget* pages_ = nullptr;
  QStatusBar* status_ = nullptr;
  std::vector<QLabel*> panels_;
  TColumnRuler* ruler_ = nullptr;
  TErrFrm* errFrm_ = nullptr;
  std::unique_ptr<Checker> checker_;
  // The panel shows the built-in checker's report: its lines name a column too.
  bool builtInReport_ = false;
  QWidget* errorSplitter_ = nullptr;
  ProcessRunner* runner_ = &SystemProcessRunner();
  QGroupBox* treeBox_ = nullptr;
  QTreeWidget* tree_ = nullptr;
  QMenu* treeMenu_ = nullptr;
  TDictionaryPanel* dictionaryPanel_ = nullptr;
  QCheckBox* renumberBox_ = nullptr;
  QCheckBox* useColumnsBox_ = nullptr;
  QLineEdit* entryNumberBox_ = nullptr;
  QWidget* entryNumberGroup_ = nullptr;
  // The tool-bar actions that hold the entry number and the entry date boxes.
  std::vector<QAction*> entryBoxHolders_;
  std::unique_ptr<QPrinter> printer_;
  QDateEdit* entryDateBox_ = nullptr;
  QMenu* editorMenu_ = nullptr;
};

}  // namespace quillet
