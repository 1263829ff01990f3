// The common form of the decay-data, nuclide-field and heading editors' dialogs: a keyword dialog
// (editors/widgets/KeywordDialog.h) whose caption and help topics come from the keyword, and whose
// OK applies the keyword's closing rule (nuclides/nuclide_dialogs.h): a last record closed with
// ")" (never when an existing keyword's text comes back unchanged), or no check at all for EN-SEC
// and MOM-SEC.
//
// The main window hands the pointer state over with SetPointerState before showing the dialog, and
// reads PointerMode() with the lines (MONITOR and RAD-DET write pointers).
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "editors/widgets/KeywordDialog.h"
#include "nuclides/nuclide_dialogs.h"

namespace quillet {

class TNuclideEditorDlg : public TKeywordDlg {
  Q_OBJECT

 public:
  TNuclideEditorDlg(const std::string& keyword, QWidget* parent, Prompter* prompter);

  const std::string& Keyword() const { return keyword_; }

  // The main window's pointer state (set when the edited keyword's first line has a pointer).
  virtual void SetPointerState(bool) {}
  // Whether the lines carry pointers.
  virtual bool PointerMode() const { return false; }

 protected:
  // Caption and topics of the keyword (EN-SEC's dialog switches to MOM-SEC with this).
  void SetKeyword(const std::string& keyword);
  // MONITOR: whether "Only Free Text" is ticked (its last line is then left as it is).
  std::function<bool()> OnlyFreeText;

  bool AcceptAllowed() override;
  bool HoldsInput() const override;
  void showEvent(QShowEvent* event) override;

 private:
  std::string keyword_;
  // In edit mode, the keyword's text as the dialog showed it: OK on it unchanged changes nothing.
  std::optional<TextLines> shown_;
  ClosingRule closing_ = ClosingRule::None;
};

}  // namespace quillet
