/*
 * Shows one DataSheetModel in two stacked table views. TitleRowsModel exposes the model's first
 * two rows to the upper view, and the lower view hides those same rows. The two views are kept in
 * step: column widths, horizontal scrolling and row-number width match. The current cell, stored
 * as 1-based sheet row and column, is taken from whichever view last changed its current index.
 * Refresh must run after each model reset so the title rows stay hidden below.
 */
#include "tables/widgets/SheetView.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

#include "tables/data_sheet.h"
#include "tables/widgets/DataSheetModel.h"

namespace quillet {

namespace {

constexpr int kTitleRows = 2;
constexpr int kColumnWidth = 96;
constexpr int kRowNumberWidth = 56;

}  // namespace

// Model resets are forwarded unchanged. Data changes are clipped to the title rows: a change over
// rows 1 to 5 (0-based) is re-emitted for row 1 only, and one that starts at row 2 or later is
// dropped.
TitleRowsModel::TitleRowsModel(QAbstractItemModel& source, QObject* parent)
    : QAbstractTableModel(parent), source_(source) {
  connect(&source_, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); });
  connect(&source_, &QAbstractItemModel::modelReset, this, [this] { endResetModel(); });
  connect(&source_, &QAbstractItemModel::dataChanged, this,
          [this](const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles) {
            if (topLeft.row() >= rowCount()) return;
            const int bottom = std::min(bottomRight.row(), rowCount() - 1);
            emit dataChanged(index(topLeft.row(), topLeft.column()), index(bottom, bottomRight.column()), roles);
          });
}

int TitleRowsModel::rowCount(const QModelIndex& parent) const {
  // At most two rows, fewer when the sheet is shorter; a one-row sheet gives one title row.
  return parent.isValid() ? 0 : std::min(source_.rowCount(), kTitleRows);
}

int TitleRowsModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : source_.columnCount(); }

QVariant TitleRowsModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  // Row and column map one-to-one onto the source, since the title rows are the source's first
  // rows.
  return source_.data(source_.index(index.row(), index.column()), role);
}

bool TitleRowsModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid()) return false;
  return source_.setData(source_.index(index.row(), index.column()), value, role);
}

Qt::ItemFlags TitleRowsModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return source_.flags(source_.index(index.row(), index.column()));
}

QVariant TitleRowsModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // Sections are the source's, so the row numbers shown for the title rows match those of the
  // sheet.
  return source_.headerData(section, orientation, role);
}

TSheetView::TSheetView(DataSheetModel& model, QWidget* parent)
    : QWidget(parent), model_(model), titleModel_(model) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* top = new QHBoxLayout;
  top->setContentsMargins(0, 0, 0, 0);
  top->setSpacing(0);
  titles_ = new QTableView;
  titles_->setObjectName(QStringLiteral("TitleGrd"));
  titles_->setModel(&titleModel_);
  titles_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  titles_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  titles_->setSelectionMode(QAbstractItemView::ContiguousSelection);
  titles_->setStyleSheet(QStringLiteral("QTableView { background: #f4f4ec; }"));
  top->addWidget(titles_);
  // Sits beside the title view and is sized to the value view's vertical scroll bar, so the
  // columns of both views start and end at the same x positions.
  scrollBarGap_ = new QWidget;
  top->addWidget(scrollBarGap_);
  layout->addLayout(top);

  values_ = new QTableView;
  values_->setObjectName(QStringLiteral("DataGrd"));
  values_->setModel(&model_);
  // Column headings appear only once, on the title view.
  values_->horizontalHeader()->hide();
  values_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  values_->setSelectionMode(QAbstractItemView::ContiguousSelection);
  layout->addWidget(values_, 1);

  for (QTableView* view : {titles_, values_}) {
    view->verticalHeader()->setFixedWidth(kRowNumberWidth);
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Both views use the same row height: font height plus 8 pixels.
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 8);
    view->horizontalHeader()->setDefaultSectionSize(kColumnWidth);
    view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed);
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view, &QWidget::customContextMenuRequested, this,
            [this, view](const QPoint& point) { emit contextMenuRequested(view->viewport()->mapToGlobal(point)); });
  }
  // Double-click is taken off the title view's edit triggers because there it emits
  // titleDoubleClicked with the 1-based column.
  titles_->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
  // The values take the focus when the editor opens; the title rows take it when clicked.
  titles_->setFocusPolicy(Qt::ClickFocus);
  setFocusProxy(values_);
  connect(titles_, &QTableView::doubleClicked, this,
          [this](const QModelIndex& index) { emit titleDoubleClicked(index.column() + 1); });
  connect(values_->horizontalHeader(), &QHeaderView::sectionResized, this,
          [this](int column, int, int size) { titles_->setColumnWidth(column, size); });
  connect(titles_->horizontalHeader(), &QHeaderView::sectionResized, this,
          [this](int column, int, int size) { values_->setColumnWidth(column, size); });
  // Either view's current-index change updates row_, column_ and active_ through TakeCurrent.
  connect(values_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
    if (current.isValid()) TakeCurrent(values_);
  });
  connect(titles_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
    if (current.isValid()) TakeCurrent(titles_);
  });
  connect(values_->horizontalScrollBar(), &QScrollBar::valueChanged, titles_->horizontalScrollBar(),
          &QScrollBar::setValue);
  connect(titles_->horizontalScrollBar(), &QScrollBar::valueChanged, values_->horizontalScrollBar(),
          &QScrollBar::setValue);
  Refresh();
}

int TSheetView::FullWidth() const {
  // Row numbers, both frame sides, the scroll bar and every column width, plus the layout's side
  // margins when a layout is set.
  int width = kRowNumberWidth + 2 * values_->frameWidth() +
              values_->verticalScrollBar()->sizeHint().width();
  for (int column = 0; column < model_.columnCount(); ++column) width += values_->columnWidth(column);
  return width + (layout() != nullptr ? layout()->contentsMargins().left() + layout()->contentsMargins().right() : 0);
}

void TSheetView::Refresh() {
  // Hides rows 0 and 1 of the value view, which the title view shows, then copies the column
  // widths upward.
  for (int row = 0; row < std::min(kTitleRows, model_.rowCount()); ++row) values_->setRowHidden(row, true);
  for (int column = 0; column < model_.columnCount(); ++column)
    titles_->setColumnWidth(column, values_->columnWidth(column));
  FitTitleHeight();
}

void TSheetView::FitTitleHeight() {
  // Example: a header of 22, frame width 1 and two rows of 24 give 22 + 2 + 48 = 72 pixels.
  int height = titles_->horizontalHeader()->sizeHint().height() + 2 * titles_->frameWidth();
  for (int row = 0; row < titleModel_.rowCount(); ++row) height += titles_->verticalHeader()->sectionSize(row);
  titles_->setFixedHeight(height);
  scrollBarGap_->setFixedWidth(values_->verticalScrollBar()->sizeHint().width());
}

void TSheetView::TakeCurrent(QTableView* view) {
  const QModelIndex current = view->currentIndex();
  if (!current.isValid()) return;
  // Both views index rows in the full model, so model row 2 of the value view is sheet row 3 and
  // no offset is needed.
  row_ = current.row() + 1;
  column_ = current.column() + 1;
  active_ = view;
  emit currentCellChanged(row_, column_);
}

void TSheetView::SetCurrent(int row, int column) {
  if (row < 1 || column < 1) return;
  // Rows 1 and 2 go to the title view and all others to the value view; both views use the sheet
  // row minus 1.
  QTableView* view = row <= kTitleRows ? titles_ : values_;
  QAbstractItemModel* model = view->model();
  const QModelIndex index = model->index(row - 1, column - 1);
  // The position is stored even when the cell lies outside the model, which then leaves the views
  // untouched.
  row_ = row;
  column_ = column;
  if (!index.isValid()) return;
  // When the current index changes, this reaches TakeCurrent and emits currentCellChanged.
  view->setCurrentIndex(index);
  view->scrollTo(index);
  active_ = view;
}

void TSheetView::Selection(int& top, int& left, int& bottom, int& right) const {
  top = bottom = row_;
  left = right = column_;
  // active_ is a QPointer, so it reads as null if that view is gone, and the value view is used
  // instead.
  QTableView* view = active_ != nullptr ? active_.data() : values_;
  if (view->selectionModel() == nullptr) return;
  const QModelIndexList selected = view->selectionModel()->selectedIndexes();
  if (selected.isEmpty()) return;
  // Starts from a large value for the minimum and 0 for the maximum. Selected cells (2,3) and
  // (4,1) in 0-based row and column give top 3, bottom 5, left 2, right 4.
  top = left = 1 << 30;
  bottom = right = 0;
  for (const QModelIndex& index : selected) {
    top = std::min(top, index.row() + 1);
    bottom = std::max(bottom, index.row() + 1);
    left = std::min(left, index.column() + 1);
    right = std::max(right, index.column() + 1);
  }
}

}  // namespace quillet
