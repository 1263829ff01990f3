/*
 * Shows the panel's dictionaries as a two-level tree and turns the user's picks into code text for
 * insertion. TDictionaryModel reads straight from a vector of PanelDictionary, with captions as
 * roots and entries as leaves, and encodes each leaf's parent in its index's internal id.
 * TDictionaryPanel keeps its own list of selected indexes in the order they were picked, and
 * AddSelected passes them through JoinSelectedCodes to InsertCodes. Find searches the model
 * content, lets ShowResults choose entries and passes them through JoinListCodes to InsertCodes.
 * Both paths skip insertion when InsertCodes is unset or the joined text is empty.
 */
#include "workspace/widgets/ExfDicPanel.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "core/widgets/QtText.h"
#include "dictionary/widgets/CodeToolTip.h"
#include "dictionary/widgets/ExfSrchRslt.h"
#include "workspace/widgets/PageEditor.h"

namespace quillet {

namespace {
// internalId of a root; a leaf carries its root's row + 1.
constexpr quintptr kRootId = 0;
}  // namespace

void TDictionaryModel::SetContent(std::vector<PanelDictionary> content) {
  // The reset invalidates every index, including the persistent indexes the panel keeps.
  beginResetModel();
  content_ = std::move(content);
  endResetModel();
}

SelectedEntry TDictionaryModel::EntryAt(const QModelIndex& index) const {
  if (!index.isValid()) return {};
  // Roots come back with isDictionary true; a leaf finds its dictionary at internalId minus 1, so
  // id 3 means content_[2].
  if (index.internalId() == kRootId) return {content_[static_cast<std::size_t>(index.row())].caption, true};
  const auto& dictionary = content_[static_cast<std::size_t>(index.internalId() - 1)];
  return {dictionary.entries[static_cast<std::size_t>(index.row())], false};
}

QModelIndex TDictionaryModel::index(int row, int column, const QModelIndex& parent) const {
  // Only column 0 exists; any other column, or a negative row, gives an invalid index.
  if (column != 0 || row < 0) return {};
  if (!parent.isValid()) return row < static_cast<int>(content_.size()) ? createIndex(row, 0, kRootId) : QModelIndex();
  // Leaves have no children, so a leaf as parent yields nothing.
  if (parent.internalId() != kRootId) return {};
  const auto& entries = content_[static_cast<std::size_t>(parent.row())].entries;
  if (row >= static_cast<int>(entries.size())) return {};
  // A leaf's id is its parent row + 1 so that 0 stays free for roots: the fourth entry of
  // dictionary 0 gets row 3 and id 1.
  return createIndex(row, 0, static_cast<quintptr>(parent.row()) + 1);
}

QModelIndex TDictionaryModel::parent(const QModelIndex& child) const {
  if (!child.isValid() || child.internalId() == kRootId) return {};
  // The parent is rebuilt from the id alone, so id 1 gives root row 0.
  return createIndex(static_cast<int>(child.internalId() - 1), 0, kRootId);
}

int TDictionaryModel::rowCount(const QModelIndex& parent) const {
  if (!parent.isValid()) return static_cast<int>(content_.size());
  if (parent.internalId() != kRootId) return 0;
  return static_cast<int>(content_[static_cast<std::size_t>(parent.row())].entries.size());
}

int TDictionaryModel::columnCount(const QModelIndex&) const { return 1; }

QVariant TDictionaryModel::data(const QModelIndex& index, int role) const {
  // Only the display and tool-tip roles carry data; other roles, and invalid indexes, return an
  // empty variant.
  if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole)) return {};
  const SelectedEntry entry = EntryAt(index);
  if (role == Qt::ToolTipRole && !entry.isDictionary) {
    // A code's long explanation from the store below its text.
    const auto& explanations = content_[static_cast<std::size_t>(index.internalId() - 1)].explanations;
    const auto row = static_cast<std::size_t>(index.row());
    // explanations may be shorter than entries. A leaf without an explanation, like a root, falls
    // through to its plain caption as the tool tip.
    if (row < explanations.size()) return CodeToolTip(ToQt(entry.caption), ToQt(explanations[row]));
  }
  return ToQt(entry.caption);
}

Qt::ItemFlags TDictionaryModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  // Every valid item, roots included, can be selected and dragged.
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
}

QStringList TDictionaryModel::mimeTypes() const { return {QString::fromLatin1(kDictionaryEntriesMime)}; }

QMimeData* TDictionaryModel::mimeData(const QModelIndexList&) const {
  // The drop reads the panel's selection itself, so the drag carries only its kind.
  auto* data = new QMimeData;
  data->setData(QString::fromLatin1(kDictionaryEntriesMime), QByteArray());
  return data;
}

TDictionaryPanel::TDictionaryPanel(Prompter& prompter, QWidget* parent)
    : QGroupBox(QStringLiteral("EXFOR Dictionary Panel"), parent), prompter_(&prompter) {
  setObjectName(QStringLiteral("DicGrp"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);

  auto* head = new QHBoxLayout;
  head->addStretch();
  // The close button only emits CloseRequested; hiding the panel is up to whoever is connected to
  // that signal.
  auto* close = new QToolButton;
  close->setObjectName(QStringLiteral("DicSpdBtn"));
  close->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
  close->setToolTip(QStringLiteral("Hide the dictionary panel"));
  close->setAutoRaise(true);
  connect(close, &QToolButton::clicked, this, &TDictionaryPanel::CloseRequested);
  head->addWidget(close);
  layout->addLayout(head);

  model_ = new TDictionaryModel(this);
  DicTree = new QTreeView;
  DicTree->setObjectName(QStringLiteral("DicTree"));
  DicTree->setModel(model_);
  DicTree->setHeaderHidden(true);
  DicTree->setUniformRowHeights(true);
  DicTree->setSelectionMode(QAbstractItemView::ExtendedSelection);
  DicTree->setSelectionBehavior(QAbstractItemView::SelectRows);
  DicTree->setEditTriggers(QAbstractItemView::NoEditTriggers);
  DicTree->setDragEnabled(true);
  // The tree only starts drags; nothing can be dropped onto it.
  DicTree->setDragDropMode(QAbstractItemView::DragOnly);
  DicTree->setContextMenuPolicy(Qt::PreventContextMenu);
  // Connected after setModel, because setModel replaces the view's selection model and a
  // connection made earlier would go to the old one.
  connect(DicTree->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &TDictionaryPanel::SelectionChanged);
  layout->addWidget(DicTree, 1);

  DicAddBtn = new QPushButton(QStringLiteral("Add Selected"));
  DicAddBtn->setObjectName(QStringLiteral("DicAddBtn"));
  DicAddBtn->setToolTip(QStringLiteral("Insert the selected codes at the cursor"));
  connect(DicAddBtn, &QPushButton::clicked, this, &TDictionaryPanel::AddSelected);
  layout->addWidget(DicAddBtn);

  layout->addWidget(new QLabel(QStringLiteral("Text to find:")));
  auto* find = new QHBoxLayout;
  FndEdt = new QLineEdit;
  FndEdt->setObjectName(QStringLiteral("FndEdt"));
  FndBtn = new QPushButton(QStringLiteral("Find"));
  FndBtn->setObjectName(QStringLiteral("FndBtn"));
  connect(FndBtn, &QPushButton::clicked, this, &TDictionaryPanel::FndBtnClick);
  connect(FndEdt, &QLineEdit::returnPressed, this, &TDictionaryPanel::FndBtnClick);
  find->addWidget(FndEdt, 1);
  find->addWidget(FndBtn);
  layout->addLayout(find);

  // The default result step is a modal search-result dialog; Cancel or any close other than accept
  // yields an empty list.
  ShowResults = [this](const std::vector<std::string>& found) {
    TSrchRsltDlg dialog(found, this);
    if (dialog.exec() != QDialog::Accepted) return std::vector<std::string>();
    return dialog.TickedEntries();
  };
}

void TDictionaryPanel::SetContent(std::vector<PanelDictionary> content) {
  // Cleared before the model reset, because the reset would leave these persistent indexes invalid
  // anyway.
  selectionOrder_.clear();
  model_->SetContent(std::move(content));
}

void TDictionaryPanel::SelectionChanged() {
  const QModelIndexList selected = DicTree->selectionModel()->selectedIndexes();
  // Keep the order in which entries were selected: drop the deselected, append the new.
  std::erase_if(selectionOrder_, [&](const QPersistentModelIndex& index) {
    return !index.isValid() || !selected.contains(QModelIndex(index));
  });
  // Then appends newly selected indexes at the end: picking C, then A, then B stores C, A, B
  // whatever their order in the tree. With one column, each selected row contributes one index.
  for (const QModelIndex& index : selected)
    if (std::find(selectionOrder_.begin(), selectionOrder_.end(), QPersistentModelIndex(index)) ==
        selectionOrder_.end())
      selectionOrder_.emplace_back(index);
}

void TDictionaryPanel::AddSelected() {
  if (selectionOrder_.empty()) return;
  std::vector<SelectedEntry> selection;
  for (const QPersistentModelIndex& index : selectionOrder_)
    if (index.isValid()) selection.push_back(model_->EntryAt(index));
  const std::string codes = JoinSelectedCodes(selection, *prompter_);
  if (!codes.empty() && InsertCodes) InsertCodes(codes);
}

void TDictionaryPanel::FndBtnClick() {
  const std::string text = FromQt(FndEdt->text());
  // An empty search box does nothing and shows no message.
  if (text.empty()) return;
  const std::vector<std::string> found = SearchDictionaryPanel(model_->Content(), text);
  if (found.empty()) {
    // A search with no hits is reported through the prompter, and nothing is inserted.
    prompter_->InformDialog("Nothing was found");
    return;
  }
  // A cancelled or empty pick gives an empty list; the check below then skips insertion if the
  // joined text is empty.
  const std::string codes = JoinListCodes(ShowResults(found));
  if (!codes.empty() && InsertCodes) InsertCodes(codes);
}

}  // namespace quillet
