// The file commands of the main window: new, open, merge, save, save as, save all, close, reopen.
#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QTextBlock>
#include <QTreeWidget>

#include <algorithm>
#include <filesystem>

#include "core/memory_lines.h"
#include "core/records.h"
#include "core/file_replace.h"
#include "core/text_file.h"
#include "core/widgets/DialogPrompter.h"
#include "core/widgets/QtPath.h"
#include "core/widgets/QtText.h"
#include "workspace/file_saving.h"
#include "workspace/save_ordering.h"
#include "workspace/widgets/ColumnRuler.h"
#include "workspace/widgets/ExfDicPanel.h"
#include "workspace/widgets/ExfMain.h"
#include "external/widgets/ExfErrFrm.h"
#include "workspace/widgets/PageCheck.h"
#include "workspace/widgets/PageEditor.h"
#include "workspace/widgets/PageHighlighter.h"

namespace quillet {

namespace {

// Shown when files_ refuses another entry or reports it is over its open-file threshold.
const char* const kTooManyFiles = "Number of open files is lager than maximum. Close one to open new file";
const char* const kCreationError = "Error of new file creation.";
// Asked after the Save dialog of an empty page. Save as and file creation ask kRewriteOnSaveAs.
const char* const kRewriteAfterSaveDialog = "A file with such name exists. Rewrite it?";
const char* const kRewriteOnSaveAs = "File with such name exists. Rewrite it?";

// "Saving the file failed", in the Russian that the message has always been in.
std::string SaveFailedMessage() { return Utf8ToWindows1251("Ошибка при сохранении файла."); }

// A relative name is resolved against the current working directory.
std::string AbsolutePath(const QString& name) { return PathFromQt(QFileInfo(name).absoluteFilePath()); }

// Uses the error_code overload, so no exception is thrown. A path that cannot be checked counts as
// absent.
bool FileExists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::exists(path, ec);
}

}  // namespace

// Falls back to the program's folder when the stored folder is empty or is not a directory. The
// result always ends with a slash.
std::string TMainFrm::LastFolder() const {
  std::string folder = settings_.LastOpenCatalog;
  std::error_code ec;
  if (folder.empty() || !std::filesystem::is_directory(folder, ec)) folder = paths_.ProgramDir;
  return WithTrailingSlash(folder);
}

// A set hook replaces the system dialog. In single mode a cancel gives an empty list, not a list
// holding an empty name.
QStringList TMainFrm::RunOpenDialog(const QString& caption, const QString& filter, bool many) {
  if (OpenDialogHook) return OpenDialogHook(caption, filter, many);
  const QString folder = PathToQt(LastFolder());
  if (many) return QFileDialog::getOpenFileNames(this, caption, folder, filter);
  const QString name = QFileDialog::getOpenFileName(this, caption, folder, filter);
  return name.isEmpty() ? QStringList() : QStringList{name};
}

// A cancel gives an empty string. A name typed without a suffix gets "exf".
QString TMainFrm::RunSaveDialog(const QString& caption, const QString& filter) {
  if (SaveDialogHook) return SaveDialogHook(caption, filter);
  QFileDialog dialog(this, caption, PathToQt(LastFolder()), filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(QStringLiteral("exf"));
  // The program asks about existing files itself.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().front();
}

// Reads the file into a new page. When reading fails, the error is shown and no page or tab is
// made. Change handling is off while the page is built and is set to true at the end.
bool TMainFrm::OpenInPage(const std::string& path, FileKind) {
  const TextFileResult file = ReadTextFile(path);
  if (!file.ok) {
    prompter_->ErrorDialog(file.error);
    return false;
  }
  changeHandling_ = false;
  auto* editor = new TPageEditor;
  editor->SetEditorFont(ToQt(settings_.FontName), settings_.FontSize);
  editor->SetFileLines(SplitLines(file.bytes));
  editor->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(editor, &QWidget::customContextMenuRequested, this,
          [this, editor](const QPoint& point) { editorMenu_->exec(editor->viewport()->mapToGlobal(point)); });
  connect(editor, &TPageEditor::StatusChanged, this, &TMainFrm::EditorStatusChanged);
  connect(editor, &QPlainTextEdit::textChanged, this, &TMainFrm::EditorTextChanged);
  editor->DictionaryDrop = [this] { dictionaryPanel_->AddSelected(); };

  const int page = pages_->addTab(editor, PathToQt(FileNameOf(path)));
  pages_->setTabToolTip(page, PathToQt(path));
  // structures_ grows with the tabs, one structure per page at the same index. ClosePage erases
  // the same index.
  structures_.emplace_back();
  RenameEditors();
  SetActivePage(page);
  // The column ruler is lined up with the new editor's character width and left edge, which is its
  // frame width plus the document margin.
  ruler_->Align(editor->ColumnWidth(), editor->frameWidth() + static_cast<int>(editor->document()->documentMargin()));

  // Opening completes missing end records: the file may change here.
  CompleteStructure(*editor, ParseStructure(editor->Snapshot(), keywordCodes_));
  ParseActive();
  // Colours, and marks of the built-in checker: the whole page once, then the edited subentry.
  auto* highlighter = new TPageHighlighter(editor);
  (new TPageCheck(editor, highlighter, checker_.get()))->CheckWholePage();
  changeHandling_ = true;
  return true;
}

// The name comes from the folder and the counter and is chosen so that FileExists reports it
// absent. When the new file cannot be made or closed, or its page cannot open, the slot just added
// is removed again.
void TMainFrm::FileNewEmptExecute() {
  const std::string name = NextEmptyFileName(LastFolder(), newFileCounter_, FileExists);
  if (!files_.Add({name, FileKind::Empty})) {
    prompter_->InformDialog(kTooManyFiles);
    return;
  }
  // Created only when no file of that name exists: an older file is never emptied.
  std::string reason;
  const int handle = fileSystem_->CreateNew(name, reason);
  const bool created = handle >= 0 && fileSystem_->Close(handle).empty();
  if (!created || !OpenInPage(name, FileKind::Empty)) {
    files_.Remove(files_.Count() - 1);
    prompter_->ErrorDialog(kCreationError);
    return;
  }
  SetActivePage(PageCount() - 1);
  PageChanged();
}

void TMainFrm::FileOpenExecute() {
  const QStringList names = RunOpenDialog(QStringLiteral("Open file"),
                                          QStringLiteral("Files EXFOR (*.EXF *.exf);;All files (*)"), true);
  if (!names.isEmpty()) FileOpenAccept(names);
}

// Files already open are not opened twice. alreadyOpen tracks only the last name: with A already
// open on page 2 and B new, B resets it to -1 and B's new page becomes active. The loop stops at
// the first name files_ refuses. An unreadable file drops only its own slot.
void TMainFrm::FileOpenAccept(const QStringList& names) {
  if (names.isEmpty()) return;
  if (files_.OverOpenThreshold()) {
    prompter_->InformDialog(kTooManyFiles);
    return;
  }
  settings_.LastOpenCatalog = FolderOf(AbsolutePath(names.front()));
  int alreadyOpen = -1;
  for (const QString& name : names) {
    const std::string path = AbsolutePath(name);
    const int page = FindOpenFile(files_, path, -1, *fileSystem_);
    if (page >= 0) {
      alreadyOpen = page;
      continue;
    }
    alreadyOpen = -1;
    // Files beyond the 50th are not opened.
    if (!files_.Add({path, FileKind::Opened})) break;
    if (!OpenInPage(path, FileKind::Opened)) files_.Remove(files_.Count() - 1);
  }
  if (PageCount() == 0) return;
  SetActivePage(alreadyOpen >= 0 ? alreadyOpen : PageCount() - 1);
  PageChanged();
  UpdateFileActions();
}

bool TMainFrm::OpenAtLine(const QString& name, int line) {
  const std::string path = AbsolutePath(name);
  if (!FileExists(path)) {
    prompter_->ErrorDialog("File " + PathInMessage(path) + " does not exist");
    return false;
  }
  FileOpenAccept({name});
  const int page = FindOpenFile(files_, path, -1, *fileSystem_);
  if (page < 0) return false;
  SetActivePage(page);
  PageChanged();
  TPageEditor* editor = Editor(page);
  if (line > 0 && editor != nullptr) {
    editor->SetCaret({std::min(line, std::max(1, editor->LineCount())), 1});
    editor->centerCursor();
  }
  return true;
}

void TMainFrm::FileMrgExecute() {
  const QStringList names = RunOpenDialog(
      QStringLiteral("Merge File"), QStringLiteral("Files EXFOR (*.EXF *.exf);;TEXT Files (*.TXT *.txt);;All files (*)"),
      true);
  if (!names.isEmpty()) FileMrgAccept(names);
}

// Inserts the files at the caret in place of any selection, as one undo step with redraw off. Each
// line gets its own newline. An unreadable file is reported and skipped. Afterwards the page is
// parsed and the tree is rebuilt.
void TMainFrm::FileMrgAccept(const QStringList& names) {
  TPageEditor* editor = ActiveEditor();
  if (editor == nullptr || names.isEmpty()) return;
  settings_.LastOpenCatalog = FolderOf(AbsolutePath(names.front()));
  {
    RedrawOff redrawOff(*editor);
    QTextCursor cursor = editor->textCursor();
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    for (const QString& name : names) {
      const TextFileResult file = ReadTextFile(AbsolutePath(name));
      if (!file.ok) {
        prompter_->ErrorDialog(file.error);
        continue;
      }
      for (const std::string& line : SplitLines(file.bytes)) cursor.insertText(ToQt(line) + QLatin1Char('\n'));
    }
    cursor.endEditBlock();
    editor->setTextCursor(cursor);
  }
  ParseActive();
  RebuildTree();
}

// Writes a page to target. Only the active page gets its end records completed and tabs expanded
// before saving; the others are saved as they stand. With asNew, the page takes the target as its
// Opened file name and tab.
bool TMainFrm::SavePage(int page, const std::string& target, bool asNew) {
  TPageEditor* editor = Editor(page);
  if (editor == nullptr) return false;
  // A NewExf file keeps no backup of itself; a file it is saved over keeps its previous version.
  const bool backup = files_[page].kind != FileKind::Empty || target != files_[page].name;
  const bool handling = changeHandling_;
  changeHandling_ = false;
  if (page == activePage_) {
    const Caret caret = editor->GetCaret();
    QTextCursor cursor = editor->textCursor();
    cursor.clearSelection();
    editor->setTextCursor(cursor);
    CompleteStructure(*editor, ParseStructure(editor->Snapshot(), keywordCodes_));
    ExpandTabsForSaving(*editor);
    ParseActive();
    editor->SetCaret(caret);
  }
  std::vector<std::string> lines = AllLines(*editor);
  // When counts are kept, a cancel in the question about other text stops the save before anything
  // is written.
  if (settings_.KeepCountsOnSave) {
    std::optional<std::vector<std::string>> counted = CountedLines(*editor, lines);
    if (!counted) {
      changeHandling_ = handling;
      return false;
    }
    lines = std::move(*counted);
  }
  const std::string error = SaveLinesWithBackup(*fileSystem_, target, lines, backup);
  // The editor takes the saved lines only when the write succeeded, so it shows the counts that
  // were added.
  if (error.empty()) ShowSavedLines(*editor, lines);
  changeHandling_ = handling;
  if (!error.empty()) {
    prompter_->ErrorDialog(error);
    return false;
  }
  if (asNew) {
    files_[page] = {target, FileKind::Opened};
    pages_->setTabText(page, PathToQt(FileNameOf(target)));
    pages_->setTabToolTip(page, PathToQt(target));
    if (page == activePage_) panels_[4]->setText(PathToQt(target));
  }
  editor->SetModified(false);
  return true;
}

namespace {

// The property of a page that holds the records whose text in columns 67-80 the compiler chose
// to keep: the same records are kept again without a new question.
constexpr const char* kKeptOtherText = "keptOtherText";

// Record numbers are 1-based: record 1 is lines[0].
QStringList RecordsText(const std::vector<std::string>& lines, const std::vector<int>& records) {
  QStringList texts;
  for (int n : records) texts.append(ToQt(lines[static_cast<std::size_t>(n - 1)]));
  return texts;
}

}  // namespace

std::optional<std::vector<int>> TMainFrm::AskAboutOtherText(TPageEditor& editor, const std::vector<std::string>& lines,
                                                            bool withIdentifications) {
  // The result lists the records whose text is kept. Yes keeps none, No keeps them and remembers
  // their texts on the page, and Cancel stops.
  const std::vector<int> other = RecordsToAskAbout(lines, withIdentifications);
  if (other.empty()) return std::vector<int>();
  const QStringList texts = RecordsText(lines, other);
  // When the same records hold the same texts as last time, the earlier No is reused without
  // asking.
  if (editor.property(kKeptOtherText).toStringList() == texts) return other;
  switch (prompter_->ConfirmDialog(OtherTextQuestion(other), true)) {
    case DialogResult::Cancel:
      return std::nullopt;
    case DialogResult::No:
      editor.setProperty(kKeptOtherText, texts);
      return other;
    default:
      return std::vector<int>();
  }
}

// Gives the lines with counts and identifications added, or nullopt when the user cancelled the
// question about other text.
std::optional<std::vector<std::string>> TMainFrm::CountedLines(TPageEditor& editor,
                                                               const std::vector<std::string>& lines) {
  const std::optional<std::vector<int>> keep = AskAboutOtherText(editor, lines, false);
  if (!keep) return std::nullopt;
  return CountsAndIdentifications(lines, false, *keep);
}

// Nothing happens when the editor already holds the saved lines. Otherwise only the changed lines
// are replaced, as one undo step, and the caret is put back.
void TMainFrm::ShowSavedLines(TPageEditor& editor, const std::vector<std::string>& saved) {
  if (saved == AllLines(editor)) return;
  const Caret caret = editor.GetCaret();
  EditPage(editor, [&] { ReplaceChangedLines(editor, saved); });
  editor.SetCaret(caret);
  if (&editor == ActiveEditor()) ParseActive();
}

// False when no page is active.
bool TMainFrm::SaveActive() { return activePage_ >= 0 && SavePage(activePage_, files_[activePage_].name, false); }

// Saving under another name refuses a file open in another page and asks before overwriting an
// existing file. Saving under the page's own name skips both checks. Either way the page is saved
// as new, so its kind becomes Opened.
bool TMainFrm::SaveUnderName(int page, const std::string& target, const char* rewriteQuestion) {
  if (target != files_[page].name) {
    if (FindOpenFile(files_, target, page, *fileSystem_) >= 0) {
      prompter_->ErrorDialog(OpenInAnotherPageMessage(target));
      return false;
    }
    if (FileExists(target) && prompter_->ConfirmDialog(rewriteQuestion, false) != DialogResult::Yes) return false;
  }
  return SavePage(page, target, true);
}

// Saves a page that was made by "Empty file" under a name the user chooses, and removes the empty
// file it started as.
TMainFrm::SaveOutcome TMainFrm::SaveKindZero(int page) {
  // The page is made active first, so SavePage completes its structure before writing.
  SetActivePage(page);
  const QString chosen = RunSaveDialog(QStringLiteral("Save EXFOR file"),
                                       QStringLiteral("EXFOR files (*.EXF *.exf);;All files (*)"));
  if (chosen.isEmpty()) return SaveOutcome::Cancelled;
  const std::string target = AbsolutePath(chosen);
  const std::string old = files_[page].name;
  if (!SaveUnderName(page, target, kRewriteAfterSaveDialog)) return SaveOutcome::Stopped;
  // The empty file the page started as is removed only when it was saved under a different name.
  if (target != old) fileSystem_->Remove(old);
  return SaveOutcome::Saved;
}

// Keeps the column when it is at most one past the line's end, and otherwise uses 1. With a
// 40-character line, column 41 stays and column 45 becomes 1.
void TMainFrm::RestoreCaretAfterSave(int line, int column) {
  TPageEditor* editor = ActiveEditor();
  if (editor == nullptr) return;
  const int length = static_cast<int>(editor->Line(line).size());
  editor->SetCaret({line, column <= length + 1 ? column : 1});
}

// An unmodified page is not saved. The outcome of the save is not checked, and the caret is
// restored either way.
void TMainFrm::FileSvExecute() {
  TPageEditor* editor = ActiveEditor();
  if (editor == nullptr || !editor->IsModified()) return;
  const Caret caret = editor->GetCaret();
  if (files_[activePage_].kind == FileKind::Empty)
    SaveKindZero(activePage_);
  else
    SaveActive();
  RestoreCaretAfterSave(caret.line, caret.column);
}

void TMainFrm::FileSaveAsExecute() {
  if (ActiveEditor() == nullptr) return;
  const QString chosen = RunSaveDialog(QStringLiteral("Save EXFOR file"),
                                       QStringLiteral("EXFOR files (*.EXF *.exf);;All files (*)"));
  if (!chosen.isEmpty()) FileSaveAsAccept(chosen);
}

bool TMainFrm::FileSaveAsAccept(const QString& name) {
  TPageEditor* editor = ActiveEditor();
  if (editor == nullptr) return false;
  const std::string target = AbsolutePath(name);
  // Saving as the page's own file asks too; SaveUnderName asks for every other existing file.
  if (target == files_[activePage_].name && FileExists(target) &&
      prompter_->ConfirmDialog(kRewriteOnSaveAs, false) != DialogResult::Yes)
    return false;
  const Caret caret = editor->GetCaret();
  const bool saved = SaveUnderName(activePage_, target, kRewriteOnSaveAs);
  RestoreCaretAfterSave(caret.line, caret.column);
  return saved;
}

// Saving an empty page switches the active page, so the page that was active and its caret are
// restored afterwards, if that page still exists.
void TMainFrm::FileSaveAllExecute() {
  TPageEditor* editor = ActiveEditor();
  const Caret caret = editor != nullptr ? editor->GetCaret() : Caret{};
  const int active = activePage_;
  SaveAllModified(false);
  if (active >= 0 && active < PageCount()) {
    SetActivePage(active);
    ActiveEditor()->SetCaret(caret);
  }
}

// With ask (closing the program) every modified page must end saved or refused with No: a failed
// save or a cancelled Save-as dialog stops the loop, and the program stays open with the text.
bool TMainFrm::SaveAllModified(bool ask) {
  // Without ask, a cancelled Save dialog for an empty page skips only that page, while a failed
  // save still stops the loop. With ask, No skips the page.
  for (int page = 0; page < PageCount(); ++page) {
    if (!Editor(page)->IsModified()) continue;
    if (ask) {
      const DialogResult answer =
          prompter_->ConfirmDialog("Save changes in file " + PathInMessage(files_[page].name) + "?", true);
      if (answer == DialogResult::Cancel) return false;
      if (answer != DialogResult::Yes) continue;
    }
    if (files_[page].kind == FileKind::Empty) {
      const SaveOutcome outcome = SaveKindZero(page);
      if (outcome == SaveOutcome::Stopped || (outcome == SaveOutcome::Cancelled && ask)) return false;
    } else if (!SavePage(page, files_[page].name, false)) {
      return false;
    }
  }
  return true;
}

// True means processing may go on: the page is unmodified, the user said No, or the save on Yes
// succeeded.
bool TMainFrm::AskSaveBeforeProcessing() {
  TPageEditor* editor = ActiveEditor();
  if (editor == nullptr || !editor->IsModified()) return true;
  const DialogResult answer = prompter_->ConfirmDialog("Save file before processing?", true);
  if (answer == DialogResult::Cancel) return false;
  // The processing reads the file: it does not run on an old version after a failed save.
  if (answer == DialogResult::Yes) return SaveActive();
  return true;
}

// Asks about a modified page before it closes and saves it on Yes. False stops the closing.
bool TMainFrm::ConfirmClosePage(int page) {
  // An empty page counts as saved only when it is no longer modified afterwards. Any other page is
  // made active first, so SavePage completes its structure. A failed save is reported and keeps
  // the page open.
  if (!Editor(page)->IsModified()) return true;
  const DialogResult answer =
      prompter_->ConfirmDialog("Save changes in file " + PathInMessage(files_[page].name) + "?", true);
  if (answer == DialogResult::Cancel) return false;
  if (answer != DialogResult::Yes) return true;
  bool saved = false;
  if (files_[page].kind == FileKind::Empty) {
    saved = SaveKindZero(page) == SaveOutcome::Saved && !Editor(page)->IsModified();
  } else {
    SetActivePage(page);
    saved = SavePage(page, files_[page].name, false);
  }
  if (!saved) prompter_->ErrorDialog(SaveFailedMessage());
  return saved;
}

// Closes a page without asking; callers ask first with ConfirmClosePage. Indices out of range are
// ignored. The closed name joins the recent list.
void TMainFrm::ClosePage(int page) {
  if (page < 0 || page >= PageCount()) return;
  const std::string name = files_[page].name;
  const bool handling = changeHandling_;
  changeHandling_ = false;
  QWidget* editor = pages_->widget(page);
  pages_->removeTab(page);
  delete editor;
  files_.Remove(page);
  structures_.erase(structures_.begin() + page);
  RenameEditors();
  recent_.Add(name);
  RebuildReopenMenu();
  changeHandling_ = handling;
  // With no page left, the tree, the lines, the position and the status panels are cleared, and
  // the entry number returns to "00000".
  if (PageCount() == 0) {
    activePage_ = -1;
    tree_->clear();
    treeLines_.clear();
    entryLine_ = -1;
    entryNumber_ = "00000";
    position_ = {};
    ClearStatusPanels();
  } else {
    // The page that took the closed index becomes active, or the new last one. With four pages,
    // closing page 3 gives min(3, 2) = 2.
    SetActivePage(std::min(page, PageCount() - 1));
  }
}

// A cancel in the save question leaves the page open. The error window is hidden after a close.
void TMainFrm::flCloseExecute() {
  const int page = activePage_;
  if (page < 0 || !ConfirmClosePage(page)) return;
  ClosePage(page);
  errFrm_->hide();
  if (activePage_ >= 0) PageChanged();
  UpdateFileActions();
}

// Every page is asked about before any closes, so a Cancel closes none. Pages saved before that
// Cancel stay saved. Pages then close from the front.
void TMainFrm::flCloseAllExecute() {
  for (int page = 0; page < PageCount(); ++page)
    if (!ConfirmClosePage(page)) return;
  while (PageCount() > 0) ClosePage(0);
  tree_->clear();
  ClearStatusPanels();
  errFrm_->hide();
  UpdateFileActions();
}

void TMainFrm::ReopenExecute() {
  auto* item = qobject_cast<QAction*>(sender());
  // The reopen item holds the file path as its data. The caption is not used, because it has "&"
  // doubled.
  if (item != nullptr) ReopenFile(PathFromQt(item->data().toString()));
}

// Reopens a file from the recent list, or shows its page when it is already open. The name leaves
// the recent list only once its page is shown. A failed open keeps it there.
void TMainFrm::ReopenFile(const std::string& name) {
  if (files_.OverOpenThreshold()) {
    prompter_->InformDialog(kTooManyFiles);
    return;
  }
  if (!FileExists(name)) {
    prompter_->ErrorDialog("File " + PathInMessage(name) + " does not exist");
    return;
  }
  settings_.LastOpenCatalog = FolderOf(name);
  // Two pages never hold one file: a file that is open already shows its page.
  int page = FindOpenFile(files_, name, -1, *fileSystem_);
  if (page < 0) {
    if (!files_.Add({name, FileKind::Opened})) {
      prompter_->InformDialog(kTooManyFiles);
      return;
    }
    if (!OpenInPage(name, FileKind::Opened)) {
      files_.Remove(files_.Count() - 1);
      return;
    }
    page = PageCount() - 1;
  }
  recent_.Remove(name);
  RebuildReopenMenu();
  SetActivePage(page);
  PageChanged();
  UpdateFileActions();
}

// Every item is hidden first, then one item is shown per recent name, up to the number of items.
// With three names and eight items, three are shown. The menu is disabled when the list is empty.
void TMainFrm::RebuildReopenMenu() {
  for (QAction* item : reopenItems_) item->setVisible(false);
  reopenMenu_->setEnabled(!recent_.Empty());
  const auto& names = recent_.Names();
  for (std::size_t i = 0; i < names.size() && i < reopenItems_.size(); ++i) {
    // The caption shows the name ("&" doubled, not a menu accelerator); the item keeps the name
    // itself, so that a name with "&" reopens.
    const QString name = PathToQt(names[i]);
    reopenItems_[i]->setText(QString(name).replace(QLatin1Char('&'), QStringLiteral("&&")));
    reopenItems_[i]->setData(name);
    reopenItems_[i]->setVisible(true);
  }
}

// The file commands and the entry number box are on only while some file is open.
void TMainFrm::UpdateFileActions() {
  const bool any = files_.Count() > 0;
  for (const char* name : {"flClose", "FileMrg", "flCloseAll", "FileSaveAs", "EditSelectAll"})
    actions_[name]->setEnabled(any);
  entryNumberGroup_->setVisible(any);
  pageCommandsOn_ = !any;  // the idle update sets the page commands afresh
  textCommandsOn_ = !any;
  ActLstUpdate();
}

bool TMainFrm::CreateFromDialog(int, const std::string& typedName,
                                const std::function<bool(const std::string& path)>& writer) {
  // The typed name is text of a dialog (Windows-1251); the file name is the system's.
  const std::string name = LastFolder() + Windows1251ToUtf8(typedName) + ".exf";
  if (!files_.Add({name, FileKind::Created})) {
    prompter_->InformDialog(kTooManyFiles);
    return false;
  }
  // The slot is added before the search, so FindOpenFile can skip it and still find a page holding
  // the same file.
  const int slot = files_.Count() - 1;
  const bool exists = FileExists(name);
  if (exists && prompter_->ConfirmDialog(kRewriteOnSaveAs, false) != DialogResult::Yes) {
    files_.Remove(slot);
    return false;
  }
  const int stale = FindOpenFile(files_, name, slot, *fileSystem_);
  // The dialog writes into a new file beside the old one; its text then replaces the old file as
  // a save does, the previous version kept as the backup. An existing file is never emptied.
  std::string error;
  const std::string written = NewTemporaryFile(*fileSystem_, name, error);
  // A temporary file is removed whether or not the writer succeeded, once one was made.
  bool created = !written.empty() && writer(written);
  if (created) {
    const TextFileResult text = ReadTextFile(written);
    // What every creation dialog writes gets its counts and identifications here, in one place.
    const std::string bytes =
        text.ok && settings_.KeepCountsOnSave ? LinesText(NewFileLines(SplitLines(text.bytes))) : text.bytes;
    // The text read back replaces the target. Whether the file existed before decides whether a
    // backup is kept.
    created = text.ok && ReplaceFile(*fileSystem_, name, bytes, exists).empty();
  }
  if (!written.empty()) fileSystem_->Remove(written);
  if (!created || !OpenInPage(name, FileKind::Created)) {
    files_.Remove(slot);
    prompter_->ErrorDialog(kCreationError);
    return false;
  }
  // The page that held the old text of this file is out of date: it closes without saving.
  if (stale >= 0) {
    Editor(stale)->SetModified(false);
    ClosePage(stale);
  }
  SetActivePage(PageCount() - 1);
  PageChanged();
  UpdateFileActions();
  return true;
}

// Does nothing without an active page. Unlike DeleteLines, change handling stays on.
void TMainFrm::InsertLineAt(int line, const std::string& text) {
  if (TPageEditor* editor = ActiveEditor()) editor->InsertLineAt(line, text);
}

void TMainFrm::ReplaceLine(int line, const std::string& text) {
  if (TPageEditor* editor = ActiveEditor()) editor->ReplaceLine(line, text);
}

// The range is inclusive: from 5 to 7 deletes 3 lines. When to is less than from, nothing is
// deleted.
void TMainFrm::DeleteLines(int from, int to) {
  TPageEditor* editor = ActiveEditor();
  if (editor == nullptr || to < from) return;
  const bool handling = changeHandling_;
  changeHandling_ = false;
  editor->DeleteLines(from, to - from + 1);
  changeHandling_ = handling;
}

// Gives the tab text, which holds only the file's name without its folder, or an empty string when
// no page is open.
QString TMainFrm::CurrentFileName() const { return activePage_ >= 0 ? pages_->tabText(activePage_) : QString(); }

}  // namespace quillet
