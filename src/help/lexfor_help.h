// The "LEXFOR HELP" pages built from the text of the EXFOR manuals: LEXFOR (the compilation rules,
// one topic per subject heading), the EXFOR Formats Manual (chapters, and in them one section per
// information-identifier keyword) and the EXFOR/CINDA Dictionary Manual (chapters).
//
// The help window reads the folder "LEXFOR HELP" beside the program when "LEXFOR HELP.chm" is not
// there; `quillet-cli build-lexfor-help` writes the pages made here into it. The manuals are split
// by their own structure (printed pages, subject headings, chapter openings, and the keyword names
// of Dictionary 002 at the head of the formats manual's keyword sections), so that a newer
// edition builds the same way. Every dialog's "EXFOR-Help" topic gets a page: the LEXFOR text on
// its keyword together with the formats manual's section on it, linked both ways.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/keyword_codes.h"
#include "help/help_topics.h"

namespace quillet {

// A part of a manual that becomes one page: a LEXFOR topic, a chapter, a keyword section.
struct ManualSection {
  std::string title;                     // "Absorption", "Chapter 4. COMMON AND DATA SECTIONS", "INSTITUTE"
  std::string page;                      // the help page that shows it ("lexfor-absorption.htm")
  std::vector<std::string> pageNumbers;  // the printed pages it stands on ("A.1", "A.2")
  std::vector<std::string> lines;        // its text after the title line
};

// LEXFOR: the pages before the first subject heading, the topics (a printed page numbered
// letter + number, "A.1", that opens with a heading other than "... (continued)" opens a topic)
// and the lines of the index (pages numbered "Index-n").
struct LexforManual {
  std::vector<std::string> introduction;
  std::vector<ManualSection> topics;
  std::vector<std::string> index;
};
LexforManual SplitLexfor(std::string_view text);

// A manual by its chapters: a printed page that opens with "Chapter n" or "Appendix X" (the
// title follows on the next line) or with a centred title in capitals ("INTRODUCTION") opens a
// chapter. Pages of contents (dot leaders) and blank pages are left out. pagePrefix names the
// pages ("formats-" gives "formats-chapter-4.htm").
std::vector<ManualSection> SplitChapters(std::string_view text, std::string_view pagePrefix);

// The keyword sections of a chapter: a line in column 1 that starts with a keyword of
// Dictionary 002 followed by "." ("INSTITUTE. Designates the laboratory, ...") after a blank
// line opens the section of that keyword, which runs to the next one or to the chapter's end.
// The section's lines include that first line; its title is the keyword.
std::vector<ManualSection> SplitKeywordSections(const ManualSection& chapter, const KeywordCodes& keywords);

// One entry of LEXFOR's index: "Angle ......... A.4", "   error/resolution ..... A.4",
// "Level spacing ..... See Average level spacing".
struct LexforIndexEntry {
  int depth = 1;                   // 2 for an indented entry under the one before
  std::string term;
  std::vector<std::string> refs;   // page numbers and "See ..." references, as printed
};
std::vector<LexforIndexEntry> ReadLexforIndex(const std::vector<std::string>& lines);

// The text of the three manuals; the dictionary manual may be empty.
struct ManualTexts {
  std::string lexfor;
  std::string formats;
  std::string dictionary;
};

struct HelpPage {
  std::string name;   // file name in the help folder ("Institute1.htm", "index.htm")
  std::string title;
  std::string html;   // UTF-8
};

// What was built, for the report of the command.
struct LexforHelpFigures {
  std::size_t lexforTopics = 0;
  std::size_t formatsChapters = 0;
  std::size_t keywordSections = 0;     // keyword sections of the formats manual
  std::size_t dictionaryChapters = 0;
  std::size_t dialogTopics = 0;        // pages named by the dialogs' "EXFOR-Help" buttons
  std::size_t pages = 0;               // every page, the contents included
};

struct LexforHelp {
  std::vector<HelpPage> pages;  // "index.htm" (the contents) first
  LexforHelpFigures figures;
};

// The pages of "LEXFOR HELP": the contents "index.htm", one page per LEXFOR topic, LEXFOR's
// introduction and index, one page per chapter of the two other manuals, and one page per
// dialog topic. A keyword's dialog page shows the LEXFOR topics on the keyword (the topic of the
// keyword's name, those LEXFOR's index gives for it, and those the formats manual's section
// refers to with "LEXFOR, ..."), then that section (or, for a keyword without one such as COMMON
// and DATA, the chapter's part headed by the keyword), and links to the LEXFOR topics that
// mention it; the LEXFOR and chapter pages link back. The topic without keyword is the page
// "EXFOR": the formats manual's introduction with the list of chapters.
LexforHelp BuildLexforHelp(const ManualTexts& manuals, const KeywordCodes& keywords,
                           const std::vector<LexforDialogTopic>& dialogTopics);

}  // namespace quillet
