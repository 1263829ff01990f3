/*
 * Checks the GIF encoder's written header, sizes and trailer, the palette it picks for few and
 * many colours, and its refusal of images whose pixels do not match their size.
 */
#include "charts/gif_writer.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

// Column x gets colour (x mod colours) times 0x010203 with full alpha, so three colours give 0,
// 0x010203 and 0x020406.
RgbImage Stripes(int width, int height, int colours) {
  RgbImage image{width, height, {}};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) image.pixels.push_back(0xFF000000u | static_cast<std::uint32_t>((x % colours) * 0x010203));
  return image;
}

TEST(GifWriterTest, WritesHeaderSizeAndTrailer) {
  const std::string gif = EncodeGif(Stripes(300, 2, 3));
  ASSERT_GT(gif.size(), 13u + 768u);
  EXPECT_EQ(gif.substr(0, 6), "GIF89a");
  EXPECT_EQ(static_cast<unsigned char>(gif[6]) | static_cast<unsigned char>(gif[7]) << 8, 300);
  EXPECT_EQ(static_cast<unsigned char>(gif[8]) | static_cast<unsigned char>(gif[9]) << 8, 2);
  EXPECT_EQ(gif.back(), ';');
  // The colour table has 256 three-byte entries even for three colours, so the image separator
  // sits at offset 781.
  EXPECT_EQ(gif[13 + 768], ',');
}

TEST(GifWriterTest, AFewColoursMakeTheirOwnPalette) {
  const auto palette = GifPalette(Stripes(10, 10, 3));
  EXPECT_EQ(palette, (std::vector<std::uint32_t>{0x000000, 0x010203, 0x020406}));
}

// 300 distinct colours exceed one GIF table, so the fixed 256-entry palette is used.
TEST(GifWriterTest, ManyColoursUseTheFixedPalette) {
  const auto palette = GifPalette(Stripes(400, 1, 300));
  EXPECT_EQ(palette.size(), 256u);
  EXPECT_EQ(palette.front(), 0x000000u);
  EXPECT_EQ(palette[251], 0xFFFFFFu);
}

TEST(GifWriterTest, RefusesAnImageWhosePixelsDoNotFit) {
  EXPECT_EQ(EncodeGif(RgbImage{}), "");
  EXPECT_EQ(EncodeGif(RgbImage{2, 2, {1, 2, 3}}), "");
}

}  // namespace
}  // namespace quillet
