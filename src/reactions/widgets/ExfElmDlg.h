// TElmDlg, the plain picker dialog: a TElmFrm named ElmFrm and "Cancel". The caller sets the
// caption ("Target", "Reaction Product", "Nuclide Field") and the frame's mode, shows it modally
// and, when it closed with OK, reads ElmFrm()->PickedText(). Every "Select" and product word
// closes it with OK, even when nothing was taken.
#pragma once

#include <QDialog>

namespace quillet {

class TDtMd;
class TElmFrm;

class TElmDlg : public QDialog {
  Q_OBJECT

 public:
  TElmDlg(TDtMd* module, const QString& caption, int mode, QWidget* parent = nullptr);

  TElmFrm* ElmFrm() const { return ElmFrm_; }

 private:
  TElmFrm* ElmFrm_ = nullptr;
};

}  // namespace quillet
