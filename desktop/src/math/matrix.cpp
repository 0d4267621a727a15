// Matrices and aligned arrays of cells, centred on the math axis, with optional grown fences.
#include "math/layout.h"

namespace vornik {

using qz::json::Value;

// Cells are laid out before anything is placed, because column widths and row extents depend on
// the boxes in them. Vertical offsets grow downwards from the baseline at 0, so the block's top
// edge lies at -top. Rows may differ in length.
MathBox layout_matrix(const MathContext& ctx, const Value& rows, std::string_view open, std::string_view close,
                      std::string_view align, float s, float b) {
  const MathStyle cell_style{s, b, false};
  std::vector<std::vector<MathBox>> cells;
  if (rows.is_array()) {
    for (const Value& row : rows.items()) {
      std::vector<MathBox>& out = cells.emplace_back();
      // The empty entry stays, so a row that is not an array still takes up a line of the minimum
      // height.
      if (!row.is_array()) continue;
      for (const Value& cell : row.items()) out.push_back(layout_math(ctx, cell, cell_style));
    }
  }

  size_t n = 0;
  for (const auto& row : cells) n = std::max(n, row.size());
  std::vector<float> cw(n, 0.0f);
  for (const auto& row : cells)
    for (size_t j = 0; j < row.size(); ++j) cw[j] = max_len(cw[j], row[j].width);

  std::vector<float> rh, rd;
  float T = 0;
  for (const auto& row : cells) {
    float h = 0.7f * s, d = 0.2f * s;
    for (const MathBox& c : row) h = max_len(h, c.height), d = max_len(d, c.depth);
    rh.push_back(h);
    rd.push_back(d);
    T += h + d;
  }
  if (cells.size() > 1) T += static_cast<float>(cells.size() - 1) * 0.28f * s;
  // Puts the block's middle 0.3 s above the baseline. With s = 10 and two minimum rows, T = 9 + 9
  // + 2.8 = 20.8, top = 10.4 + 3 = 13.4 and the depth is 7.4.
  const float top = T / 2.0f + 0.3f * s;

  auto offset = [&](size_t j, float width) {
    if (align == "l") return 0.0f;
    if (align == "rl") return j % 2 == 0 ? cw[j] - width : 0.0f;
    return (cw[j] - width) / 2.0f;
  };
  auto gap_after = [&](size_t j) {
    if (align == "l") return s;
    if (align == "rl") return j % 2 == 0 ? s : 0.0f;
    return 0.8f * s;
  };

  MathBox block;
  float y = 0;
  for (size_t i = 0; i < cells.size(); ++i) {
    const float baseline = y - top + rh[i];
    float x = 0;
    for (size_t j = 0; j < cells[i].size(); ++j) {
      // The width has to be read before the next line moves the box away.
      const float off = offset(j, cells[i][j].width);
      place_box(block, std::move(cells[i][j]), x + off, baseline);
      x += cw[j] + gap_after(j);
    }
    y += rh[i] + rd[i] + 0.28f * s;
  }
  for (size_t j = 0; j < n; ++j) block.width += cw[j] + (j + 1 < n ? gap_after(j) : 0.0f);
  block.height = max_len(block.height, top);
  block.depth = max_len(block.depth, T - top);

  if (open.empty() && close.empty()) return block;
  MathBox result;
  // The extents are taken while the block still holds them, as it is moved into the result below.
  // A single fence still gets the space on both sides.
  const float top_ext = block.height + 0.06f * s, bottom_ext = block.depth + 0.06f * s;
  if (!open.empty()) append_box(result, grown_delimiter(ctx.fonts, ctx.colour, open, top_ext, bottom_ext, s));
  append_space(result, 0.18f * s);
  append_box(result, std::move(block));
  append_space(result, 0.18f * s);
  if (!close.empty()) append_box(result, grown_delimiter(ctx.fonts, ctx.colour, close, top_ext, bottom_ext, s));
  return result;
}

}  // namespace vornik
