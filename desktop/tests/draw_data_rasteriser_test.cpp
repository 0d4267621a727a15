// The CPU's painting of a frame: bands of rows put together are the whole frame; triangles that
// share an edge (a polygon's fan, a rectangle's two halves) cover each pixel once, with no gap and
// no pixel blended twice, for generated polygons at fractional places; nothing lands outside a
// command's clipping rectangle; and frames that need more than the font atlas are left to OpenGL.
// (painted-frame-check compares whole frames with OpenGL's drawing of them.)
#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <vector>

#include "app/draw_data_rasteriser.h"
#include "lcg.h"

namespace vornik {
namespace draw_data_rasteriser_test {
namespace {

using qz::testing::Lcg;

constexpr int kWidth = 320, kHeight = 240;
constexpr uint32_t kClear = 0x0C0C0C;

class FrameOnCpu : public ::testing::Test {
 protected:
  FrameOnCpu() {
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.DisplaySize = ImVec2(kWidth, kHeight);
    io.DeltaTime = 1.0f / 60;
    unsigned char* texels = nullptr;
    io.Fonts->GetTexDataAsAlpha8(&texels, &atlas.width, &atlas.height);
    atlas.texels = texels;
    io.Fonts->SetTexID(reinterpret_cast<ImTextureID>(intptr_t{7}));
    atlas.id = io.Fonts->TexID;
    ImGui::NewFrame();
  }
  ~FrameOnCpu() override { ImGui::DestroyContext(); }

  ImDrawList& list() { return *ImGui::GetForegroundDrawList(); }

  const ImDrawData& render() {
    ImGui::Render();
    return *ImGui::GetDrawData();
  }

  std::vector<uint32_t> paint(const ImDrawData& data, int band_rows) const {
    std::vector<uint32_t> frame(static_cast<size_t>(kWidth) * kHeight);
    for (int row = 0; row < kHeight; row += band_rows) {
      const int rows = std::min(band_rows, kHeight - row);
      rasterise_rows(data, atlas, kClear, row, rows, kWidth, kHeight, frame.data() + static_cast<size_t>(row) * kWidth);
    }
    return frame;
  }

  AlphaTexture atlas;
};

void draw_generated_shapes(ImDrawList& dl, Lcg& g) {
  auto real = [&](double lo, double hi) { return static_cast<float>(lo + (hi - lo) * g.next()); };
  auto colour = [&] { return IM_COL32(g.next() * 256, g.next() * 256, g.next() * 256, 40 + g.next() * 216); };
  for (int i = 0; i < 40; ++i) {
    const ImVec2 a(real(-10, kWidth + 10), real(-10, kHeight + 10));
    switch (i % 5) {
      case 0: dl.AddRectFilled(a, ImVec2(a.x + real(1, 80), a.y + real(1, 60)), colour(), real(0, 10)); break;
      case 1: dl.AddCircle(a, real(1, 40), colour(), 0, real(1, 4)); break;
      case 2: dl.AddLine(a, ImVec2(real(0, kWidth), real(0, kHeight)), colour(), real(1, 5)); break;
      case 3: dl.AddText(nullptr, real(8, 30), a, colour(), "Q* = 1,095.4 units"); break;
      default: dl.AddTriangleFilled(a, ImVec2(real(0, kWidth), real(0, kHeight)), ImVec2(real(0, kWidth), real(0, kHeight)), colour()); break;
    }
  }
}

TEST_F(FrameOnCpu, BandsOfAnyHeightMakeTheWholeFrame) {
  Lcg g{2026};
  draw_generated_shapes(list(), g);
  const ImDrawData& data = render();
  const std::vector<uint32_t> whole = paint(data, kHeight);
  EXPECT_NE(std::set<uint32_t>(whole.begin(), whole.end()).size(), 1u) << "the shapes drew nothing";
  for (int band : {1, 7, 64}) EXPECT_EQ(paint(data, band), whole) << "bands of " << band << " rows";
}

// Translucent convex quadrilaterals without anti-aliased fringes, each drawn as two triangles that
// share its diagonal, with every corner on a pixel centre, so that the diagonal runs through
// pixel centres: every pixel is the background or the colour blended once, and every pixel whose
// centre lies inside the quadrilateral or on its diagonal is blended.
TEST_F(FrameOnCpu, TrianglesSharingAnEdgeCoverEachPixelOnce) {
  list().Flags &= ~ImDrawListFlags_AntiAliasedFill;
  struct Lattice {
    int64_t x, y;  // a pixel centre's column and row
  };
  const auto cross = [](Lattice o, Lattice a, Lattice b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); };
  Lcg g{14};
  std::vector<std::array<Lattice, 4>> quads;
  while (quads.size() < 12) {
    const int cell = static_cast<int>(quads.size());
    const int64_t left = 2 + (cell % 4) * 80, top = 2 + (cell / 4) * 80;
    std::array<Lattice, 4> q;
    for (Lattice& c : q) c = {left + static_cast<int64_t>(g.next() * 75), top + static_cast<int64_t>(g.next() * 75)};
    // Convex, wound one way, with no three corners in a line.
    const int64_t turns[4] = {cross(q[0], q[1], q[2]), cross(q[1], q[2], q[3]), cross(q[2], q[3], q[0]),
                              cross(q[3], q[0], q[1])};
    if (!std::all_of(std::begin(turns), std::end(turns), [](int64_t t) { return t > 0; }) &&
        !std::all_of(std::begin(turns), std::end(turns), [](int64_t t) { return t < 0; }))
      continue;
    ImVec2 corners[4];
    for (int k = 0; k < 4; ++k) corners[k] = ImVec2(q[k].x + 0.5f, q[k].y + 0.5f);
    list().AddConvexPolyFilled(corners, 4, IM_COL32(230, 60, 120, 128));  // a fan: (0, 1, 2) and (0, 2, 3)
    quads.push_back(q);
  }
  const std::vector<uint32_t> frame = paint(render(), 32);
  const uint32_t background = 0xFF000000u | kClear;
  const auto at = [&](int64_t x, int64_t y) { return frame[static_cast<size_t>(y) * kWidth + x]; };
  std::set<uint32_t> colours(frame.begin(), frame.end());
  ASSERT_EQ(colours.size(), 2u) << "the background and one blend of the colour, and nothing else";
  colours.erase(background);
  const uint32_t once = *colours.begin();
  int on_diagonals = 0;
  for (const auto& q : quads) {
    const bool clockwise = cross(q[0], q[1], q[2]) > 0;
    for (int64_t y = 0; y < kHeight; ++y)
      for (int64_t x = 0; x < kWidth; ++x) {
        const Lattice p{x, y};
        bool inside = true;
        for (int k = 0; k < 4; ++k) inside = inside && (clockwise ? 1 : -1) * cross(q[k], q[(k + 1) % 4], p) > 0;
        const int64_t d = cross(q[0], q[2], p);
        const bool on_diagonal = d == 0 && std::min(q[0].x, q[2].x) <= x && x <= std::max(q[0].x, q[2].x) &&
                                 std::min(q[0].y, q[2].y) <= y && y <= std::max(q[0].y, q[2].y) &&
                                 !(x == q[0].x && y == q[0].y) && !(x == q[2].x && y == q[2].y);
        on_diagonals += on_diagonal;
        if (inside || on_diagonal) {
          EXPECT_EQ(at(x, y), once) << "gap at (" << x << ", " << y << ")";
        }
      }
  }
  EXPECT_GT(on_diagonals, 12) << "the diagonals should pass through pixel centres";
}

// A command's pixels stay within its clipping rectangle as OpenGL's scissor box has it: the
// rectangle's corners truncated to whole pixels, its width and height truncated too.
TEST_F(FrameOnCpu, NothingLandsOutsideTheClippingRectangle) {
  list().PushClipRect(ImVec2(40.7f, 30.2f), ImVec2(200.4f, 150.9f));
  list().AddRectFilled(ImVec2(0, 0), ImVec2(kWidth, kHeight), IM_COL32(255, 255, 255, 255));
  list().PopClipRect();
  const std::vector<uint32_t> frame = paint(render(), 16);
  // x from 40 for 159 pixels; rows from the top: OpenGL's box is y = int(240 - 150.9) = 89 up,
  // int(120.7) = 120 high, so rows 240 - 89 - 120 = 31 to 150.
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const bool inside = x >= 40 && x < 199 && y >= 31 && y < 151;
      ASSERT_EQ(frame[static_cast<size_t>(y) * kWidth + x], inside ? 0xFFFFFFFFu : 0xFF000000u | kClear)
          << "(" << x << ", " << y << ")";
    }
}

TEST_F(FrameOnCpu, FramesThatNeedMoreThanTheAtlasAreLeftToOpenGl) {
  list().AddText(ImVec2(10, 10), IM_COL32_WHITE, "atlas only");
  {
    const ImDrawData& data = render();
    EXPECT_TRUE(can_rasterise(data, atlas));
    EXPECT_FALSE(can_rasterise(data, AlphaTexture{}));  // no atlas in memory
  }
  ImGui::NewFrame();
  list().AddImage(reinterpret_cast<ImTextureID>(intptr_t{9}), ImVec2(0, 0), ImVec2(50, 50));
  EXPECT_FALSE(can_rasterise(render(), atlas)) << "a picture's texture";
  ImGui::NewFrame();
  list().AddCallback([](const ImDrawList*, const ImDrawCmd*) {}, nullptr);
  EXPECT_FALSE(can_rasterise(render(), atlas)) << "a callback of the program's";
  ImGui::NewFrame();
  list().PushClipRect(ImVec2(-1e7f, -1e7f), ImVec2(1e7f, 1e7f));
  list().AddRectFilled(ImVec2(-5e6f, 0), ImVec2(10, 10), IM_COL32_WHITE);
  list().PopClipRect();
  EXPECT_FALSE(can_rasterise(render(), atlas)) << "a vertex millions of pixels away";
}

}  // namespace
}  // namespace draw_data_rasteriser_test
}  // namespace vornik
