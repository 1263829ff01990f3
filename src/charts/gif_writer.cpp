/*
 * Writes a single-frame GIF89a file from 32-bit pixels. EncodeGif takes the image's own sorted
 * colours as palette when there are at most 256, otherwise the fixed colour-step palette, and maps
 * each pixel to an index. It then writes the header, a 256-entry global colour table and one image
 * descriptor, and LZW-compresses the indices through CodeWriter, which packs variable-width codes
 * into length-prefixed sub-blocks. GifPalette repeats the same palette choice without padding.
 */
#include "charts/gif_writer.h"

#include <algorithm>
#include <unordered_map>

namespace quillet {

namespace {

constexpr int kMinCodeSize = 8;
// With minimum code size 8, code 256 clears the dictionary and 257 ends the data, so new entries
// start at 258.
constexpr int kClearCode = 1 << kMinCodeSize;
// 4095 is the largest code that fits in 12 bits, the widest GIF allows.
constexpr int kMaxCode = 4095;

std::uint32_t Rgb(std::uint32_t pixel) { return pixel & 0xFFFFFFu; }

// The fixed palette for pictures with many colours: 6 red x 7 green x 6 blue steps, then greys.
std::vector<std::uint32_t> FixedPalette() {
  std::vector<std::uint32_t> palette;
  // 6 * 7 * 6 = 252 colour steps plus four greys fill exactly 256 entries.
  for (int r = 0; r < 6; ++r)
    for (int g = 0; g < 7; ++g)
      for (int b = 0; b < 6; ++b)
        palette.push_back(static_cast<std::uint32_t>((r * 255 / 5) << 16 | (g * 255 / 6) << 8 | (b * 255 / 5)));
  for (int grey : {51, 102, 153, 204}) palette.push_back(static_cast<std::uint32_t>(grey << 16 | grey << 8 | grey));
  return palette;
}

std::uint8_t FixedIndex(std::uint32_t rgb) {
  const int r = static_cast<int>(rgb >> 16 & 0xFF);
  const int g = static_cast<int>(rgb >> 8 & 0xFF);
  const int b = static_cast<int>(rgb & 0xFF);
  // Rounds each channel to its nearest step and indexes r * 42 + g * 6 + b, the loop order of
  // FixedPalette: white gives 5 * 42 + 6 * 6 + 5 = 251.
  return static_cast<std::uint8_t>(((r * 5 + 127) / 255) * 42 + ((g * 6 + 127) / 255) * 6 + (b * 5 + 127) / 255);
}

bool FitsOwnPalette(const RgbImage& image, std::vector<std::uint32_t>* palette) {
  std::vector<std::uint32_t> colours;
  for (std::uint32_t pixel : image.pixels) {
    const std::uint32_t rgb = Rgb(pixel);
    // Repeated colours are skipped before the size check, so an image with exactly 256 colours
    // still fits.
    if (std::find(colours.begin(), colours.end(), rgb) != colours.end()) continue;
    if (colours.size() == 256) return false;
    colours.push_back(rgb);
  }
  // Sorting makes the palette independent of pixel order.
  std::sort(colours.begin(), colours.end());
  *palette = std::move(colours);
  return true;
}

// Codes of variable width, least significant bit first, in sub-blocks of at most 255 bytes.
class CodeWriter {
 public:
  explicit CodeWriter(std::string& out) : out_(out) {}
  void Write(int code, int size) {
    // New bits go above the bits still pending, so codes are packed least significant bit first.
    bits_ |= static_cast<std::uint32_t>(code) << count_;
    count_ += size;
    // At most 7 bits stay pending between calls, so a 12-bit code fits in the 32-bit buffer.
    while (count_ >= 8) {
      Byte(static_cast<char>(bits_ & 0xFF));
      bits_ >>= 8;
      count_ -= 8;
    }
  }
  void Finish() {
    // A partial last byte is written with zero high bits, and the 0 byte after the last sub-block
    // ends the image data.
    if (count_ > 0) Byte(static_cast<char>(bits_ & 0xFF));
    bits_ = 0;
    count_ = 0;
    FlushBlock();
    out_ += '\0';
  }

 private:
  void Byte(char byte) {
    block_ += byte;
    // A sub-block's length is one byte, hence the 255-byte limit.
    if (block_.size() == 255) FlushBlock();
  }
  void FlushBlock() {
    if (block_.empty()) return;
    out_ += static_cast<char>(block_.size());
    out_ += block_;
    block_.clear();
  }
  std::string& out_;
  std::string block_;
  std::uint32_t bits_ = 0;
  int count_ = 0;
};

void Compress(const std::vector<std::uint8_t>& indices, std::string& out) {
  out += static_cast<char>(kMinCodeSize);
  CodeWriter writer(out);
  // The dictionary: code of (prefix code, next index), 0 for none.
  std::vector<std::uint16_t> next(static_cast<std::size_t>(kMaxCode + 1) * 256, 0);
  int codeSize = kMinCodeSize + 1;
  int maxCode = kClearCode + 1;
  writer.Write(kClearCode, codeSize);
  int current = -1;
  for (std::uint8_t index : indices) {
    // The first index starts the string without writing anything.
    if (current < 0) {
      current = index;
      continue;
    }
    std::uint16_t& entry = next[static_cast<std::size_t>(current) * 256 + index];
    // The string extended by this index is known, so it keeps growing.
    if (entry != 0) {
      current = entry;
      continue;
    }
    // Writes the longest known string, then adds it extended by index as the next code.
    writer.Write(current, codeSize);
    entry = static_cast<std::uint16_t>(++maxCode);
    // Once code 512 is assigned the width goes to 10 bits, at 1024 to 11 and at 2048 to 12.
    if (maxCode >= (1 << codeSize)) ++codeSize;
    // At 4095 the table is full: a clear code goes out at the current width and the table and
    // width restart at 9 bits.
    if (maxCode == kMaxCode) {
      writer.Write(kClearCode, codeSize);
      std::fill(next.begin(), next.end(), 0);
      codeSize = kMinCodeSize + 1;
      maxCode = kClearCode + 1;
    }
    current = index;
  }
  // current stays -1 only when there are no indices.
  if (current >= 0) writer.Write(current, codeSize);
  writer.Write(kClearCode, codeSize);
  // The end code follows a clear, so it is written at the 9 bits a cleared table starts with.
  writer.Write(kClearCode + 1, kMinCodeSize + 1);
  writer.Finish();
}

void Word(std::string& out, int value) {
  out += static_cast<char>(value & 0xFF);
  out += static_cast<char>(value >> 8 & 0xFF);
}

}  // namespace

std::vector<std::uint32_t> GifPalette(const RgbImage& image) {
  std::vector<std::uint32_t> palette;
  if (!FitsOwnPalette(image, &palette)) palette = FixedPalette();
  return palette;
}

std::string EncodeGif(const RgbImage& image) {
  // Width and height are 16-bit fields in the file, hence the 0xFFFF limit.
  if (image.width <= 0 || image.height <= 0 || image.width > 0xFFFF || image.height > 0xFFFF ||
      image.pixels.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height))
    return {};
  std::vector<std::uint32_t> palette;
  const bool own = FitsOwnPalette(image, &palette);
  if (!own) palette = FixedPalette();
  std::vector<std::uint8_t> indices;
  indices.reserve(image.pixels.size());
  if (own) {
    std::unordered_map<std::uint32_t, std::uint8_t> lookup;
    for (std::size_t i = 0; i < palette.size(); ++i) lookup[palette[i]] = static_cast<std::uint8_t>(i);
    // The own palette was built from every pixel, so each lookup finds its colour.
    for (std::uint32_t pixel : image.pixels) indices.push_back(lookup[Rgb(pixel)]);
  } else {
    for (std::uint32_t pixel : image.pixels) indices.push_back(FixedIndex(Rgb(pixel)));
  }
  // The 0xF7 flags declare 256 entries, so a shorter own palette is padded with black.
  palette.resize(256, 0);

  std::string out = "GIF89a";
  Word(out, image.width);
  Word(out, image.height);
  out += static_cast<char>(0xF7);  // global colour table of 256 entries, 8 bits per primary
  out += '\0';                     // background colour
  out += '\0';                     // no aspect ratio
  for (std::uint32_t rgb : palette) {
    out += static_cast<char>(rgb >> 16 & 0xFF);
    out += static_cast<char>(rgb >> 8 & 0xFF);
    out += static_cast<char>(rgb & 0xFF);
  }
  out += ',';  // image descriptor
  // The image sits at 0, 0 and fills the whole logical screen.
  Word(out, 0);
  Word(out, 0);
  Word(out, image.width);
  Word(out, image.height);
  out += '\0';  // no local colour table, not interlaced
  Compress(indices, out);
  out += ';';
  return out;
}

}  // namespace quillet
