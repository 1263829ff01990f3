// The legacy document reader's parsing of antiword's DocBook output, on any text. Properties: see
// office_check.h.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "office_check.h"
#include "tables/doc_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quillet;
  DocumentContent content;
  std::string error;
  const OfficeReadStatus status =
      ParseDocBook(std::string_view(reinterpret_cast<const char*>(data), size), content, error);
  fuzz::CheckDocument(status, content, error, size);
  return 0;
}
