// The FACILITY editor: a code frame on the facility dictionary (every facility is listed) and a
// second list of institutes whose "Add to string" puts an institute into the facility's
// parenthesis group: (CYCLO,1USABNL).
//
// The institute list holds the institutes named by the INSTITUTE keyword of the file's first
// subentry when it names two or more (the caller finds them with FirstSubentryInstituteCodes,
// editors/code_frame.h); otherwise every institute of the dictionary, after which the institute
// dataset's filter stays off for the rest of the run.
#pragma once

#include <QWidget>

#include <string>
#include <vector>

#include "editors/widgets/KeywordDialog.h"

class QComboBox;
class QGroupBox;
class QPushButton;

namespace quillet {

class Dataset;
class Prompter;
class TCodFrm;
class TDtMd;

class TFclFrm : public QWidget {
  Q_OBJECT

 public:
  explicit TFclFrm(TDtMd& module, QWidget* parent = nullptr);
  ~TFclFrm() override;

  // Fills the facility list and the institute list (see above).
  void Initialize(const std::vector<std::string>& namedInstitutes);

  TCodFrm* CodeFrame() const { return CdFrm; }
  QComboBox* InstituteList() const { return CmbBx; }

 private:
  void UpdateButtons();
  void AddBtnClick();
  void FndBtnClick();
  Prompter& DialogPrompter();

  TDtMd& module_;
  Dataset& institutes_;

  TCodFrm* CdFrm = nullptr;
  QGroupBox* InstGrp = nullptr;
  QComboBox* CmbBx = nullptr;
  QPushButton* AddBtn = nullptr;
  QPushButton* FndBtn = nullptr;
};

// "Facility Description". namedInstitutes: the institute codes of the first subentry's
// INSTITUTE keyword. The main window then calls SetOptions and SetPosition (new input) or
// HideOptions and SetLines (edit), and after exec() returns Accepted reads Lines() and Option().
class TFacDlg : public TKeywordDlg {
  Q_OBJECT

 public:
  TFacDlg(TDtMd& module, const std::vector<std::string>& namedInstitutes, QWidget* parent = nullptr,
          Prompter* prompter = nullptr);
  ~TFacDlg() override;

  TFclFrm* FacilityFrame() const { return FclFrm; }

 private:
  TFclFrm* FclFrm = nullptr;
};

}  // namespace quillet
