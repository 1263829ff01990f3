// TElmFrm, the nuclide, element and compound picker: a periodic table of element buttons, the
// element's nuclides ("Isotopes") and compounds ("Chemical Compounds"), each with "Select", and
// the product words "ELEM/MASS", "MASS", "ELEM", "NPART". Pressing an element lists it; a
// "Select" or a product word sets PickedText and says so through Picked().
//
// Its owner (TElmDlg, and the subfield dialogs) calls SetModule and SetMode before showing it;
// SetMode shows the parts of that mode and lists helium. What it lists comes from
// reactions/element_picker.h.
#pragma once

#include <QWidget>
#include <string>

class QGroupBox;
class QListWidget;
class QPushButton;

namespace quillet {

class TDtMd;

class TElmFrm : public QWidget {
  Q_OBJECT

 public:
  explicit TElmFrm(QWidget* parent = nullptr);

  void SetModule(TDtMd* module) { module_ = module; }
  // Stores the mode (-1, 0, 1, 2), shows and hides the frame's parts, then lists helium.
  void SetMode(int mode);
  int Mode() const { return mode_; }
  // Fills the lists for atomic number z.
  void ListElement(int z);

  const std::string& PickedText() const { return pickedText_; }
  // The subfield dialogs' own "Select" buttons take a particle, process or combination here.
  void SetPickedText(std::string text) { pickedText_ = std::move(text); }

 signals:
  // A "Select" or a product word was pressed (the picked text may be unchanged when nothing was
  // selected).
  void Picked();

 private:
  void HBtnClick(int z);
  void IstpBtnClick();
  void CmpndBtnClick();
  void ElmMsBtnClick(const QString& word);

  TDtMd* module_ = nullptr;
  int mode_ = 0;
  std::string pickedText_;
  QListWidget* IstLst = nullptr;
  QPushButton* IstpBtn = nullptr;
  QGroupBox* CmpndBx = nullptr;
  QListWidget* CmpndLst = nullptr;
  QPushButton* CmpndBtn = nullptr;
  QPushButton* ElmMsBtn = nullptr;
  QPushButton* MsBtn = nullptr;
  QPushButton* ElmBtn = nullptr;
  QPushButton* NPrtBtn = nullptr;
  QPushButton* HBtn = nullptr;
  QPushButton* PrtclBtn = nullptr;
};

}  // namespace quillet
