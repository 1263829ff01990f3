/*
 * Builds the keyword frames for the creation dialogs and sets how an accession number is checked.
 * Every frame gets the dialog's prompter and an object name, so messages and lookups work the same
 * in each dialog.
 */
#include "creation/widgets/CreationFrames.h"

#include "dictionary/data_module.h"
#include "editors/code_frame.h"
#include "editors/widgets/ExfCdFrm.h"
#include "editors/widgets/ExfTTlFrm.h"
#include "tables/widgets/CmnFrm.h"

namespace quillet {

QRegularExpression AccessionPattern() { return QRegularExpression(QStringLiteral(R"([^/\\:*?"<>|\x00-\x1f]*)")); }

TTtlFr* CreationFrames::Text(const char* label, const char* name) const {
  auto* frame = new TTtlFr;
  frame->setObjectName(QString::fromLatin1(name));
  frame->SetLabel(label);
  frame->SetPrompter(prompter_);
  return frame;
}

// The dataset is set before FillList, because the list is filled from that dataset.
TCodFrm* CreationFrames::Coded(const char* keyword, const char* dataset, const char* name) const {
  auto* frame = new TCodFrm(module_);
  frame->setObjectName(QString::fromLatin1(name));
  frame->SetKeyword(keyword);
  frame->SetDataset(module_.DataSet(dataset));
  frame->FillList();
  frame->TextFrame()->SetPrompter(prompter_);
  return frame;
}

// Loaded with no columns, so the frame opens with an empty COMMON table.
TComnFrm* CreationFrames::Common(const char* name) const {
  auto* frame = new TComnFrm(module_);
  frame->setObjectName(QString::fromLatin1(name));
  frame->SetPrompter(prompter_);
  frame->Load({});
  return frame;
}

// The filter is set on the module's shared dataset, so every frame reading that dataset sees the
// change.
void CreationFrames::ErrAnalysFilter(bool on) const { module_.DataSet(kErrAnalysDialog.dataset).SetFiltered(on); }

}  // namespace quillet
