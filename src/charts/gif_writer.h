// A GIF picture writer for the chart export ("GIF" of "Select Export Format"): one image, no
// animation, at most 256 colours.
//
// A chart has few colours, so its own colours make the palette whenever there are at most 256 of
// them; a picture with more (a background photograph) is mapped to a fixed palette of 6x7x6
// colour steps and four greys. The pixels are LZW-compressed as GIF89a asks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quillet {

// Pixels as 0xAARRGGBB (alpha is ignored), row by row from the top.
struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
};

// The bytes of the GIF file; empty when the image has no pixels or the pixel count does not match.
std::string EncodeGif(const RgbImage& image);

// The palette EncodeGif uses for an image (0x00RRGGBB), at most 256 entries.
std::vector<std::uint32_t> GifPalette(const RgbImage& image);

}  // namespace quillet
