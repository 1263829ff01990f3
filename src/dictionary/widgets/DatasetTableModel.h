// A read-only table model over one dictionary dataset: one column per field name ("statFlag",
// "Code", or "Name" for the display text), one row per row that passes the dataset's filter, in
// the dataset's order. The model copies nothing; it reads the dataset by row index when a view
// asks, so that thousands of rows show at once.
//
// The dataset changes its rows without telling anyone (switching its filter, opening, closing);
// whoever does that calls Reset() afterwards, or SetDataset() to show another dataset.
#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>

#include <string>
#include <string_view>
#include <vector>

namespace quillet {

class Dataset;

class DatasetTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  struct Column {
    std::string field;  // "Name" or a column of the dataset's table
    QString title;      // the header; the field name when empty
  };

  explicit DatasetTableModel(std::vector<Column> columns, QObject* parent = nullptr);

  // The dataset shown; nullptr shows no rows. Resets the model.
  void SetDataset(Dataset* dataset);
  Dataset* CurrentDataset() const { return dataset_; }
  // Tells the views that the dataset's rows changed (filter switched, opened, closed).
  void Reset();

  // The column of a field, or -1.
  int ColumnOf(const std::string& field) const;
  const std::vector<Column>& Columns() const { return columns_; }
  // The text of a cell as Windows-1251 bytes; empty outside the rows.
  std::string CellText(int row, int column) const { return std::string(Cell(row, column)); }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  std::string_view Cell(int row, int column) const;

  std::vector<Column> columns_;
  Dataset* dataset_ = nullptr;
  int rows_ = 0;  // the row count the views were last told
};

}  // namespace quillet
