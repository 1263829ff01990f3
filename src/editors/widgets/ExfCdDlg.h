// The coded-keyword dialog of INSTITUTE, DETECTOR, METHOD, ANALYSIS, INC-SOURCE, ADD-RES and
// RESULT: the code frame on the keyword's dictionary above the keyword input panel.
//
// The main window creates it for a keyword of kCodedKeywordDialogs (editors/code_frame.h); the
// constructor sets the frame's keyword and dataset, fills the list and gives the caption and help
// topics of new input. For new input the main window then calls SetOptions and SetPosition; to
// edit an existing keyword, EditKeyword with its lines (and SetPosition). After exec() returns
// Accepted it reads Lines() and Option().
#pragma once

#include <string>
#include <string_view>

#include "editors/free_text.h"
#include "editors/widgets/KeywordDialog.h"

namespace quillet {

class Prompter;
class TCodFrm;
class TDtMd;

class TCodDlg : public TKeywordDlg {
  Q_OBJECT

 public:
  // keyword: one of kCodedKeywordDialogs; std::invalid_argument for any other.
  TCodDlg(TDtMd& module, std::string_view keyword, QWidget* parent = nullptr, Prompter* prompter = nullptr);
  ~TCodDlg() override;

  // Edit mode: the option group hidden, the caption keyword + " edit" in sentence case ("Institute
  // edit") with the matching help topics, and the keyword's current lines in the text frame.
  void EditKeyword(const TextLines& lines);

  const std::string& Keyword() const { return keyword_; }
  TCodFrm* CodeFrame() const { return CdFrm; }

 private:
  std::string keyword_;
  TCodFrm* CdFrm = nullptr;
};

}  // namespace quillet
