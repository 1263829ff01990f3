// "Customise": which of the three button rows and which of the 36 keyword and section buttons
// the main window shows. The dialog edits the main window's flags, and only when it closes with
// OK; "Default" ticks everything and leaves the dialog open.
#pragma once

#include <QDialog>

#include <array>

#include "workspace/toolbar_flags.h"

class QCheckBox;
class QListWidget;
class QTabWidget;

namespace quillet {

class TToolDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TToolDlg(ToolbarFlags& flags, QWidget* parent = nullptr);

 public slots:
  // Stores the three boxes and the 36 list entries into the flags, then closes.
  void accept() override;

 private slots:
  void DfltBtnClick();

 private:
  void ShowFlags(const ToolbarFlags& flags);

  ToolbarFlags& flags_;
  QTabWidget* pages_ = nullptr;
  std::array<QCheckBox*, 3> rowBoxes_{};
  QListWidget* btnLstBx_ = nullptr;
};

}  // namespace quillet
