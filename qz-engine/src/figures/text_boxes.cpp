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

double bold_number_width(std::string_view text, double px) {
  double units = 0.0;
  for (char c : text) {
    if (c >= '0' && c <= '9') units += 1425;
    else if (c == '.') units += 778;
    else if (c == '-') units += 850;
    else if (c == 'e') units += 1389;
    else units += 1716;
  }
  return units * px / 2048.0;
}

TextBox text_box(double x, double y, int anchor, size_t chars, double char_width, double ascent, double descent) {
  double w = static_cast<double>(chars) * char_width;
  double left = anchor == 0 ? x : anchor == 1 ? x - w / 2 : x - w;
  return {left, y - ascent, left + w, y + descent};
}

}  // namespace qz::fig
