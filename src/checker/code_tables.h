// The code tables the checker reads from the dictionary store: for each dictionary it checks
// codes against, every code with its status and the one column the checks need besides
// (Dictionary 002's required flag, with its code flag beside it; the unit family of 024, 025 and
// 236, the allowed subfields of 033, the general-modifier flag of 034). Read once, then looked up
// in hash maps; a loaded CodeTables is only read, so any number of threads may share it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace quillet {

class DictionaryStore;

struct CodeInfo {
  std::string status;  // TRA, OBS, EXT, PRE, ...
  std::string extra;   // the dictionary's extra column (see CodeTables::Load), trimmed
  std::string second;  // a second column where one is kept (Dictionary 002's code flag)
};

class CodeTables {
 public:
  // Every table the checks use that the store holds.
  void Load(const DictionaryStore& store);

  // The code in dictionary `number`, or nullptr (also when the store has no such table).
  const CodeInfo* Find(int number, std::string_view code) const;
  bool Has(int number) const { return tables_.count(number) != 0; }
  // Every code of dictionary `number` (nothing when the store has no such table), in no order.
  void ForEach(int number, const std::function<void(const std::string&, const CodeInfo&)>& visit) const;

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };
  using Table = std::unordered_map<std::string, CodeInfo, Hash, std::equal_to<>>;
  std::unordered_map<int, Table> tables_;
};

// Whether a status makes a code one to warn about: obsolete or extinct.
bool IsRetiredStatus(std::string_view status);

}  // namespace quillet
