/*
 * Maps between ToolbarFlags and the show options of TSettings, using kToolbarRowKeys and
 * kKeywordButtons matched by index. Buttons with an empty settings key are neither read nor
 * written, so FromSettings always leaves them false and WriteTo drops their state. Lookup by
 * action name is a linear scan of the button table.
 */
#include "workspace/toolbar_flags.h"

namespace quillet {

ToolbarFlags ToolbarFlags::Defaults() {
  ToolbarFlags flags;
  flags.rows.fill(true);
  flags.buttons.fill(true);
  return flags;
}

ToolbarFlags ToolbarFlags::FromSettings(const TSettings& settings) {
  ToolbarFlags flags;
  for (std::size_t i = 0; i < kToolbarRowKeys.size(); ++i) flags.rows[i] = settings.ShowOption(kToolbarRowKeys[i]);
  for (std::size_t i = 0; i < kKeywordButtons.size(); ++i) {
    const std::string_view key = kKeywordButtons[i].settingsKey;
    // An empty key means nothing is stored, so the button starts hidden whatever the settings
    // hold.
    flags.buttons[i] = !key.empty() && settings.ShowOption(key);
  }
  return flags;
}

void ToolbarFlags::WriteTo(TSettings& settings) const {
  for (std::size_t i = 0; i < kToolbarRowKeys.size(); ++i) settings.SetShowOption(kToolbarRowKeys[i], rows[i]);
  for (std::size_t i = 0; i < kKeywordButtons.size(); ++i) {
    const std::string_view key = kKeywordButtons[i].settingsKey;
    if (!key.empty()) settings.SetShowOption(key, buttons[i]);
  }
}

bool ToolbarFlags::ButtonShown(std::string_view action) const {
  const int index = KeywordButtonIndex(action);
  // An unknown name gives -1 and reads as hidden instead of indexing the array.
  return index >= 0 && buttons[static_cast<std::size_t>(index)];
}

int KeywordButtonIndex(std::string_view action) {
  for (std::size_t i = 0; i < kKeywordButtons.size(); ++i)
    if (kKeywordButtons[i].action == action) return static_cast<int>(i);
  return -1;
}

}  // namespace quillet
