// The single-byte character set of EXFOR files: Latin and Cyrillic letters in one byte each,
// so one byte is one column. Logic keeps text as these bytes; widgets convert at the boundary.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace quillet {

// Unicode code point of each byte 0x80-0xFF. The one byte Windows-1251 leaves unassigned, 0x98,
// stands for the control character U+0098 (as Windows itself reads it), so that every byte of a
// file comes back unchanged from the page.
extern const std::array<char16_t, 128> kWindows1251High;

char16_t Windows1251ToUnicode(unsigned char byte);
// The byte for a code point, or '?' when Windows-1251 has no such character.
char UnicodeToWindows1251(char32_t codePoint);

std::u16string Windows1251ToUtf16(std::string_view bytes);
std::string Utf16ToWindows1251(std::u16string_view text);
std::string Windows1251ToUtf8(std::string_view bytes);
std::string Utf8ToWindows1251(std::string_view text);

// A file name (UTF-8, as the system gives it) inside a message (Windows-1251 bytes): letters that
// Windows-1251 lacks show as '?'.
std::string PathInMessage(std::string_view path);

// Letter case of Windows-1251 bytes (Latin and Cyrillic); other bytes are returned unchanged.
char ToUpper1251(char c);
char ToLower1251(char c);
bool IsLetter1251(char c);

}  // namespace quillet
