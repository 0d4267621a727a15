#include "app/draw_data_rasteriser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace vornik {

namespace {

// Vertex positions are snapped to a 256th of a pixel, as the software renderer snaps them; edge
// tests on the snapped positions are exact in 64-bit integers while every coordinate stays within
// kReach pixels (differences below 2^29 units, their products below 2^59).
constexpr int kSubpixelBits = 8;
constexpr int64_t kUnit = int64_t{1} << kSubpixelBits;
constexpr int64_t kHalf = kUnit / 2;
constexpr float kReach = 1 << 20;

struct PixelBox {  // [x0, x1) x [y0, y1) in framebuffer pixels, y from the top
  int x0, y0, x1, y1;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
};

PixelBox intersect(const PixelBox& a, const PixelBox& b) {
  return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

// The scissor box the OpenGL renderer sets for a command (the same float-to-int truncations), in
// rows from the top.
PixelBox scissor_of(const ImDrawCmd& cmd, const ImDrawData& data, int fb_height) {
  const ImVec2 origin = data.DisplayPos, scale = data.FramebufferScale;
  const ImVec2 lo{(cmd.ClipRect.x - origin.x) * scale.x, (cmd.ClipRect.y - origin.y) * scale.y};
  const ImVec2 hi{(cmd.ClipRect.z - origin.x) * scale.x, (cmd.ClipRect.w - origin.y) * scale.y};
  if (hi.x <= lo.x || hi.y <= lo.y) return {0, 0, 0, 0};
  const int x = static_cast<int>(lo.x), w = static_cast<int>(hi.x - lo.x);
  const int gl_y = static_cast<int>(static_cast<float>(fb_height) - hi.y), h = static_cast<int>(hi.y - lo.y);
  return {x, fb_height - gl_y - h, x + w, fb_height - gl_y};
}

int64_t floor_div(int64_t a, int64_t b) {  // b > 0
  const int64_t q = a / b;
  return q * b > a ? q - 1 : q;
}
int64_t ceil_div(int64_t a, int64_t b) { return -floor_div(-a, b); }

// One edge a -> b of a triangle wound so that its inside is where the edge function
// E(p) = (b - a) x (p - a) is positive. A pixel centre exactly on the edge belongs to the triangle
// only on a bottom or left edge (bias 0), so that triangles sharing an edge draw its pixels once:
// OpenGL's own rule for the window, whose rows it counts upwards.
struct Edge {
  int64_t ax, ay, ex, ey, bias;
};

Edge make_edge(int64_t ax, int64_t ay, int64_t bx, int64_t by) {
  const int64_t ex = bx - ax, ey = by - ay;
  const bool bottom = ey == 0 && ex < 0, left = ey < 0;
  return {ax, ay, ex, ey, bottom || left ? 0 : 1};
}

// Narrows [lo, hi] to the pixel columns whose centres on the row centred at cy the edge keeps.
void narrow_row(const Edge& e, int64_t cy, int64_t& lo, int64_t& hi) {
  // E at the centre of column x: k - ey * kUnit * x.
  const int64_t k = e.ex * (cy - e.ay) - e.ey * (kHalf - e.ax);
  if (e.ey == 0) {
    if (k < e.bias) hi = lo - 1;
  } else if (e.ey < 0) {
    lo = std::max(lo, ceil_div(e.bias - k, -e.ey * kUnit));
  } else {
    hi = std::min(hi, floor_div(k - e.bias, e.ey * kUnit));
  }
}

// An attribute's plane over the triangle: its value at the pixel centre of (x, y).
struct Plane {
  float at0, ddx, ddy;
  float at(int x, int y) const { return at0 + ddx * static_cast<float>(x) + ddy * static_cast<float>(y); }
};

struct Vertex {
  int64_t x, y;  // snapped, in 256ths of a pixel
  float u, v;
  std::array<float, 4> rgba;
};

uint8_t channel(uint32_t col, int i) { return static_cast<uint8_t>(col >> (8 * i) & 0xFF); }

// One axis of a bilinear lookup in the atlas: the two texels whose centres lie either side of the
// coordinate, the texture repeating at its borders (the renderer leaves the wrap mode at OpenGL's
// default), and the second one's weight.
struct Taps {
  int first, second;
  float weight;
};

Taps taps(float coordinate, int size) {
  const float t = coordinate * static_cast<float>(size) - 0.5f;
  const float whole = std::floor(t);
  const long i = static_cast<long>(whole);
  if (i >= 0 && i + 1 < size) return {static_cast<int>(i), static_cast<int>(i + 1), t - whole};
  auto wrap = [size](long k) { return static_cast<int>(((k % size) + size) % size); };
  return {wrap(i), wrap(i + 1), t - whole};
}

// The atlas's coverage, 0..1, filtered bilinearly between the taps across and down.
float sample(const AlphaTexture& t, const Taps& across, const Taps& down) {
  const uint8_t* r0 = t.texels + static_cast<size_t>(down.first) * t.width;
  const uint8_t* r1 = t.texels + static_cast<size_t>(down.second) * t.width;
  const float top = r0[across.first] + (r0[across.second] - r0[across.first]) * across.weight;
  const float bottom = r1[across.first] + (r1[across.second] - r1[across.first]) * across.weight;
  return (top + (bottom - top) * down.weight) / 255.0f;
}

float sample(const AlphaTexture& t, float u, float v) { return sample(t, taps(u, t.width), taps(v, t.height)); }

// 8-bit source-over blending of the colour (r, g, b) by its alpha a, each 0..255, over dst.
uint32_t blend(uint32_t dst, int r, int g, int b, int a) {
  const int keep = 255 - a;
  auto mix = [&](int s, int shift) {
    const int d = static_cast<int>(dst >> shift & 0xFF);
    return static_cast<uint32_t>((s * a + d * keep + 127) / 255) << shift;
  };
  return 0xFF000000u | mix(r, 16) | mix(g, 8) | mix(b, 0);
}

int to_byte(float x) { return static_cast<int>(std::clamp(x, 0.0f, 255.0f) + 0.5f); }

class Target {
 public:
  Target(uint32_t* pixels, int width, int first_row) : pixels_(pixels), width_(width), first_row_(first_row) {}
  uint32_t* row(int y) const { return pixels_ + static_cast<size_t>(y - first_row_) * width_; }

 private:
  uint32_t* pixels_;
  int width_;
  int first_row_;
};

void draw_triangle(const Vertex& a, Vertex b, Vertex c, const AlphaTexture& atlas, const PixelBox& box,
                   const Target& target) {
  const int64_t area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
  if (area == 0) return;
  if (area < 0) std::swap(b, c);
  // The rows whose centres lie within the triangle's height.
  const int64_t top = std::min({a.y, b.y, c.y}), bottom = std::max({a.y, b.y, c.y});
  const int first = static_cast<int>(std::max<int64_t>(box.y0, ceil_div(top - kHalf, kUnit)));
  const int last = static_cast<int>(std::min<int64_t>(box.y1 - 1, floor_div(bottom - kHalf, kUnit)));
  if (first > last) return;
  const Edge edges[3] = {make_edge(a.x, a.y, b.x, b.y), make_edge(b.x, b.y, c.x, c.y), make_edge(c.x, c.y, a.x, a.y)};

  // Planes through the three vertices, evaluated at pixel centres.
  const float x0 = static_cast<float>(a.x) / kUnit, y0 = static_cast<float>(a.y) / kUnit;
  const float x1 = static_cast<float>(b.x) / kUnit - x0, y1 = static_cast<float>(b.y) / kUnit - y0;
  const float x2 = static_cast<float>(c.x) / kUnit - x0, y2 = static_cast<float>(c.y) / kUnit - y0;
  const float det = x1 * y2 - x2 * y1;
  auto plane = [&](float f0, float f1, float f2) {
    const float ddx = ((f1 - f0) * y2 - (f2 - f0) * y1) / det, ddy = ((f2 - f0) * x1 - (f1 - f0) * x2) / det;
    return Plane{f0 + ddx * (0.5f - x0) + ddy * (0.5f - y0), ddx, ddy};
  };
  const bool flat_colour = a.rgba == b.rgba && a.rgba == c.rgba;
  const bool flat_uv = a.u == b.u && a.u == c.u && a.v == b.v && a.v == c.v;
  std::array<Plane, 4> colour{};
  for (int i = 0; i < 4; ++i) colour[i] = plane(a.rgba[i], b.rgba[i], c.rgba[i]);
  const Plane pu = plane(a.u, b.u, c.u), pv = plane(a.v, b.v, c.v);
  const float flat_cover = flat_uv ? sample(atlas, a.u, a.v) : 0.0f;
  // A triangle of one colour and one texel: the same source pixel everywhere.
  const int flat_alpha = to_byte(a.rgba[3] * flat_cover);
  const int flat_r = to_byte(a.rgba[0]), flat_g = to_byte(a.rgba[1]), flat_b = to_byte(a.rgba[2]);
  if (flat_colour && flat_uv && flat_alpha == 0) return;
  // A glyph is an upright quadrilateral whose texture runs with the axes: its row in the atlas
  // is the same across a whole row of pixels.
  const bool upright = pu.ddy == 0 && pv.ddx == 0;

  for (int y = first; y <= last; ++y) {
    const int64_t cy = int64_t{y} * kUnit + kHalf;
    int64_t lo = box.x0, hi = box.x1 - 1;
    for (const Edge& e : edges) narrow_row(e, cy, lo, hi);
    if (lo > hi) continue;
    uint32_t* row = target.row(y);
    const int from = static_cast<int>(lo), to = static_cast<int>(hi);
    if (flat_colour && flat_uv) {
      if (flat_alpha == 255) {
        std::fill(row + from, row + to + 1,
                  0xFF000000u | uint32_t(flat_r) << 16 | uint32_t(flat_g) << 8 | uint32_t(flat_b));
      } else {
        for (int x = from; x <= to; ++x) row[x] = blend(row[x], flat_r, flat_g, flat_b, flat_alpha);
      }
      continue;
    }
    const Taps down = upright ? taps(pv.at(from, y), atlas.height) : Taps{};
    for (int x = from; x <= to; ++x) {
      const float cover = flat_uv ? flat_cover
                                  : sample(atlas, taps(pu.at(x, y), atlas.width),
                                           upright ? down : taps(pv.at(x, y), atlas.height));
      const int alpha = to_byte(colour[3].at(x, y) * cover);
      if (alpha == 0) continue;
      row[x] = blend(row[x], to_byte(colour[0].at(x, y)), to_byte(colour[1].at(x, y)), to_byte(colour[2].at(x, y)),
                     alpha);
    }
  }
}

// One coordinate as OpenGL places it: the renderer's orthographic projection from [lo, lo + extent]
// and the viewport's transform to `pixels` (rows running down when `down`), each step in single
// precision with its product rounded before the sum, as the software renderer's vertex code
// computes them; then moved by half a pixel, so that pixel centres fall on whole numbers, and
// snapped. Painted and drawn frames then agree on which pixel centres lie on an edge.
int64_t snapped(float p, float lo, float extent, int pixels, bool down) {
  const float near_edge = down ? lo + extent : lo, far_edge = down ? lo : lo + extent;
  const float scale = 2.0f / (far_edge - near_edge), shift = -(far_edge + near_edge) / (far_edge - near_edge);
  const float clip = p * scale + shift;
  const float half = static_cast<float>(pixels) / 2;
  const float window = clip * (down ? -half : half) + half;
  return std::llrint((window - 0.5f) * kUnit) + kHalf;
}

Vertex vertex_of(const ImDrawVert& v, const ImDrawData& data, int fb_width, int fb_height) {
  return {snapped(v.pos.x, data.DisplayPos.x, data.DisplaySize.x, fb_width, false),
          snapped(v.pos.y, data.DisplayPos.y, data.DisplaySize.y, fb_height, true),
          v.uv.x,
          v.uv.y,
          {float(channel(v.col, 0)), float(channel(v.col, 1)), float(channel(v.col, 2)), float(channel(v.col, 3))}};
}

}  // namespace

bool can_rasterise(const ImDrawData& data, const AlphaTexture& atlas) {
  if (!atlas.texels || atlas.width <= 0 || atlas.height <= 0) return false;
  for (int n = 0; n < data.CmdListsCount; ++n) {
    const ImDrawList& list = *data.CmdLists[n];
    for (const ImDrawCmd& cmd : list.CmdBuffer) {
      if (cmd.UserCallback ? cmd.UserCallback != ImDrawCallback_ResetRenderState : cmd.GetTexID() != atlas.id)
        return false;
    }
    for (const ImDrawVert& v : list.VtxBuffer) {
      const float px = (v.pos.x - data.DisplayPos.x) * data.FramebufferScale.x;
      const float py = (v.pos.y - data.DisplayPos.y) * data.FramebufferScale.y;
      if (!(std::fabs(px) < kReach && std::fabs(py) < kReach)) return false;
    }
  }
  return true;
}

void rasterise_rows(const ImDrawData& data, const AlphaTexture& atlas, uint32_t clear, int first_row, int rows,
                    int width, int framebuffer_height, uint32_t* pixels) {
  std::fill(pixels, pixels + static_cast<size_t>(rows) * width, 0xFF000000u | clear);
  const PixelBox band{0, first_row, width, first_row + rows};
  const Target target(pixels, width, first_row);
  for (int n = 0; n < data.CmdListsCount; ++n) {
    const ImDrawList& list = *data.CmdLists[n];
    for (const ImDrawCmd& cmd : list.CmdBuffer) {
      if (cmd.UserCallback) continue;  // only the reset of the render state, which changes nothing here
      const PixelBox box = intersect(scissor_of(cmd, data, framebuffer_height), band);
      if (box.empty()) continue;
      const ImDrawIdx* idx = list.IdxBuffer.Data + cmd.IdxOffset;
      const ImDrawVert* vtx = list.VtxBuffer.Data + cmd.VtxOffset;
      for (unsigned i = 0; i + 2 < cmd.ElemCount; i += 3) {
        const ImDrawVert &va = vtx[idx[i]], &vb = vtx[idx[i + 1]], &vc = vtx[idx[i + 2]];
        // A quick reject on the rows before the triangle is set up.
        const float ys[3] = {va.pos.y, vb.pos.y, vc.pos.y};
        const float top = (std::min({ys[0], ys[1], ys[2]}) - data.DisplayPos.y) * data.FramebufferScale.y;
        const float bottom = (std::max({ys[0], ys[1], ys[2]}) - data.DisplayPos.y) * data.FramebufferScale.y;
        if (bottom < static_cast<float>(box.y0) || top > static_cast<float>(box.y1)) continue;
        draw_triangle(vertex_of(va, data, width, framebuffer_height), vertex_of(vb, data, width, framebuffer_height),
                      vertex_of(vc, data, width, framebuffer_height), atlas, box, target);
      }
    }
  }
}

}  // namespace vornik
