/*
 * Builds the coded-keyword dialog: the constructor looks the keyword up among the coded dialogs,
 * places a TCodFrm on that keyword's dataset in the dialog and applies the new-input caption and
 * help topics, and EditKeyword later switches to the edit texts and loads lines.
 */
#include "editors/widgets/ExfCdDlg.h"

#include <QVBoxLayout>

#include <stdexcept>

#include "core/widgets/QtText.h"
#include "dictionary/data_module.h"
#include "editors/code_frame.h"
#include "editors/widgets/ExfCdFrm.h"

namespace quillet {

namespace {

// Caption and both help topics always come from one DialogText, so they cannot disagree.
void ApplyDialogText(TKeywordDlg& dialog, const DialogText& text) {
  dialog.setWindowTitle(ToQt(text.caption));
  dialog.SetTopics(ToQt(text.lexforTopic), ToQt(text.programTopic));
}

}  // namespace

TCodDlg::TCodDlg(TDtMd& module, std::string_view keyword, QWidget* parent, Prompter* prompter)
    : TKeywordDlg(parent, prompter), keyword_(keyword) {
  const CodedKeywordDialog* coded = FindCodedKeywordDialog(keyword);
  // An unknown keyword throws before the code frame is created.
  if (coded == nullptr) throw std::invalid_argument("no coded dialog for the keyword " + keyword_);
  setObjectName(QStringLiteral("CodDlg"));

  CdFrm = new TCodFrm(module);
  ContentLayout()->addWidget(CdFrm, 1);
  SetTextFrame(CdFrm->TextFrame());

  // Keyword first, then dataset, then FillList, the order TCodFrm expects.
  CdFrm->SetKeyword(keyword_);
  CdFrm->SetDataset(module.DataSet(coded->dataset));
  CdFrm->FillList();
  ApplyDialogText(*this, CodedNewDialogText(*coded));
  resize(720, 480);
}

TCodDlg::~TCodDlg() = default;

void TCodDlg::EditKeyword(const TextLines& lines) {
  HideOptions();
  ApplyDialogText(*this, CodedEditDialogText(keyword_));
  SetLines(lines);
}

}  // namespace quillet
