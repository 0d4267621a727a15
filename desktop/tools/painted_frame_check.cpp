// Test harness, not part of the product: the window's first frame, which the CPU paints
// (draw_data_rasteriser.h), against the same frame drawn by the window's OpenGL renderer under a
// virtual display. Scenes: the home page as the program opens it in the light and the dark theme,
// a capability page with its formulas and form, and shapes drawn from a fixed seed (filled and
// outlined, rounded, thin and thick, text at fractional places, translucent colours), which
// put triangle edges through pixel centres and corners. For each scene it prints how many pixels
// differ and by how much, and fails when more than a few edge pixels differ by more than the
// rounding of an 8-bit channel. With a folder as its argument it writes each scene's two pictures
// there as PNGs, for a person to compare.
#include <GLFW/glfw3.h>
#include <imgui.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "app/actions.h"
#include "app/draw_data_rasteriser.h"
#include "app/fixed_function_renderer.h"
#include "app/ui_context.h"
#include "../tests/sync_ui.h"
#include "tool_window.h"
#include "math/fonts.h"

using namespace vornik;

namespace {

constexpr int kWidth = 1320, kHeight = 860;
constexpr unsigned kClear = 0x0C0C0C;

// Shapes of every kind the toolkit draws, at places and in colours from a fixed seed.
void draw_shapes(ImDrawList& dl) {
  std::mt19937 rng(20261214);
  auto real = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
  auto colour = [&] {
    return IM_COL32(rng() % 256, rng() % 256, rng() % 256, std::uniform_int_distribution<int>(40, 255)(rng));
  };
  auto point = [&] { return ImVec2(real(-20, kWidth + 20), real(-20, kHeight + 20)); };
  for (int i = 0; i < 60; ++i) {
    const ImVec2 a = point();
    const ImVec2 b(a.x + real(1, 160), a.y + real(1, 120));
    switch (i % 10) {
      case 0: dl.AddRectFilled(a, b, colour(), real(0, 12)); break;
      case 1: dl.AddRect(a, b, colour(), real(0, 12), 0, real(1, 4)); break;
      case 2: dl.AddCircleFilled(a, real(1, 60), colour()); break;
      case 3: dl.AddCircle(a, real(1, 60), colour(), 0, real(1, 3)); break;
      case 4: dl.AddLine(a, point(), colour(), real(1, 5)); break;
      case 5: dl.AddTriangleFilled(a, point(), point(), colour()); break;
      case 6: dl.AddBezierCubic(a, point(), point(), point(), colour(), real(1, 3)); break;
      case 7: dl.AddText(nullptr, real(9, 40), a, colour(), "Shipping 1,250 units at $4.75 each (sigma = 0.8)"); break;
      case 8: dl.AddRectFilledMultiColor(a, b, colour(), colour(), colour(), colour()); break;
      default: dl.AddText(a, colour(), "Economic order quantity Q* = sqrt(2DS/H)"); break;
    }
  }
}

struct Scene {
  const char* name;
  bool dark;
  std::function<void(App&, UiContext&)> open;  // before the frames
  bool shapes = false;
};

// The pixels a scene may have that differ by more than 2 in a channel (the rounding of colours
// interpolated across a triangle): a thousandth of a percent of the window on a page, five on the
// shapes, whose slanted edges meet pixel centres where the two sides' exact arithmetic can still
// part (a pixel or two on an edge; a wrong rule for edges through pixel centres costs hundreds).
constexpr int kPageAllowance = 11, kShapesAllowance = 56;

// The frame laid out, and the pixels of the two drawings of it, top row first, 0xRRGGBB.
struct Drawings {
  std::vector<uint32_t> painted, drawn;
  bool paintable = false;
};

Drawings draw_scene(const Scene& scene) {
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  io.DisplaySize = ImVec2(kWidth, kHeight);
  io.DeltaTime = 1.0f / 60;
  init_fixed_function_renderer();
  SyncUi ui;
  Drawings out;
  {
    App app = create_app({{}, scene.dark ? "dark" : "light", {}}, ui);
    if (scene.open) scene.open(app, ui);
    const GLuint texture = make_font_atlas_texture(*io.Fonts);
    unsigned char* alpha = nullptr;
    int aw = 0, ah = 0;
    io.Fonts->GetTexDataAsAlpha8(&alpha, &aw, &ah);
    io.Fonts->SetTexID(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(texture)));
    // A few frames let the layout settle, as the window's first frames do.
    for (int frame = 0; frame < 4; ++frame) {
      ImGui::NewFrame();
      update(app, ui);
      if (scene.shapes) draw_shapes(*ImGui::GetForegroundDrawList());
      ImGui::Render();
    }
    const ImDrawData& data = *ImGui::GetDrawData();
    out.painted.resize(static_cast<size_t>(kWidth) * kHeight);
    rasterise_rows(data, {io.Fonts->TexID, alpha, aw, ah}, kClear, 0, kHeight, kWidth, kHeight, out.painted.data());
    out.paintable = can_rasterise(data, {io.Fonts->TexID, alpha, aw, ah});

    glViewport(0, 0, kWidth, kHeight);
    glClearColor(12 / 255.0f, 12 / 255.0f, 12 / 255.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    render_fixed_function(data);
    glFinish();
    std::vector<uint32_t> rgba(static_cast<size_t>(kWidth) * kHeight);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, kWidth, kHeight, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, rgba.data());
    out.drawn.resize(rgba.size());
    for (int y = 0; y < kHeight; ++y)  // OpenGL's rows run upwards
      for (int x = 0; x < kWidth; ++x)
        out.drawn[static_cast<size_t>(y) * kWidth + x] = rgba[static_cast<size_t>(kHeight - 1 - y) * kWidth + x];
    glDeleteTextures(1, &texture);
  }
  ImGui::DestroyContext();
  for (uint32_t& p : out.painted) p &= 0xFFFFFF;
  for (uint32_t& p : out.drawn) p &= 0xFFFFFF;
  return out;
}

int largest_channel_difference(uint32_t a, uint32_t b) {
  int most = 0;
  for (int shift = 0; shift < 24; shift += 8)
    most = std::max(most, std::abs(static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF)));
  return most;
}

void write_png(const std::string& path, const std::vector<uint32_t>& pixels) {
  std::vector<unsigned char> rgb(pixels.size() * 3);
  for (size_t i = 0; i < pixels.size(); ++i) {
    rgb[3 * i] = static_cast<unsigned char>(pixels[i] >> 16);
    rgb[3 * i + 1] = static_cast<unsigned char>(pixels[i] >> 8);
    rgb[3 * i + 2] = static_cast<unsigned char>(pixels[i]);
  }
  stbi_write_png(path.c_str(), kWidth, kHeight, 3, rgb.data(), kWidth * 3);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string folder = argc > 1 ? argv[1] : "";
  GLFWwindow* window = open_tool_window("painted-frame-check", kWidth, kHeight);
  if (!window) return 1;

  const Scene scenes[] = {
      {"home-light", false, nullptr},
      {"home-dark", true, nullptr},
      {"capability-page", false,
       [](App& app, UiContext& ui) {
         install_fonts(*ImGui::GetIO().Fonts);
         ImGui::GetIO().Fonts->Build();
         open_capability(app, ui, "industrial_engineering", "ie_eoq", false);
       }},
      {"shapes", false, nullptr, true},
  };
  bool ok = true;
  for (const Scene& scene : scenes) {
    const Drawings d = draw_scene(scene);
    int over_rounding = 0, most = 0;
    std::vector<std::pair<int, size_t>> worst;
    for (size_t i = 0; i < d.painted.size(); ++i) {
      const int diff = largest_channel_difference(d.painted[i], d.drawn[i]);
      most = std::max(most, diff);
      if (diff > 2) {
        ++over_rounding;
        worst.emplace_back(diff, i);
      }
    }
    if (!folder.empty()) {
      write_png(folder + "/" + scene.name + "-painted.png", d.painted);
      write_png(folder + "/" + scene.name + "-drawn.png", d.drawn);
    }
    const int allowance = scene.shapes ? kShapesAllowance : kPageAllowance;
    std::printf("%s: %d of %d pixels differ by more than 2 in a channel (at most %d allowed); the largest "
                "difference is %d%s\n",
                scene.name, over_rounding, kWidth * kHeight, allowance, most,
                d.paintable ? "" : "; the frame needs more than the font atlas, which the window would not paint");
    if (over_rounding <= allowance && d.paintable) continue;
    ok = false;
    std::sort(worst.rbegin(), worst.rend());
    for (size_t k = 0; k < worst.size() && k < 12; ++k) {
      const size_t i = worst[k].second;
      std::printf("  (%zu, %zu): painted %06x, drawn %06x\n", i % kWidth, i / kWidth, d.painted[i], d.drawn[i]);
    }
  }
  glfwDestroyWindow(window);
  glfwTerminate();
  return ok ? 0 : 1;
}
