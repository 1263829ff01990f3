// The main window's entry bookkeeping: the "Set" buttons of the entry number and date, the
// "ENTRY Title" command, the drop-down buttons "Alteration Flag C", "Alteration Flag I" and
// "Code A to HISTORY Record". What they write is decided in workspace/entry_numbering.
#include <QAction>
#include <QDateEdit>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTextCursor>
#include <QToolBar>
#include <QToolButton>

#include <functional>

#include "core/widgets/QtText.h"
#include "workspace/entry_numbering.h"
#include "workspace/widgets/ExfEntr.h"
#include "workspace/widgets/ExfMain.h"
#include "workspace/widgets/PageEditor.h"

namespace quillet {

namespace {

// Describes one menu entry: the caption shown, the object name given to the action, and the
// subentry target handed to the handler as an int.
struct TargetItem {
  const char* caption;
  const char* name;
  SubentTarget target;
};

// Flag C can be applied to the entry record, SUBENT001, the current, selected or all SUBENT
// records.
constexpr TargetItem kFlagCItems[] = {
    {"Entry Record", "inpCEntr", SubentTarget::EntryRecord},
    {"SUBENT001 Record", "inpCSbnt1", SubentTarget::Subent001},
    {"Current SUBENT Record", "inpCSbnt", SubentTarget::Current},
    {"Selected SUBENT Records", "inpCSbntSel", SubentTarget::Selected},
    {"All SUBENT Records", "inpCFile", SubentTarget::All},
};
constexpr TargetItem kFlagIItems[] = {
    {"Current SUBENT Record", "inpISbnt", SubentTarget::Current},
    {"Selected SUBENT Records", "inpISbntSel", SubentTarget::Selected},
};
// Code A to HISTORY can go to SUBENT001, or to the current, selected or all SUBENT records.
constexpr TargetItem kHistoryItems[] = {
    {"SUBENT001 Record", "inpASbnt1", SubentTarget::Subent001},
    {"Current SUBENT Record", "inpASbnt", SubentTarget::Current},
    {"Selected SUBENT Records", "inpASbntSel", SubentTarget::Selected},
    {"All SUBENT Records", "inpASbntAll", SubentTarget::All},
};


}  // namespace

// Drops the selection, then runs the edit as one undo step with change handling off, and restores
// the flag to its earlier value. Unlike WriteTable it does not parse the page again, so callers
// call ReparseAndRefresh themselves.
void TMainFrm::EditPage(TPageEditor& editor, const std::function<void()>& edit) {
  const bool handling = changeHandling_;
  changeHandling_ = false;
  QTextCursor cursor = editor.textCursor();
  cursor.clearSelection();
  editor.setTextCursor(cursor);
  QTextCursor group(editor.document());
  group.beginEditBlock();
  edit();
  group.endEditBlock();
  changeHandling_ = handling;
}

void TMainFrm::CreateEntryCommands() {
  connect(actions_["inpENTRTtl"], &QAction::triggered, this, &TMainFrm::inpENTRTtlExecute);
  // The history button is created here, disabled. AddEntryButtons puts it on the toolbar.
  QAction* history = NewAction(QStringLiteral("HistABtn"), QStringLiteral("Code A to HISTORY Record"));
  history->setEnabled(false);

  // Gives a button a drop-down menu, one action per table row. The target is captured as an int,
  // and each handler casts it back to SubentTarget.
  auto addMenu = [this](QAction* button, const QString& name, const auto& items, auto run) {
    auto* menu = new QMenu(this);
    menu->setObjectName(name);
    for (const TargetItem& item : items) {
      QAction* entry = menu->addAction(QString::fromLatin1(item.caption));
      entry->setObjectName(QString::fromLatin1(item.name));
      const int target = static_cast<int>(item.target);
      connect(entry, &QAction::triggered, this, [run, target] { run(target); });
    }
    button->setMenu(menu);
  };
  addMenu(actions_["AltCBtn"], QStringLiteral("AltCMn"), kFlagCItems, [this](int target) { AlterationFlag('C', target); });
  addMenu(actions_["AltIBtn"], QStringLiteral("AltIMn"), kFlagIItems, [this](int target) { AlterationFlag('I', target); });
  addMenu(history, QStringLiteral("HistAMn"), kHistoryItems, [this](int target) { HistoryA(target); });
}

// Makes a fixed-size "Set" button whose click calls the given member function on this window.
QWidget* TMainFrm::NewSetButton(const QString& name, void (TMainFrm::*click)()) {
  auto* button = new QPushButton(QStringLiteral("Set"));
  button->setObjectName(name);
  button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  connect(button, &QPushButton::clicked, this, [this, click] { (this->*click)(); });
  return button;
}

void TMainFrm::AddEntryButtons(QToolBar* sections) {
  sections->addAction(actions_["HistABtn"]);
  // InstantPopup makes a click open the target menu at once, instead of triggering the button's
  // own action.
  for (const char* name : {"HistABtn"})
    if (auto* button = qobject_cast<QToolButton*>(sections->widgetForAction(actions_[name])))
      button->setPopupMode(QToolButton::InstantPopup);
}

// Rewrites the SUBENT records as one undo step. With saveAfter, every modified page is then saved
// without asking. The page is parsed again last.
void TMainFrm::RewriteSubentRecords(bool saveAfter, bool setDate, bool renumber) {
  TPageEditor* editor = ActiveEditor();
  if (editor == nullptr) return;
  EditPage(*editor, [&] {
    quillet::RewriteSubentRecords(*editor, keywordCodes_, entryNumber_, EntryDateOf(*editor), setDate, renumber);
  });
  if (saveAfter) SaveAllModified(false);
  ReparseAndRefresh();
}

void TMainFrm::NmbSetBtnClick() {
  TPageEditor* editor = ActiveEditor();
  // A number with a place left open (a blank inside it) is no entry number.
  if (editor == nullptr || !entryNumberBox_->hasAcceptableInput()) return;
  EntryHeaderChange change;
  EditPage(*editor,
           [&] { change = SetEntryNumber(*editor, keywordCodes_, FromQt(entryNumberBox_->text())); });
  // When the number was not applied, nothing further happens: no reparse and no save question.
  if (!change.applied) return;
  ReparseAndRefresh();
  if (prompter_->ConfirmDialog("Save file under new name?", false) == DialogResult::Yes) {
    const FileKind kind = files_[activePage_].kind;
    // The new file name is derived from the page's current name and the new entry number.
    const std::string target = FileNameForEntry(files_[activePage_].name, change.entryNumber);
    if (SaveUnderName(activePage_, target, "File with such name exists. Rewrite it?")) {
      // SavePage under a new name records the page as Opened. The kind read before the save is put
      // back, so the page keeps its earlier kind.
      files_[activePage_].kind = kind;
      editor->SetModified(false);
    }
  } else {
    // When the user declines the new name, the changed number stays unsaved and the page is marked
    // modified.
    editor->SetModified(true);
  }
}

void TMainFrm::DtSetBtnClick() {
  TPageEditor* editor = ActiveEditor();
  if (editor == nullptr || entryDateBox_ == nullptr) return;
  const QDate picked = entryDateBox_->date();
  // The picked calendar date is turned into the entry's date stamp text before it is written.
  const std::string date = DateStamp({picked.year(), picked.month(), picked.day()});
  EditPage(*editor, [&] { SetEntryDate(*editor, keywordCodes_, entryNumber_, date); });
  ReparseAndRefresh();
}

void TMainFrm::inpENTRTtlExecute() {
  TPageEditor* editor = ActiveEditor();
  if (editor == nullptr) return;
  ReparseAndRefresh();
  // The proposed number comes from the structure just parsed.
  TEntrTtlDlg dialog(ProposedEntryNumber(Structure()), this);
  if (dialog.exec() != QDialog::Accepted) return;
  EditPage(*editor, [&] { InsertEntryTitle(*editor, dialog.EntryNumber(), dialog.FlagC()); });
  ReparseAndRefresh();
  editor->setFocus();
}

// Offers every subentry's number for checking. On OK, selected receives the dialog's Checked()
// list; a cancel returns false and leaves selected untouched.
bool TMainFrm::SelectSubents(std::vector<int>& selected) {
  std::vector<std::string> numbers;
  for (const TSubent& subent : Structure()) numbers.push_back(subent.Number);
  TSelSbntDlg dialog(numbers, this);
  if (dialog.exec() != QDialog::Accepted) return false;
  selected = dialog.Checked();
  return true;
}

// The target arrives as an int from the menu. For Selected, the user picks the subentries first,
// and a cancel writes nothing. The setting InputCSymbolIn80 is passed on to decide how flag C is
// written.
void TMainFrm::AlterationFlag(char flag, int target) {
  TPageEditor* editor = ActiveEditor();
  if (editor == nullptr) return;
  ReparseAndRefresh();
  const auto subject = static_cast<SubentTarget>(target);
  std::vector<int> selected;
  if (subject == SubentTarget::Selected && !SelectSubents(selected)) return;
  EditPage(*editor, [&] {
    ApplyAlterationFlag(*editor, keywordCodes_, flag, subject, selected, settings_.InputCSymbolIn80, *prompter_);
  });
  ReparseAndRefresh();
}

// Same flow as AlterationFlag, but adds code A to HISTORY records of the chosen subentries.
void TMainFrm::HistoryA(int target) {
  TPageEditor* editor = ActiveEditor();
  if (editor == nullptr) return;
  ReparseAndRefresh();
  const auto subject = static_cast<SubentTarget>(target);
  std::vector<int> selected;
  if (subject == SubentTarget::Selected && !SelectSubents(selected)) return;
  EditPage(*editor,
           [&] { AddHistoryACommand(*editor, keywordCodes_, subject, selected, *prompter_); });
  ReparseAndRefresh();
}

}  // namespace quillet
