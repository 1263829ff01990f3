/*
 * A read-only table view over a DatasetTableModel whose current row follows the dataset's 1-based
 * cursor in both directions. The view's currentRowChanged reaches CurrentChanged, which moves the
 * cursor and then emits CurrentRowChanged. SetDataset and Refresh reset the model and select the
 * cursor's row through GoToRow. Two free helpers make Enter in a line edit run a callback and cap
 * a dialog's size to its screen.
 */
#include "dictionary/widgets/DatasetGrid.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>

#include <algorithm>

#include "dictionary/dataset.h"

namespace quillet {

namespace {

// Consumes Return and Enter key presses after running the callback, so neither the widget nor the
// dialog sees them; all other events pass through.
class EnterFilter : public QObject {
 public:
  EnterFilter(QObject* parent, std::function<void()> find) : QObject(parent), find_(std::move(find)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        find_();
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> find_;
};

}  // namespace

void RunOnEnter(QLineEdit* edit, std::function<void()> find) {
  // Because the filter is parented to the edit, the filter and its callback are deleted with it.
  edit->installEventFilter(new EnterFilter(edit, std::move(find)));
}

TDatasetGrid::TDatasetGrid(std::vector<DatasetTableModel::Column> columns, QWidget* parent)
    : QTableView(parent), model_(new DatasetTableModel(std::move(columns), this)) {
  setModel(model_);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setAlternatingRowColors(true);
  setWordWrap(false);
  setTextElideMode(Qt::ElideRight);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  setShowGrid(false);
  setTabKeyNavigation(false);
  // One text line per row, of one fixed height: the view then never measures the rows, which
  // keeps dictionaries of thousands of codes as quick as small ones.
  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  horizontalHeader()->setStretchLastSection(true);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current, const QModelIndex&) { CurrentChanged(current); });
}

void TDatasetGrid::SetDataset(Dataset* dataset) {
  model_->SetDataset(dataset);
  Refresh();
}

void TDatasetGrid::Refresh() {
  model_->Reset();
  const Dataset* dataset = model_->CurrentDataset();
  // RecNo is 1-based, and anything below 1 counts as the first record: RecNo 5 selects row 4, and
  // RecNo 0 selects row 0. No dataset or no rows gives -1.
  const int row = dataset != nullptr && model_->rowCount() > 0 ? std::max(dataset->RecNo(), 1) - 1 : -1;
  if (row < 0) {
    // No rows: the reset already cleared the current index.
    emit CurrentRowChanged(-1);
    return;
  }
  GoToRow(row);
}

void TDatasetGrid::SetColumnWidth(const std::string& field, int width) {
  const int column = model_->ColumnOf(field);
  // Never narrower than the column's title.
  if (column >= 0) setColumnWidth(column, std::max(width, horizontalHeader()->sectionSizeHint(column)));
}

void TDatasetGrid::SetColumnVisible(const std::string& field, bool visible) {
  const int column = model_->ColumnOf(field);
  if (column >= 0) setColumnHidden(column, !visible);
}

bool TDatasetGrid::ColumnVisible(const std::string& field) const {
  const int column = model_->ColumnOf(field);
  return column >= 0 && !isColumnHidden(column);
}

void TDatasetGrid::SetMultiSelect(bool on) {
  setSelectionMode(on ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

int TDatasetGrid::CurrentRow() const {
  const QModelIndex current = currentIndex();
  return current.isValid() ? current.row() : -1;
}

void TDatasetGrid::GoToRow(int row) {
  // Rows outside the model, -1 included, change nothing: there is no selection, no cursor move and
  // no signal.
  if (row < 0 || row >= model_->rowCount()) return;
  const QModelIndex index = model_->index(row, 0);
  // Taken before the move, since afterwards the current row is always the target.
  const bool same = currentIndex().row() == row && currentIndex().isValid();
  // Leaves this row as the only selection, even in multi-select mode.
  selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  // The selection model is silent when the current row stays; the dataset and the listeners
  // still hear of it.
  if (same) CurrentChanged(index);
  scrollTo(index);
}

// Sorted so the rows come in the dataset's order, whatever order the selection was made in.
std::vector<int> TDatasetGrid::SelectedRows() const {
  std::vector<int> rows;
  for (const QModelIndex& index : selectionModel()->selectedRows()) rows.push_back(index.row());
  std::sort(rows.begin(), rows.end());
  return rows;
}

// The cursor moves before the signal, so listeners read the new record; an invalid index only
// emits -1 and leaves the cursor where it was.
void TDatasetGrid::CurrentChanged(const QModelIndex& current) {
  const int row = current.isValid() ? current.row() : -1;
  if (Dataset* dataset = model_->CurrentDataset(); dataset != nullptr && row >= 0) dataset->MoveTo(row + 1);
  emit CurrentRowChanged(row);
}

// Prefers the parent's screen, else the primary one, and caps each side at nine tenths of its free
// area: 1600x1200 asked on a 1920x1080 area gives 1600x972. Without a screen the size is kept.
void ResizeWithinScreen(QWidget* dialog, QSize size) {
  const QWidget* parent = dialog->parentWidget();
  const QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
  if (screen != nullptr) size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
  dialog->resize(size);
}

}  // namespace quillet
