// What the REACTION builder's frames and dialogs are given when they are set up: the dictionary
// module their lists and pickers read, the "Element Sort" display form of nuclides and compounds,
// the program folder that holds the subfield list files and the folder of the reaction pictures.
//
// The main window (and later the creation dialogs) makes one from its settings and paths and
// hands it to TRctDlg, TReacFrm or TInpReactFrm.
#pragma once

#include <string>

#include "core/program_paths.h"
#include "core/settings.h"
#include "reactions/composition.h"

namespace quillet {

class TDtMd;

struct ReactionFrameSetup {
  TDtMd* module = nullptr;
  ElementSortForm sort = ElementSortForm::ByCharge;
  std::string programDir;   // the list files "allSF3.txt", "allSf7.txt", "allSF5.txt", ...
  std::string picturesDir;  // "Pictures/" beside the program
};

inline ReactionFrameSetup MakeReactionFrameSetup(TDtMd* module, const TSettings& settings, const ProgramPaths& paths) {
  return {module, ElementSortFromSetting(settings.ElementSort), paths.ProgramDir, paths.PicturesDir};
}

}  // namespace quillet
