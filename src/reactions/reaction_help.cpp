/*
 * Builds the path of a help picture for a quantity and sets or clears the reaction-example search
 * held in the module. The picture path is made only from SF6 and SF8 when SF7 is empty. The search
 * writes one optional value per box into module.ReactionExample: a value for each ticked,
 * non-empty box, and a reset for every other box.
 */
#include "reactions/reaction_help.h"

#include "dictionary/data_module.h"

namespace quillet {

namespace {

bool NamesAnotherFolder(std::string_view code) {
  return code.find('/') != std::string_view::npos || code.find('\\') != std::string_view::npos ||
         code.find("..") != std::string_view::npos;
}

}  // namespace

std::optional<std::string> ReactionPicturePath(std::string_view picturesDir, std::string_view sf6,
                                               std::string_view sf7, std::string_view sf8) {
  // Only SF6 and SF8 together, with SF7 empty, name a picture.
  if (sf6.empty() || !sf7.empty() || sf8.empty()) return std::nullopt;
  if (NamesAnotherFolder(sf6) || NamesAnotherFolder(sf8)) return std::nullopt;
  std::string path(picturesDir);
  // Example: "pics", "CUM" and "FY" give "pics/SF68/CUM,,FY.jpg". An empty picturesDir gives the
  // relative path "SF68/CUM,,FY.jpg".
  if (!path.empty() && path.back() != '/') path += '/';
  path += "SF68/";
  path += sf6;
  path += ",,";
  path += sf8;
  path += ".jpg";
  return path;
}

ReactionExampleTicks ReactionExampleBoxesEnabled(const ReactionExampleValues& values) {
  ReactionExampleTicks enabled{};
  for (std::size_t i = 0; i < values.size(); ++i) enabled[i] = !values[i].empty();
  return enabled;
}

bool SetReactionExampleSearch(TDtMd& module, const ReactionExampleValues& values, const ReactionExampleTicks& ticked) {
  bool any = false;
  // This first pass makes no change, so a false result leaves the module's search untouched.
  for (std::size_t i = 0; i < values.size(); ++i) any = any || (ticked[i] && !values[i].empty());
  if (!any) return false;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (ticked[i] && !values[i].empty())
      module.ReactionExample[i] = values[i];
    else
      module.ReactionExample[i].reset();
  }
  return true;
}

void ClearReactionExampleSearch(TDtMd& module) {
  for (auto& value : module.ReactionExample) value.reset();
}

std::string ReactionExampleLine(std::string_view code) { return "(" + std::string(code) + ")"; }

}  // namespace quillet
