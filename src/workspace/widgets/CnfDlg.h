// "Confirm Deletion": asked before the structure tree deletes a section or a keyword.
#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;

namespace quillet {

class TCnfDlg : public QDialog {
  Q_OBJECT

 public:
  // A section offers "Replace by " + replacement, ticked; a keyword offers nothing.
  TCnfDlg(const QString& caption, bool section, const QString& replacement, QWidget* parent = nullptr);
  bool ReplaceChecked() const;

 private:
  QLabel* DelLbl = nullptr;
  QCheckBox* DelChBx = nullptr;
};

}  // namespace quillet
