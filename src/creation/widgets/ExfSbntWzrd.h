// "SUBENTRY Wizard" (TExfSbntWzrdDlg): a data subentry with its information. Nodes: "SUBENTRY
// Context" (the boxes of the keywords and of the COMMON and DATA sections), "REACTION" (the
// REACTION frame TReacFrm), "BIB SECTION" (the frames of METHOD, DETECTOR, ANALYSIS, SAMPLE,
// ERR-ANALYS and STATUS), "COMMON SECTION" (the COMMON frame TComnFrm) and "DATA SECTION" (the
// DATA table TDatFrm). Above them the number field and the
// placement ("After the Current SUBENTRY" only in a file with a subentry, else "End of File").
//
// The main window constructs it over the data module, the REACTION frame's setup and the number
// suggestions; after OK it reads NumberText(), Place() and Result() and inserts the records of
// WizardSubentryRecords (creation/new_subentry.h) where PlaceDataSubentry puts them.
#pragma once

#include "creation/subentry_placement.h"
#include "creation/widgets/SubentryWizard.h"

namespace quillet {

struct ReactionFrameSetup;
class Dataset;
class TReacFrm;
class TSubentNumberGrp;

class TExfSbntWzrdDlg : public TSubentryWizard {
  Q_OBJECT

 public:
  TExfSbntWzrdDlg(TDtMd& module, const ReactionFrameSetup& setup, QWidget* parent = nullptr,
                  Prompter* prompter = nullptr);
  ~TExfSbntWzrdDlg() override;

  // The suggestions; afterEnabled: the file has a subentry.
  void SetSuggestions(int afterCurrent, int endOfFile, bool afterEnabled);
  // The numbers of the page's subentries: "OK" refuses them and keeps the wizard open.
  void SetNumbersInUse(std::vector<int> numbers);
  std::string NumberText() const;
  SubentryPlace Place() const;

  TReacFrm* ReactionFrame() const { return ReacFrm; }

 protected:
  bool CanCreate() override;

 private:
  TSubentNumberGrp* number_ = nullptr;
  TReacFrm* ReacFrm = nullptr;
  Dataset* errHeadings_ = nullptr;
};

}  // namespace quillet
