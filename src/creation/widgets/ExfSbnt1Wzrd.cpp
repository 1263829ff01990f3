/*
 * Builds the SUBENTRY001 wizard on TSubentryWizard. It makes three page widgets and registers
 * TITLE, AUTHOR, INSTITUTE and REFERENCE as fixed keywords and seven context keywords as optional
 * ones, each tied to its check box. Only after that does it add the tree nodes and link the COMMON
 * node to its box. The ERR-ANALYS heading dataset of the module is switched to filtered while the
 * wizard exists and back in the destructor.
 */
#include "creation/widgets/ExfSbnt1Wzrd.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/settings.h"
#include "core/widgets/QtText.h"
#include "creation/widgets/DialogKeys.h"
#include "creation/widgets/KeywordFrames.h"
#include "dictionary/dataset.h"
#include "tables/widgets/CmnFrm.h"

namespace quillet {

TExfSbnt1WzrdDlg::TExfSbnt1WzrdDlg(TDtMd& module, TSettings& settings, QWidget* parent, Prompter* prompter)
    : TSubentryWizard(module, parent, prompter) {
  setObjectName(QStringLiteral("ExfSbnt1WzrdDlg"));
  setWindowTitle(QStringLiteral("SUBENTRY001 Wizard"));
  SetOkHint(QStringLiteral("Create and insert SUBENTRY1"));
  useSpaceInAuthorList_ = settings.UseSpaceInAuthorList;

  // Page 0: the obligatory keywords.
  QTabWidget* obligatory = MakeFrameTabs(QStringLiteral("OblTabs"));
  for (std::string_view keyword : {"TITLE", "AUTHOR", "INSTITUTE", "REFERENCE"}) {
    const KeywordFrame frame = MakeKeywordFrame(module, keyword, prompter, &settings);
    obligatory->addTab(frame.frame, ToQt(keyword));
    AddFixedKeyword(keyword, frame.text);
  }

  // Page 1: the context.
  auto* context = new QWidget;
  context->setObjectName(QStringLiteral("CntxtPg"));
  auto* contextLayout = new QVBoxLayout(context);
  auto* group = new QGroupBox(QStringLiteral("Context of SUBENTRY 001"));
  auto* groupLayout = new QVBoxLayout(group);
  auto* bib = new QGroupBox(QStringLiteral("BIB section"));
  bib->setObjectName(QStringLiteral("CntxtBibGrp"));
  auto* bibLayout = new QVBoxLayout(bib);
  // Each keyword is paired with its box so that page 2, which lists the keywords in another order,
  // can find the box by name.
  std::vector<std::pair<std::string_view, QCheckBox*>> boxes;
  for (std::string_view keyword : {"FACILITY", "SAMPLE", "METHOD", "INC-SOURCE", "ANALYSIS", "ERR-ANALYS", "DETECTOR"}) {
    boxes.emplace_back(keyword, ContextBox(keyword));
    bibLayout->addWidget(boxes.back().second);
  }
  auto* common = new QCheckBox(QStringLiteral("COMMON section"));
  common->setObjectName(QStringLiteral("CmnChbx"));
  bibLayout->addWidget(common);
  groupLayout->addWidget(bib);
  contextLayout->addWidget(group);
  contextLayout->addStretch();

  // Page 2: the frames of the context's keywords, in the order they are written.
  QTabWidget* frames = MakeFrameTabs(QStringLiteral("KwdTabs"));
  // Filtering is turned on before any keyword frame is made and stays on until the destructor
  // runs.
  errHeadings_ = &ErrAnalysHeadings(module);
  errHeadings_->SetFiltered(true);
  for (std::string_view keyword : {"METHOD", "FACILITY", "DETECTOR", "ANALYSIS", "INC-SOURCE", "SAMPLE", "ERR-ANALYS"}) {
    const KeywordFrame frame = MakeKeywordFrame(module, keyword, prompter, &settings);
    frames->addTab(frame.frame, ToQt(keyword));
    // Both lists hold the same seven keywords, so each frame matches exactly one box; METHOD, for
    // example, is third on page 1 and first here.
    for (const auto& [k, box] : boxes)
      if (k == keyword) AddOptionalKeyword(keyword, box, frame.frame, frame.text);
  }

  // AddNode returns the index of the new node, and -1 makes it a top-level node. The Keywords and
  // COMMON nodes are children of the context node.
  AddNode(QStringLiteral("Obligatory information"), obligatory, -1);
  const int contextNode = AddNode(QStringLiteral("Context of SUBENTRY001"), context, -1);
  AddNode(QStringLiteral("Keywords"), frames, contextNode);
  const int commonNode = AddNode(QStringLiteral("COMMON Section"), CommonFrame(), contextNode);
  // Links the COMMON node to the "COMMON section" box of page 1.
  SetCommonNode(commonNode, contextNode, common);
  // Node 0 is the first node added, so the wizard opens on the obligatory keywords.
  SelectNode(0);
  resize(980, 700);
  ReturnPressesNoButton(*this);
}

// The dataset comes from the module and is not owned by the dialog, so it is unfiltered again when
// the wizard goes away.
TExfSbnt1WzrdDlg::~TExfSbnt1WzrdDlg() {
  if (errHeadings_ != nullptr) errHeadings_->SetFiltered(false);
}

}  // namespace quillet
