// The keyword writer on any text. The first byte picks the keyword and the four modes; the rest is
// the text, split into lines. Properties: no record passes column 66, and no record holds a byte
// below 0x20 or 0x7F.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/memory_lines.h"
#include "editors/keyword_insertion.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quillet;
  if (size == 0) return 0;
  static const std::array<const char*, 8> kKeywords = {"TITLE",   "AUTHOR", "REACTION", "COMMENT",
                                                       "INSTITUTE", "STATUS", "HISTORY",  "ERR-ANALYS"};
  const std::uint8_t modes = data[0];
  const std::string keyword = kKeywords[modes & 7u];
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  const auto records = FormatKeywordRecords(keyword, SplitLines(text), (modes & 8u) != 0, (modes & 16u) != 0,
                                            (modes & 32u) != 0, (modes & 64u) != 0);
  for (const std::string& record : records) {
    if (record.size() > 66) fuzz::PropertyBroken("no record passes column 66", size);
    for (const char c : record) {
      const auto byte = static_cast<unsigned char>(c);
      if (byte < 0x20 || byte == 0x7F) fuzz::PropertyBroken("no control byte in a record", size);
    }
  }
  return 0;
}
