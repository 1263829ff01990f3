// The alpha channel that 32-bit bitmaps carry beside a clipboard bitmap in the registered format
// "G32 Bitmap32 Alpha Channel": a 32-bit pixel count (little-endian) followed by one alpha byte per
// pixel in pixel order. "Clipboard" and the screen capture of "Load Background" put it back.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace quillet {

inline constexpr std::string_view kAlphaChannelFormat = "G32 Bitmap32 Alpha Channel";

// Sets the alpha of pixel i (0xAARRGGBB) from byte i, for i below both the stored count, the bytes
// present and the pixel count. Data shorter than the count leaves the pixels unchanged.
void RestoreAlphaChannel(std::vector<std::uint32_t>& pixels, std::string_view data);

}  // namespace quillet
