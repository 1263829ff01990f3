/*
 * Builds the DECAY-MON editor from the decay dialog, passing false for DECAY-MON.
 */
#include "nuclides/widgets/ExfDecMonDlg.h"

namespace quillet {

TDecMonDlg::TDecMonDlg(TDtMd& module, int elementSort, QWidget* parent, Prompter* prompter)
    : TDecDlg(module, elementSort, false, parent, prompter) {}

}  // namespace quillet
