/*
 * Turns help topic names into page and folder names, and derives the topic lists of keyword
 * dialogs from the kKeywordHelpTopics table. CurrentEditHelpTopics builds names from the keyword
 * in sentence case. LexforDialogTopics merges those names with the table's LEXFOR names, Data1 and
 * EXFOR into one list, dropping names that differ only in letter case.
 */
#include "help/help_topics.h"

#include "editors/keyword_records.h"

#include <algorithm>
#include <cctype>

namespace quillet {

namespace {

// Compares the last tail.size() characters after tolower on each side, so ".HTM" matches ".htm"; a
// tail longer than the text never matches.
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
  // Cuts 4 characters, the length of ".chm", so "X/Help.CHM" also gives "X/Help/"; an empty name
  // gives "/".
  if (EndsWithNoCase(folder, ".chm")) folder.resize(folder.size() - 4);
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

const KeywordHelpTopics* FindKeywordHelpTopics(std::string_view keyword) {
  const auto it = std::find_if(kKeywordHelpTopics.begin(), kKeywordHelpTopics.end(),
                               [keyword](const KeywordHelpTopics& k) { return k.keyword == keyword; });
  // The pointer points into the constexpr table, so it stays valid for the whole run; matching is
  // exact, so "institute" finds nothing.
  return it == kKeywordHelpTopics.end() ? nullptr : &*it;
}

std::string SentenceCase(std::string_view keyword) { return KeywordSentenceCase(keyword); }

CurrentEditTopics CurrentEditHelpTopics(std::string_view keyword, bool coded) {
  CurrentEditTopics topics;
  topics.program = SentenceCase(keyword);
  if (coded) topics.lexfor = topics.program + "1";
  return topics;
}

std::vector<LexforDialogTopic> LexforDialogTopics() {
  std::vector<LexforDialogTopic> topics;
  const auto add = [&topics](std::string topic, std::string_view keyword) {
    const auto same = [&topic](const LexforDialogTopic& t) {
      return t.topic.size() == topic.size() &&
             std::equal(t.topic.begin(), t.topic.end(), topic.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
             });
    };
    // Only the first spelling survives: HISTORY adds "History" from the table, later "History1"
    // from its coded current-edit form, and its plain "History" is then dropped as a duplicate.
    if (std::none_of(topics.begin(), topics.end(), same)) topics.push_back({std::move(topic), std::string(keyword)});
  };
  for (const KeywordHelpTopics& k : kKeywordHelpTopics) add(std::string(k.lexfor), k.keyword);
  add(std::string(kLexforTopicData), "DATA");
  add(std::string(kLexforTopicExfor), "");
  for (const KeywordHelpTopics& k : kKeywordHelpTopics) {
    // lexfor is always set here because coded is true.
    add(*CurrentEditHelpTopics(k.keyword, true).lexfor, k.keyword);
    add(CurrentEditHelpTopics(k.keyword, false).program, k.keyword);
  }
  return topics;
}

}  // namespace quillet
