// The "Search" buttons of both REACTION frames: each opens its picker modally and gives back what
// the frame puts into its box, or nothing when the picker was cancelled (or, for the list-file
// searches, closed with OK on an empty list).
//
// The compact frame (TInpReactFrm) and the full frame (TInpRctFrm) call the same functions, so
// that a subfield is searched the same way in both.
#pragma once

#include <optional>
#include <string>

class QWidget;

namespace quillet {

class Prompter;
struct ReactionFrameSetup;

// TElmDlg in target mode ("Target") or product mode ("Reaction Product").
std::optional<std::string> PickTarget(const ReactionFrameSetup& setup, QWidget* parent);
std::optional<std::string> PickProduct(const ReactionFrameSetup& setup, QWidget* parent);
// TSf2Dlg, TSf3Dlg, TSf7Dlg.
std::optional<std::string> PickIncident(const ReactionFrameSetup& setup, QWidget* parent);
std::optional<std::string> PickProcess(const ReactionFrameSetup& setup, QWidget* parent);
std::optional<std::string> PickParticle(const ReactionFrameSetup& setup, QWidget* parent);
// TQntSrchDlg "Find SF5 Branch" over "allSF5.txt", "Find SF6 Parameter" over "allSF6.txt",
// "Find SF8 Modifier" over "allSF8.txt": the selected line.
std::optional<std::string> SearchBranch(const ReactionFrameSetup& setup, QWidget* parent, Prompter& prompter);
std::optional<std::string> SearchParameter(const ReactionFrameSetup& setup, QWidget* parent, Prompter& prompter);
std::optional<std::string> SearchModifier(const ReactionFrameSetup& setup, QWidget* parent, Prompter& prompter);
// TAllQntSrchDlg "Find Quantities": the display name of the chosen Dictionary 236 row.
std::optional<std::string> SearchQuantity(const ReactionFrameSetup& setup, QWidget* parent);

}  // namespace quillet
