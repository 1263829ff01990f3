// The generic free-text keyword dialog: one free-text frame above the keyword input panel. The main
// window uses it for COMMENT, CORRECTION, CRITIQUE and INC-SPECT, new and edited, and sets its
// caption, the frame's label and the two help topics (SetKeyword does all three from the keyword).
// "OK" with no text shows "Information is not defined".
#pragma once

#include <string>

#include "editors/free_text.h"
#include "editors/widgets/KeywordDialog.h"

namespace quillet {

class Prompter;
class TTtlFr;

class TTitlDlg : public TKeywordDlg {
  Q_OBJECT

 public:
  explicit TTitlDlg(QWidget* parent = nullptr, Prompter* prompter = nullptr);

  // The frame's label ("COMMENT :").
  void SetLabel(const std::string& label);
  // Caption, label and topics of COMMENT, CORRECTION, CRITIQUE or INC-SPECT, for new input or for
  // editing the keyword ("Correction Editing"); false (nothing changed) for another keyword.
  bool SetKeyword(const std::string& keyword, bool editMode);

  TTtlFr* TtlFr() const { return TtlFr_; }

 private:
  TTtlFr* TtlFr_ = nullptr;
};

}  // namespace quillet
