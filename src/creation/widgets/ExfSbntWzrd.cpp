/*
 * Builds the data-subentry wizard on TSubentryWizard. The number-and-placement group goes into the
 * base class's top layout. Below it are five nodes: the context page of check boxes, a REACTION
 * frame, tabs of BIB keyword frames, the COMMON frame and a DATA table. REACTION is registered as
 * a fixed keyword and six BIB keywords as optional ones, each tied to its context box through a
 * local lookup. OK is gated by CanCreate, which checks the number. As in the SUBENTRY001 wizard,
 * the ERR-ANALYS heading dataset stays filtered from construction until destruction.
 */
#include "creation/widgets/ExfSbntWzrd.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/widgets/QtText.h"
#include "creation/widgets/DialogKeys.h"
#include "creation/widgets/ExfDatFrm.h"
#include "creation/widgets/KeywordFrames.h"
#include "dictionary/dataset.h"
#include "creation/widgets/SubentryNumber.h"
#include "reactions/frame_setup.h"
#include "reactions/widgets/ExfRctFrm.h"
#include "tables/widgets/CmnFrm.h"

namespace quillet {

TExfSbntWzrdDlg::TExfSbntWzrdDlg(TDtMd& module, const ReactionFrameSetup& setup, QWidget* parent, Prompter* prompter)
    : TSubentryWizard(module, parent, prompter) {
  setObjectName(QStringLiteral("ExfSbntWzrdDlg"));
  setWindowTitle(QStringLiteral("SUBENTRY Wizard"));
  SetOkHint(QStringLiteral("Create and insert new SUBENTRY"));
  number_ = new TSubentNumberGrp(QStringLiteral("SUBENTRY Input Option"), QStringLiteral("After the Current SUBENTRY"),
                                 QStringLiteral("CrSbBtn"), QStringLiteral("End of File"), QStringLiteral("EndBtn"), this);
  TopLayout()->addWidget(number_->NumberGroup());
  TopLayout()->addWidget(number_->OptionGroup(), 1);

  // Page 0: the context.
  auto* context = new QWidget;
  context->setObjectName(QStringLiteral("CntxtPg"));
  auto* contextLayout = new QVBoxLayout(context);
  auto* group = new QGroupBox(QStringLiteral("Context of SUBENTRY 2"));
  auto* groupLayout = new QVBoxLayout(group);
  auto* bib = new QGroupBox(QStringLiteral("BIB section"));
  bib->setObjectName(QStringLiteral("CntxtBibGrp"));
  auto* bibLayout = new QVBoxLayout(bib);
  QCheckBox* common = nullptr;
  std::vector<std::pair<std::string_view, QCheckBox*>> boxes;
  for (std::string_view keyword : {"SAMPLE", "METHOD", "ANALYSIS", "ERR-ANALYS", "DETECTOR"}) {
    boxes.emplace_back(keyword, ContextBox(keyword));
    bibLayout->addWidget(boxes.back().second);
  }
  // The COMMON box sits between DETECTOR and STATUS on the page but is not in the list, because it
  // is linked to the COMMON node rather than to a keyword frame.
  common = new QCheckBox(QStringLiteral("COMMON section"));
  common->setObjectName(QStringLiteral("CmnChbx"));
  bibLayout->addWidget(common);
  // STATUS gets a box like the other keywords, so the page 2 lookup finds it too.
  boxes.emplace_back("STATUS", ContextBox("STATUS"));
  bibLayout->addWidget(boxes.back().second);
  // The subentry's DATA table, written in place of NODATA (ticked at opening; an empty table
  // still gives NODATA).
  auto* data = new QCheckBox(QStringLiteral("DATA section"));
  data->setObjectName(QStringLiteral("DtChBx"));
  data->setChecked(true);
  bibLayout->addWidget(data);
  groupLayout->addWidget(bib);
  contextLayout->addWidget(group);
  contextLayout->addStretch();
  // Returns the box of a keyword, or nullptr if it has none. The explicit cast gives both returns
  // the type QCheckBox*, so the lambda's return type can be deduced. All six keywords of page 2
  // are in the list, so here it never yields nullptr.
  auto box = [&](std::string_view keyword) {
    for (const auto& [k, b] : boxes)
      if (k == keyword) return b;
    return static_cast<QCheckBox*>(nullptr);
  };

  // Page 1: REACTION.
  ReacFrm = new TReacFrm;
  ReacFrm->Init(setup, false);
  AddFixedKeyword("REACTION", ReacFrm->TextFrame());
  // The lambda reads the REACTION frame each time it is called, so the base class gets the frame's
  // state at that moment, not at construction.
  ReactionPointer = [this] { return ReacFrm->PointerUsed(); };

  // Page 2: the keyword frames.
  QTabWidget* frames = MakeFrameTabs(QStringLiteral("KwdTabs"));
  errHeadings_ = &ErrAnalysHeadings(module);
  errHeadings_->SetFiltered(true);
  for (std::string_view keyword : {"METHOD", "DETECTOR", "ANALYSIS", "SAMPLE", "ERR-ANALYS", "STATUS"}) {
    // Unlike the SUBENTRY001 wizard, no settings are passed to the keyword frames here.
    const KeywordFrame frame = MakeKeywordFrame(module, keyword, prompter);
    frames->addTab(frame.frame, ToQt(keyword));
    AddOptionalKeyword(keyword, box(keyword), frame.frame, frame.text);
  }

  const int contextNode = AddNode(QStringLiteral("SUBENTRY Context"), context, -1);
  AddNode(QStringLiteral("REACTION"), ReacFrm, contextNode);
  AddNode(QStringLiteral("BIB SECTION"), frames, contextNode);
  const int commonNode = AddNode(QStringLiteral("COMMON SECTION"), CommonFrame(), contextNode);
  // Links the COMMON node to the "COMMON section" box, just as the DATA node is linked to the
  // "DATA section" box below.
  SetCommonNode(commonNode, contextNode, common);
  auto* table = new TDatFrm(module);
  // The DATA table shares the wizard's prompter, which may be nullptr.
  table->SetPrompter(prompter);
  // The DATA node, its table and the "DATA section" box are linked in one call, and the node is a
  // child of the context node.
  SetDataNode(AddNode(QStringLiteral("DATA SECTION"), table, contextNode), table, data);
  // The context node is the first node added, so the wizard opens on the context page.
  SelectNode(contextNode);
  resize(980, 700);
  ReturnPressesNoButton(*this);
}

// Undoes the filtering set in the constructor on the module's dataset.
TExfSbntWzrdDlg::~TExfSbntWzrdDlg() {
  if (errHeadings_ != nullptr) errHeadings_->SetFiltered(false);
}

// afterEnabled reports whether the file has a subentry; "After the Current SUBENTRY" is offered
// only when it is true.
void TExfSbntWzrdDlg::SetSuggestions(int afterCurrent, int endOfFile, bool afterEnabled) {
  number_->SetSuggestions(afterCurrent, endOfFile, afterEnabled);
}

void TExfSbntWzrdDlg::SetNumbersInUse(std::vector<int> numbers) { number_->SetNumbersInUse(std::move(numbers)); }

// Runs when the user tries to create. A number the group refuses returns false, and the message
// goes through the base class's Messages().
bool TExfSbntWzrdDlg::CanCreate() { return number_->NumberAccepted(Messages()); }

std::string TExfSbntWzrdDlg::NumberText() const { return number_->NumberText(); }

SubentryPlace TExfSbntWzrdDlg::Place() const { return number_->Place(); }

}  // namespace quillet
