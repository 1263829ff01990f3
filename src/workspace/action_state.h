// Which commands of the main window are usable, decided from the state of the window alone.
#pragma once

namespace quillet {

struct WindowState {
  bool pageActive = false;
  int openFiles = 0;
  int lineCount = 0;
  bool modified = false;     // the active file
  bool anyModified = false;  // some open file
  bool canUndo = false;
  bool canRedo = false;
  bool hasSelection = false;
  bool clipboardHasText = false;
  bool hasSearchText = false;
  bool hasEntryRecord = false;
};

struct ActionEnabling {
  // Close, Close All, Merge, the entry-number box, every keyword and section command, the
  // alteration flags and both check boxes.
  bool pageCommands = false;
  bool saveAs = false;
  bool entryTitle = false;
  bool undo = false;
  bool redo = false;
  // Print, Select All, Find, Replace, Sort, Numerical check, the viewer, Check, Spell Check,
  // Order, Chart, Checker.
  bool textCommands = false;
  bool save = false;
  bool saveAll = false;
  bool findAgain = false;
  bool selectionCommands = false;  // Copy, Cut, Delete, Case Format
  bool paste = false;
};

ActionEnabling EnableActions(const WindowState& s);

}  // namespace quillet
