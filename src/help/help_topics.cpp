#include "help/help_topics.h"

#include "editors/keyword_records.h"

#include <algorithm>
#include <cctype>

namespace quillet {

namespace {

bool EndsWithNoCase(std::string_view text, std::string_view tail) {
  if (text.size() < tail.size()) return false;
  return std::equal(tail.begin(), tail.end(), text.end() - static_cast<std::ptrdiff_t>(tail.size()),
                    [](char a, char b) {
                      return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
                    });
}

}  // namespace

std::string TopicPage(std::string_view topic) {
  if (EndsWithNoCase(topic, ".htm") || EndsWithNoCase(topic, ".html")) return std::string(topic);
  return std::string(topic) + ".htm";
}

std::string HelpFolderFor(std::string_view helpFile) {
  std::string folder(helpFile);
  if (EndsWithNoCase(folder, ".chm")) folder.resize(folder.size() - 4);
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

const KeywordHelpTopics* FindKeywordHelpTopics(std::string_view keyword) {
  const auto it = std::find_if(kKeywordHelpTopics.begin(), kKeywordHelpTopics.end(),
                               [keyword](const KeywordHelpTopics& k) { return k.keyword == keyword; });
  return it == kKeywordHelpTopics.end() ? nullptr : &*it;
}

std::string SentenceCase(std::string_view keyword) { return KeywordSentenceCase(keyword); }

CurrentEditTopics CurrentEditHelpTopics(std::string_view keyword, bool coded) {
  CurrentEditTopics topics;
  topics.program = SentenceCase(keyword);
  if (coded) topics.lexfor = topics.program + "1";
  return topics;
}

}  // namespace quillet
