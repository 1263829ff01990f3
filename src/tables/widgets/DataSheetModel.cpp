/*
 * Maps the TableEditor's sheet onto Qt's table model. View indices are zero-based and the sheet's
 * Cell and SetCell are one-based, so every access adds 1: view row 0, column 0 is sheet cell (1,
 * 1). Text passes between the sheet's Windows-1251 bytes and QString through FromBytes and
 * ToBytes. Typed edits go straight into the sheet and set the editor's modified flag. Changes made
 * to the sheet elsewhere reach the view only after Refresh resets the model.
 */
#include "tables/widgets/DataSheetModel.h"

#include <QFont>

#include "core/windows1251.h"

namespace quillet {

namespace {

QString FromBytes(const std::string& bytes) {
  const std::u16string text = Windows1251ToUtf16(bytes);
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

std::string ToBytes(const QString& text) {
  return Utf16ToWindows1251(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                                static_cast<std::size_t>(text.size())));
}

}  // namespace

DataSheetModel::DataSheetModel(TableEditor& editor, QObject* parent) : QAbstractTableModel(parent), editor_(editor) {}

int DataSheetModel::rowCount(const QModelIndex& parent) const {
  if (parent.isValid()) return 0;
  // An empty sheet still reports one row, and columnCount one column, so the view shows a single
  // placeholder cell.
  return editor_.Sheet().Empty() ? 1 : editor_.Sheet().RowCount();
}

int DataSheetModel::columnCount(const QModelIndex& parent) const {
  if (parent.isValid()) return 0;
  return editor_.Sheet().Empty() ? 1 : editor_.Sheet().ColumnCount();
}

QVariant DataSheetModel::data(const QModelIndex& index, int role) const {
  // Indices outside the current sheet size give no data, for example a view index left over after
  // rows were removed and before Refresh.
  if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
  if (role == Qt::DisplayRole || role == Qt::EditRole)
    return FromBytes(editor_.Sheet().Cell(index.row() + 1, index.column() + 1));
  // Values stand right-justified, as in their EXFOR fields.
  if (role == Qt::TextAlignmentRole && index.row() + 1 >= kFirstDataRow)
    return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
  // Rows before kFirstDataRow (headings and units) are bold. The Empty test keeps the placeholder
  // cell of an empty sheet plain.
  if (role == Qt::FontRole && index.row() + 1 < kFirstDataRow && !editor_.Sheet().Empty()) {
    QFont font;
    font.setBold(true);
    return font;
  }
  return {};
}

bool DataSheetModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  // Edits are refused on an empty sheet, in step with flags(), which then withholds
  // ItemIsEditable.
  if (role != Qt::EditRole || !index.isValid() || editor_.Sheet().Empty()) return false;
  if (index.row() >= rowCount() || index.column() >= columnCount()) return false;
  const std::string text = ToBytes(value.toString());
  // Text equal to the stored cell reports success without marking the table modified, so opening
  // and leaving a cell editor does not flag a change.
  if (text == editor_.Sheet().Cell(index.row() + 1, index.column() + 1)) return true;
  editor_.Sheet().SetCell(index.row() + 1, index.column() + 1, text);
  editor_.SetModified();
  emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
  return true;
}

Qt::ItemFlags DataSheetModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (!editor_.Sheet().Empty()) flags |= Qt::ItemIsEditable;
  return flags;
}

QVariant DataSheetModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || section < 0) return {};
  if (orientation == Qt::Horizontal && section >= columnCount()) return {};
  if (orientation == Qt::Vertical && section >= rowCount()) return {};
  // Header numbers are one-based, like the sheet's own row and column numbers.
  return section + 1;
}

void DataSheetModel::Refresh() {
  // An empty reset makes every attached view query the counts and all cells again. It is needed
  // after any change made outside setData.
  beginResetModel();
  endResetModel();
}

}  // namespace quillet
