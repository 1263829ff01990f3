// The file commands of the main window: new, open, merge, save, save as, save all, close, reopen.
#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QTextBlock>
#include <QTreeWidget>

#include <filesystem>
#include <fstream>

#include "core/memory_lines.h"
#include "core/records.h"
#include "core/text_file.h"
#include "core/widgets/DialogPrompter.h"
#include "core/widgets/QtText.h"
#include "workspace/file_saving.h"
#include "workspace/widgets/ColumnRuler.h"
#include "workspace/widgets/ExfDicPanel.h"
#include "workspace/widgets/ExfMain.h"
#include "workspace/widgets/PageEditor.h"

namespace quillet {

namespace {

const char* const kTooManyFiles = "Number of open files is lager than maximum. Close one to open new file";
const char* const kCreationError = "Error of new file creation.";

// "Saving the file failed", in the Russian that the message has always been in.
std::string SaveFailedMessage() { return Utf8ToWindows1251("Ошибка при сохранении файла."); }

std::string AbsolutePath(const QString& name) { return FromQt(QFileInfo(name).absoluteFilePath()); }

bool FileExists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::exists(path, ec);
}

}  // namespace

std::string TMainFrm::LastFolder() const {
  std::string folder = settings_.LastOpenCatalog;
  std::error_code ec;
  if (folder.empty() || !std::filesystem::is_directory(folder, ec)) folder = paths_.ProgramDir;
  return WithTrailingSlash(folder);
}

QStringList TMainFrm::RunOpenDialog(const QString& caption, const QString& filter, bool many) {
  if (OpenDialogHook) return OpenDialogHook(caption, filter, many);
  const QString folder = ToQt(LastFolder());
  if (many) return QFileDialog::getOpenFileNames(this, caption, folder, filter);
  const QString name = QFileDialog::getOpenFileName(this, caption, folder, filter);
  return name.isEmpty() ? QStringList() : QStringList{name};
}

QString TMainFrm::RunSaveDialog(const QString& caption, const QString& filter) {
  if (SaveDialogHook) return SaveDialogHook(caption, filter);
  QFileDialog dialog(this, caption, ToQt(LastFolder()), filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(QStringLiteral("exf"));
  // The program asks about existing files itself.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().front();
}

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

  const int page = pages_->addTab(editor, ToQt(FileNameOf(path)));
  pages_->setTabToolTip(page, ToQt(path));
  structures_.emplace_back();
  RenameEditors();
  SetActivePage(page);
  ruler_->Align(editor->ColumnWidth(), editor->frameWidth() + static_cast<int>(editor->document()->documentMargin()));

  // Opening completes missing end records: the file may change here.
  CompleteStructure(*editor, ParseStructure(editor->Snapshot(), keywordCodes_));
  ParseActive();
  changeHandling_ = true;
  return true;
}

void TMainFrm::FileNewEmptExecute() {
  const std::string name = NextEmptyFileName(LastFolder(), newFileCounter_, FileExists);
  if (!files_.Add({name, FileKind::Empty})) {
    prompter_->InformDialog(kTooManyFiles);
    return;
  }
  std::ofstream created(name, std::ios::binary);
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
    const int page = files_.Find(path);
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

void TMainFrm::FileMrgExecute() {
  const QStringList names = RunOpenDialog(
      QStringLiteral("Merge File"), QStringLiteral("Files EXFOR (*.EXF *.exf);;TEXT Files (*.TXT *.txt);;All files (*)"),
      true);
  if (!names.isEmpty()) FileMrgAccept(names);
}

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

bool TMainFrm::SavePage(int page, const std::string& target, bool asNew) {
  TPageEditor* editor = Editor(page);
  if (editor == nullptr) return false;
  const bool backup = files_[page].kind != FileKind::Empty;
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
  const std::string error = SaveLinesWithBackup(target, AllLines(*editor), backup);
  changeHandling_ = handling;
  if (!error.empty()) {
    prompter_->ErrorDialog(error);
    return false;
  }
  if (asNew) {
    files_[page] = {target, FileKind::Opened};
    pages_->setTabText(page, ToQt(FileNameOf(target)));
    pages_->setTabToolTip(page, ToQt(target));
    if (page == activePage_) panels_[4]->setText(ToQt(target));
  }
  editor->SetModified(false);
  return true;
}

bool TMainFrm::SaveActive() { return activePage_ >= 0 && SavePage(activePage_, files_[activePage_].name, false); }

// Saves a page that was made by "Empty file" under a name the user chooses, and removes the empty
// file it started as. Returns false when the user refused to overwrite an existing file.
bool TMainFrm::SaveKindZero(int page, bool) {
  SetActivePage(page);
  const QString chosen = RunSaveDialog(QStringLiteral("Save EXFOR file"),
                                       QStringLiteral("EXFOR files (*.EXF *.exf);;All files (*)"));
  if (chosen.isEmpty()) return true;
  const std::string target = AbsolutePath(chosen);
  const std::string old = files_[page].name;
  if (target != old && FileExists(target) &&
      prompter_->ConfirmDialog("A file with such name exists. Rewrite it?", false) != DialogResult::Yes)
    return false;
  if (!SavePage(page, target, true)) return false;
  std::error_code ec;
  if (target != old) std::filesystem::remove(old, ec);
  return true;
}

void TMainFrm::RestoreCaretAfterSave(int line, int column) {
  TPageEditor* editor = ActiveEditor();
  if (editor == nullptr) return;
  const int length = static_cast<int>(editor->Line(line).size());
  editor->SetCaret({line, column <= length + 1 ? column : 1});
}

void TMainFrm::FileSvExecute() {
  TPageEditor* editor = ActiveEditor();
  if (editor == nullptr || !editor->IsModified()) return;
  const Caret caret = editor->GetCaret();
  if (files_[activePage_].kind == FileKind::Empty)
    SaveKindZero(activePage_, true);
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
  if (FileExists(target) &&
      prompter_->ConfirmDialog("File with such name exists. Rewrite it?", false) != DialogResult::Yes)
    return false;
  const Caret caret = editor->GetCaret();
  const bool saved = SavePage(activePage_, target, true);
  RestoreCaretAfterSave(caret.line, caret.column);
  return saved;
}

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

bool TMainFrm::SaveAllModified(bool ask) {
  for (int page = 0; page < PageCount(); ++page) {
    if (!Editor(page)->IsModified()) continue;
    if (ask) {
      const DialogResult answer =
          prompter_->ConfirmDialog("Save changes in file " + files_[page].name + "?", true);
      if (answer == DialogResult::Cancel) return false;
      if (answer != DialogResult::Yes) continue;
    }
    if (files_[page].kind == FileKind::Empty) {
      if (!SaveKindZero(page, false)) return false;
    } else {
      SavePage(page, files_[page].name, false);
    }
  }
  return true;
}

bool TMainFrm::AskSaveBeforeProcessing() {
  TPageEditor* editor = ActiveEditor();
  if (editor == nullptr || !editor->IsModified()) return true;
  const DialogResult answer = prompter_->ConfirmDialog("Save file before processing?", true);
  if (answer == DialogResult::Cancel) return false;
  if (answer == DialogResult::Yes) SaveActive();
  return true;
}

// Asks about a modified page before it closes and saves it on Yes. False stops the closing.
bool TMainFrm::ConfirmClosePage(int page) {
  if (!Editor(page)->IsModified()) return true;
  const DialogResult answer = prompter_->ConfirmDialog("Save changes in file " + files_[page].name + "?", true);
  if (answer == DialogResult::Cancel) return false;
  if (answer != DialogResult::Yes) return true;
  bool saved = false;
  if (files_[page].kind == FileKind::Empty) {
    saved = SaveKindZero(page, false) && !Editor(page)->IsModified();
  } else {
    SetActivePage(page);
    saved = SavePage(page, files_[page].name, false);
  }
  if (!saved) prompter_->ErrorDialog(SaveFailedMessage());
  return saved;
}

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
  if (PageCount() == 0) {
    activePage_ = -1;
    tree_->clear();
    treeLines_.clear();
    entryLine_ = -1;
    entryNumber_ = "00000";
    position_ = {};
    ClearStatusPanels();
  } else {
    SetActivePage(std::min(page, PageCount() - 1));
  }
}

void TMainFrm::flCloseExecute() {
  const int page = activePage_;
  if (page < 0 || !ConfirmClosePage(page)) return;
  ClosePage(page);
  errorPanel_->hide();
  if (activePage_ >= 0) PageChanged();
  UpdateFileActions();
}

void TMainFrm::flCloseAllExecute() {
  for (int page = 0; page < PageCount(); ++page)
    if (!ConfirmClosePage(page)) return;
  while (PageCount() > 0) ClosePage(0);
  tree_->clear();
  ClearStatusPanels();
  errorPanel_->hide();
  UpdateFileActions();
}

void TMainFrm::ReopenExecute() {
  auto* item = qobject_cast<QAction*>(sender());
  if (item == nullptr) return;
  if (files_.OverOpenThreshold()) {
    prompter_->InformDialog(kTooManyFiles);
    return;
  }
  const std::string name = FromQt(QString(item->text()).remove(QLatin1Char('&')));
  if (!FileExists(name)) {
    prompter_->ErrorDialog("File " + name + " does not exist");
    return;
  }
  settings_.LastOpenCatalog = FolderOf(name);
  if (!files_.Add({name, FileKind::Opened})) {
    prompter_->InformDialog(kTooManyFiles);
    return;
  }
  if (!OpenInPage(name, FileKind::Opened)) {
    files_.Remove(files_.Count() - 1);
    return;
  }
  recent_.Remove(name);
  RebuildReopenMenu();
  SetActivePage(PageCount() - 1);
  PageChanged();
  UpdateFileActions();
}

void TMainFrm::RebuildReopenMenu() {
  for (QAction* item : reopenItems_) item->setVisible(false);
  reopenMenu_->setEnabled(!recent_.Empty());
  const auto& names = recent_.Names();
  for (std::size_t i = 0; i < names.size() && i < reopenItems_.size(); ++i) {
    reopenItems_[i]->setText(ToQt(names[i]));
    reopenItems_[i]->setVisible(true);
  }
}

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
  const std::string name = LastFolder() + typedName + ".exf";
  if (!files_.Add({name, FileKind::Created})) {
    prompter_->InformDialog(kTooManyFiles);
    return false;
  }
  const int slot = files_.Count() - 1;
  if (FileExists(name) &&
      prompter_->ConfirmDialog("File with such name exists. Rewrite it?", false) != DialogResult::Yes) {
    files_.Remove(slot);
    return false;
  }
  const int stale = files_.FindOther(name, slot);
  bool written = false;
  {
    std::ofstream emptied(name, std::ios::binary | std::ios::trunc);
    written = static_cast<bool>(emptied);
  }
  if (!written || !writer(name) || !OpenInPage(name, FileKind::Created)) {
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

void TMainFrm::InsertLineAt(int line, const std::string& text) {
  if (TPageEditor* editor = ActiveEditor()) editor->InsertLineAt(line, text);
}

void TMainFrm::ReplaceLine(int line, const std::string& text) {
  if (TPageEditor* editor = ActiveEditor()) editor->ReplaceLine(line, text);
}

void TMainFrm::DeleteLines(int from, int to) {
  TPageEditor* editor = ActiveEditor();
  if (editor == nullptr || to < from) return;
  const bool handling = changeHandling_;
  changeHandling_ = false;
  editor->DeleteLines(from, to - from + 1);
  changeHandling_ = handling;
}

QString TMainFrm::CurrentFileName() const { return activePage_ >= 0 ? pages_->tabText(activePage_) : QString(); }

}  // namespace quillet
