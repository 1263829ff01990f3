#include "workspace/widgets/KeywordDialogs.h"

#include <array>

#include "core/widgets/QtText.h"
#include "dictionary/data_module.h"
#include "editors/code_frame.h"
#include "editors/widgets/ExfAuth.h"
#include "editors/widgets/ExfCdDlg.h"
#include "editors/widgets/ExfErrAnl.h"
#include "editors/widgets/ExfFclFrm.h"
#include "editors/widgets/ExfFlg.h"
#include "editors/widgets/ExfHist.h"
#include "editors/widgets/ExfTitl.h"
#include "editors/widgets/ExfTtl.h"
#include "editors/widgets/ExfYear.h"
#include "workspace/help_topics.h"
#include "workspace/keyword_insertion.h"
#include "workspace/widgets/ExfMain.h"
#include "workspace/widgets/PageEditor.h"

namespace quillet {

namespace {

constexpr std::array<std::string_view, 4> kFreeTextKeywords = {"COMMENT", "CORRECTION", "CRITIQUE", "INC-SPECT"};
constexpr std::array<std::string_view, 5> kOwnDialogKeywords = {"TITLE", "AUTHOR", "FLAG", "EXP-YEAR", "HISTORY"};

bool IsOneOf(std::string_view keyword, const auto& list) {
  return std::find(list.begin(), list.end(), keyword) != list.end();
}

bool NeedsDictionaries(const std::string& keyword) {
  return FindCodedKeywordDialog(keyword) != nullptr || keyword == "FACILITY" || keyword == "ERR-ANALYS" ||
         keyword == "HISTORY";
}

// The help topics of an existing keyword's dialog in edit mode.
void SetEditTopics(TKeywordDlg& dialog, const std::string& keyword, bool coded) {
  const CurrentEditTopics topics = CurrentEditHelpTopics(keyword, coded);
  dialog.SetTopics(ToQt(topics.lexfor.value_or(topics.program)), ToQt(topics.program));
}

}  // namespace

bool KeywordHasEditor(const std::string& keyword) {
  return FindCodedKeywordDialog(keyword) != nullptr || keyword == "FACILITY" || keyword == "ERR-ANALYS" ||
         IsOneOf(keyword, kFreeTextKeywords) || IsOneOf(keyword, kOwnDialogKeywords);
}

std::unique_ptr<TKeywordDlg> CreateKeywordDialog(TMainFrm& window, const std::string& keyword, bool editMode) {
  TDtMd* module = window.DataModule();
  if (NeedsDictionaries(keyword) && (module == nullptr || !module->Connected())) return nullptr;

  if (FindCodedKeywordDialog(keyword) != nullptr) return std::make_unique<TCodDlg>(*module, keyword, &window);
  if (keyword == "FACILITY") {
    std::vector<std::string> institutes;
    if (TPageEditor* editor = window.ActiveEditor())
      institutes = FirstSubentryInstituteCodes(editor->Snapshot(), window.Structure());
    return std::make_unique<TFacDlg>(*module, institutes, &window);
  }
  if (keyword == "ERR-ANALYS") return std::make_unique<TErrAnlDlg>(*module, &window);
  if (IsOneOf(keyword, kFreeTextKeywords)) {
    auto dialog = std::make_unique<TTitlDlg>(&window);
    dialog->SetKeyword(keyword, editMode);
    return dialog;
  }
  if (keyword == "TITLE") return std::make_unique<TTtlDlg>(&window);
  if (keyword == "AUTHOR") return std::make_unique<TAuthDlg>(window.Settings(), &window);
  if (keyword == "FLAG") return std::make_unique<TFlgDlg>(&window);
  if (keyword == "EXP-YEAR") return std::make_unique<TYearDlg>(&window);
  if (keyword == "HISTORY") return std::make_unique<THistDlg>(*module, &window);
  return nullptr;
}

void FillDialogForEdit(TKeywordDlg& dialog, const std::string& keyword, const std::vector<std::string>& text) {
  if (auto* coded = dynamic_cast<TCodDlg*>(&dialog)) {
    coded->EditKeyword(text);
    return;
  }
  if (auto* title = dynamic_cast<TTtlDlg*>(&dialog)) {
    title->PrepareEdit(text);
    return;
  }
  if (auto* authors = dynamic_cast<TAuthDlg*>(&dialog)) {
    authors->PrepareEdit(text);
    return;
  }
  dialog.HideOptions();
  dialog.SetLines(text);
  if (dynamic_cast<TTitlDlg*>(&dialog) == nullptr)
    SetEditTopics(dialog, keyword, keyword == "FACILITY" || keyword == "ERR-ANALYS");
}

DialogOutcome ReadDialogOutcome(TKeywordDlg& dialog, const std::string&) {
  DialogOutcome outcome;
  if (auto* title = dynamic_cast<TTtlDlg*>(&dialog)) {
    outcome.lines = title->TitleLines();
    outcome.commentLines = title->CommentLines();
    outcome.noTitle = title->NoTitle();
    return outcome;
  }
  outcome.lines = dialog.Lines();
  return outcome;
}

}  // namespace quillet
