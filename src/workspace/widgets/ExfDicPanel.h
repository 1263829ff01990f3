// "EXFOR Dictionary Panel": every browse dictionary with its codes, multiple selection,
// "Add Selected", dragging into the page, and "Find" over all codes.
#pragma once

#include <QAbstractItemModel>
#include <QGroupBox>
#include <QModelIndex>

#include <functional>
#include <string>
#include <vector>

#include "core/prompter.h"
#include "workspace/dictionary_panel.h"

class QLineEdit;
class QPushButton;
class QTreeView;

namespace quillet {

// The dictionaries as roots and their entries as leaves, shown without copying into items.
class TDictionaryModel : public QAbstractItemModel {
  Q_OBJECT

 public:
  explicit TDictionaryModel(QObject* parent = nullptr) : QAbstractItemModel(parent) {}

  void SetContent(std::vector<PanelDictionary> content);
  const std::vector<PanelDictionary>& Content() const { return content_; }
  // The caption of an index and whether it is a dictionary root.
  SelectedEntry EntryAt(const QModelIndex& index) const;

  QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
  QModelIndex parent(const QModelIndex& child) const override;
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QStringList mimeTypes() const override;
  QMimeData* mimeData(const QModelIndexList& indexes) const override;
  Qt::DropActions supportedDragActions() const override { return Qt::CopyAction; }

 private:
  std::vector<PanelDictionary> content_;
};

class TDictionaryPanel : public QGroupBox {
  Q_OBJECT

 public:
  explicit TDictionaryPanel(Prompter& prompter, QWidget* parent = nullptr);

  void SetContent(std::vector<PanelDictionary> content);
  TDictionaryModel* Model() const { return model_; }
  void SetPrompter(Prompter& prompter) { prompter_ = &prompter; }
  QTreeView* Tree() const { return DicTree; }

  // Inserts the selected codes through InsertCodes ("Add Selected" and a drop into a page).
  void AddSelected();
  // Searches every code for the text of "Text to find:" and offers the results ("Find").
  void FndBtnClick();

  // Inserts text at the caret of the active page and scans it again.
  std::function<void(const std::string& codes)> InsertCodes;
  // Shows the found entries and returns the ticked ones; empty when cancelled (tests replace it).
  std::function<std::vector<std::string>(const std::vector<std::string>& found)> ShowResults;

 signals:
  void CloseRequested();

 private:
  void SelectionChanged();

  Prompter* prompter_;
  TDictionaryModel* model_ = nullptr;
  QTreeView* DicTree = nullptr;
  QLineEdit* FndEdt = nullptr;
  QPushButton* FndBtn = nullptr;
  QPushButton* DicAddBtn = nullptr;
  // Selected entries in the order the user selected them.
  std::vector<QPersistentModelIndex> selectionOrder_;
};

}  // namespace quillet
