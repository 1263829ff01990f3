/*
 * Tests RestoreAlphaChannel, which writes alpha bytes from a clipboard payload into the top byte
 * of each pixel. The payload starts with a four-byte little-endian count followed by one alpha
 * byte per pixel. The cases show that a pixel changes only when it is within the count, the pixel
 * list and the bytes present. A payload shorter than the count field, or a zero count, leaves
 * every pixel as it was.
 */
#include "charts/clipboard_alpha.h"

#include <gtest/gtest.h>

#include <string>

namespace quillet {
namespace {

std::string AlphaData(std::uint32_t count, std::string alphas) {
  std::string data;
  // Writes the count low byte first, which is the order the payload is read in.
  for (int i = 0; i < 4; ++i) data += static_cast<char>(count >> (8 * i) & 0xFF);
  return data + alphas;
}

struct AlphaCase {
  const char* name;
  std::string data;
  std::vector<std::uint32_t> expected;
};

class RestoreAlphaTest : public ::testing::TestWithParam<AlphaCase> {};

TEST_P(RestoreAlphaTest, SetsTheAlphaOfTheCoveredPixels) {
  std::vector<std::uint32_t> pixels = {0xFF112233u, 0xFF445566u, 0xFF778899u};
  RestoreAlphaChannel(pixels, GetParam().data);
  EXPECT_EQ(pixels, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RestoreAlphaTest,
    ::testing::Values(
        AlphaCase{"EveryPixel", AlphaData(3, "\x10\x20\x30"), {0x10112233u, 0x20445566u, 0x30778899u}},
        AlphaCase{"CountBelowThePixels", AlphaData(1, "\x10\x20\x30"), {0x10112233u, 0xFF445566u, 0xFF778899u}},
        AlphaCase{"MoreBytesThanPixels", AlphaData(5, std::string("\x01\x02\x03\x04\x05")), {0x01112233u, 0x02445566u, 0x03778899u}},
        AlphaCase{"FewerBytesThanTheCount", AlphaData(3, "\x10"), {0x10112233u, 0xFF445566u, 0xFF778899u}},
        AlphaCase{"NoCount", std::string("\x01\x02", 2), {0xFF112233u, 0xFF445566u, 0xFF778899u}},
        AlphaCase{"ZeroCount", AlphaData(0, "\x10"), {0xFF112233u, 0xFF445566u, 0xFF778899u}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillet
