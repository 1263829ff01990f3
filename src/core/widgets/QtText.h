// Text at the boundary between the program's Windows-1251 bytes and Qt's strings.
#pragma once

#include <QString>

#include <string>
#include <string_view>

#include "core/windows1251.h"

namespace quillet {

inline QString ToQt(std::string_view bytes) { return QString::fromStdU16String(Windows1251ToUtf16(bytes)); }

inline std::string FromQt(const QString& text) {
  return Utf16ToWindows1251(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                                static_cast<std::size_t>(text.size())));
}

}  // namespace quillet
