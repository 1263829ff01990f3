/*
 * Builds the SF3 process picker on top of the shared subfield dialog: a filtered process grid, the
 * particle grid and a combinations list loaded from the process list file. The module's scroll
 * hook is borrowed so each move in the particle table reloads the combinations block for the
 * current particle. Release gives back the hook, the process table's filter state and the list
 * file before the base releases the particle table.
 */
#include "reactions/widgets/ExfSf3Dlg.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>

#include "dictionary/data_module.h"
#include "dictionary/dictionary_text.h"
#include "dictionary/widgets/DatasetGrid.h"
#include "reactions/widgets/ReactionWidgets.h"

namespace quillet {

TSf3Dlg::TSf3Dlg(TDtMd& module, const std::string& programDir, QWidget* parent)
    : TSubfieldDlg(module, '3', QStringLiteral("Process"), parent), processTable_(module.DataSet("PrcTbl")) {
  setObjectName(QStringLiteral("Sf3Dlg"));
  // The caller's filter flag is kept so Release can give it back instead of forcing it off.
  processFiltered_ = processTable_.Filtered();
  processTable_.SetFiltered(true);
  processTable_.Open();

  auto* processes = new QGroupBox(QStringLiteral("Process Code"), this);
  processes->setObjectName(QStringLiteral("PrcGrpBx"));
  auto* processLayout = new QVBoxLayout(processes);
  PrcGrd = new TDatasetGrid({{"Name", QStringLiteral("Process")}}, processes);
  PrcGrd->setObjectName(QStringLiteral("PrcGrd"));
  PrcGrd->horizontalHeader()->setStretchLastSection(true);
  PrcGrd->SetDataset(&processTable_);
  auto* processSelect = MakeButton(processes, "Select", "PrcBtn", "Take highlighted process");
  processLayout->addWidget(PrcGrd);
  processLayout->addWidget(processSelect);
  SideLayout()->addWidget(processes, 1);

  auto* lower = new QHBoxLayout;
  QGroupBox* particles = MakeParticleGroup("Button2", QStringLiteral("Take highlighted particle or combination of codes"));
  lower->addWidget(particles, 1);
  auto* combinations = new QGroupBox(QStringLiteral("Combinations"), this);
  combinations->setObjectName(QStringLiteral("CmbGrpBx"));
  auto* combinationLayout = new QVBoxLayout(combinations);
  CmbLst = MakeLineList(combinations, "CmbLst");
  combinationLayout->addWidget(CmbLst);
  lower->addWidget(combinations, 1);
  SideLayout()->addLayout(lower, 1);

  connect(processSelect, &QPushButton::clicked, this, [this] { Take(HighlightedProcess()); });
  connect(ParticleSelect(), &QPushButton::clicked, this, [this] {
    // While the particle has combinations, Button2 takes the selected combination; only an empty
    // list falls back to the particle.
    Take(CmbLst->count() > 0 ? SelectedLine(CmbLst) : HighlightedParticle());
  });

  store_.LoadListFile(programDir, kProcessListFile);
  // The previous hook and flag are saved so Release can put them back; until then every
  // particle-table scroll calls RefreshCombinations.
  savedScroll_ = module_.OnIncScroll;
  savedNotify_ = module_.IncScrollNotify;
  module_.OnIncScroll = [this] { RefreshCombinations(); };
  module_.IncScrollNotify = true;
  // Fills the list for the row that is current at opening, since no scroll has happened yet.
  RefreshCombinations();
}

TSf3Dlg::~TSf3Dlg() { ReleaseOnce(); }

void TSf3Dlg::RefreshCombinations() {
  const Dataset* particles = ParticleGrid() != nullptr ? ParticleGrid()->CurrentDataset() : nullptr;
  std::vector<std::string> lines;
  // A RecNo() of 0 or less means there is no current particle record, which leaves the list empty;
  // Code is trimmed before it is used as the block key.
  if (particles != nullptr && particles->RecNo() > 0)
    lines = store_.BlockLines(TrimText(particles->FieldByName("Code")));
  FillLines(CmbLst, lines);
}

std::string TSf3Dlg::HighlightedProcess() const {
  // Empty when the process grid has no rows or no current row, so Select then takes nothing.
  if (PrcGrd->RowCount() == 0 || PrcGrd->CurrentRow() < 0) return {};
  return std::string(processTable_.NameAt(PrcGrd->CurrentRow()));
}

void TSf3Dlg::Release() {
  // The scroll hook is restored first, so no later particle-table move calls back into this dialog
  // once its store and grid are released; the grid is detached before its table closes.
  module_.IncScrollNotify = savedNotify_;
  module_.OnIncScroll = savedScroll_;
  PrcGrd->SetDataset(nullptr);
  processTable_.Close();
  processTable_.SetFiltered(processFiltered_);
  if (store_.Loaded()) store_.FreeListFile();
  TSubfieldDlg::Release();
}

}  // namespace quillet
