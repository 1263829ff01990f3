// Where a line stands in the structure of a page, and the check of a subentry before editing.
#pragma once

#include <string>
#include <vector>

#include "core/prompter.h"
#include "core/structure.h"

namespace quillet {

struct CursorContext {
  bool InSubent = false;
  bool OnSubentBounds = false;
  bool InBib = false;
  bool OnBibLine = false;
  bool OnEndBibLine = false;
  bool InCommon = false;
  bool OnNoCommon = false;
  bool InData = false;
};

struct PositionAnalysis {
  std::string Description;
  CursorContext Context;
  // Index into the subentry list of the current subentry, -1 when the list is empty. When no
  // subentry holds the line, the last subentry examined (the last of the list) is current.
  int CurrentSubent = -1;
};

// Describes the position of line in the page's subentries. With report set, every subentry
// examined on the way that fails CheckSubent is reported through the prompter's error.
PositionAnalysis AnalysePosition(const std::vector<TSubent>& subentries, int line, bool report,
                                 Prompter* prompter);

struct SubentCheck {
  int Code = 0;         // 0 when complete
  std::string Message;  // "SUBENTRY " + number + ": " + the fault
};

inline constexpr int kNoEndSubent = 1;
inline constexpr int kNoEndBib = 2;

SubentCheck CheckSubent(const TSubent& subent);

// True when the subentry is complete or the user agrees to edit it all the same.
bool ConfirmEditDespiteErrors(const TSubent& subent, Prompter& prompter);

}  // namespace quillet
