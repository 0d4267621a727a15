#pragma once
// The advance widths of a TrueType face, read from the font file the figures are drawn in: the
// real extent of a line of text (the sum of its characters' advances) without a layout engine.
// Reads the tables 'head' (units per em), 'hhea' (count of metrics), 'cmap' (the Windows Unicode
// BMP subtable, format 4) and 'hmtx'.
#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "lib/unicode.h"

namespace qz::test {

class FaceAdvances {
 public:
  explicit FaceAdvances(std::string_view ttf) : f_(ttf) {
    uint16_t tables = u16(4);
    for (uint16_t i = 0; i < tables; ++i) {
      size_t rec = 12 + 16 * size_t{i};
      std::string_view tag = f_.substr(rec, 4);
      uint32_t off = u32(rec + 8);
      if (tag == "head") units_per_em_ = u16(off + 18);
      if (tag == "hhea") metrics_ = u16(off + 34);
      if (tag == "hmtx") hmtx_ = off;
      if (tag == "cmap") cmap_ = off;
    }
    for (uint16_t i = 0, n = u16(cmap_ + 2); i < n; ++i) {
      size_t rec = cmap_ + 4 + 8 * size_t{i};
      if (u16(rec) == 3 && u16(rec + 2) == 1) bmp_ = cmap_ + u32(rec + 4);
    }
    EXPECT_TRUE(units_per_em_ > 0 && metrics_ > 0 && hmtx_ > 0 && bmp_ > 0 && u16(bmp_) == 4);
  }

  // The advance of one character in font units; 0 when the face has no glyph for it.
  uint16_t advance(char32_t c) const {
    uint16_t g = glyph(c);
    if (g == 0) return 0;
    if (g >= metrics_) g = static_cast<uint16_t>(metrics_ - 1);  // the last advance repeats
    return u16(hmtx_ + 4 * size_t{g});
  }

  // The width of a text set at px pixels; a character without a glyph fails the test.
  double width(std::string_view text, double px) const {
    double units = 0;
    for (char32_t c : utf8_decode(text)) {
      uint16_t a = advance(c);
      EXPECT_NE(a, 0) << "no glyph for U+" << std::hex << static_cast<uint32_t>(c);
      units += a;
    }
    return units * px / units_per_em_;
  }

 private:
  uint16_t u16(size_t at) const {
    return static_cast<uint16_t>(static_cast<uint8_t>(f_[at]) << 8 | static_cast<uint8_t>(f_[at + 1]));
  }
  uint32_t u32(size_t at) const { return uint32_t{u16(at)} << 16 | u16(at + 2); }

  uint16_t glyph(char32_t c) const {
    if (c > 0xFFFF) return 0;
    size_t segs = u16(bmp_ + 6) / 2;
    size_t ends = bmp_ + 14, starts = ends + 2 * segs + 2, deltas = starts + 2 * segs, ranges = deltas + 2 * segs;
    for (size_t i = 0; i < segs; ++i) {
      if (c > u16(ends + 2 * i)) continue;
      uint16_t start = u16(starts + 2 * i);
      if (c < start) return 0;
      uint16_t delta = u16(deltas + 2 * i), range = u16(ranges + 2 * i);
      if (range == 0) return static_cast<uint16_t>(c + delta);
      uint16_t g = u16(ranges + 2 * i + range + 2 * (c - start));
      return g == 0 ? 0 : static_cast<uint16_t>(g + delta);
    }
    return 0;
  }

  std::string_view f_;
  uint16_t units_per_em_ = 0, metrics_ = 0;
  size_t hmtx_ = 0, cmap_ = 0, bmp_ = 0;
};

}  // namespace qz::test
