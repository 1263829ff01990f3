// quillet-cli reactions FILE: every REACTION code of an EXFOR file as JSON, split into SF1-SF9.
#include "app/cli/cli_reactions.h"

#include <iostream>

#include "app/cli/json_writer.h"
#include "reactions/reaction_keyword.h"

namespace quillet::cli {

namespace {

// Writes one object per REACTION code. An unreadable code gets its error in place of "reactions"
// and "combination", so every code still appears in the array.
void WriteReaction(JsonWriter& json, const FileReaction& reaction) {
  json.BeginObject();
  json.Key("subentry"), json.String(reaction.Subentry);
  json.Key("pointer"), json.String(reaction.Text.Pointer);
  json.Key("code"), json.String(reaction.Text.Code);
  if (!reaction.Parsed.Ok()) {
    json.Key("error"), json.String(reaction.Parsed.Error);
    json.EndObject();
    return;
  }
  json.Key("reactions");
  json.BeginArray();
  for (const ReactionUnit& unit : reaction.Parsed.Reactions) {
    json.BeginObject();
    // Keys are numbered from 1 by position, one for each subfield unit.SF holds; a unit with nine
    // subfields gives SF1 to SF9.
    for (std::size_t i = 0; i < unit.SF.size(); ++i) json.Key("SF" + std::to_string(i + 1)), json.String(unit.SF[i]);
    json.EndObject();
  }
  json.EndArray();
  json.Key("combination"), json.String(reaction.Parsed.Combination);
  json.EndObject();
}

}  // namespace

int RunReactions(const Arguments& args) {
  // Only a single file name is accepted; a word starting with "--" is taken for an option and
  // refused.
  if (args.size() != 1 || args[0].starts_with("--")) return Fail("Usage: reactions FILE");
  const auto page = LoadPage(args[0]);
  if (!page) return kExitBadInput;
  bool allRead = true;
  JsonWriter json(std::cout);
  json.BeginArray();
  for (const FileReaction& reaction : ReadFileReactions(*page)) {
    WriteReaction(json, reaction);
    // An unreadable code does not stop the output. It only turns the status into
    // kExitUnreadableCode once the whole array is written.
    allRead = allRead && reaction.Parsed.Ok();
  }
  json.EndArray();
  return allRead ? kExitOk : kExitUnreadableCode;
}

}  // namespace quillet::cli
