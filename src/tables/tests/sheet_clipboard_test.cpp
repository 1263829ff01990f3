// "Copy Selection" and "Paste Selection" of the data sheet's context menu.
#include <gtest/gtest.h>

#include "tables/sheet_clipboard.h"
#include "tables/sheet_operations.h"

namespace quillet {
namespace {

TableEditor TwoColumns() {
  TableEditor editor;
  AddColumn(editor, "EN", "MEV");
  AddColumn(editor, "DATA", "B");
  AddRows(editor, 2);
  editor.Sheet().SetCell(3, 1, "1.5");
  editor.Sheet().SetCell(3, 2, "2.0");
  editor.Sheet().SetCell(4, 1, "3.");
  return editor;
}

TEST(SheetClipboardTest, CopyGivesTabsAndLineBreaks) {
  const TableEditor editor = TwoColumns();
  EXPECT_EQ(CopySelection(editor.Sheet(), 1, 1, 4, 2), "EN\tDATA\nMEV\tB\n1.5\t2.0\n3.\t\n");
  EXPECT_EQ(CopySelection(editor.Sheet(), 3, 2, 3, 2), "2.0\n");
}

TEST(SheetClipboardTest, PasteFromTheCursorAddsRowsButNoColumns) {
  TableEditor editor = TwoColumns();
  // Three fields on the first line, but the sheet keeps its two columns, so from column 2 only "7"
  // lands and "8" and "9" are dropped. The second line adds row 5 below the last row.
  ASSERT_TRUE(PasteSelection(editor, 4, 2, "7\t8\t9\r\n1E5\r\n"));
  EXPECT_EQ(editor.Sheet().ColumnCount(), 2);
  EXPECT_EQ(editor.Sheet().RowCount(), 5);
  EXPECT_EQ(editor.Sheet().Cell(4, 2), "7.");   // the decimal point rule
  EXPECT_EQ(editor.Sheet().Cell(5, 2), "1.E5");
  EXPECT_EQ(editor.Sheet().Cell(4, 1), "3.");   // left of the cursor: untouched
  EXPECT_TRUE(editor.Modified());
  UndoLastAction(editor);
  // One undo takes back the whole paste, the added row included.
  EXPECT_EQ(editor.Sheet(), TwoColumns().Sheet());
}

TEST(SheetClipboardTest, HeadingsArePastedAsTheyCome) {
  TableEditor editor = TwoColumns();
  ASSERT_TRUE(PasteSelection(editor, 1, 1, "EN-CM\n"));
  EXPECT_EQ(editor.Sheet().Cell(1, 1), "EN-CM");
}

TEST(SheetClipboardTest, NothingToPasteChangesNothing) {
  TableEditor empty;
  // A sheet without columns refuses a paste, and so does an empty text on a filled sheet. A
  // refused paste leaves the cells as they were.
  EXPECT_FALSE(PasteSelection(empty, 3, 1, "1.5"));
  TableEditor editor = TwoColumns();
  EXPECT_FALSE(PasteSelection(editor, 3, 1, ""));
  EXPECT_EQ(editor.Sheet(), TwoColumns().Sheet());
}

}  // namespace
}  // namespace quillet
