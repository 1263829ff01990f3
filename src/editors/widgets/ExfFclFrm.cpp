/*
 * Builds the FACILITY editor: a code frame on the facility dictionary above a group with an
 * editable institute list, "Search" and "Add to string". TFacDlg places the frame, hands the code
 * frame's text frame to the keyword dialog, then calls Initialize, which points the code frame at
 * the facility dataset and fills the institute list. "Add to string" checks the typed institute
 * and its status before putting the code into the current parenthesis group, and it is enabled
 * only while the list holds text.
 */
#include "editors/widgets/ExfFclFrm.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "core/prompter.h"
#include "core/widgets/QtText.h"
#include "dictionary/data_module.h"
#include "dictionary/dataset.h"
#include "editors/code_frame.h"
#include "editors/widgets/ExfCdFrm.h"
#include "editors/widgets/ExfTTlFrm.h"

namespace quillet {

TFclFrm::TFclFrm(TDtMd& module, QWidget* parent)
    : QWidget(parent), module_(module), institutes_(module.DataSet("InstTbl")) {
  setObjectName(QStringLiteral("FclFrm"));

  CdFrm = new TCodFrm(module_);
  CdFrm->SetDictionaryCaption(QStringLiteral("Facility Dictionary"));

  InstGrp = new QGroupBox(QStringLiteral("Institute Dictionary"));
  InstGrp->setObjectName(QStringLiteral("InstGrp"));
  CmbBx = MakeCodeList();
  AddBtn = new QPushButton(QStringLiteral("Add to string"));
  AddBtn->setObjectName(QStringLiteral("AddBtn"));
  AddBtn->setToolTip(QStringLiteral("Add Institute code to the same parenthesis"));
  AddBtn->setAutoDefault(false);
  FndBtn = new QPushButton(QStringLiteral("Search"));
  FndBtn->setObjectName(QStringLiteral("FndBtn"));
  FndBtn->setToolTip(QStringLiteral("Find Institute code in dictionary"));
  FndBtn->setAutoDefault(false);

  for (QPushButton* button : {AddBtn, FndBtn}) button->setMinimumWidth(kCodeButtonWidth);

  // Lined up with the facility list above: "Add to string" under "Add to String".
  auto* row = new QHBoxLayout(InstGrp);
  row->addWidget(CmbBx, 1);
  row->addWidget(FndBtn);
  row->addSpacing(8);
  // Puts AddBtn under the code frame's button column by leaving a gap as wide as that frame's
  // child named "NewBtn" (the larger of its size hint and minimum width) plus one layout spacing.
  const QPushButton* newCode = CdFrm->findChild<QPushButton*>(QStringLiteral("NewBtn"));
  row->addSpacing(std::max(newCode->sizeHint().width(), newCode->minimumWidth()) + row->spacing());
  row->addWidget(AddBtn);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(8);
  layout->addWidget(CdFrm, 1);
  layout->addWidget(InstGrp);

  connect(CmbBx, &QComboBox::editTextChanged, this, [this] { UpdateButtons(); });
  connect(AddBtn, &QPushButton::clicked, this, &TFclFrm::AddBtnClick);
  connect(FndBtn, &QPushButton::clicked, this, &TFclFrm::FndBtnClick);
  UpdateButtons();
}

TFclFrm::~TFclFrm() = default;

void TFclFrm::Initialize(const std::vector<std::string>& namedInstitutes) {
  // FillList runs only after both the keyword and the facility dataset are set, so the list is
  // built from that dataset.
  CdFrm->SetKeyword(std::string(kFacilityDialog.keyword));
  CdFrm->SetDataset(module_.DataSet(kFacilityDialog.dataset));
  CdFrm->FillList();

  // Either only the named institutes, or every institute name of InstTbl in row order; only in the
  // second case is the dataset's filter switched off, and nothing here turns it back on.
  if (ListNamedInstitutesOnly(namedInstitutes)) {
    FillCodeList(CmbBx, namedInstitutes, false);
  } else {
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(institutes_.RecordCount()));
    for (int row = 0; row < institutes_.RecordCount(); ++row) names.emplace_back(institutes_.NameAt(row));
    FillCodeList(CmbBx, std::move(names), true);
    institutes_.SetFiltered(false);
  }
  // Filling the list may change its text, so AddBtn's state is worked out again.
  UpdateButtons();
}

Prompter& TFclFrm::DialogPrompter() { return CdFrm->DialogPrompter(); }

void TFclFrm::UpdateButtons() { AddBtn->setEnabled(!CmbBx->currentText().isEmpty()); }

void TFclFrm::AddBtnClick() {
  const std::optional<std::string> code =
      ExtractInstituteCode(FromQt(CmbBx->currentText()), institutes_, DialogPrompter());
  // The status check runs only once a code was extracted, so a rejected code never leads to a
  // status prompt.
  if (!code || !StatusAllowsInsert(institutes_, DialogPrompter())) return;
  // Adds the code to the open group, turning (CYCLO) into (CYCLO,1USABNL).
  CdFrm->TextFrame()->AddCodeToGroup(*code);
  ClearCodeList(CmbBx);
}

void TFclFrm::FndBtnClick() {
  SearchIntoList(module_, institutes_, CmbBx, this, DialogPrompter());
  // The search may have changed the list's text, so AddBtn is refreshed afterwards.
  UpdateButtons();
}

TFacDlg::TFacDlg(TDtMd& module, const std::vector<std::string>& namedInstitutes, QWidget* parent,
                 Prompter* prompter)
    : TKeywordDlg(parent, prompter) {
  setObjectName(QStringLiteral("FacDlg"));
  setWindowTitle(ToQt(kFacilityDialog.caption));
  FclFrm = new TFclFrm(module);
  ContentLayout()->addWidget(FclFrm, 1);
  // The text frame is handed over before Initialize, so the keyword dialog reads and writes the
  // facility text frame from the start.
  SetTextFrame(FclFrm->CodeFrame()->TextFrame());
  FclFrm->Initialize(namedInstitutes);
  SetTopics(ToQt(kFacilityDialog.lexforTopic), ToQt(kFacilityDialog.programTopic));
  resize(720, 540);
}

TFacDlg::~TFacDlg() = default;

}  // namespace quillet
