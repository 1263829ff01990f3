// "Column Title for Data Table" (TColTtlDlg): the heading and units picker THdFrm with the accept
// button "Add Column", "Insert Column" or, in rename form, "Rename" (which also shows "Old
// Heading :" and "Old Units:"). The accept button is enabled while both boxes hold text; it closes
// the dialog only when the picker accepts both codes. The data table editor opens it for the
// column buttons "Add", "Insert" and "Rename" and for a double click on a heading or unit.
#pragma once

#include <QDialog>

#include <optional>

#include "tables/column_title.h"

class QPushButton;

namespace quillet {

class Prompter;
class TDtMd;
class THdFrm;

enum class ColumnTitleForm { Add, Insert, Rename };

inline constexpr const char* kNoDictionariesForTitles =
    "The dictionaries are not loaded: column headings and units cannot be chosen.";

class TColTtlDlg : public QDialog {
  Q_OBJECT

 public:
  // old: the column's heading and units, shown in rename form.
  TColTtlDlg(ColumnTitleForm form, const ColumnTitle& old, TDtMd& module, Prompter& prompter,
             QWidget* parent = nullptr);
  const std::optional<ColumnTitle>& Result() const { return result_; }

  // Shows the dialog; the two codes after the accept button, nothing on Cancel.
  static std::optional<ColumnTitle> Ask(ColumnTitleForm form, const ColumnTitle& old, TDtMd& module,
                                        Prompter& prompter, QWidget* parent);

 private:
  THdFrm* HdFrm = nullptr;
  QPushButton* OKBtn = nullptr;
  std::optional<ColumnTitle> result_;
};

}  // namespace quillet
