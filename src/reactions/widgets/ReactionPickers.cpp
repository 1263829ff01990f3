/*
 * Opens the pickers behind the REACTION frames' "Search" buttons modally and turns each outcome
 * into an optional string, with nothing meaning that no text should reach the box. The public
 * functions only choose a caption, a mode, a list file or a dialog type. They pass these to three
 * private helpers. PickNuclide runs TElmDlg and reads the pick from its element frame.
 * PickSubfield runs a subfield dialog built over the setup's module. SearchListFile runs
 * TQntSrchDlg over a list file in the program folder. SearchQuantity stands apart: it runs
 * TAllQntSrchDlg and returns the chosen row's name.
 */
#include "reactions/widgets/ReactionPickers.h"

#include "reactions/element_picker.h"
#include "reactions/frame_setup.h"
#include "reactions/list_files.h"
#include "reactions/widgets/ExfAllQntSrch.h"
#include "reactions/widgets/ExfElmDlg.h"
#include "reactions/widgets/ExfElmFrm.h"
#include "reactions/widgets/ExfQntSrchDlg.h"
#include "reactions/widgets/ExfSf2Dlg.h"
#include "reactions/widgets/ExfSf3Dlg.h"
#include "reactions/widgets/ExfSf7Dlg.h"

namespace quillet {

namespace {

// Hands the module pointer to TElmDlg as it is, and reads the picked text from the dialog's
// element frame only once the dialog was accepted.
std::optional<std::string> PickNuclide(const ReactionFrameSetup& setup, const QString& caption, int mode,
                                       QWidget* parent) {
  TElmDlg dialog(setup.module, caption, mode, parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.ElmFrm()->PickedText();
}

// Each Dialog is built as (module, extra arguments..., parent), so a dialog type used here must
// take its arguments in that order. With no module, nothing opens, and the caller gets the same
// empty result as for a cancel.
template <typename Dialog, typename... Args>
std::optional<std::string> PickSubfield(QWidget* parent, TDtMd* module, Args&&... args) {
  if (module == nullptr) return std::nullopt;
  Dialog dialog(*module, std::forward<Args>(args)..., parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.PickedText();
}

// The file name is looked up by the dialog under setup.programDir. The prompter goes to the dialog
// so that it can report a search that found nothing.
std::optional<std::string> SearchListFile(const ReactionFrameSetup& setup, const QString& caption,
                                          std::string_view file, QWidget* parent, Prompter& prompter) {
  TQntSrchDlg dialog(setup.programDir, caption, std::string(file), parent, &prompter);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  std::string line = dialog.SelectedLine();
  // An accepted dialog can still give an empty line, for example after OK on an empty list. That
  // case is turned into "nothing" so that the frame's box is left as it was.
  if (line.empty()) return std::nullopt;
  return line;
}

}  // namespace

std::optional<std::string> PickTarget(const ReactionFrameSetup& setup, QWidget* parent) {
  return PickNuclide(setup, QStringLiteral("Target"), kTargetMode, parent);
}

std::optional<std::string> PickProduct(const ReactionFrameSetup& setup, QWidget* parent) {
  return PickNuclide(setup, QStringLiteral("Reaction Product"), kProductMode, parent);
}

std::optional<std::string> PickIncident(const ReactionFrameSetup& setup, QWidget* parent) {
  return PickSubfield<TSf2Dlg>(parent, setup.module);
}

std::optional<std::string> PickProcess(const ReactionFrameSetup& setup, QWidget* parent) {
  // Unlike PickIncident, the process and particle dialogs also get the program folder.
  return PickSubfield<TSf3Dlg>(parent, setup.module, setup.programDir);
}

std::optional<std::string> PickParticle(const ReactionFrameSetup& setup, QWidget* parent) {
  return PickSubfield<TSf7Dlg>(parent, setup.module, setup.programDir);
}

std::optional<std::string> SearchBranch(const ReactionFrameSetup& setup, QWidget* parent, Prompter& prompter) {
  return SearchListFile(setup, QStringLiteral("Find SF5 Branch"), kBranchListFile, parent, prompter);
}

std::optional<std::string> SearchParameter(const ReactionFrameSetup& setup, QWidget* parent, Prompter& prompter) {
  return SearchListFile(setup, QStringLiteral("Find SF6 Parameter"), kParameterListFile, parent, prompter);
}

std::optional<std::string> SearchModifier(const ReactionFrameSetup& setup, QWidget* parent, Prompter& prompter) {
  return SearchListFile(setup, QStringLiteral("Find SF8 Modifier"), kModifierListFile, parent, prompter);
}

// This search takes no prompter. As in PickSubfield, a missing module returns nothing without
// opening a dialog.
std::optional<std::string> SearchQuantity(const ReactionFrameSetup& setup, QWidget* parent) {
  if (setup.module == nullptr) return std::nullopt;
  TAllQntSrchDlg dialog(*setup.module, parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.SelectedName();
}

}  // namespace quillet
