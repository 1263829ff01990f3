/*
 * Derives each command's flag from the window state alone. With no active page every flag stays
 * false, and the commands on text also need at least one line.
 */
#include "workspace/action_state.h"

namespace quillet {

ActionEnabling EnableActions(const WindowState& s) {
  ActionEnabling a;
  if (!s.pageActive) return a;
  const bool hasText = s.lineCount > 0;
  a.pageCommands = true;
  a.saveAs = s.openFiles > 0;
  a.entryTitle = s.openFiles > 0 && !s.hasEntryRecord;
  a.undo = s.canUndo;
  a.redo = s.canRedo;
  a.textCommands = hasText;
  a.save = hasText && s.modified;
  a.saveAll = hasText && s.anyModified;
  a.findAgain = hasText && s.hasSearchText;
  a.selectionCommands = s.hasSelection;
  a.paste = s.clipboardHasText;
  return a;
}

}  // namespace quillet
