/*
 * Builds the SF2 incident-particle picker: the shared subfield frame plus the particle group,
 * whose Select takes the highlighted particle and closes with OK.
 */
#include "reactions/widgets/ExfSf2Dlg.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QPushButton>

namespace quillet {

TSf2Dlg::TSf2Dlg(TDtMd& module, QWidget* parent)
    : TSubfieldDlg(module, '2', QStringLiteral("Incident Particle"), parent) {
  setObjectName(QStringLiteral("Sf2Dlg"));
  SideLayout()->addWidget(MakeParticleGroup("PrtSlctBtn", QStringLiteral("Take highlighted particle")));
  connect(ParticleSelect(), &QPushButton::clicked, this, [this] { Take(HighlightedParticle()); });
}

// Releases here as the base requires; when done already ran, ReleaseOnce does nothing.
TSf2Dlg::~TSf2Dlg() { ReleaseOnce(); }

}  // namespace quillet
