// The long explanation of a dictionary code: what the archive's comment lines say about it beyond
// its expansion, kept by the store in the columns LongExpansion and LongNotes. The dictionary
// panel and the Dictionary Browser show it in a code's tool tip.
#pragma once

#include <string>

namespace quillet {

class Dataset;

// The long expansion and the notes of row index (0-based, among the rows that pass the filter),
// each trimmed, joined by a line end; "" when the table has neither column or the row leaves both
// empty. Windows-1251 bytes, as the store holds them.
std::string LongExplanation(const Dataset& dataset, int index);

}  // namespace quillet
