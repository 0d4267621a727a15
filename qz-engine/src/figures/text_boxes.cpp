#include "figures/text_boxes.h"

#include <algorithm>

namespace qz::fig {

bool TextBox::crossed_by(double ax, double ay, double bx, double by) const {
  // Liang-Barsky: the part of the segment within each pair of box edges, narrowed in turn.
  double t0 = 0.0, t1 = 1.0, dx = bx - ax, dy = by - ay;
  const double p[4] = {-dx, dx, -dy, dy}, q[4] = {ax - x0, x1 - ax, ay - y0, y1 - ay};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0.0) {
      if (q[i] < 0.0) return false;
      continue;
    }
    double t = q[i] / p[i];
    if (p[i] < 0.0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  return true;
}

namespace {

// DejaVu Sans Bold (version 2.37, the face the figures embed): the advance widths of U+0020 to
// U+007E in font units, 2048 to the em, as its horizontal metrics table ("hmtx") gives them.
constexpr short kBoldAdvance[95] = {
    713,  934,  1067, 1716, 1425, 2052, 1786, 627,  936,  936,  1071, 1716, 778,  850,  778,  748,   //  !"#$%&'()*+,-./
    1425, 1425, 1425, 1425, 1425, 1425, 1425, 1425, 1425, 1425, 819,  819,  1716, 1716, 1716, 1188,  // 0-9 :;<=>?
    2048, 1585, 1561, 1503, 1700, 1399, 1399, 1681, 1714, 762,  762,  1587, 1305, 2038, 1714, 1741,  // @A-O
    1501, 1741, 1577, 1475, 1397, 1663, 1585, 2259, 1579, 1483, 1485, 936,  748,  936,  1716, 1024,  // P-Z [\]^_
    1024, 1382, 1466, 1214, 1466, 1389, 891,  1466, 1458, 702,  702,  1362, 702,  2134, 1458, 1407,  // `a-o
    1466, 1466, 1010, 1219, 979,  1458, 1335, 1892, 1321, 1335, 1192, 1458, 748,  1458, 1716,        // p-z {|}~
};
constexpr double kWidestAdvance = 2259;  // "W"

double advance_of(unsigned char c) { return c >= 0x20 && c <= 0x7e ? kBoldAdvance[c - 0x20] : kWidestAdvance; }

}  // namespace

double bold_number_width(std::string_view text, double px) {
  double units = 0.0;
  for (char c : text) {
    const bool number_char = (c >= '0' && c <= '9') || c == '.' || c == '-' || c == 'e' || c == '+';
    units += number_char ? advance_of(static_cast<unsigned char>(c)) : advance_of('+');
  }
  return units * px / 2048.0;
}

double bold_text_width(std::string_view text, double px) {
  double units = 0.0;
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x80 && byte < 0xc0) continue;  // a continuation byte: its character is counted once, at its lead
    units += advance_of(byte);
  }
  return units * px / 2048.0;
}

TextBox text_box(double x, double y, int anchor, size_t chars, double char_width, double ascent, double descent) {
  double w = static_cast<double>(chars) * char_width;
  double left = anchor == 0 ? x : anchor == 1 ? x - w / 2 : x - w;
  return {left, y - ascent, left + w, y + descent};
}

}  // namespace qz::fig
