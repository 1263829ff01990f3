/*
 * Builds the wizard that collects a whole new entry. On the left is a tree whose nodes are mapped
 * to pages of the stacked widget PgCnt by the helpers of creation/wizard_tree.h, and BACK and NEXT
 * step along those nodes. Page 0 and the pages of subentry 001 have widgets of their own, which
 * Entry() reads directly. The data-subentry pages are shared: one set of frames shows one subentry
 * at a time, while records_ keeps each data subentry's keywords, REACTION, COMMON and DATA.
 * TreeChange is the single path between pages: it saves the page being left into the record of the
 * subentry it showed, then loads the new page from its own subentry's record. shownNode_ and
 * currentSubentry_ must always describe the page on screen, and changing_ marks selections and box
 * updates made by the code itself so that the handlers skip them.
 */
#include "creation/widgets/ExfNewMstr.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/settings.h"
#include "core/widgets/QtText.h"
#include "creation/widgets/DialogKeys.h"
#include "creation/widgets/CreationFrames.h"
#include "creation/widgets/ExfDatFrm.h"
#include "creation/widgets/SubentryWizard.h"
#include "creation/widgets/WindowFit.h"
#include "creation/wizard_tree.h"
#include "dictionary/data_module.h"
#include "editors/widgets/ExfAuth.h"
#include "editors/widgets/ExfCdFrm.h"
#include "editors/widgets/ExfErrAnl.h"
#include "editors/widgets/ExfFclFrm.h"
#include "editors/widgets/ExfRfrnFrm.h"
#include "editors/widgets/ExfTTlFrm.h"
#include "help/help_topics.h"
#include "help/widgets/ExfHelp.h"
#include "reactions/frame_setup.h"
#include "reactions/widgets/ExfRctFrm.h"
#include "tables/widgets/CmnFrm.h"

namespace quillet {

namespace {

// Which further keyword of subentry 001 each page-1 box stands for, in the order of the boxes.
constexpr std::array<std::string_view, 7> kFirstBoxOrder = {"FACILITY", "SAMPLE",     "METHOD",  "INC-SOURCE",
                                                           "ANALYSIS", "ERR-ANALYS", "DETECTOR"};
// The page-4 boxes in their order (the keywords, with "COMMON section" before STATUS).
constexpr std::array<std::string_view, 6> kContextBoxOrder = {"SAMPLE",   "METHOD", "ANALYSIS",
                                                              "ERR-ANALYS", "DETECTOR", "STATUS"};

// Returns the position of keyword in kWizardFirstKeywords, which is the index used by FirstBoxes,
// FirstFrames and FirstTexts. A keyword not found falls back to 0.
std::size_t FirstIndex(std::string_view keyword) {
  for (std::size_t i = 0; i < kWizardFirstKeywords.size(); ++i)
    if (kWizardFirstKeywords[i] == keyword) return i;
  return 0;
}

// Returns the position of keyword in kSubentryKeywords, which is the index used by ContextBoxes,
// BibFrames, BibTexts and a record's KeyOn and KeyText. A keyword not found falls back to 0.
std::size_t SubentryIndex(std::string_view keyword) {
  for (std::size_t i = 0; i < kSubentryKeywords.size(); ++i)
    if (kSubentryKeywords[i] == keyword) return i;
  return 0;
}

QPushButton* WizardButton(const char* name, const char* caption, const char* hint) {
  auto* button = new QPushButton(QString::fromLatin1(caption));
  button->setObjectName(QString::fromLatin1(name));
  button->setToolTip(QString::fromLatin1(hint));
  // With autoDefault off, no wizard button becomes the Return target just by taking focus.
  button->setAutoDefault(false);
  button->setMinimumWidth(110);
  return button;
}

}  // namespace

TNewExfMstrDlg::TNewExfMstrDlg(TDtMd& module, TSettings& settings, const ReactionFrameSetup& setup,
                               QWidget* parent, Prompter* prompter)
    : QDialog(parent), settings_(settings) {
  setObjectName(QStringLiteral("NewExfMstrDlg"));
  setWindowTitle(QStringLiteral("EXFOR file wizard"));
  // The records are reset before the first data subentry is added and its pages are loaded from
  // them.
  records_.ResetForWizard();

  MstrTree = new QTreeWidget;
  MstrTree->setObjectName(QStringLiteral("MstrTree"));
  MstrTree->setHeaderHidden(true);
  MstrTree->setEditTriggers(QAbstractItemView::NoEditTriggers);
  MstrTree->setMinimumWidth(190);
  // Top-level order matters. Item 0 is node 0, item 1 is subentry 001, and each data subentry k is
  // appended at top-level index k, which Node and NodeIndex rely on.
  auto* obligatory = new QTreeWidgetItem(MstrTree, {QStringLiteral("Obligatory information")});
  (void)obligatory;
  auto* first = new QTreeWidgetItem(MstrTree, {QStringLiteral("SUBENTRY1")});
  new QTreeWidgetItem(first, {QStringLiteral("BIB SECTION")});
  new QTreeWidgetItem(first, {QStringLiteral("COMMON SECTION")});

  PgCnt = new QStackedWidget;
  PgCnt->setObjectName(QStringLiteral("PgCnt"));
  // frames builds the coded, text and COMMON frames with module and prompter, and it is a local
  // that ends with the constructor.
  CreationFrames frames(module, prompter);

  // Page 0: the obligatory information.
  {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("ObligSht"));
    EntrEdt = new QLineEdit;
    EntrEdt->setObjectName(QStringLiteral("EntrEdt"));
    EntrEdt->setValidator(new QRegularExpressionValidator(AccessionPattern(), EntrEdt));
    SubUpDn = new QSpinBox;
    SubUpDn->setObjectName(QStringLiteral("SubUpDn"));
    SubUpDn->setRange(kMinCreatedSubentries, kMaxCreatedSubentries);
    SubUpDn->setValue(kMinCreatedSubentries);
    TtlFrm = frames.Text("TITLE", "TtlFrm");
    AuthFrm = new TAuthFrm(settings_);
    AuthFrm->setObjectName(QStringLiteral("AuthFrm"));
    AuthFrm->TextFrame()->SetPrompter(prompter);
    InstFrm = frames.Coded("INSTITUTE", "InstTbl", "InstFrm");
    RfrFrm = new TRfrnFrm(module);
    RfrFrm->setObjectName(QStringLiteral("RfrFrm"));
    RfrFrm->TextFrame()->SetPrompter(prompter);

    auto* head = new QHBoxLayout;
    head->addWidget(new QLabel(QStringLiteral("ENTRY:")));
    head->addWidget(EntrEdt);
    head->addSpacing(24);
    head->addWidget(new QLabel(QStringLiteral("Number of Subentries : ")));
    head->addWidget(SubUpDn);
    head->addStretch(1);
    auto* grid = new QGridLayout;
    // REFERENCE, the widest frame, takes a row of its own, so that the page fits a 1600 pixel screen.
    grid->addWidget(TtlFrm, 0, 0);
    grid->addWidget(AuthFrm, 0, 1);
    grid->addWidget(InstFrm, 1, 0);
    grid->addWidget(RfrFrm, 2, 0, 1, 2);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(head);
    layout->addLayout(grid, 1);
    PgCnt->addWidget(page);
    // CrtBtn is created only later, in BuildButtons; the lambda reads the member only when the
    // text changes, which happens after construction. Trimmed text of five characters or more
    // enables CREATE, so " 1234 " keeps it off.
    connect(EntrEdt, &QLineEdit::textChanged, this,
            [this](const QString& text) { CrtBtn->setEnabled(text.trimmed().size() >= 5); });
    connect(EntrEdt, &QLineEdit::editingFinished, this, &TNewExfMstrDlg::EntrEdtExit);
    connect(SubUpDn, &QSpinBox::valueChanged, this, &TNewExfMstrDlg::SubCountChanged);
  }

  // Page 1 holds the boxes that choose subentry 001's further keywords and its COMMON. It is built
  // here so that its stack index follows page 0.
  BuildFirstContextPage();

  // Page 2: the further keywords of subentry 001, one tab each, in the order of the boxes.
  {
    FirstTabs = new QTabWidget;
    FirstTabs->setObjectName(QStringLiteral("FirstBibTabs"));
    {
      // The filter is on only while this ERR-ANALYS frame is built, and it is switched off again
      // before any other frame is made.
      frames.ErrAnalysFilter(true);
      auto* err = new TErrAnlFrm(module);
      frames.ErrAnalysFilter(false);
      err->setObjectName(QStringLiteral("ErrAnl1Frm"));
      err->CodeFrame()->TextFrame()->SetPrompter(prompter);
      // FirstFrames holds the widget shown as a tab, and FirstTexts holds the text frame whose
      // lines Entry() reads.
      FirstFrames[FirstIndex("ERR-ANALYS")] = err;
      FirstTexts[FirstIndex("ERR-ANALYS")] = err->CodeFrame()->TextFrame();
    }
    TTtlFr* sample = frames.Text("SAMPLE", "Smpl1Frm");
    FirstFrames[FirstIndex("SAMPLE")] = sample;
    FirstTexts[FirstIndex("SAMPLE")] = sample;
    for (auto [keyword, dataset, name] : {std::tuple{"INC-SOURCE", "InsTbl", "IncSrc1Frm"},
                                          std::tuple{"ANALYSIS", "AnlzTbl", "Anlz1Frm"},
                                          std::tuple{"DETECTOR", "DtctTbl", "Dtct1Frm"},
                                          std::tuple{"METHOD", "MthdTbl", "Mthd1Frm"}}) {
      TCodFrm* coded = frames.Coded(keyword, dataset, name);
      FirstFrames[FirstIndex(keyword)] = coded;
      FirstTexts[FirstIndex(keyword)] = coded->TextFrame();
    }
    {
      auto* facility = new TFclFrm(module);
      facility->setObjectName(QStringLiteral("Facil1Frm"));
      facility->Initialize({});
      facility->CodeFrame()->TextFrame()->SetPrompter(prompter);
      FirstFrames[FirstIndex("FACILITY")] = facility;
      FirstTexts[FirstIndex("FACILITY")] = facility->CodeFrame()->TextFrame();
    }
    // Tabs follow the box order of page 1, which need not be the order of kWizardFirstKeywords, so
    // tab positions are found with indexOf. Every keyword starts disabled until its box is ticked.
    for (const std::string_view keyword : kFirstBoxOrder) {
      const std::size_t i = FirstIndex(keyword);
      FirstTabs->addTab(FirstFrames[i], ToQt(keyword));
      FirstFrames[i]->setEnabled(false);
      FirstTabs->setTabEnabled(FirstTabs->indexOf(FirstFrames[i]), false);
    }
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("FirstBibSht"));
    auto* layout = new QVBoxLayout(page);
    auto* hint = new QLabel(QStringLiteral("Keywords of SUBENTRY 1 (tick them on the page \"SUBENTRY1\")"));
    layout->addWidget(hint);
    layout->addWidget(FirstTabs, 1);
    PgCnt->addWidget(page);
  }

  // Page 3: COMMON of subentry 001.
  Cmn1Frm = frames.Common("Cmn1Frm");
  PgCnt->addWidget(Cmn1Frm);

  // Page 4 holds the context boxes of the data subentry shown.
  BuildContextPage();

  // Page 5: REACTION of the current data subentry.
  ReacFrm = new TReacFrm;
  ReacFrm->setObjectName(QStringLiteral("ReacFrm"));
  ReacFrm->Init(setup, false);
  ReacFrm->TextFrame()->SetPrompter(prompter);
  PgCnt->addWidget(ReacFrm);

  // Page 6: the further keywords of the current data subentry.
  {
    BibTabs = new QTabWidget;
    BibTabs->setObjectName(QStringLiteral("BibTabs"));
    for (auto [keyword, dataset, name] : {std::tuple{"METHOD", "MthdTbl", "MthdFrm"},
                                          std::tuple{"DETECTOR", "DtctTbl", "DtctFrm"},
                                          std::tuple{"ANALYSIS", "AnlzTbl", "AnlzFrm"}}) {
      TCodFrm* coded = frames.Coded(keyword, dataset, name);
      BibFrames[SubentryIndex(keyword)] = coded;
      BibTexts[SubentryIndex(keyword)] = coded->TextFrame();
    }
    TTtlFr* sample = frames.Text("SAMPLE", "SmplFrm");
    // SAMPLE, ERR-ANALYS and STATUS take their slots from the named constants, and the coded
    // keywords above take theirs from SubentryIndex.
    BibFrames[kKeySample] = sample;
    BibTexts[kKeySample] = sample;
    frames.ErrAnalysFilter(true);
    auto* err = new TErrAnlFrm(module);
    frames.ErrAnalysFilter(false);
    err->setObjectName(QStringLiteral("ErrAnlFrm"));
    err->CodeFrame()->TextFrame()->SetPrompter(prompter);
    BibFrames[kKeyErrAnalys] = err;
    BibTexts[kKeyErrAnalys] = err->CodeFrame()->TextFrame();
    TCodFrm* status = frames.Coded("STATUS", "StTbl", "StatFrm");
    BibFrames[kKeyStatus] = status;
    BibTexts[kKeyStatus] = status->TextFrame();
    // Tabs are added in kSubentryKeywords order, so tab index equals array index here. LoadPage
    // enables the tabs that the shown record ticks.
    for (std::size_t i = 0; i < kSubentryKeywords.size(); ++i) {
      BibTabs->addTab(BibFrames[i], ToQt(kSubentryKeywords[i]));
      BibFrames[i]->setEnabled(false);
      BibTabs->setTabEnabled(static_cast<int>(i), false);
    }
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("BibSht"));
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(QStringLiteral("Keywords of the SUBENTRY (tick them on its context page)")));
    layout->addWidget(BibTabs, 1);
    PgCnt->addWidget(page);
  }

  // Page 7: COMMON of the current data subentry.
  CmnFrm = frames.Common("CmnFrm");
  PgCnt->addWidget(CmnFrm);

  // Page 8: the DATA table of the current data subentry.
  DatFrm = new TDatFrm(module);
  DatFrm->SetPrompter(prompter);
  PgCnt->addWidget(DatFrm);

  BuildButtons();

  auto* splitter = new QSplitter;
  splitter->addWidget(MstrTree);
  // Pages is the scroll area around the stack, and TreeChange scrolls it back to its origin on
  // every page change.
  Pages = ScrollingPages(PgCnt);
  QScrollArea* pages = Pages;
  splitter->addWidget(pages);
  splitter->setStretchFactor(1, 1);
  splitter->setChildrenCollapsible(false);
  splitter->setSizes({MstrTree->minimumWidth(), 100000});  // the page takes the room
  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {AddSbBtn, BckBtn, NxtBtn, CrtBtn, CnclBtn, HlpBtn, ExfHlpBtn}) buttons->addWidget(b);
  // The stretch after Add SUBENTRY keeps that button on the left and the other buttons on the
  // right.
  buttons->insertStretch(1, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(splitter, 1);
  layout->addLayout(buttons);

  // The first data subentry.
  subentryCount_ = kMinCreatedSubentries - 1;
  AddSubentry();
  SetCommonImage(1);
  SetCommonImage(2);
  MstrTree->expandAll();
  connect(MstrTree, &QTreeWidget::currentItemChanged, this, &TNewExfMstrDlg::TreeChange);
  // changing_ keeps TreeChange from saving and loading pages before the dialog is set up; the page
  // and the navigation are then set by hand.
  changing_ = true;
  MstrTree->setCurrentItem(Node(0));
  changing_ = false;
  PgCnt->setCurrentIndex(kObligatoryPage);
  UpdateNavigation();
  // The entry field starts empty and no textChanged has run, so CREATE is switched off here.
  CrtBtn->setEnabled(false);
  FitToScreen(*this, *pages);
  ReturnPressesNoButton(*this);
}

TNewExfMstrDlg::~TNewExfMstrDlg() = default;

void TNewExfMstrDlg::BuildFirstContextPage() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("FirstContextSht"));
  auto* context = new QGroupBox(QStringLiteral("Context of SUBENTRY 1"));
  auto* bib = new QGroupBox(QStringLiteral("BIB section"));
  auto* bibLayout = new QVBoxLayout(bib);
  for (const std::string_view keyword : kFirstBoxOrder) {
    auto* box = new QCheckBox(ToQt(keyword));
    // The object name is the keyword followed by "1ChBx", with the hyphen removed, so ERR-ANALYS
    // gives ERRANALYS1ChBx.
    box->setObjectName(ToQt(std::string(keyword) + "1ChBx").remove(QLatin1Char('-')));
    bibLayout->addWidget(box);
    FirstBoxes[FirstIndex(keyword)] = box;
    connect(box, &QCheckBox::toggled, this, &TNewExfMstrDlg::FirstBoxToggled);
  }
  CmnChbx = new QCheckBox(QStringLiteral("COMMON section"));
  CmnChbx->setObjectName(QStringLiteral("CmnChbx"));
  // Toggling COMMON greys or restores subentry 001's COMMON node and changes where BACK and NEXT
  // can go.
  connect(CmnChbx, &QCheckBox::toggled, this, [this] {
    SetCommonImage(1);
    UpdateNavigation();
  });
  auto* contextLayout = new QHBoxLayout(context);
  contextLayout->addWidget(bib);
  auto* commonColumn = new QVBoxLayout;
  commonColumn->addWidget(CmnChbx);
  commonColumn->addStretch(1);
  contextLayout->addLayout(commonColumn);
  contextLayout->addStretch(1);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(context);
  layout->addStretch(1);
  PgCnt->addWidget(page);
}

void TNewExfMstrDlg::BuildContextPage() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("ContextSht"));
  ContextGrp = new QGroupBox(QStringLiteral("Context of SUBENTRY 2"));
  ContextGrp->setObjectName(QStringLiteral("ContextGrp"));
  auto* bib = new QGroupBox(QStringLiteral("BIB section"));
  auto* bibLayout = new QVBoxLayout(bib);
  for (const std::string_view keyword : kContextBoxOrder) {
    if (keyword == "STATUS") {
      SbCmnChbx = new QCheckBox(QStringLiteral("COMMON section"));
      SbCmnChbx->setObjectName(QStringLiteral("SbCmnChBx"));
      bibLayout->addWidget(SbCmnChbx);
      // Every box on this page shares ContextBoxToggled, which writes the whole set into the
      // record at once.
      connect(SbCmnChbx, &QCheckBox::toggled, this, &TNewExfMstrDlg::ContextBoxToggled);
    }
    auto* box = new QCheckBox(ToQt(keyword));
    // For example, ERR-ANALYS gives ERRANALYSChBx.
    box->setObjectName(ToQt(std::string(keyword) + "ChBx").remove(QLatin1Char('-')));
    bibLayout->addWidget(box);
    ContextBoxes[SubentryIndex(keyword)] = box;
    connect(box, &QCheckBox::toggled, this, &TNewExfMstrDlg::ContextBoxToggled);
  }
  SbDatChbx = new QCheckBox(QStringLiteral("DATA section"));
  SbDatChbx->setObjectName(QStringLiteral("SbDatChBx"));
  bibLayout->addWidget(SbDatChbx);
  connect(SbDatChbx, &QCheckBox::toggled, this, &TNewExfMstrDlg::ContextBoxToggled);
  auto* contextLayout = new QHBoxLayout(ContextGrp);
  contextLayout->addWidget(bib);
  contextLayout->addStretch(1);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(ContextGrp);
  layout->addStretch(1);
  PgCnt->addWidget(page);
}

void TNewExfMstrDlg::BuildButtons() {
  AddSbBtn = WizardButton("AddSbBtn", "Add SUBENTRY", "Add new subentry to file structure");
  BckBtn = WizardButton("BckBtn", "BACK", "Return back on one step");
  NxtBtn = WizardButton("NxtBtn", "NEXT", "Go to the next page");
  CrtBtn = WizardButton("CrtBtn", "CREATE", "Create a new EXFOR file");
  CnclBtn = WizardButton("CnclBtn", "CANCEL", "Close window without file creation");
  HlpBtn = WizardButton("HlpBtn", "HELP", "Help on the program");
  ExfHlpBtn = WizardButton("ExfHlpBtn", "EXFOR-HELP", "Help on EXFOR and LEXFOR");
  // The count box is updated with its signal blocked, so SubCountChanged does not add or remove
  // subentries a second time. At the maximum, AddSubentry does nothing and the box keeps its
  // value.
  connect(AddSbBtn, &QPushButton::clicked, this, [this] {
    AddSubentry();
    const QSignalBlocker block(SubUpDn);
    SubUpDn->setValue(subentryCount_);
  });
  connect(BckBtn, &QPushButton::clicked, this, [this] { Step(-1); });
  connect(NxtBtn, &QPushButton::clicked, this, [this] { Step(1); });
  connect(CrtBtn, &QPushButton::clicked, this, &TNewExfMstrDlg::CrtBtnClick);
  connect(CnclBtn, &QPushButton::clicked, this, &QDialog::reject);
  connect(HlpBtn, &QPushButton::clicked, this, [] { ShowHelpTopic(ToQt(kTopicFileWizard)); });
  connect(ExfHlpBtn, &QPushButton::clicked, this, [] { ShowLexforTopic(ToQt(kLexforTopicExfor)); });
}

// Maps a node number to its tree item. Numbers up to kFirstContextPage are top-level items
// directly. Above that, the node's subentry picks the top-level item (subentry 001 is item 1), and
// the offset from that subentry's context node picks the item itself (offset 0) or child offset -
// 1. For example, WizardContextNode(k) + 2 gives child 1 of SUBENTRYk, its BIB SECTION. The result
// is null for a negative number or a missing item.
QTreeWidgetItem* TNewExfMstrDlg::Node(int node) const {
  if (node < 0) return nullptr;
  if (node <= kFirstContextPage) return MstrTree->topLevelItem(node);
  const int subentry = WizardSubentryOfNode(node);
  QTreeWidgetItem* item = MstrTree->topLevelItem(subentry <= 1 ? 1 : subentry);
  if (item == nullptr) return nullptr;
  const int place = node - WizardContextNode(subentry);
  return place == 0 ? item : item->child(place - 1);
}

// This is the inverse of Node. Top-level items 0 and 1 keep their index, later top-level items
// become their subentry's context node, and a child adds 1 plus its position under the parent.
int TNewExfMstrDlg::NodeIndex(const QTreeWidgetItem* item) const {
  if (item == nullptr) return -1;
  const QTreeWidgetItem* parent = item->parent();
  if (parent == nullptr) {
    const int top = MstrTree->indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(item));
    return top <= 1 ? top : WizardContextNode(top);
  }
  const int top = MstrTree->indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(parent));
  const int child = parent->indexOfChild(const_cast<QTreeWidgetItem*>(item));
  return WizardContextNode(top) + 1 + child;
}

int TNewExfMstrDlg::SelectedNode() const { return NodeIndex(MstrTree->currentItem()); }

// Selecting an item runs TreeChange through currentItemChanged, unless changing_ is set.
void TNewExfMstrDlg::SelectNode(int node) {
  if (QTreeWidgetItem* item = Node(node)) MstrTree->setCurrentItem(item);
}

// Subentry 001 reads its COMMON box directly, while data subentries use their record.
bool TNewExfMstrDlg::CommonOn(int subentry) const {
  if (subentry <= 1) return CmnChbx->isChecked();
  return records_.Of(subentry).CommonOn;
}

// Subentry 001 never has a DATA section here.
bool TNewExfMstrDlg::DataOn(int subentry) const { return subentry > 1 && records_.Of(subentry).DataOn; }

bool TNewExfMstrDlg::CommonNodeGreyed(int node) const {
  const QTreeWidgetItem* item = Node(node);
  // Reads the flag that SetSectionImage stores, which is true while the node's section is off.
  return item != nullptr && item->data(0, Qt::UserRole).toBool();
}

// For subentry 001 only the COMMON node is styled; data subentries also have their DATA node
// styled.
void TNewExfMstrDlg::SetCommonImage(int subentry) {
  SetSectionImage(WizardNodeOf(subentry, subentry <= 1 ? kFirstCommonPage : kCommonPage), CommonOn(subentry));
  if (subentry > 1) SetSectionImage(WizardNodeOf(subentry, kDataPage), DataOn(subentry));
}

void TNewExfMstrDlg::SetSectionImage(int node, bool on) {
  QTreeWidgetItem* item = Node(node);
  if (item == nullptr) return;
  const QIcon icon = style()->standardIcon(QStyle::SP_FileDialogDetailedView);
  // An off section gets a 16-pixel disabled icon and the palette's disabled text colour, and !on
  // is stored under Qt::UserRole for CommonNodeGreyed.
  item->setIcon(0, on ? icon : QIcon(icon.pixmap(16, QIcon::Disabled)));
  item->setForeground(0, on ? palette().text() : palette().brush(QPalette::Disabled, QPalette::Text));
  item->setData(0, Qt::UserRole, !on);
}

void TNewExfMstrDlg::AddSubentry() {
  // At kMaxCreatedSubentries nothing is added. The new item is appended last, which keeps the
  // top-level index equal to the new subentryCount_.
  if (subentryCount_ >= kMaxCreatedSubentries) return;
  ++subentryCount_;
  auto* item = new QTreeWidgetItem(MstrTree, {QStringLiteral("SUBENTRY%1").arg(subentryCount_)});
  for (const char* child : {"REACTION", "BIB SECTION", "COMMON SECTION", "DATA SECTION"})
    new QTreeWidgetItem(item, {QString::fromLatin1(child)});
  item->setExpanded(true);
  // The new subentry's COMMON and DATA nodes take the look its record gives them.
  SetCommonImage(subentryCount_);
  UpdateNavigation();
}

void TNewExfMstrDlg::RemoveSubentry() {
  // Only the last subentry is ever removed, and never below kMinCreatedSubentries.
  if (subentryCount_ <= kMinCreatedSubentries) return;
  // The pages of the subentry being removed are left first.
  if (currentSubentry_ == subentryCount_) SelectNode(WizardContextNode(subentryCount_ - 1));
  // Moving to the previous subentry lets TreeChange save the shown page into this record, and
  // leaves shownNode_ and currentSubentry_ on a subentry that stays. The record is then reset, so
  // a subentry added back later starts empty.
  records_.Of(subentryCount_).ResetForWizard();
  delete MstrTree->takeTopLevelItem(MstrTree->topLevelItemCount() - 1);
  --subentryCount_;
  UpdateNavigation();
}

void TNewExfMstrDlg::SubCountChanged(int value) {
  while (subentryCount_ < value && subentryCount_ < kMaxCreatedSubentries) AddSubentry();
  while (subentryCount_ > value && subentryCount_ > kMinCreatedSubentries) RemoveSubentry();
}

void TNewExfMstrDlg::TreeChange(QTreeWidgetItem* current, QTreeWidgetItem*) {
  if (changing_ || current == nullptr) return;
  const int node = NodeIndex(current);
  // WizardShownNode may return a different node from the one clicked, depending on which COMMON
  // and DATA sections are on.
  const int shown = WizardShownNode(node, [this](int k) { return CommonOn(k); }, [this](int k) { return DataOn(k); });
  // This is read from the old shownNode_ before it changes; saving after the update would write
  // the old page into the new subentry's record.
  const int leftPage = WizardPageOfNode(shownNode_);
  previousSubentry_ = currentSubentry_;
  // The page being left gives its data to the subentry it showed.
  SavePage(leftPage, previousSubentry_);
  shownNode_ = shown;
  currentSubentry_ = WizardSubentryOfNode(shown);
  // The selection moves to the node actually shown, with changing_ set so that this handler does
  // not run again for it.
  if (shown != node) {
    changing_ = true;
    MstrTree->setCurrentItem(Node(shown));
    changing_ = false;
  }
  const int page = WizardPageOfNode(shown);
  LoadPage(page, currentSubentry_);
  if (page == kFirstBibPage) ShowTickedTab(*FirstTabs);
  PgCnt->setCurrentIndex(page);
  // Each page opens at its top left, whatever the page before was scrolled to.
  Pages->horizontalScrollBar()->setValue(0);
  Pages->verticalScrollBar()->setValue(0);
  UpdateNavigation();
}

void TNewExfMstrDlg::SavePage(int page, int k) {
  // Subentry numbers outside kMinCreatedSubentries to subentryCount_ are ignored. Pages without a
  // case, such as page 0 and subentry 001's pages, keep their content in their own widgets.
  if (k < kMinCreatedSubentries || k > subentryCount_) return;
  TSubDiscript& record = records_.Of(k);
  switch (page) {
    case kReactionPage:
      record.ReactionLines = ReacFrm->TextFrame()->Lines();
      // The frame is emptied after saving, and LoadPage fills it again for the subentry shown
      // next.
      ReacFrm->TextFrame()->Clear();
      break;
    case kBibPage:
      for (std::size_t i = 0; i < kSubentryKeywords.size(); ++i) {
        // Only ticked keywords are stored, so an unticked keyword keeps whatever text its record
        // already had; every frame is emptied either way.
        if (record.KeyOn[i]) record.KeyText[i] = BibTexts[i]->Lines();
        BibTexts[i]->Clear();
      }
      break;
    case kCommonPage:
      // With COMMON or DATA off, the frame is not read, so the record keeps the content it had
      // before the section was switched off.
      if (record.CommonOn) record.SetCommonColumns(CmnFrm->Columns());
      break;
    case kDataPage:
      if (record.DataOn) record.Data = DatFrm->Sheet();
      break;
    default:
      break;
  }
}

void TNewExfMstrDlg::LoadPage(int page, int k) {
  if (k < kMinCreatedSubentries) return;
  const TSubDiscript& record = records_.Of(k);
  switch (page) {
    case kContextPage: {
      ContextGrp->setTitle(QStringLiteral("Context of SUBENTRY %1").arg(k));
      // Each setChecked triggers ContextBoxToggled. Without changing_, the first changed box would
      // write a mix of this record's and the previous subentry's boxes back into the record.
      changing_ = true;
      for (std::size_t i = 0; i < kSubentryKeywords.size(); ++i) ContextBoxes[i]->setChecked(record.KeyOn[i]);
      SbCmnChbx->setChecked(record.CommonOn);
      SbDatChbx->setChecked(record.DataOn);
      changing_ = false;
      break;
    }
    case kReactionPage:
      ReacFrm->TextFrame()->SetLines(record.ReactionLines);
      break;
    case kBibPage:
      for (std::size_t i = 0; i < kSubentryKeywords.size(); ++i) {
        BibFrames[i]->setEnabled(record.KeyOn[i]);
        BibTabs->setTabEnabled(static_cast<int>(i), record.KeyOn[i]);
        // Unticked keywords get an empty frame, so text from another subentry never shows.
        BibTexts[i]->SetLines(record.KeyOn[i] ? record.KeyText[i] : TextLines{});
      }
      // The first ticked keyword's tab is brought forward; with none ticked, the current tab stays
      // where it is, disabled.
      for (std::size_t i = 0; i < kSubentryKeywords.size(); ++i)
        if (record.KeyOn[i]) {
          BibTabs->setCurrentIndex(static_cast<int>(i));
          break;
        }
      break;
    case kCommonPage:
      // Sections that are off load empty, so the frame never shows another subentry's columns or
      // sheet.
      CmnFrm->Load(record.CommonOn ? record.CommonColumns() : std::vector<TCmnRec>{});
      break;
    case kDataPage:
      DatFrm->Load(record.DataOn ? record.Data : TDataSheet{});
      break;
    default:
      break;
  }
}

// Every box is re-read on each toggle. Tab positions come from indexOf because the tabs follow
// kFirstBoxOrder, not the array order.
void TNewExfMstrDlg::FirstBoxToggled() {
  for (std::size_t i = 0; i < kWizardFirstKeywords.size(); ++i) {
    const bool on = FirstBoxes[i]->isChecked();
    FirstFrames[i]->setEnabled(on);
    FirstTabs->setTabEnabled(FirstTabs->indexOf(FirstFrames[i]), on);
  }
}

// The page-4 boxes go into the record of the subentry shown as soon as they change.
void TNewExfMstrDlg::ContextBoxToggled() {
  // Skipped while LoadPage is setting the boxes, and when no data subentry is shown.
  if (changing_ || currentSubentry_ < kMinCreatedSubentries) return;
  TSubDiscript& record = records_.Of(currentSubentry_);
  for (std::size_t i = 0; i < kSubentryKeywords.size(); ++i) record.KeyOn[i] = ContextBoxes[i]->isChecked();
  record.CommonOn = SbCmnChbx->isChecked();
  record.DataOn = SbDatChbx->isChecked();
  // The tree and BACK/NEXT are updated at once, since WizardStep's result depends on which COMMON
  // and DATA sections are on.
  SetCommonImage(currentSubentry_);
  UpdateNavigation();
}

void TNewExfMstrDlg::UpdateNavigation() {
  const int node = shownNode_;
  const auto common = [this](int k) { return CommonOn(k); };
  const auto data = [this](int k) { return DataOn(k); };
  // A direction is enabled only when WizardStep finds a node to go to from the page shown.
  BckBtn->setEnabled(WizardStep(node, -1, subentryCount_, common, data).has_value());
  NxtBtn->setEnabled(WizardStep(node, 1, subentryCount_, common, data).has_value());
}

void TNewExfMstrDlg::Step(int direction) {
  const auto common = [this](int k) { return CommonOn(k); };
  const auto data = [this](int k) { return DataOn(k); };
  // SelectNode only moves the tree selection, and TreeChange does the saving and loading; at
  // either end WizardStep gives nothing and no move happens.
  if (const std::optional<int> next = WizardStep(shownNode_, direction, subentryCount_, common, data))
    SelectNode(*next);
}

void TNewExfMstrDlg::EntrEdtExit() {
  // Trims and upper-cases the name, so " a1234" becomes "A1234". The comparison is with the
  // untrimmed text, so surrounding spaces alone also cause a rewrite.
  const QString upper = EntrEdt->text().trimmed().toUpper();
  if (upper != EntrEdt->text()) EntrEdt->setText(upper);
  // CREATE is set again here, because setText does not run when the text was already normalised.
  CrtBtn->setEnabled(EntrEdt->text().trimmed().size() >= 5);
}

void TNewExfMstrDlg::CrtBtnClick() {
  // The name is normalised first; if it is then shorter than five characters, CREATE is off and
  // the dialog stays open.
  EntrEdtExit();
  if (!CrtBtn->isEnabled()) return;
  // The shown page is saved so that records_ holds the latest edits when the caller reads Entry().
  SavePage(WizardPageOfNode(shownNode_), currentSubentry_);
  // The page stays filled: the data just saved is shown again should the dialog stay open.
  LoadPage(WizardPageOfNode(shownNode_), currentSubentry_);
  accept();
}

std::string TNewExfMstrDlg::TypedName() const { return FromQt(EntrEdt->text()); }

WizardEntry TNewExfMstrDlg::Entry() const {
  // Page 0 and subentry 001 are read from their widgets. Data subentries come from records_, so
  // edits on the shown data page count only after SavePage, which CrtBtnClick runs before accept.
  WizardEntry entry;
  entry.accession = TypedName();
  entry.title = TtlFrm->Lines();
  entry.author = AuthFrm->TextFrame()->Lines();
  entry.institute = InstFrm->TextFrame()->Lines();
  entry.reference = RfrFrm->TextFrame()->Lines();
  for (std::size_t i = 0; i < kWizardFirstKeywords.size(); ++i)
    if (FirstBoxes[i]->isChecked()) entry.firstKeywords[i] = FirstTexts[i]->Lines();
  entry.commonOn = CmnChbx->isChecked();
  // The COMMON columns are read whether or not the box is ticked, and commonOn is passed alongside
  // them.
  entry.common = Cmn1Frm->Columns();
  entry.subentryCount = subentryCount_;
  entry.subentries = records_;
  entry.useSpaceInAuthorList = settings_.UseSpaceInAuthorList;
  return entry;
}

}  // namespace quillet
