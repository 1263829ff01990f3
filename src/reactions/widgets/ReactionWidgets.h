// Small pieces that the REACTION builder's frames and dialogs are made of: named buttons, the
// one-column lists of list-file lines, and the subfield boxes (editable dictionary lists that
// complete what is typed, twelve rows when dropped down).
#pragma once

#include <string>
#include <vector>

class QComboBox;
class QListWidget;
class QPushButton;
class QWidget;

namespace quillet {

QPushButton* MakeButton(QWidget* parent, const char* caption, const char* name, const char* hint = nullptr);

// A one-column list with its selection kept visible.
QListWidget* MakeLineList(QWidget* parent, const char* name);
// The lines as items, in order; the first one selected.
void FillLines(QListWidget* list, const std::vector<std::string>& lines);
// The text of the selected item; empty for an empty list or no selection.
std::string SelectedLine(const QListWidget* list);

// A subfield box with its items in the order given and its text empty.
QComboBox* MakeSubfieldBox(QWidget* parent, const char* name, const std::vector<std::string>& items = {});
void SetSubfieldItems(QComboBox* box, const std::vector<std::string>& items);
// The box text as Windows-1251 bytes, and the way to set it without a change of the item list.
std::string BoxText(const QComboBox* box);
void SetBoxText(QComboBox* box, const std::string& text);

}  // namespace quillet
