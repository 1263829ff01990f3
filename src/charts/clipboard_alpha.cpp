/*
 * Copies clipboard alpha bytes into the top byte of each pixel, after a four-byte count.
 */
#include "charts/clipboard_alpha.h"

#include <algorithm>

namespace quillet {

void RestoreAlphaChannel(std::vector<std::uint32_t>& pixels, std::string_view data) {
  if (data.size() < 4) return;
  std::uint32_t count = 0;
  // Reads bytes 3 down to 0 so that byte 0 ends lowest: bytes 01 02 00 00 give count 513.
  for (int i = 3; i >= 0; --i) count = count << 8 | static_cast<unsigned char>(data[static_cast<std::size_t>(i)]);
  // Only as many pixels as the count, the bytes after it and the pixels all allow are changed;
  // pixels past that keep their alpha.
  const std::size_t n = std::min({static_cast<std::size_t>(count), data.size() - 4, pixels.size()});
  for (std::size_t i = 0; i < n; ++i)
    pixels[i] = (pixels[i] & 0x00FFFFFFu) | static_cast<std::uint32_t>(static_cast<unsigned char>(data[4 + i])) << 24;
}

}  // namespace quillet
