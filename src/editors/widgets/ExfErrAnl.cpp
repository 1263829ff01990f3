/*
 * Builds the ERR-ANALYS editor: a TCodFrm in error-analysis mode over three value groups for
 * minimum, maximum and correlation coefficient. Each value Add button inserts its field's text at
 * the text frame's cursor through ErrValueInsertion and empties that field, and New Record instead
 * builds a whole line from the list's code and all three fields. TErrAnlDlg turns the headings
 * dataset's filter on when it is constructed and off again on whichever comes first, the dialog
 * finishing or being destroyed.
 */
#include "editors/widgets/ExfErrAnl.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/prompter.h"
#include "core/widgets/QtText.h"
#include "core/widgets/FrameButton.h"
#include "dictionary/data_module.h"
#include "dictionary/dataset.h"
#include "editors/code_frame.h"
#include "editors/widgets/ExfCdFrm.h"
#include "editors/widgets/ExfTTlFrm.h"

namespace quillet {

namespace {

QLineEdit* MakeValueField(const char* name) {
  auto* field = new QLineEdit;
  field->setObjectName(QString::fromLatin1(name));
  // Input is capped at 11 characters; the minimum width is that of 13 zeros.
  field->setMaxLength(11);
  field->setMinimumWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("0000000000000")));
  return field;
}

// The first widget, the value field, takes the group's stretch while the buttons keep their
// natural size.
QGroupBox* MakeValueGroup(const QString& caption, const char* name, std::initializer_list<QWidget*> widgets) {
  auto* group = new QGroupBox(caption);
  group->setObjectName(QString::fromLatin1(name));
  auto* row = new QHBoxLayout(group);
  bool first = true;
  for (QWidget* widget : widgets) {
    row->addWidget(widget, first ? 1 : 0);
    first = false;
  }
  return group;
}

}  // namespace

TErrAnlFrm::TErrAnlFrm(TDtMd& module, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("ErrAnlFrm"));

  CodFrm = new TCodFrm(module);
  CodFrm->setObjectName(QStringLiteral("CodFrm"));

  MinVlEdt = MakeValueField("MinVlEdt");
  AddBtn = MakeFrameButton(QStringLiteral("Add"), "AddBtn", QStringLiteral("Add uncertainty minimum value"));
  MaxVlEdt = MakeValueField("MaxVlEdt");
  AddMxBtn = MakeFrameButton(QStringLiteral("Add"), "AddMxBtn", QStringLiteral("Add uncertainty maximum value"));
  NewErrBtn = MakeFrameButton(QStringLiteral("New Record"), "NewErrBtn",
                         QStringLiteral("Create Err-Analys record on input data"));
  CfEdt = MakeValueField("CfEdt");
  CfBtn = MakeFrameButton(QStringLiteral("Add"), "CfBtn", QStringLiteral("Add uncertainty maximum value"));

  auto* values = new QHBoxLayout;
  values->setSpacing(8);
  values->addWidget(MakeValueGroup(QStringLiteral("Minimum Value"), "MinGrp", {MinVlEdt, AddBtn}), 2);
  values->addWidget(MakeValueGroup(QStringLiteral("Maximum Value"), "MaxGrp", {MaxVlEdt, AddMxBtn, NewErrBtn}), 3);
  values->addWidget(MakeValueGroup(QStringLiteral("Correlation Coefficient"), "CfGrp", {CfEdt, CfBtn}), 2);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(8);
  layout->addWidget(CodFrm, 1);
  layout->addLayout(values);

  // Keyword, then dataset, then FillList: the set-up order TCodFrm needs.
  CodFrm->SetKeyword(std::string(kErrAnalysKeyword));
  CodFrm->SetDataset(module.DataSet(kErrAnalysDialog.dataset));
  CodFrm->FillList();

  // Minimum and maximum are inserted as plain values; only the correlation field passes true to
  // ErrValueInsertion.
  connect(AddBtn, &QPushButton::clicked, this, [this] { AddValue(MinVlEdt, false); });
  connect(AddMxBtn, &QPushButton::clicked, this, [this] { AddValue(MaxVlEdt, false); });
  connect(CfBtn, &QPushButton::clicked, this, [this] { AddValue(CfEdt, true); });
  connect(NewErrBtn, &QPushButton::clicked, this, &TErrAnlFrm::NewErrBtnClick);
}

TErrAnlFrm::~TErrAnlFrm() = default;

Prompter& TErrAnlFrm::DialogPrompter() { return CodFrm->DialogPrompter(); }

void TErrAnlFrm::AddValue(QLineEdit* field, bool correlationCoefficient) {
  CodFrm->TextFrame()->InsertAtCursor(ErrValueInsertion(FromQt(field->text()), correlationCoefficient));
  field->clear();
}

void TErrAnlFrm::NewErrBtnClick() {
  Dataset* headings = CodFrm->CurrentDataset();
  if (headings == nullptr) return;
  const std::optional<std::string> code = CodeToInsert(CodFrm->ListText(), *headings, DialogPrompter());
  // Nothing changes unless CodeToInsert yields a code; after that the fields are emptied and the
  // line added.
  if (!code) return;
  const std::string line =
      ErrAnalysRecord(*code, FromQt(MinVlEdt->text()), FromQt(MaxVlEdt->text()), FromQt(CfEdt->text()),
                      DialogPrompter());
  MinVlEdt->clear();
  MaxVlEdt->clear();
  CfEdt->clear();
  CodFrm->TextFrame()->AddLine(line);
  CodFrm->ClearList();
}

TErrAnlDlg::TErrAnlDlg(TDtMd& module, QWidget* parent, Prompter* prompter)
    : TKeywordDlg(parent, prompter), headings_(module.DataSet(kErrAnalysDialog.dataset)) {
  setObjectName(QStringLiteral("ErrAnlDlg"));
  setWindowTitle(ToQt(kErrAnalysDialog.caption));
  // The filter is switched on before TErrAnlFrm is built, so the FillList in its constructor loads
  // only the rows that pass the filter.
  headings_.SetFiltered(true);
  filterOn_ = true;
  ErrAnlFrm = new TErrAnlFrm(module);
  ContentLayout()->addWidget(ErrAnlFrm, 1);
  SetTextFrame(ErrAnlFrm->CodeFrame()->TextFrame());
  SetTopics(ToQt(kErrAnalysDialog.lexforTopic), ToQt(kErrAnalysDialog.programTopic));
  // finished is emitted on both accept and reject; filterOn_ then makes the destructor's call do
  // nothing.
  connect(this, &QDialog::finished, this, [this] { SwitchFilterOff(); });
  resize(720, 560);
}

TErrAnlDlg::~TErrAnlDlg() { SwitchFilterOff(); }

void TErrAnlDlg::SwitchFilterOff() {
  // The guard makes this idempotent, so the filter is switched off at most once per dialog.
  if (!filterOn_) return;
  filterOn_ = false;
  headings_.SetFiltered(false);
}

}  // namespace quillet
