// "SUBENTRY001 Wizard" (TExfSbnt1WzrdDlg): subentry 001 with its information. Nodes: "Obligatory
// information" (the TITLE, AUTHOR, INSTITUTE and REFERENCE frames), "Context of SUBENTRY001" (the
// boxes of FACILITY, SAMPLE, METHOD, INC-SOURCE, ANALYSIS, ERR-ANALYS, DETECTOR and "COMMON
// section") with its children "Keywords" (the frames of those keywords) and "COMMON Section" (the
// COMMON frame TComnFrm).
//
// The main window constructs it over the data module and the settings; after OK it reads Result()
// and inserts the records of WizardFirstSubentryRecords (creation/new_subentry.h) where
// PlaceFirstSubentry puts them.
#pragma once

#include "creation/widgets/SubentryWizard.h"

namespace quillet {

class Dataset;
struct TSettings;

class TExfSbnt1WzrdDlg : public TSubentryWizard {
  Q_OBJECT

 public:
  TExfSbnt1WzrdDlg(TDtMd& module, TSettings& settings, QWidget* parent = nullptr, Prompter* prompter = nullptr);
  ~TExfSbnt1WzrdDlg() override;

 private:
  Dataset* errHeadings_ = nullptr;
};

}  // namespace quillet
