// Where words begin and end in a line of text: the delimiter set that find/replace ("whole words")
// and spell checking share, so that both see the same words.
#pragma once

namespace quillet {

// The word delimiters: tab, carriage return, line feed, blank, apostrophe, backquote, double quote
// and , . / ? ; : < > [ ] { } - = \ + | ( ) % @ & ^ $ # ! ~ *
bool IsWordDelimiter(char c);

}  // namespace quillet
