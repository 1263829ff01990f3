/*
 * Maps a keyword name to the dialog that edits it, and moves text between that dialog and the main
 * window. KeywordHasEditor and KeywordNeedsDictionaries answer from the same name lists and lookup
 * functions that NewKeywordDialog branches on, so a keyword added to one place must be added to
 * the others. CreateKeywordDialog builds the dialog and attaches spell checking to its free-text
 * frame. For editing, FillDialogForEdit loads the existing lines, ReadDialogOutcome reads the
 * result back, and SetDialogPointerState passes on the pointer state. Each of these three picks
 * its path by the dialog's dynamic type, so the order of the dynamic_cast tests decides which path
 * a dialog takes.
 */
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
#include "editors/widgets/ExfMntRef.h"
#include "editors/widgets/ExfRelRef.h"
#include "editors/widgets/ExfRfrnFrm.h"
#include "editors/widgets/ExfStat.h"
#include "editors/widgets/ExfTitl.h"
#include "editors/widgets/ExfTtl.h"
#include "editors/widgets/ExfYear.h"
#include "editors/widgets/ExfTTlFrm.h"
#include "nuclides/nuclide_dialogs.h"
#include "nuclides/widgets/ExfAssm.h"
#include "nuclides/widgets/ExfDecDlg.h"
#include "nuclides/widgets/ExfDecMonDlg.h"
#include "nuclides/widgets/ExfHlf.h"
#include "nuclides/widgets/ExfLvlPrp.h"
#include "nuclides/widgets/ExfMnt.h"
#include "nuclides/widgets/ExfMscCol.h"
#include "nuclides/widgets/ExfPrtDet.h"
#include "nuclides/widgets/ExfRdDet.h"
#include "nuclides/widgets/ExfSec.h"
#include "nuclides/widgets/ExfSmpl.h"
#include "reactions/frame_setup.h"
#include "reactions/widgets/ExfReactNewDlg.h"
#include "spelling/widgets/ExfSplChck.h"
#include "help/help_topics.h"
#include "editors/keyword_insertion.h"
#include "workspace/widgets/ExfMain.h"
#include "workspace/widgets/PageEditor.h"

namespace quillet {

namespace {

// These keywords share one TTitlDlg, which SetKeyword tells which keyword it is showing and
// whether it is editing.
constexpr std::array<std::string_view, 4> kFreeTextKeywords = {"COMMENT", "CORRECTION", "CRITIQUE", "INC-SPECT"};
// Each of these is matched by name in NewKeywordDialog; the list exists so that KeywordHasEditor
// reports them.
constexpr std::array<std::string_view, 5> kOwnDialogKeywords = {"TITLE", "AUTHOR", "FLAG", "EXP-YEAR", "HISTORY"};
// The reference editors: REFERENCE, STATUS, REL-REF and MONIT-REF, all on the dictionaries.
constexpr std::array<std::string_view, 4> kReferenceKeywords = {"REFERENCE", "STATUS", "REL-REF", "MONIT-REF"};

// Linear search. The auto parameter makes this a template, so it accepts arrays of any length.
bool IsOneOf(std::string_view keyword, const auto& list) {
  return std::find(list.begin(), list.end(), keyword) != list.end();
}

// The help topics of an existing keyword's dialog in edit mode.
void SetEditTopics(TKeywordDlg& dialog, const std::string& keyword, bool coded) {
  // When there is no lexfor topic, the program topic fills both slots, so the dialog always gets
  // two topics.
  const CurrentEditTopics topics = CurrentEditHelpTopics(keyword, coded);
  dialog.SetTopics(ToQt(topics.lexfor.value_or(topics.program)), ToQt(topics.program));
}

}  // namespace

// Lists the keywords whose dialogs are given the dictionary module. For these, NewKeywordDialog
// returns null before dereferencing the module when it is missing or not connected.
bool KeywordNeedsDictionaries(const std::string& keyword) {
  return FindCodedKeywordDialog(keyword) != nullptr || FindNuclideEditorDialog(keyword) != nullptr ||
         keyword == "FACILITY" || keyword == "ERR-ANALYS" ||
         keyword == "HISTORY" || keyword == "REACTION" || IsOneOf(keyword, kReferenceKeywords);
}

// This differs from KeywordNeedsDictionaries by also accepting the free-text and own-dialog
// keywords. A name in none of these lists gets no dialog, because NewNuclideEditorDialog returns
// null for it.
bool KeywordHasEditor(const std::string& keyword) {
  return FindCodedKeywordDialog(keyword) != nullptr || FindNuclideEditorDialog(keyword) != nullptr ||
         keyword == "FACILITY" || keyword == "ERR-ANALYS" || keyword == "REACTION" ||
         IsOneOf(keyword, kFreeTextKeywords) || IsOneOf(keyword, kOwnDialogKeywords) ||
         IsOneOf(keyword, kReferenceKeywords);
}

// The decay-data, nuclide-field and heading editors.
static std::unique_ptr<TKeywordDlg> NewNuclideEditorDialog(TMainFrm& window, TDtMd& module, const std::string& keyword) {
  const int sort = window.Settings().ElementSort;
  const ReactionFrameSetup setup = MakeReactionFrameSetup(&module, window.Settings(), window.Paths());
  if (keyword == "DECAY-DATA") return std::make_unique<TDecDlg>(module, sort, &window);
  if (keyword == "DECAY-MON") return std::make_unique<TDecMonDlg>(module, sort, &window);
  if (keyword == "HALF-LIFE") return std::make_unique<THlfDlg>(module, sort, &window);
  if (keyword == "SAMPLE") return std::make_unique<TSmplDlg>(module, sort, &window);
  // PART-DET is the only dialog here that also receives the program directory.
  if (keyword == "PART-DET") return std::make_unique<TPrtDetDlg>(module, sort, window.Paths().ProgramDir, &window);
  if (keyword == "RAD-DET") return std::make_unique<TRdDetDlg>(module, sort, &window);
  if (keyword == "LEVEL-PROP") return std::make_unique<TLvlPrpDlg>(module, sort, &window);
  if (keyword == "MONITOR") return std::make_unique<TMntDlg>(setup, &window);
  if (keyword == "ASSUMED") return std::make_unique<TAssmDlg>(setup, &window);
  if (keyword == "MISC-COL") return std::make_unique<TMscDlg>(module, &window);
  // EN-SEC and MOM-SEC share TSecDlg; for MOM-SEC the dialog is switched with
  // SetSecondaryKind(false).
  if (keyword == "EN-SEC" || keyword == "MOM-SEC") {
    auto dialog = std::make_unique<TSecDlg>(module, sort, &window);
    if (keyword == "MOM-SEC") dialog->SetSecondaryKind(false);
    return dialog;
  }
  // No branch matched, so the keyword has no editor.
  return nullptr;
}

static std::unique_ptr<TKeywordDlg> NewKeywordDialog(TMainFrm& window, const std::string& keyword, bool editMode) {
  TDtMd* module = window.DataModule();
  // To the caller, null here means the same as "no editor": the dialog cannot open without a
  // connected store.
  if (KeywordNeedsDictionaries(keyword) && (module == nullptr || !module->Connected())) return nullptr;

  // The coded-keyword lookup is tested first, so any keyword it knows gets TCodDlg even if its
  // name also matches a later branch.
  if (FindCodedKeywordDialog(keyword) != nullptr) return std::make_unique<TCodDlg>(*module, keyword, &window);
  if (keyword == "FACILITY") {
    std::vector<std::string> institutes;
    // The institute codes come from the first subentry of the active page; with no active editor
    // the dialog opens with an empty list.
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
  if (keyword == "REFERENCE") return std::make_unique<TRfrnDlg>(*module, &window);
  if (keyword == "STATUS") return std::make_unique<TStatDlg>(*module, &window);
  if (keyword == "REL-REF") return std::make_unique<TRelRefDlg>(*module, &window);
  if (keyword == "MONIT-REF") return std::make_unique<TMntRefDlg>(*module, &window);
  if (keyword == "REACTION")
    return std::make_unique<TRctDlg>(MakeReactionFrameSetup(module, window.Settings(), window.Paths()), &window);
  // Every keyword not matched above ends up here: it gets one of the nuclide editors, or null.
  return NewNuclideEditorDialog(window, *module, keyword);
}

std::unique_ptr<TKeywordDlg> CreateKeywordDialog(TMainFrm& window, const std::string& keyword, bool editMode) {
  std::unique_ptr<TKeywordDlg> dialog = NewKeywordDialog(window, keyword, editMode);
  // "Spell Checking" of the free-text frame: Hunspell, and the codes of the loaded dictionaries.
  if (dialog != nullptr && dialog->TextFrame() != nullptr) {
    const TDtMd* module = window.DataModule();
    // The lambda captures the module pointer as it is at creation, so the frame checks words
    // against the dictionaries that were loaded when the dialog was made.
    dialog->TextFrame()->SpellCheck = [module](TTtlFr& frame) { SpellCheckFrame(frame, module); };
  }
  return dialog;
}

void FillDialogForEdit(TKeywordDlg& dialog, const std::string& keyword, const std::vector<std::string>& text,
                       bool pointerFlag, int caretLine) {
  // REACTION, coded, TITLE and AUTHOR dialogs load themselves and return before the generic path.
  // Only REACTION receives pointerFlag and caretLine.
  if (auto* reaction = dynamic_cast<TRctDlg*>(&dialog)) {
    reaction->PrepareEdit(text, pointerFlag, caretLine);
    return;
  }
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
  // Generic path: the options are hidden and the lines are loaded as given.
  dialog.HideOptions();
  dialog.SetLines(text);
  // The reference, decay-data, nuclide-field and heading editors keep their own caption and topics
  // when they edit.
  if (IsOneOf(keyword, kReferenceKeywords) || FindNuclideEditorDialog(keyword) != nullptr) return;
  // Free-text dialogs are skipped here. The rest get edit-mode help topics, marked as coded only
  // for FACILITY and ERR-ANALYS.
  if (dynamic_cast<TTitlDlg*>(&dialog) == nullptr)
    SetEditTopics(dialog, keyword, keyword == "FACILITY" || keyword == "ERR-ANALYS");
}

// The keyword argument is unused; the dialog's type alone decides what is read.
DialogOutcome ReadDialogOutcome(TKeywordDlg& dialog, const std::string&) {
  DialogOutcome outcome;
  // TITLE is the only dialog that fills commentLines and noTitle; it returns before the generic
  // Lines call.
  if (auto* title = dynamic_cast<TTtlDlg*>(&dialog)) {
    outcome.lines = title->TitleLines();
    outcome.commentLines = title->CommentLines();
    outcome.noTitle = title->NoTitle();
    return outcome;
  }
  outcome.lines = dialog.Lines();
  if (auto* reaction = dynamic_cast<TRctDlg*>(&dialog)) outcome.pointerMode = reaction->PointerUsed();
  // pointerMode stays false for dialogs that are neither REACTION nor nuclide editors.
  if (auto* nuclides = dynamic_cast<TNuclideEditorDlg*>(&dialog)) outcome.pointerMode = nuclides->PointerMode();
  return outcome;
}

void SetDialogPointerState(TKeywordDlg& dialog, bool pointerState) {
  // Dialogs that are not nuclide editors ignore the state.
  if (auto* nuclides = dynamic_cast<TNuclideEditorDlg*>(&dialog)) nuclides->SetPointerState(pointerState);
}

}  // namespace quillet
