// Which of the main window's three button rows and which of its 36 keyword and section buttons
// are shown. The main window keeps one ToolbarFlags for the whole run: built from the settings at
// start, changed by "Customise" and the row items of the menu, written back into the settings when
// they are saved.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "core/settings.h"
#include "workspace/keyword_buttons.h"

namespace quillet {

struct ToolbarFlags {
  // The first and second rows of keyword buttons and the row of section buttons.
  std::array<bool, kToolbarRowKeys.size()> rows{};
  // One flag per button, in the order of kKeywordButtons (the order of the "Customise" list).
  std::array<bool, kKeywordButtons.size()> buttons{};

  // Every row and every button shown: what "Default" ticks.
  static ToolbarFlags Defaults();

  // The flags kept in the settings. Buttons without a settings key (RAD-DET, CORRECTION,
  // HISTORY) start hidden at every run.
  static ToolbarFlags FromSettings(const TSettings& settings);

  // Stores the flags into the settings; the flags of buttons without a key are not kept.
  void WriteTo(TSettings& settings) const;

  // The flag of the button whose main-window action (or button object) has this name; false
  // for a name that is no button.
  bool ButtonShown(std::string_view action) const;

  friend bool operator==(const ToolbarFlags&, const ToolbarFlags&) = default;
};

// The index in kKeywordButtons of the button with this action name, or -1.
int KeywordButtonIndex(std::string_view action);

}  // namespace quillet
