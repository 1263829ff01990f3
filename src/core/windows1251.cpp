/*
 * Converts between the program's single-byte Windows-1251 text and Unicode, which is UTF-16 for Qt
 * and UTF-8 for file names, and gives case mapping and a letter test on raw 1251 bytes. Bytes
 * below 0x80 pass through unchanged in every direction. Higher bytes go through kWindows1251High,
 * indexed by byte minus 0x80, and the reverse direction uses a map built from that same table on
 * first use. A character with no 1251 byte becomes '?'.
 */
#include "core/windows1251.h"

#include <unordered_map>

namespace quillet {

// Entry i is the UTF-16 unit for byte 0x80 + i, so the 128 entries cover bytes 0x80 to 0xFF.
const std::array<char16_t, 128> kWindows1251High = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,};

namespace {

// The map is built once, on the first call, as a function-local static. If a code point appears
// twice in the table, emplace keeps the first byte.
const std::unordered_map<char32_t, char>& ReverseTable() {
  static const auto table = [] {
    std::unordered_map<char32_t, char> map;
    for (std::size_t i = 0; i < kWindows1251High.size(); ++i)
      map.emplace(kWindows1251High[i], static_cast<char>(0x80 + i));
    return map;
  }();
  return table;
}

// Writes one to three bytes, enough for any 16-bit unit the callers pass. For example, 0x2026
// becomes 0xE2, 0x80, 0xA6.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

}  // namespace

char16_t Windows1251ToUnicode(unsigned char byte) {
  if (byte < 0x80) return byte;
  return kWindows1251High[byte - 0x80];
}

// A UTF-8 file name becomes 1251 bytes for a message; characters with no 1251 byte become '?'.
std::string PathInMessage(std::string_view path) { return Utf8ToWindows1251(path); }

char UnicodeToWindows1251(char32_t codePoint) {
  if (codePoint < 0x80) return static_cast<char>(codePoint);
  const auto& table = ReverseTable();
  const auto it = table.find(codePoint);
  return it == table.end() ? '?' : it->second;
}

std::u16string Windows1251ToUtf16(std::string_view bytes) {
  std::u16string out;
  out.reserve(bytes.size());
  for (char c : bytes) out.push_back(Windows1251ToUnicode(static_cast<unsigned char>(c)));
  return out;
}

// A high surrogate followed by another unit is combined into one code point. For example, 0xD83D
// 0xDE00 gives 0x1F600, which has no byte and yields a single '?'.
std::string Utf16ToWindows1251(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t cp = text[i];
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
      continue;
    }
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < text.size()) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    }
    out.push_back(UnicodeToWindows1251(cp));
  }
  return out;
}

std::string Windows1251ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (char c : bytes) AppendUtf8(out, Windows1251ToUnicode(static_cast<unsigned char>(c)));
  return out;
}

// The lead byte sets the sequence length and supplies its low bits. A stray byte from 0x80 to 0xBF
// gives '?' and advances by one; a sequence cut off at the end gives one '?' and ends the
// conversion.
std::string Utf8ToWindows1251(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    char32_t cp = b;
    std::size_t length = 1;
    if (b >= 0xF0) {
      length = 4;
      cp = b & 0x07;
    } else if (b >= 0xE0) {
      length = 3;
      cp = b & 0x0F;
    } else if (b >= 0xC0) {
      length = 2;
      cp = b & 0x1F;
    } else if (b >= 0x80) {
      out.push_back('?');
      ++i;
      continue;
    }
    if (i + length > text.size()) {
      out.push_back('?');
      break;
    }
    for (std::size_t k = 1; k < length; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    out.push_back(UnicodeToWindows1251(cp));
    i += length;
  }
  return out;
}

// Bytes 0xE0 to 0xFF move down by 32, e.g. 0xE0 becomes 0xC0; every other byte except 0xB8 is
// returned unchanged.
char ToUpper1251(char c) {
  const auto b = static_cast<unsigned char>(c);
  if (b >= 'a' && b <= 'z') return static_cast<char>(b - 32);
  if (b >= 0xE0) return static_cast<char>(b - 32);  // а-я
  if (b == 0xB8) return static_cast<char>(0xA8);    // ё
  return c;
}

// The inverse of ToUpper1251: 0xC0 to 0xDF move up by 32, and 0xA8 becomes 0xB8.
char ToLower1251(char c) {
  const auto b = static_cast<unsigned char>(c);
  if (b >= 'A' && b <= 'Z') return static_cast<char>(b + 32);
  if (b >= 0xC0 && b <= 0xDF) return static_cast<char>(b + 32);  // А-Я
  if (b == 0xA8) return static_cast<char>(0xB8);                  // Ё
  return c;
}

// Counts the two Latin ranges, every byte from 0xC0 up, and 0xA8 and 0xB8 as letters.
bool IsLetter1251(char c) {
  const auto b = static_cast<unsigned char>(c);
  return (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || b >= 0xC0 || b == 0xA8 || b == 0xB8;
}

}  // namespace quillet
