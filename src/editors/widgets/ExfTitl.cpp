/*
 * Builds the generic free-text keyword dialog: one TTtlFr sits in the base dialog's content area
 * and is registered as its text frame, so the base reads, fills and checks that frame's lines,
 * while SetKeyword takes caption, label and help topics from FreeTextDialogFor.
 */
#include "editors/widgets/ExfTitl.h"

#include <QVBoxLayout>

#include "core/widgets/QtText.h"
#include "editors/keyword_records.h"
#include "editors/widgets/ExfTTlFrm.h"

namespace quillet {

TTitlDlg::TTitlDlg(QWidget* parent, Prompter* prompter) : TKeywordDlg(parent, prompter) {
  setObjectName(QStringLiteral("TitlDlg"));
  TtlFr_ = new TTtlFr;
  ContentLayout()->addWidget(TtlFr_, 1);
  // Registering hands the frame the dialog's prompter and enables it.
  SetTextFrame(TtlFr_);
  SetEmptyMessage("Information is not defined");
  resize(620, 420);
}

void TTitlDlg::SetLabel(const std::string& label) { TtlFr_->SetLabel(label); }

bool TTitlDlg::SetKeyword(const std::string& keyword, bool editMode) {
  const std::optional<FreeTextDialogSetup> setup = FreeTextDialogFor(keyword, editMode);
  if (!setup) return false;
  setWindowTitle(ToQt(setup->caption));
  SetLabel(setup->label);
  SetTopics(ToQt(setup->lexforTopic), ToQt(setup->programTopic));
  return true;
}

}  // namespace quillet
