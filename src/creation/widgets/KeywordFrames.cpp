/*
 * Builds the frame a subentry wizard shows for one keyword and pairs it with the text frame that
 * holds that keyword's lines. MakeKeywordFrame tries the coded-keyword table first, then the
 * FACILITY, ERR-ANALYS, STATUS, REFERENCE and AUTHOR frames, and gives any other keyword a
 * free-text frame. Every branch ends in Named. The frames are made without a parent, so the caller
 * owns them once it places them.
 */
#include "creation/widgets/KeywordFrames.h"

#include <stdexcept>

#include "core/settings.h"
#include "core/widgets/QtText.h"
#include "dictionary/data_module.h"
#include "editors/code_frame.h"
#include "editors/widgets/ExfAuth.h"
#include "editors/widgets/ExfCdFrm.h"
#include "editors/widgets/ExfErrAnl.h"
#include "editors/widgets/ExfFclFrm.h"
#include "editors/widgets/ExfRfrnFrm.h"
#include "editors/widgets/ExfStat.h"
#include "editors/widgets/ExfTTlFrm.h"

namespace quillet {

namespace {

// frame and text may be the same object, as in the free-text case. For example, the keyword
// "SAMPLE" gives the object name "SAMPLEFrm".
template <typename Frame>
KeywordFrame Named(Frame* frame, TTtlFr* text, std::string_view keyword, Prompter* prompter) {
  frame->setObjectName(ToQt(keyword) + QStringLiteral("Frm"));
  text->SetPrompter(prompter);
  return {frame, text};
}

}  // namespace

Dataset& ErrAnalysHeadings(TDtMd& module) { return module.DataSet(kErrAnalysDialog.dataset); }

KeywordFrame MakeKeywordFrame(TDtMd& module, std::string_view keyword, Prompter* prompter, TSettings* settings) {
  if (const CodedKeywordDialog* coded = FindCodedKeywordDialog(keyword)) {
    auto* frame = new TCodFrm(module);
    frame->SetKeyword(std::string(keyword));
    frame->SetDataset(module.DataSet(coded->dataset));
    frame->FillList();
    return Named(frame, frame->TextFrame(), keyword, prompter);
  }
  if (keyword == "FACILITY") {
    auto* frame = new TFclFrm(module);
    frame->Initialize({});
    return Named(frame, frame->CodeFrame()->TextFrame(), keyword, prompter);
  }
  if (keyword == "ERR-ANALYS") {
    auto* frame = new TErrAnlFrm(module);
    return Named(frame, frame->CodeFrame()->TextFrame(), keyword, prompter);
  }
  if (keyword == "STATUS") {
    auto* frame = new TStatFrm(module);
    return Named(frame, frame->CodeFrame()->TextFrame(), keyword, prompter);
  }
  if (keyword == "REFERENCE") {
    auto* frame = new TRfrnFrm(module);
    return Named(frame, frame->TextFrame(), keyword, prompter);
  }
  if (keyword == "AUTHOR") {
    // This check runs before any frame is built, so a missing settings pointer leaves nothing
    // behind.
    if (settings == nullptr) throw std::invalid_argument("the AUTHOR frame needs the settings");
    auto* frame = new TAuthFrm(*settings);
    frame->TextFrame()->SetUseSpaceInAuthorList(settings->UseSpaceInAuthorList);
    return Named(frame, frame->TextFrame(), keyword, prompter);
  }
  auto* text = new TTtlFr;
  text->SetLabel(keyword == "TITLE" ? std::string("TITLE :") : std::string(keyword));
  return Named(text, text, keyword, prompter);
}

}  // namespace quillet
