/*
 * A dialog that collects a dummy entry: the accession number, the first subentry's bibliography,
 * and REACTION, STATUS and COMMON for each later subentry. All later subentries share one page of
 * frames. SbntTreeClick moves that page's contents into and out of records_ with SaveDataPage and
 * LoadDataPage as the selected subentry changes. CrtBtnClick stores the page shown before
 * accepting, and Entry then gathers the frames of the first page together with records_.
 */
#include "creation/widgets/ExfDumDlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/settings.h"
#include "core/widgets/QtText.h"
#include "creation/widgets/DialogKeys.h"
#include "creation/widgets/CreationFrames.h"
#include "creation/widgets/WindowFit.h"
#include "editors/widgets/ExfAuth.h"
#include "editors/widgets/ExfCdFrm.h"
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

// Auto-default is off from the start; ReturnPressesNoButton clears the flags again once the dialog
// is built.
QPushButton* DummyButton(const char* name, const char* caption, const char* hint) {
  auto* button = new QPushButton(QString::fromLatin1(caption));
  button->setObjectName(QString::fromLatin1(name));
  if (hint != nullptr) button->setToolTip(QString::fromLatin1(hint));
  button->setAutoDefault(false);
  button->setMinimumWidth(100);
  return button;
}

}  // namespace

TDumDlg::TDumDlg(TDtMd& module, TSettings& settings, const ReactionFrameSetup& setup, QWidget* parent,
                 Prompter* prompter)
    : QDialog(parent), settings_(settings) {
  setObjectName(QStringLiteral("DumDlg"));
  setWindowTitle(QStringLiteral("EXFOR Dummy Wizard"));
  // Every record starts with COMMON on and STATUS "(UNOBT)", before any page is loaded from the
  // records.
  records_.ResetForDummy();
  CreationFrames frames(module, prompter);

  EnEdt = new QLineEdit;
  EnEdt->setObjectName(QStringLiteral("EnEdt"));
  // The validator rejects typed characters outside AccessionPattern, so the number can serve as a
  // file name.
  EnEdt->setValidator(new QRegularExpressionValidator(AccessionPattern(), EnEdt));
  AddSbntBtn = DummyButton("AddSbntBtn", "Add", nullptr);
  DelSubBtn = DummyButton("DelSubBtn", "Delete", nullptr);
  CrtBtn = DummyButton("CrtBtn", "CREATE", "Create a new EXFOR file");
  CnclBtn = DummyButton("CnclBtn", "CANCEL", "Close window without file creation");
  HlpBtn = DummyButton("HlpBtn", "HELP", "Help on the program");
  ExfHlpBtn = DummyButton("ExfHlpBtn", "EXFOR-HELP", "Help on EXFOR and LEXFOR");

  SbntTree = new QTreeWidget;
  SbntTree->setObjectName(QStringLiteral("SbntTree"));
  SbntTree->setHeaderHidden(true);
  SbntTree->setRootIsDecorated(false);
  SbntTree->setSelectionBehavior(QAbstractItemView::SelectRows);
  SbntTree->setEditTriggers(QAbstractItemView::NoEditTriggers);
  SbntTree->setMinimumWidth(150);
  SbntTree->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // One list item per starting subentry, named SUBENTRY1, SUBENTRY2 and so on; item index k - 1 is
  // subentry k.
  for (int k = 1; k <= subentryCount_; ++k) new QTreeWidgetItem(SbntTree, {QStringLiteral("SUBENTRY%1").arg(k)});

  PgCnt = new QStackedWidget;
  PgCnt->setObjectName(QStringLiteral("PgCnt"));
  {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("SbntSht1"));
    TtlFrm = frames.Text("TITLE", "TtlFrm");
    AuthFrm = new TAuthFrm(settings_);
    AuthFrm->setObjectName(QStringLiteral("AuthFrm"));
    AuthFrm->TextFrame()->SetPrompter(prompter);
    InstFrm = frames.Coded("INSTITUTE", "InstTbl", "InstFrm");
    RfrFrm = new TRfrnFrm(module);
    RfrFrm->setObjectName(QStringLiteral("RfrFrm"));
    RfrFrm->TextFrame()->SetLabel("REFERENCE");
    RfrFrm->TextFrame()->SetPrompter(prompter);
    FacilFr = new TFclFrm(module);
    FacilFr->setObjectName(QStringLiteral("FacilFr"));
    FacilFr->Initialize({});
    FacilFr->CodeFrame()->TextFrame()->SetPrompter(prompter);
    auto* grid = new QGridLayout(page);
    // The narrow frames beside the code frames, REFERENCE (the widest) in a row of its own: the
    // page fits a 1600 pixel screen.
    grid->addWidget(TtlFrm, 0, 0);
    grid->addWidget(InstFrm, 0, 1);
    grid->addWidget(AuthFrm, 1, 0);
    grid->addWidget(FacilFr, 1, 1);
    grid->addWidget(RfrFrm, 2, 0, 1, 2);
    PgCnt->addWidget(page);
  }
  {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("Sbnt2Sht"));
    ReacFrm = new TReacFrm;
    ReacFrm->setObjectName(QStringLiteral("ReacFrm"));
    // The reaction frame is set up from the caller's setup before its text frame gets the
    // prompter.
    ReacFrm->Init(setup, false);
    ReacFrm->TextFrame()->SetPrompter(prompter);
    SbStatFrm = frames.Coded("STATUS", "StTbl", "SbStatFrm");
    ComFrm = frames.Common("ComFrm");
    auto* grid = new QGridLayout(page);
    // One frame to a row: STATUS and COMMON side by side are wider than a 1600 pixel screen.
    grid->addWidget(ReacFrm, 0, 0);
    grid->addWidget(SbStatFrm, 1, 0);
    grid->addWidget(ComFrm, 2, 0);
    grid->setRowStretch(0, 1);
    PgCnt->addWidget(page);
  }

  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel(QStringLiteral("ENTRY Number:")));
  top->addWidget(EnEdt);
  auto* subentries = new QGroupBox(QStringLiteral("Subentries"));
  auto* subentriesLayout = new QHBoxLayout(subentries);
  subentriesLayout->addWidget(AddSbntBtn);
  subentriesLayout->addWidget(DelSubBtn);
  top->addWidget(subentries);
  top->addStretch(1);
  for (QPushButton* b : {CrtBtn, CnclBtn, HlpBtn, ExfHlpBtn}) top->addWidget(b);
  auto* list = new QGroupBox(QStringLiteral("Subentry List"));
  auto* listLayout = new QVBoxLayout(list);
  listLayout->addWidget(SbntTree);
  list->setMaximumWidth(220);
  auto* body = new QHBoxLayout;
  body->addWidget(list);
  // The stacked pages scroll inside a scroll area; FitToScreen later sizes the dialog against it.
  QScrollArea* pages = ScrollingPages(PgCnt);
  body->addWidget(pages, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(body, 1);

  // CREATE is enabled only while the trimmed number has at least 5 characters; for example, " 1234
  // " keeps it off.
  connect(EnEdt, &QLineEdit::textChanged, this,
          [this](const QString& text) { CrtBtn->setEnabled(text.trimmed().size() >= 5); });
  connect(EnEdt, &QLineEdit::editingFinished, this, &TDumDlg::EnEdtExit);
  connect(AddSbntBtn, &QPushButton::clicked, this, &TDumDlg::AddSbntBtnClick);
  connect(DelSubBtn, &QPushButton::clicked, this, &TDumDlg::DelSubBtnClick);
  connect(CrtBtn, &QPushButton::clicked, this, &TDumDlg::CrtBtnClick);
  connect(CnclBtn, &QPushButton::clicked, this, &QDialog::reject);
  connect(HlpBtn, &QPushButton::clicked, this, [] { ShowHelpTopic(ToQt(kTopicDummyEntry)); });
  connect(ExfHlpBtn, &QPushButton::clicked, this, [] { ShowLexforTopic(ToQt(kLexforTopicExfor)); });
  connect(SbntTree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) { SbntTreeClick(current); });

  // Selecting the first item runs SbntTreeClick, which shows page 0.
  SbntTree->setCurrentItem(SbntTree->topLevelItem(0));
  PgCnt->setCurrentIndex(0);
  // The number box starts empty, so CREATE starts disabled.
  CrtBtn->setEnabled(false);
  FitToScreen(*this, *pages);
  // This call comes last, so it also reaches the buttons inside the frames built above.
  ReturnPressesNoButton(*this);
}

TDumDlg::~TDumDlg() = default;

// Adds one item at the end until kMaxCreatedSubentries is reached; further clicks do nothing.
void TDumDlg::AddSbntBtnClick() {
  if (subentryCount_ >= kMaxCreatedSubentries) return;
  ++subentryCount_;
  new QTreeWidgetItem(SbntTree, {QStringLiteral("SUBENTRY%1").arg(subentryCount_)});
}

void TDumDlg::DelSubBtnClick() {
  if (subentryCount_ <= kMinCreatedSubentries) return;
  // A selected last subentry is left first, so that its page is not saved into a removed record.
  if (SbntTree->indexOfTopLevelItem(SbntTree->currentItem()) == subentryCount_ - 1)
    SbntTree->setCurrentItem(SbntTree->topLevelItem(subentryCount_ - 2));
  // A subentry added later starts as at opening: "(UNOBT)" and no COMMON column.
  records_.Of(subentryCount_).ResetForDummy();
  // The item is deleted before the count drops, so subentryCount_ - 1 is still the last item's
  // index.
  delete SbntTree->takeTopLevelItem(subentryCount_ - 1);
  --subentryCount_;
}

// Because all data subentries share one set of frames, the page of the previous subentry is stored
// before the new one is loaded. For example, going from 3 to 2 saves the frames into record 3 and
// loads record 2. Subentry 1 has its own page, so no swap happens for it.
void TDumDlg::SbntTreeClick(QTreeWidgetItem* current) {
  if (current == nullptr) return;
  const int k = SbntTree->indexOfTopLevelItem(current) + 1;
  if (k != previousSubentry_) {
    if (previousSubentry_ > 1) SaveDataPage(previousSubentry_);
    if (k > 1) LoadDataPage(k);
    previousSubentry_ = k;
  }
  PgCnt->setCurrentIndex(k == 1 ? 0 : 1);
}

void TDumDlg::SaveDataPage(int k) {
  // A number outside 2 to subentryCount_ stores nothing, so a removed subentry's record stays as
  // it was reset.
  if (k < kMinCreatedSubentries || k > subentryCount_) return;
  TSubDiscript& record = records_.Of(k);
  record.KeyText[kKeyStatus] = SbStatFrm->TextFrame()->Lines();
  // The REACTION and STATUS frames are cleared after saving, so moving to subentry 1 leaves no
  // text of the saved subentry behind.
  SbStatFrm->TextFrame()->Clear();
  record.SetCommonColumns(ComFrm->Columns());
  record.ReactionLines = ReacFrm->TextFrame()->Lines();
  ReacFrm->TextFrame()->Clear();
}

// Loading replaces all three frames' contents, including the COMMON columns, which SaveDataPage
// does not clear.
void TDumDlg::LoadDataPage(int k) {
  const TSubDiscript& record = records_.Of(k);
  ReacFrm->TextFrame()->SetLines(record.ReactionLines);
  SbStatFrm->TextFrame()->SetLines(record.KeyText[kKeyStatus]);
  ComFrm->Load(record.CommonColumns());
}

// Trims and upper-cases the number. setText is called only when the text differs, so an unchanged
// number raises no textChanged.
void TDumDlg::EnEdtExit() {
  const QString upper = EnEdt->text().trimmed().toUpper();
  if (upper != EnEdt->text()) EnEdt->setText(upper);
  CrtBtn->setEnabled(EnEdt->text().trimmed().size() >= 5);
}

void TDumDlg::CrtBtnClick() {
  // editingFinished may not have run if the number box still has focus, so the number is
  // normalized and checked again here.
  EnEdtExit();
  if (!CrtBtn->isEnabled()) return;
  if (previousSubentry_ > 1) {
    // SaveDataPage clears the frames, so the page is loaded back from the record it was just saved
    // into, leaving it showing the same values.
    SaveDataPage(previousSubentry_);
    LoadDataPage(previousSubentry_);
  }
  accept();
}

std::string TDumDlg::TypedName() const { return FromQt(EnEdt->text()); }

// Bibliography comes from the first page's frames and data subentries from records_. records_ only
// holds the page shown once CrtBtnClick has saved it.
DummyEntry TDumDlg::Entry() const {
  DummyEntry entry;
  entry.accession = TypedName();
  entry.title = TtlFrm->Lines();
  entry.author = AuthFrm->TextFrame()->Lines();
  entry.institute = InstFrm->TextFrame()->Lines();
  entry.reference = RfrFrm->TextFrame()->Lines();
  entry.facility = FacilFr->CodeFrame()->TextFrame()->Lines();
  entry.subentryCount = subentryCount_;
  entry.subentries = records_;
  entry.useSpaceInAuthorList = settings_.UseSpaceInAuthorList;
  return entry;
}

}  // namespace quillet
