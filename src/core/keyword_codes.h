// The set of BIB keyword codes that the structure scan accepts (the codes of the keyword dictionary).
#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace quillet {

class KeywordCodes {
 public:
  KeywordCodes() = default;
  explicit KeywordCodes(const std::vector<std::string>& codes) : codes_(codes.begin(), codes.end()) {}

  void Add(std::string code) { codes_.insert(std::move(code)); }
  bool Contains(const std::string& code) const { return codes_.count(code) != 0; }
  std::size_t Size() const { return codes_.size(); }

 private:
  std::unordered_set<std::string> codes_;
};

// Codes of an archive dictionary file: columns 13-42 of every record whose columns 2-4 hold a status.
KeywordCodes ReadArchiveDictionaryCodes(std::string_view text);

}  // namespace quillet
