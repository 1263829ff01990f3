// The result of the ordering program (the ".ord" file) as the ordering result dialog shows it, and
// the page text that "Save" in that dialog makes of it.
#pragma once

#include <string>
#include <vector>

namespace quillet {

// Drops the first line when it holds "TRANS", then the last line when it holds "TRANS".
void TrimOrderResult(std::vector<std::string>& lines);

// Every line made exactly 80 columns (Normalize80): the page text after "Save".
std::vector<std::string> OrderedPageLines(const std::vector<std::string>& lines);

}  // namespace quillet
