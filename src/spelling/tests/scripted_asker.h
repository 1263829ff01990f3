// A replacement dialog for tests: answers from a list of prepared replies (Cancel when the list is
// empty, or a fixed answer when one is set) and records every word and list of choices it showed.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "spelling/speller.h"

namespace quillet {

class ScriptedAsker : public SpellAsker {
 public:
  struct Reply {
    SpellChoice choice;
    std::string text;  // "Replace with" on Replace; "<first>" takes the first suggestion
  };
  std::deque<Reply> replies;
  std::optional<Reply> always;  // the answer once replies is empty
  std::vector<std::string> words;
  std::vector<std::vector<std::string>> choices;

  SpellChoice Ask(const std::string& word, const std::vector<std::string>& shown, std::string& replaceWith) override {
    words.push_back(word);
    choices.push_back(shown);
    if (replies.empty() && !always) return SpellChoice::Cancel;
    Reply reply = always ? *always : Reply{};
    if (!replies.empty()) {
      reply = replies.front();
      replies.pop_front();
    }
    replaceWith = reply.text == "<first>" ? (shown.empty() ? std::string() : shown.front()) : reply.text;
    return reply.choice;
  }
};

}  // namespace quillet
