/*
 * Builds the SF7 particle-considered picker: the shared subfield frame with the particle group and
 * a Combinations group listing the lines of the particle list file. Either Select closes with OK.
 */
#include "reactions/widgets/ExfSf7Dlg.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>

#include "reactions/widgets/ReactionWidgets.h"

namespace quillet {

TSf7Dlg::TSf7Dlg(TDtMd& module, const std::string& programDir, QWidget* parent)
    : TSubfieldDlg(module, '7', QStringLiteral("Particle Concidered"), parent) {
  setObjectName(QStringLiteral("Sf7Dlg"));
  // Stretch 3 against the combinations group's 2 gives the particle grid the larger share of the
  // column.
  SideLayout()->addWidget(MakeParticleGroup("IncBtn", QStringLiteral("Take highlighted particle")), 3);
  connect(ParticleSelect(), &QPushButton::clicked, this, [this] { Take(HighlightedParticle()); });

  auto* group = new QGroupBox(QStringLiteral("Combinations"), this);
  group->setObjectName(QStringLiteral("CmbGrpBx"));
  auto* layout = new QVBoxLayout(group);
  CmbLst = MakeLineList(group, "CmbLst");
  auto* select = MakeButton(group, "Select", "CmbBtn", "Take highlighted combination of codes");
  layout->addWidget(CmbLst);
  layout->addWidget(select);
  SideLayout()->addWidget(group, 2);
  connect(select, &QPushButton::clicked, this, [this] { Take(SelectedLine(CmbLst)); });

  // If the file fails to load, the list stays empty.
  if (store_.LoadListFile(programDir, kParticleListFile)) FillLines(CmbLst, store_.Lines());
}

TSf7Dlg::~TSf7Dlg() { ReleaseOnce(); }

void TSf7Dlg::Release() {
  // Frees the list file only when it loaded, then lets the base release the particle table and
  // filters.
  if (store_.Loaded()) store_.FreeListFile();
  TSubfieldDlg::Release();
}

}  // namespace quillet
