// "Paste " (TPasteDlg): how the clipboard text goes into the data table editor. Groups
// "Destination" ("New Table" checked when the sheet is empty; "Start Row Number:" proposed from
// the editor's paste start row; "Add to End of Table"), "Separator" with "Separator String", and
// "Line End". "Preview" shows the clipboard text in "Preview of ClipBoard Context"; "Help" opens
// topic "Paste". OK stays in the dialog while a number box holds no integer; the owner reads
// Options() after OK and pastes. The dialog opens with the separator and line end of the last paste
// of the run.
#pragma once

#include <QDialog>

#include "tables/table_paste.h"

namespace quillet {

class TDstGrp;
class TLnEndGrp;
class TSepGrp;

class TPasteDlg : public QDialog {
  Q_OBJECT

 public:
  TPasteDlg(bool sheetEmpty, int startRow, QWidget* parent = nullptr);

  const PasteOptions& Options() const { return options_; }

 private:
  void PreviewBtnClick();
  void OKBtnClick();

  PasteOptions options_;
  TDstGrp* DstGrp = nullptr;
  TSepGrp* SepGrp = nullptr;
  TLnEndGrp* LnEndGrp = nullptr;
};

}  // namespace quillet
