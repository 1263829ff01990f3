// "Input of common data table" (TCmnDlg): the COMMON editor frame TComnFrm above the keyword input
// panel ("Keyword Input Option", "OK", "Cancel", "Help" on topic "Common", "EXFOR-Help" on LEXFOR
// topic "Common1"). OK on a grid without a column shows "Code is not determined" and the dialog
// stays open; closing a new section otherwise while the grid has columns asks "Close without
// adding?". The main window reads Columns() and Option() after OK and writes through
// common_command.h; ChooseCommonInputMode() is its "COMMON Input Mode" question.
#pragma once

#include <vector>

#include "editors/widgets/KeywordDialog.h"
#include "tables/common_section.h"

namespace quillet {

class TComnFrm;
class TDtMd;

class TCmnDlg : public TKeywordDlg {
  Q_OBJECT

 public:
  explicit TCmnDlg(TDtMd& module, QWidget* parent = nullptr, Prompter* prompter = nullptr);
  ~TCmnDlg() override;

  // The columns of an existing section, for the current edit.
  void Load(const std::vector<TCmnRec>& columns);
  const std::vector<TCmnRec>& Columns() const;

  TComnFrm* Frame() const { return ComFrm; }

 protected:
  bool AcceptAllowed() override;
  bool HoldsInput() const override;

 private:
  TComnFrm* ComFrm = nullptr;
};

// "COMMON Input Mode": "This SUBENTRY already contains COMMON section! " with "Replace COMMON
// Section" (checked at opening) and "Add columns to COMMON Section": 0, 1, or -1 when cancelled.
int ChooseCommonInputMode(QWidget* parent = nullptr);

}  // namespace quillet
