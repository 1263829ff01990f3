// A speller for tests: answers each word from a prepared table (unknown words are kept) and
// records every call in order.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "spelling/speller.h"

namespace quillet {

class ScriptedSpeller : public Speller {
 public:
  struct Answer {
    int result = kSpellKeep;
    std::string replacement;
  };

  bool startResult = true;
  std::map<std::string, Answer> answers;
  std::vector<std::string> calls;  // "Start", "Check WORD", "Finish", "Close"

  bool SpellerStart() override {
    calls.emplace_back("Start");
    return startResult;
  }
  int SpellerCheck(const std::string& word, std::string& replacement) override {
    calls.push_back("Check " + word);
    replacement.clear();
    const auto found = answers.find(word);
    if (found == answers.end()) return kSpellKeep;
    replacement = found->second.replacement;
    return found->second.result;
  }
  void SpellerFinish() override { calls.emplace_back("Finish"); }
  void SpellerClose() override { calls.emplace_back("Close"); }

  std::vector<std::string> CheckedWords() const {
    std::vector<std::string> words;
    for (const std::string& call : calls)
      if (call.rfind("Check ", 0) == 0) words.push_back(call.substr(6));
    return words;
  }
};

}  // namespace quillet
