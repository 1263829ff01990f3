/*
 * Collects the Code of each Dictionary002 row, in rowid order, into a KeywordCodes set, skipping
 * rows whose Code is NULL.
 */
#include "dictionary/keyword_store.h"

namespace quillet {

KeywordCodes KeywordCodesFromStore(const DictionaryStore& store) {
  const RowSet rows = store.Query("SELECT Code FROM Dictionary002 ORDER BY rowid");
  KeywordCodes codes;
  for (std::size_t i = 0; i < rows.RowCount(); ++i) {
    if (!rows.IsNull(i, 0)) codes.Add(std::string(rows.Value(i, 0)));
  }
  return codes;
}

}  // namespace quillet
