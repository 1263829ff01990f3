#include "tables/widgets/DatRgmDlg.h"

#include "editors/widgets/InpRgmDlg.h"

namespace quillet {

// Maps the three choices, in the order listed, onto the data input modes. ChooseFrom returns the
// index of the picked choice.
std::optional<DataInputMode> ChooseDataInputMode(QWidget* parent) {
  const int choice = TInpRgmDlg::ChooseFrom(
      QStringLiteral("DATA Input Mode"), QStringLiteral("This SUBENTRY already contains DATA section! "),
      {{QStringLiteral("Replace DATA Section"), QStringLiteral("RplRdBtn")},
       {QStringLiteral("Add Data Table with Column Titles"), QStringLiteral("AddTtlRdBtn")},
       {QStringLiteral("Add Data Table without Column Titles"), QStringLiteral("AddRowsRdBtn")}},
      parent);
  // Index 0 is Replace, 1 is with titles and 2 is without. Any other value, such as a cancelled
  // dialog, gives nothing.
  switch (choice) {
    case 0:
      return DataInputMode::Replace;
    case 1:
      return DataInputMode::AddWithTitles;
    case 2:
      return DataInputMode::AddWithoutTitles;
    default:
      return std::nullopt;
  }
}

}  // namespace quillet
