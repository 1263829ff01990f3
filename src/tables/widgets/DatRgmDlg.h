// "DATA Input Mode": asked by the DATA command when the chosen subentry already holds a DATA
// section. "What to Do:" offers "Replace DATA Section" (preselected), "Add Data Table with Column
// Titles" and "Add Data Table without Column Titles"; Cancel writes nothing. The dialog is the
// keyword editors' input-mode dialog with these choices.
#pragma once

#include <optional>

#include "tables/data_section.h"

class QWidget;

namespace quillet {

// The chosen mode on OK, nothing on Cancel.
std::optional<DataInputMode> ChooseDataInputMode(QWidget* parent);

}  // namespace quillet
