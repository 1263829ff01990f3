/*
 * Serves a Dataset's rows to Qt views by reading each cell on demand. Cell gives the dataset's
 * display name for a "Name" column and the field's value otherwise, and data turns it into display
 * text or, for the Name column, a tool tip with the code's long explanation. The row count is
 * cached at each reset, so views and Cell agree on the rows until the next SetDataset or Reset.
 */
#include "dictionary/widgets/DatasetTableModel.h"

#include "core/widgets/QtText.h"
#include "dictionary/dataset.h"
#include "dictionary/long_explanation.h"
#include "dictionary/widgets/CodeToolTip.h"

namespace quillet {

namespace {

// An inactive dataset shows no rows, whatever its RecordCount.
int VisibleRows(const Dataset* dataset) {
  return dataset != nullptr && dataset->Active() ? dataset->RecordCount() : 0;
}

}  // namespace

DatasetTableModel::DatasetTableModel(std::vector<Column> columns, QObject* parent)
    : QAbstractTableModel(parent), columns_(std::move(columns)) {
  for (Column& column : columns_)
    if (column.title.isEmpty()) column.title = ToQt(column.field);
}

void DatasetTableModel::SetDataset(Dataset* dataset) {
  // The count is read inside the reset, so views drop all indexes before they see it.
  beginResetModel();
  dataset_ = dataset;
  rows_ = VisibleRows(dataset_);
  endResetModel();
}

void DatasetTableModel::Reset() { SetDataset(dataset_); }

int DatasetTableModel::ColumnOf(const std::string& field) const {
  for (std::size_t i = 0; i < columns_.size(); ++i)
    if (columns_[i].field == field) return static_cast<int>(i);
  return -1;
}

std::string_view DatasetTableModel::Cell(int row, int column) const {
  // Checked against the cached count rather than the dataset's current one.
  if (dataset_ == nullptr || row < 0 || row >= rows_ || column < 0 || column >= columnCount()) return {};
  const std::string& field = columns_[static_cast<std::size_t>(column)].field;
  return field == "Name" ? dataset_->NameAt(row) : dataset_->FieldAt(row, field);
}

int DatasetTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int DatasetTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant DatasetTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole)) return {};
  // A tooltip only for the display text, which is often wider than its column, with the code's
  // long explanation.
  if (role == Qt::ToolTipRole) {
    if (columns_[static_cast<std::size_t>(index.column())].field != "Name") return {};
    return CodeToolTip(ToQt(Cell(index.row(), index.column())), ToQt(LongExplanation(*dataset_, index.row())));
  }
  return ToQt(Cell(index.row(), index.column()));
}

QVariant DatasetTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  // Rows are numbered from 1 in the vertical header.
  if (orientation == Qt::Vertical) return section + 1;
  if (section < 0 || section >= columnCount()) return {};
  return columns_[static_cast<std::size_t>(section)].title;
}

Qt::ItemFlags DatasetTableModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  // Without ItemIsEditable the cells stay read-only.
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

}  // namespace quillet
