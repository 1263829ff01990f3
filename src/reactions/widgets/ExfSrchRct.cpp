/*
 * Runs the reaction-examples search in two modal steps. In TSrchRctDlg the user ticks which of the
 * frame's five values to match. SetReactionExampleSearch turns those ticks into a search on the
 * module, and TExmpRctDlg lists the matching rows of the filtered RctSrchTbl for multi-selection.
 * RunReactionExamples fixes the order: the search dialog is gone before the query is set, and the
 * examples table is closed and the search cleared only after the list dialog is destroyed.
 */
#include "reactions/widgets/ExfSrchRct.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

#include "dictionary/data_module.h"
#include "dictionary/widgets/DatasetGrid.h"
#include "editors/widgets/ExfTTlFrm.h"
#include "reactions/widgets/ReactionWidgets.h"

namespace quillet {

namespace {
// Parallel to boxes_ and ReactionExampleTicks: index i is the same subfield slot in all three.
constexpr std::array<const char*, 5> kBoxCaptions = {"SF1", "SF2", "SF3", "SF4", "SF5-8"};
constexpr std::array<const char*, 5> kBoxNames = {"SF1ChkBx", "SF2ChkBx", "SF3ChkBx", "SF4ChkBx", "SF58ChkBx"};
}  // namespace

TSrchRctDlg::TSrchRctDlg(const ReactionExampleValues& values, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("SrchRctDlg"));
  setWindowTitle(QStringLiteral("Search Reaction Parameters"));
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  const ReactionExampleTicks enabled = ReactionExampleBoxesEnabled(values);
  for (std::size_t i = 0; i < boxes_.size(); ++i) {
    boxes_[i] = new QCheckBox(QString::fromLatin1(kBoxCaptions[i]), this);
    boxes_[i]->setObjectName(QString::fromLatin1(kBoxNames[i]));
    // A disabled box cannot be ticked, so a slot the frame gives no value for never joins the
    // search.
    boxes_[i]->setEnabled(enabled[i]);
    layout->addWidget(boxes_[i]);
  }
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  QPushButton* find = MakeButton(this, "Find", "FndBtn");
  find->setDefault(true);
  buttons->addWidget(find);
  layout->addLayout(buttons);
  connect(find, &QPushButton::clicked, this, &QDialog::accept);
  setMinimumWidth(260);
}

ReactionExampleTicks TSrchRctDlg::Ticks() const {
  ReactionExampleTicks ticks{};
  // A box counts only when it is both enabled and checked, so a disabled slot reads false whatever
  // its check state.
  for (std::size_t i = 0; i < boxes_.size(); ++i) ticks[i] = boxes_[i]->isEnabled() && boxes_[i]->isChecked();
  return ticks;
}

TExmpRctDlg::TExmpRctDlg(Dataset& examples, QWidget* parent) : QDialog(parent), examples_(examples) {
  setObjectName(QStringLiteral("ExmpRctDlg"));
  setWindowTitle(QStringLiteral("Reaction Code  Examples"));
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  // One Code column with an empty header, stretched to the dialog's width.
  ExmpGrd = new TDatasetGrid({{"Code", {}}}, this);
  ExmpGrd->setObjectName(QStringLiteral("ExmpGrd"));
  ExmpGrd->SetMultiSelect(true);
  ExmpGrd->horizontalHeader()->setStretchLastSection(true);
  ExmpGrd->SetDataset(&examples_);
  layout->addWidget(ExmpGrd, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  QPushButton* add = MakeButton(this, "Add Selected Codes", "OKBtn");
  add->setDefault(true);
  QPushButton* close = MakeButton(this, "Close", "CloseBtn");
  buttons->addWidget(add);
  buttons->addWidget(close);
  layout->addLayout(buttons);
  connect(add, &QPushButton::clicked, this, &QDialog::accept);
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  ResizeWithinScreen(this, QSize(520, 480));
}

// The grid lets go of the table before RunReactionExamples closes it, after this dialog's scope
// ends.
TExmpRctDlg::~TExmpRctDlg() { ExmpGrd->SetDataset(nullptr); }

std::vector<std::string> TExmpRctDlg::SelectedCodes() const {
  std::vector<std::string> codes;
  // Rows are read back through the table by row number, so this must run while the table is still
  // open.
  for (int row : ExmpGrd->SelectedRows()) codes.emplace_back(examples_.FieldAt(row, "Code"));
  return codes;
}

void RunReactionExamples(TDtMd& module, const ReactionExampleValues& values, TTtlFr& textFrame, QWidget* parent) {
  ReactionExampleTicks ticks{};
  {
    TSrchRctDlg search(values, parent);
    if (search.exec() != QDialog::Accepted) return;
    ticks = search.Ticks();
  }
  // When no search can be set, nothing has been opened yet, so returning needs no cleanup.
  if (!SetReactionExampleSearch(module, values, ticks)) return;
  Dataset& examples = module.DataSet("RctSrchTbl");
  examples.SetFiltered(true);
  examples.Open();
  {
    TExmpRctDlg dialog(examples, parent);
    // Only an accepted dialog adds lines, one per selected code in SelectedCodes order; Close adds
    // nothing but still reaches the cleanup below.
    if (dialog.exec() == QDialog::Accepted)
      for (const std::string& code : dialog.SelectedCodes()) textFrame.AddLine(ReactionExampleLine(code));
  }
  examples.Close();
  ClearReactionExampleSearch(module);
}

}  // namespace quillet
