/*
 * Provides the shared code-list helpers and the TCodFrm code frame. MakeCodeList, FillCodeList and
 * ClearCodeList build and refill an editable combo box also used by other frames, and
 * SearchIntoList runs the dictionary search and puts the chosen name into such a list. TCodFrm
 * stacks a TTtlFr over a dictionary group; each insert button first calls ExtractCode, which
 * caches code_, and only then StatusAllowsInsert, which asks about the row ExtractCode found, so
 * the order matters. The frame holds a reference to the data module and a raw pointer to the
 * dataset, both of which must outlive it.
 */
#include "editors/widgets/ExfCdFrm.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

#include <algorithm>

#include "core/prompter.h"
#include "core/widgets/QtText.h"
#include "core/widgets/FrameButton.h"
#include "dictionary/data_module.h"
#include "dictionary/dataset.h"
#include "dictionary/widgets/ExfSrch.h"
#include "editors/code_frame.h"
#include "editors/widgets/ExfTTlFrm.h"

namespace quillet {

namespace {

// Used both for the combo's own drop-down and for the completer popup.
constexpr int kVisibleRows = 12;
// The widest the dropped-down list grows to show long expansions.
constexpr int kMaxPopupWidth = 900;

// Keeps Enter in the list from pressing the dialog's default button: a typed code is inserted
// with the frame's buttons, never by accident with "OK".
class SwallowEnter : public QObject {
 public:
  using QObject::QObject;

 protected:
  // Returning true consumes Return and Enter before the line edit sees them; every other event
  // goes on to the default handling.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) return true;
    }
    return QObject::eventFilter(watched, event);
  }
};

// MakeFrameButton plus the common least width of kCodeButtonWidth (100).
QPushButton* MakeCodeButton(const QString& caption, const char* name, const QString& hint) {
  QPushButton* button = MakeFrameButton(caption, name, hint);
  button->setMinimumWidth(kCodeButtonWidth);
  return button;
}

}  // namespace

QComboBox* MakeCodeList(QWidget* parent) {
  auto* list = new QComboBox(parent);
  list->setObjectName(QStringLiteral("CmbBx"));
  list->setEditable(true);
  // With NoInsert, Enter never adds typed text as a new item, so the items stay exactly the names
  // that were filled in.
  list->setInsertPolicy(QComboBox::NoInsert);
  list->setMaxVisibleItems(kVisibleRows);
  // The width does not follow the longest of a thousand items.
  list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  // The box is sized for about 36 characters whatever the items hold.
  list->setMinimumContentsLength(36);
  // What is typed stays as typed; the matching items drop down below it.
  auto* completer = new QCompleter(list->model(), list);
  completer->setCompletionMode(QCompleter::PopupCompletion);
  completer->setCaseSensitivity(Qt::CaseInsensitive);
  completer->setFilterMode(Qt::MatchStartsWith);
  completer->setMaxVisibleItems(kVisibleRows);
  list->setCompleter(completer);
  // The filter is parented to the list and is deleted with it.
  list->lineEdit()->installEventFilter(new SwallowEnter(list));
  list->lineEdit()->setClearButtonEnabled(true);
  return list;
}

// texts is taken by value so it can be sorted without touching the caller's vector; widths are
// measured in the view's font because the view draws the popup items.
void FillCodeList(QComboBox* list, std::vector<std::string> texts, bool sorted) {
  if (sorted) std::sort(texts.begin(), texts.end());
  QStringList items;
  items.reserve(static_cast<qsizetype>(texts.size()));
  const QFontMetrics metrics(list->view()->font());
  int widest = 0;
  for (const std::string& text : texts) {
    items.push_back(ToQt(text));
    widest = std::max(widest, metrics.horizontalAdvance(items.back()));
  }
  list->clear();
  list->addItems(items);
  // The dropped-down list as wide as its longest item (within reason), never narrower than the box.
  list->view()->setMinimumWidth(std::min(widest + 40, kMaxPopupWidth));
  // After a refill no item is current and the edit text is empty.
  ClearCodeList(list);
}

void ClearCodeList(QComboBox* list) {
  // The index goes to -1 first, since setting the text alone leaves the current item in place.
  list->setCurrentIndex(-1);
  list->setEditText(QString());
}

// NameFilter is emptied before and after the search, so no earlier name filter narrows it and none
// is left behind.
void SearchIntoList(TDtMd& module, Dataset& dataset, QComboBox* list, QWidget* parent, Prompter& prompter) {
  module.NameFilter.clear();
  const bool filtered = dataset.Filtered();
  const std::string text = FromQt(list->currentText());
  const std::string filter = SearchFilterText(text, dataset);
  const std::optional<std::string> chosen = SearchDictionary(module, dataset, filter, parent, &prompter);
  // When nothing is chosen the typed text stays in the list.
  if (chosen) list->setEditText(ToQt(*chosen));
  // The filtered state read before the search is restored only if the search changed it.
  if (dataset.Filtered() != filtered) dataset.SetFiltered(filtered);
  module.NameFilter.clear();
}

TCodFrm::TCodFrm(TDtMd& module, QWidget* parent) : QWidget(parent), module_(module) {
  setObjectName(QStringLiteral("CdFrm"));

  TtlFr = new TTtlFr;

  DictGrp = new QGroupBox(QStringLiteral("Dictionary"));
  DictGrp->setObjectName(QStringLiteral("DictGrp"));
  // Created without a parent; the row layout below reparents it.
  CmbBx = MakeCodeList();
  FndBtn = MakeCodeButton(QStringLiteral("Search"), "FndBtn", QStringLiteral("Find code word in dictionary"));
  NewBtn = MakeCodeButton(QStringLiteral("New Code"), "NewBtn", QStringLiteral("Insert code into a new record"));
  AddBtn = MakeCodeButton(QStringLiteral("Add to String"), "AddBtn", QStringLiteral("Add code to the same parenthesis"));
  ErrAddBtn =
      MakeCodeButton(QStringLiteral("Add"), "ErrAddBtn", QStringLiteral("Add Err-Analys code to cursor position"));
  // Stays hidden until SetKeyword shows it for the ERR-ANALYS keyword.
  ErrAddBtn->hide();

  auto* row = new QHBoxLayout(DictGrp);
  row->addWidget(CmbBx, 1);
  row->addWidget(FndBtn);
  row->addSpacing(8);
  row->addWidget(NewBtn);
  row->addWidget(AddBtn);
  row->addWidget(ErrAddBtn);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(8);
  layout->addWidget(TtlFr, 1);
  layout->addWidget(DictGrp);

  connect(CmbBx, &QComboBox::editTextChanged, this, [this] { UpdateButtons(); });
  connect(NewBtn, &QPushButton::clicked, this, &TCodFrm::NewBtnClick);
  connect(AddBtn, &QPushButton::clicked, this, &TCodFrm::AddBtnClick);
  connect(ErrAddBtn, &QPushButton::clicked, this, &TCodFrm::ErrAddBtnClick);
  connect(FndBtn, &QPushButton::clicked, this, &TCodFrm::FndBtnClick);
  // The list starts empty, so the insert buttons start disabled.
  UpdateButtons();
}

TCodFrm::~TCodFrm() = default;

void TCodFrm::SetKeyword(const std::string& name) {
  TtlFr->SetLabel(name);
  // Only an exact match with kErrAnalysKeyword turns the mode on; it then shows the single Add
  // button instead of the New Code / Add to String pair.
  errAnalysMode_ = name == kErrAnalysKeyword;
  NewBtn->setVisible(!errAnalysMode_);
  AddBtn->setVisible(!errAnalysMode_);
  ErrAddBtn->setVisible(errAnalysMode_);
  module_.NameFilter.clear();
}

void TCodFrm::SetDataset(Dataset& dataset) { dataset_ = &dataset; }

void TCodFrm::FillList() {
  std::vector<std::string> names;
  // With no dataset set, the list is filled empty.
  if (dataset_ != nullptr) {
    names.reserve(static_cast<std::size_t>(dataset_->RecordCount()));
    for (int row = 0; row < dataset_->RecordCount(); ++row) names.emplace_back(dataset_->NameAt(row));
  }
  FillCodeList(CmbBx, std::move(names), true);
  NewBtn->setEnabled(false);
  AddBtn->setEnabled(false);
  ErrAddBtn->setEnabled(false);
  if (!errAnalysMode_) ErrAddBtn->hide();
}

void TCodFrm::EnableCodeFrame(bool enabled) {
  // enabled_ is stored so UpdateButtons keeps the insert buttons off while the frame is disabled,
  // even as the list text changes.
  enabled_ = enabled;
  TtlFr->EnableFrame(enabled);
  DictGrp->setEnabled(enabled);
  CmbBx->setEnabled(enabled);
  UpdateButtons();
}

void TCodFrm::SetDictionaryCaption(const QString& caption) { DictGrp->setTitle(caption); }

Prompter& TCodFrm::DialogPrompter() { return TtlFr->DialogPrompter(); }

// Returns nullopt without any prompt when no dataset is set; a failed extraction leaves the
// previous code_ in place.
std::optional<std::string> TCodFrm::ExtractCode(bool reportMissing) {
  if (dataset_ == nullptr) return std::nullopt;
  std::optional<std::string> code = quillet::ExtractCode(ListText(), *dataset_, reportMissing, DialogPrompter());
  if (code) code_ = *code;
  return code;
}

bool TCodFrm::StatusAllowsInsert() {
  return dataset_ != nullptr && quillet::StatusAllowsInsert(*dataset_, DialogPrompter());
}

std::string TCodFrm::ListText() const { return FromQt(CmbBx->currentText()); }

void TCodFrm::SetListText(const std::string& text) { CmbBx->setEditText(ToQt(text)); }

void TCodFrm::ClearList() { ClearCodeList(CmbBx); }

void TCodFrm::UpdateButtons() {
  // Only an empty string counts as no text here; spaces enable the buttons and are left to
  // ExtractCode to judge.
  const bool hasText = enabled_ && !CmbBx->currentText().isEmpty();
  NewBtn->setEnabled(hasText);
  AddBtn->setEnabled(hasText);
  ErrAddBtn->setEnabled(hasText);
}

void TCodFrm::NewBtnClick() {
  // Each insert handler stops at the first failed check; the list is cleared only after a
  // successful insert, so a rejected entry stays for correction.
  if (!ExtractCode(true) || !StatusAllowsInsert()) return;
  TtlFr->AddCodeLine(code_);
  ClearList();
}

void TCodFrm::AddBtnClick() {
  if (!ExtractCode(true) || !StatusAllowsInsert()) return;
  TtlFr->AddCodeToGroup(code_);
  ClearList();
}

void TCodFrm::ErrAddBtnClick() {
  if (!ExtractCode(true) || !StatusAllowsInsert()) return;
  // The line is opened with "(" and no closing parenthesis.
  TtlFr->AddLine("(" + code_);
  ClearList();
}

void TCodFrm::FndBtnClick() {
  if (dataset_ == nullptr) return;
  SearchIntoList(module_, *dataset_, CmbBx, this, DialogPrompter());
  // Re-checks the buttons after the search may have changed the list text.
  UpdateButtons();
}

}  // namespace quillet
