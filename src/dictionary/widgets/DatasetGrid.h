// A read-only grid over one dictionary dataset, as the dictionary dialogs show them: whole rows
// selected, no editing, one line per row. The grid's current row is the dataset's cursor: moving
// in the grid moves the cursor, and Refresh() shows the rows and the cursor after the dataset
// changed them.
#pragma once

#include <QTableView>

#include <functional>
#include <string>
#include <vector>

#include "dictionary/widgets/DatasetTableModel.h"

class QLineEdit;

namespace quillet {

class Dataset;

class TDatasetGrid : public QTableView {
  Q_OBJECT

 public:
  TDatasetGrid(std::vector<DatasetTableModel::Column> columns, QWidget* parent = nullptr);

  DatasetTableModel* Model() const { return model_; }
  Dataset* CurrentDataset() const { return model_->CurrentDataset(); }

  // Shows another dataset (nullptr: no rows) and its current row.
  void SetDataset(Dataset* dataset);
  // Shows the dataset's rows again, with its cursor as the current row; call after switching its
  // filter or moving its cursor from outside the grid.
  void Refresh();

  // The width in pixels, or the width of the column's title when that is wider.
  void SetColumnWidth(const std::string& field, int width);
  void SetColumnVisible(const std::string& field, bool visible);
  bool ColumnVisible(const std::string& field) const;
  // Several rows selectable with Ctrl and Shift, or only one.
  void SetMultiSelect(bool on);

  int RowCount() const { return model_->rowCount(); }
  // The current row (0-based), -1 when there is none.
  int CurrentRow() const;
  // Makes row (0-based) the current and only selected row, and moves the dataset's cursor there.
  void GoToRow(int row);
  // The selected rows, in the dataset's order.
  std::vector<int> SelectedRows() const;

 signals:
  // The current row changed and the dataset's cursor has followed it (-1: no row).
  void CurrentRowChanged(int row);

 private:
  void CurrentChanged(const QModelIndex& current);

  DatasetTableModel* model_ = nullptr;
};

// Enter in a search box runs its search (find) instead of pressing the dialog's default button.
void RunOnEnter(QLineEdit* edit, std::function<void()> find);

// Fits a dialog's first size to the screen it opens on.
void ResizeWithinScreen(QWidget* dialog, QSize size);

}  // namespace quillet
