/*
 * Builds the "Data Plotting" window from a chart view on the left and a side column holding the
 * file name and three buttons. The prompter and settings go to the chart before it is cleared. The
 * curve dialog is made once here, bound to the same page, index and chart. Each "Add Curves" click
 * therefore reopens that one dialog, which adds to the shared chart. "Delete Curves" only clears
 * the chart, and the dialog stays as it is.
 */
#include "charts/widgets/ExfNewGrph.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "charts/widgets/ExfChrtFrm.h"
#include "charts/widgets/ExfCrvSlct.h"

namespace quillet {

TNewGrphDlg::TNewGrphDlg(const EditorLines& page, const DataIndex& index, const QString& fileName, Prompter& prompter,
                         TSettings* settings, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("NewGrphDlg"));
  setWindowTitle(QStringLiteral("Data Plotting"));
  chart_ = new TChrtFrm(this);
  chart_->SetPrompter(&prompter);
  chart_->SetSettings(settings);
  chart_->ClearChart();

  // QFileInfo::fileName keeps only the part after the last separator, so "/some/folder/13731.txt"
  // shows as "13731.txt".
  auto* name = new QLabel(QFileInfo(fileName).fileName(), this);
  name->setObjectName(QStringLiteral("FlNmLbl"));
  name->setAlignment(Qt::AlignCenter);
  name->setWordWrap(true);
  QFont font = name->font();
  font.setBold(true);
  font.setUnderline(true);
  name->setFont(font);
  auto button = [this](const QString& caption, const char* objectName) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(QString::fromLatin1(objectName));
    // With auto-default off, Enter pressed in the window does not click whichever of these buttons
    // has focus.
    b->setAutoDefault(false);
    return b;
  };
  QPushButton* add = button(QStringLiteral("Add Curves"), "AddCrvBtn");
  QPushButton* remove = button(QStringLiteral("Delete Curves"), "DelCrvBtn");
  QPushButton* exit = button(QStringLiteral("EXIT"), "ExtBtn");
  auto* side = new QVBoxLayout;
  side->addWidget(name);
  side->addSpacing(12);
  side->addWidget(add);
  side->addWidget(remove);
  side->addStretch(1);
  side->addWidget(exit);
  auto* layout = new QHBoxLayout(this);
  // Stretch factor 1 gives all extra width to the chart, while the side column keeps its natural
  // width.
  layout->addWidget(chart_, 1);
  layout->addLayout(side);

  curves_ = new TCrvSlctDlg(page, index, *chart_, prompter, this);
  // exec is modal and returns only after the curve dialog is closed.
  connect(add, &QPushButton::clicked, this, [this] { curves_->exec(); });
  connect(remove, &QPushButton::clicked, this, [this] { chart_->ClearChart(); });
  connect(exit, &QPushButton::clicked, this, &QDialog::accept);
  resize(1200, 800);
}

TNewGrphDlg::~TNewGrphDlg() = default;

}  // namespace quillet
