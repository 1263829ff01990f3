/*
 * Checks EnableActions from a WindowState. With no active page, every flag stays off even with
 * open files, undo, a selection and clipboard text. On an active page, save, save-all and
 * find-again need a modification and search text. The entry-title command goes off once an entry
 * record exists, and a line count of zero turns off text commands, save and find-again.
 */
#include "workspace/action_state.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

TEST(ActionStateTest, NoPageDisablesEverything) {
  WindowState s;
  s.openFiles = 2;
  s.canUndo = s.hasSelection = s.clipboardHasText = true;
  const ActionEnabling a = EnableActions(s);
  EXPECT_FALSE(a.pageCommands || a.saveAs || a.entryTitle || a.undo || a.redo || a.textCommands || a.save ||
               a.saveAll || a.findAgain || a.selectionCommands || a.paste);
}

TEST(ActionStateTest, ActivePageRules) {
  WindowState s;
  s.pageActive = true;
  s.openFiles = 1;
  s.lineCount = 10;
  ActionEnabling a = EnableActions(s);
  EXPECT_TRUE(a.pageCommands);
  EXPECT_TRUE(a.saveAs);
  EXPECT_TRUE(a.textCommands);
  EXPECT_TRUE(a.entryTitle);
  EXPECT_FALSE(a.save);
  EXPECT_FALSE(a.saveAll);
  EXPECT_FALSE(a.findAgain);

  s.modified = s.anyModified = s.hasSearchText = s.hasEntryRecord = true;
  a = EnableActions(s);
  EXPECT_TRUE(a.save);
  EXPECT_TRUE(a.saveAll);
  EXPECT_TRUE(a.findAgain);
  EXPECT_FALSE(a.entryTitle);

  s.lineCount = 0;
  a = EnableActions(s);
  EXPECT_FALSE(a.textCommands);
  EXPECT_FALSE(a.save);
  EXPECT_FALSE(a.findAgain);
}

}  // namespace
}  // namespace quillet
