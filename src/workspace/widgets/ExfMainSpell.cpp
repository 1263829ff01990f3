// The main window's "Spell Check" command: the information text of every BIB section of the
// active page, word by word, through the Hunspell speller and the "Spell Checker" dialog.
#include <QApplication>

#include <exception>

#include "spelling/spell_walk.h"
#include "spelling/widgets/ExfSplChck.h"
#include "workspace/widgets/ExfMain.h"
#include "workspace/widgets/PageEditor.h"

namespace quillet {

void TMainFrm::srvChOrfExecute() {
  TPageEditor* editor = ActiveEditor();
  if (editor == nullptr) return;
  QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  Caret caret = editor->GetCaret();
  editor->SetCaret(caret);  // no selection
  ParseActive();
  try {
    DialogSpeller speller(this, *prompter_, dataModule_);
    SpellCheckBibSections(*editor, Structure(), speller);
    caret = editor->GetCaret();  // on the same text, when records were inserted above it
  } catch (const std::exception& error) {
    prompter_->ErrorDialog(error.what());
  }
  const MemoryLines snapshot = editor->Snapshot();
  ParseActive(snapshot);
  RebuildTree(snapshot);
  editor->SetCaret(caret);
  QApplication::restoreOverrideCursor();
}

}  // namespace quillet
