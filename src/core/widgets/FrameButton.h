// The push buttons of the keyword and table frames: a caption, an object name by which tests and
// the help find it, a hint, and no auto-default, so that Enter in a frame's box never presses a
// frame button in place of the dialog's OK.
#pragma once

#include <QString>

class QPushButton;

namespace quillet {

QPushButton* MakeFrameButton(const QString& caption, const char* name, const QString& hint);

}  // namespace quillet
