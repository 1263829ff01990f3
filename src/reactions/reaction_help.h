// The picture help of the full REACTION frame ("Reaction  LEXFOR Help") and the search of the
// reaction examples ("Reaction  Examples"): which picture stands for a quantity, and which rows of
// the examples table REACSTR a search keeps.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace quillet {

class TDtMd;

// The message when no picture stands for the quantity.
inline constexpr std::string_view kNoReactionHelpMessage = "There is no help on this reaction type";

// The picture of a quantity given as SF6 and SF8 without SF7: picturesDir + "SF68/" + SF6 + ",," +
// SF8 + ".jpg". Nothing for any other combination, and nothing for a code that could name another
// folder (a "/", a "\" or a "..": codes are typed, and a picture is looked for only in SF68/).
// Whether the file is there is the caller's question.
std::optional<std::string> ReactionPicturePath(std::string_view picturesDir, std::string_view sf6,
                                               std::string_view sf7, std::string_view sf8);

// The five search values of the examples dialog: SF1, SF2, SF3, SF4 and SF5-8 (the quantity code).
using ReactionExampleValues = std::array<std::string, 5>;
using ReactionExampleTicks = std::array<bool, 5>;

// A box of the search is offered only for a value that is given.
ReactionExampleTicks ReactionExampleBoxesEnabled(const ReactionExampleValues& values);

// Sets the module's example search (the filter of REACSTR) to the ticked boxes with their values;
// false, and the search left as it was, when no box is ticked (the search then adds nothing).
bool SetReactionExampleSearch(TDtMd& module, const ReactionExampleValues& values, const ReactionExampleTicks& ticked);
// Clears the search again (every box unticked).
void ClearReactionExampleSearch(TDtMd& module);

// The line an example adds to the text: "(" + code + ")".
std::string ReactionExampleLine(std::string_view code);

}  // namespace quillet
