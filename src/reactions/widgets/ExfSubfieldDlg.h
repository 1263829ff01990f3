// TSubfieldDlg, what the three subfield pickers share (TSf2Dlg incident particle, TSf3Dlg process,
// TSf7Dlg particle considered): the picker frame ElmFrm in mode 2 on the left, a grid of the
// Dictionary 033 particles allowed in the subfield (column "Particle", ascending code), "Cancel",
// and the filters the dialog owns while it is open.
//
// Opening sets AllowedSfKey to the subfield's digit, switches the particle table's filter on and
// opens it sorted by code. NameFilter is put aside while the dialog is open (a filter left by the
// reaction-type search would otherwise empty the particle grid) and given back when it closes;
// closing also closes the particle table and switches its filter off. The caller reads
// PickedText() after OK.
#pragma once

#include <QDialog>
#include <string>

class QBoxLayout;
class QGroupBox;
class QPushButton;

namespace quillet {

class Dataset;
class TDatasetGrid;
class TDtMd;
class TElmFrm;

class TSubfieldDlg : public QDialog {
  Q_OBJECT

 public:
  ~TSubfieldDlg() override;

  TElmFrm* ElmFrm() const { return ElmFrm_; }
  const std::string& PickedText() const;

  void done(int result) override;

 protected:
  TSubfieldDlg(TDtMd& module, char subfield, const QString& caption, QWidget* parent);

  // The column right of the picker frame, where each dialog puts its groups.
  QBoxLayout* SideLayout() const { return side_; }
  // The group "Particle Code" with the particle grid and a "Select" button of that name and hint.
  QGroupBox* MakeParticleGroup(const char* selectName, const QString& selectHint);
  QPushButton* ParticleSelect() const { return particleSelect_; }
  TDatasetGrid* ParticleGrid() const { return particles_; }
  // The display name of the highlighted particle row; empty without one.
  std::string HighlightedParticle() const;
  // Takes text as the picked text (unless it is empty: a "Select" with nothing highlighted takes
  // nothing) and closes with OK.
  void Take(const std::string& text);
  // What the dialog took is given back once, when it closes (or is destroyed unclosed): a subclass
  // overrides Release to close its own tables first, then calls this one, and calls ReleaseOnce()
  // in its destructor.
  virtual void Release();
  void ReleaseOnce();

  TDtMd& module_;

 private:
  TElmFrm* ElmFrm_ = nullptr;
  QBoxLayout* side_ = nullptr;
  TDatasetGrid* particles_ = nullptr;
  QPushButton* particleSelect_ = nullptr;
  Dataset& particleTable_;
  std::string savedNameFilter_;
  std::string savedSfKey_;
  bool released_ = false;
};

}  // namespace quillet
