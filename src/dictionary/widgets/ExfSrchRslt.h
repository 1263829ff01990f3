// "Searching Results": the entries that the dictionary panel's search found, to tick and insert.
#pragma once

#include <QDialog>

#include <string>
#include <vector>

class QListWidget;

namespace quillet {

class TSrchRsltDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TSrchRsltDlg(const std::vector<std::string>& entries, QWidget* parent = nullptr);
  // The ticked entries, in list order.
  std::vector<std::string> TickedEntries() const;

 private:
  QListWidget* SrchLstBx = nullptr;
};

}  // namespace quillet
