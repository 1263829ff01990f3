// The table model behind the sheet of the data table editor "Data Table" (TDtDlg): a QTableView
// shows the TableEditor's sheet through it, row 1 the headings, row 2 the units, the values below.
// An empty sheet shows as a single empty cell that cannot be edited. Typed text is stored as typed
// (no decimal point rule) and marks the table modified; the operations of the editor's buttons
// change the sheet through the logic and then call Refresh().
#pragma once

#include <QAbstractTableModel>

#include "tables/table_editor.h"

namespace quillet {

class DataSheetModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit DataSheetModel(TableEditor& editor, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

  // The sheet changed behind the model (an operation of the editor, Undo, loading).
  void Refresh();

 private:
  TableEditor& editor_;
};

}  // namespace quillet
