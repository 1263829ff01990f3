// The colours of the chart's curves: the twelve-colour palette and the colour cursor that walks
// through it, one step per new curve.
//
// The cursor is 0 after a reset ("no colour yet"); the curve builder advances it before each curve,
// so the first curve is red and the thirteenth is red again.
#pragma once

#include <array>
#include <cstdint>

namespace quillet {

struct Rgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr int kPaletteSize = 12;

// red, blue, lime, fuchsia, aqua, maroon, navy, green, purple, black, olive, teal.
inline constexpr std::array<Rgb, kPaletteSize> CurvePalette = {{
    {255, 0, 0}, {0, 0, 255}, {0, 255, 0}, {255, 0, 255}, {0, 255, 255}, {128, 0, 0},
    {0, 0, 128}, {0, 128, 0}, {128, 0, 128}, {0, 0, 0}, {128, 128, 0}, {0, 128, 128}}};

class ColourCursor {
 public:
  void Reset() { position_ = 0; }
  // 1, 2, ..., 12, 1, ...
  void Advance() { position_ = position_ % kPaletteSize + 1; }
  int Position() const { return position_; }
  // The colour of the current curve; before the first advance the first colour.
  Rgb Colour() const { return CurvePalette[position_ == 0 ? 0 : position_ - 1]; }

 private:
  int position_ = 0;
};

}  // namespace quillet
