// The text of a printed manual (LEXFOR, the EXFOR formats and dictionary manuals) as the help
// pages read it: the printed pages without their running heads and footers, and a run of lines
// laid out as headings, paragraphs and examples.
//
// The manuals come as plain text with a form feed between printed pages. Each page opens with
// the manual's running head ("LEXFOR", "EXFOR Formats Manual") and closes with a footer that
// holds the edition date and the page number ("A.4", "7.13", "Index-2"). Nothing here knows
// a manual's chapters or topics: lexfor_help.h splits the pages by their headings.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quillet {

// One printed page: its number as printed in the footer ("" when it shows none) and its lines
// between the running head and the footer, leading and trailing blank lines dropped.
struct ManualPage {
  std::string number;
  bool hasRunningHead = false;  // false for the cover and other pages outside the manual's body
  std::vector<std::string> lines;
};

// Splits a manual at its form feeds. A page's first line is its running head when that line
// opens several pages of the manual; its last line is the footer when it reads as an edition
// date and a page number. Line ends CR LF or LF.
std::vector<ManualPage> ReadManualPages(std::string_view text);

// The page number that a footer line holds ("February 2008    A.1" and "A.2    February 2008"
// give "A.1" and "A.2"; "Index-3", "7.13", "ii"); "" when the line is no footer.
std::string FooterPageNumber(std::string_view line);

// Whether a line, standing alone after a blank line (or first), reads as a heading: short, opens
// with a capital letter, no sentence punctuation at its end, and next (the following line) does
// not continue it as a sentence.
bool IsHeadingLine(std::string_view line, std::string_view next);

// A heading without a footnote number stuck to its last word ("Polarization1" gives
// "Polarization") and without the blanks around it.
std::string CleanHeading(std::string_view line);

enum class BlockKind {
  Heading,    // a heading inside the text
  Paragraph,  // prose: the lines joined into one text
  Example,    // records, tables and formulas: the lines as printed, in a fixed-width block
};

struct TextBlock {
  BlockKind kind = BlockKind::Paragraph;
  std::string text;  // an example's lines separated by '\n', their common indentation removed

  friend bool operator==(const TextBlock&, const TextBlock&) = default;
};

// Lays out lines: a line that keeps columns (deeply indented, or with a gap of three blanks or
// more inside it, or an indented line in capitals as EXFOR records are) belongs to an example,
// and consecutive such lines form one; other lines join into paragraphs, which end at a blank
// line and before a list item ("a.)", "1.", "•"). A word broken at a hyphen at a line's end is
// joined without a blank.
std::vector<TextBlock> ReadBlocks(const std::vector<std::string>& lines);

// HTML of blocks: a heading as <h3>, a paragraph as <p>, an example as <pre>. Paragraph and
// heading texts go through linkText, which returns HTML (escaped, with any links it adds);
// examples are only escaped.
using LinkText = std::function<std::string(std::string_view)>;
std::string BlocksHtml(const std::vector<TextBlock>& blocks, const LinkText& linkText);

// Line helpers shared by the splitters: the text without blanks (and CR) around it, whether a
// line is blank, and how many blanks open it.
std::string_view TrimmedLine(std::string_view line);
bool IsBlankLine(std::string_view line);
std::size_t LineIndent(std::string_view line);

// The words of a text in lower case, blanks collapsed, "-" and "_" read as blanks ("Half-lives"
// and "half lives" are the same name).
std::string NormalizedName(std::string_view text);

}  // namespace quillet
