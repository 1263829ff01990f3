// The row of "OK", "Cancel" and, when the dialog has a help topic, "Help" at the foot of the data
// table editor's small dialogs (object names OKBtn, CancelBtn, HelpBtn). "Cancel" rejects the
// dialog and "Help" opens the topic; what "OK" does is the dialog's own.
#pragma once

#include <string_view>

class QDialog;
class QLayout;
class QPushButton;

namespace quillet {

// Adds the row to layout and gives back "OK" (the default button).
QPushButton* AddDialogButtons(QDialog& dialog, QLayout& layout, std::string_view helpTopic = {});

}  // namespace quillet
