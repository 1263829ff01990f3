// The sheet control of the data table editor: the headings and units (sheet rows 1 and 2) in a
// strip of their own above the values, so that they stay in sight while the values scroll. Both
// parts show the one DataSheetModel: the strip through a model of its first two rows, the value
// part with those two rows hidden. Column widths and the horizontal scrolling of the two parts
// follow each other. Cells are given and reported in sheet numbers (row 1 the headings).
#pragma once

#include <QAbstractTableModel>
#include <QPointer>
#include <QWidget>

class QTableView;

namespace quillet {

class DataSheetModel;

// The first two rows of the sheet model (headings and units), edited through it.
class TitleRowsModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit TitleRowsModel(QAbstractItemModel& source, QObject* parent = nullptr);
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

 private:
  QAbstractItemModel& source_;
};

class TSheetView : public QWidget {
  Q_OBJECT

 public:
  explicit TSheetView(DataSheetModel& model, QWidget* parent = nullptr);

  // After the model was reset: the title rows are hidden again in the value part.
  void Refresh();
  // Makes the cell current in the part that shows it.
  void SetCurrent(int row, int column);
  int CurrentRow() const { return row_; }
  int CurrentColumn() const { return column_; }
  // The selected block (sheet numbers); the current cell when nothing is selected.
  void Selection(int& top, int& left, int& bottom, int& right) const;

  // The width that shows every column: row numbers, all columns, the frame and the vertical
  // scroll bar.
  int FullWidth() const;

  QTableView* TitleGrid() const { return titles_; }
  QTableView* DataGrid() const { return values_; }

 signals:
  void currentCellChanged(int row, int column);
  void titleDoubleClicked(int column);
  void contextMenuRequested(const QPoint& globalPosition);

 private:
  void TakeCurrent(QTableView* view);
  void FitTitleHeight();

  DataSheetModel& model_;
  TitleRowsModel titleModel_;
  QTableView* titles_ = nullptr;
  QTableView* values_ = nullptr;
  QWidget* scrollBarGap_ = nullptr;
  int row_ = 1;
  int column_ = 1;
  QPointer<QTableView> active_;
};

}  // namespace quillet
