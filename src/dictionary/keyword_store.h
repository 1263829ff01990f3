// The BIB keywords of the structure scan, read from the keyword dictionary (Dictionary002) of the
// store.
#pragma once

#include "core/keyword_codes.h"
#include "dictionary/dictionary_store.h"

namespace quillet {

// The Code of every row of Dictionary002, whatever its status.
KeywordCodes KeywordCodesFromStore(const DictionaryStore& store);

}  // namespace quillet
