// Laying out one frame of the interface without a window: the home page (the model overview) and
// a capability page with its answer and figures, the two pages drawn most often; and painting the
// home page's frame on the CPU, band by band, as the window's first frame is painted.
#include <benchmark/benchmark.h>
#include <imgui.h>

#include <algorithm>
#include <vector>

#include "app/actions.h"
#include "app/draw_data_rasteriser.h"
#include "../tests/headless_app.h"

using namespace vornik;

namespace {

void frames(benchmark::State& state, bool capability_page) {
  auto ui = std::make_shared<SyncUi>();
  {
    App app = start_headless_app(*ui);
    if (capability_page) open_capability(app, *ui, "industrial_engineering", "ie_eoq", true);
    for (auto _ : state) {
      ImGui::NewFrame();
      update(app, *ui);
      ImGui::Render();
      benchmark::DoNotOptimize(ImGui::GetDrawData()->TotalVtxCount);
    }
  }
  ImGui::DestroyContext();
}

void BM_FrameHomePage(benchmark::State& state) { frames(state, false); }

void BM_FirstFramePaintedHomePage(benchmark::State& state) {
  auto ui = std::make_shared<SyncUi>();
  {
    App app = start_headless_app(*ui);
    for (int i = 0; i < 3; ++i) {
      ImGui::NewFrame();
      update(app, *ui);
      ImGui::Render();
    }
    ImFontAtlas& fonts = *ImGui::GetIO().Fonts;
    unsigned char* texels = nullptr;
    int w = 0, h = 0;
    fonts.GetTexDataAsAlpha8(&texels, &w, &h);
    const AlphaTexture atlas{fonts.TexID, texels, w, h};
    const ImDrawData& data = *ImGui::GetDrawData();
    const int width = static_cast<int>(data.DisplaySize.x), height = static_cast<int>(data.DisplaySize.y);
    constexpr int kBand = 64;
    std::vector<uint32_t> band(static_cast<size_t>(width) * kBand);
    for (auto _ : state) {
      for (int row = 0; row < height; row += kBand)
        rasterise_rows(data, atlas, 0x0C0C0C, row, std::min(kBand, height - row), width, height, band.data());
      benchmark::DoNotOptimize(band.data());
    }
  }
  ImGui::DestroyContext();
}
void BM_FrameCapabilityPage(benchmark::State& state) { frames(state, true); }

}  // namespace

BENCHMARK(BM_FrameHomePage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FirstFramePaintedHomePage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameCapabilityPage)->Unit(benchmark::kMicrosecond);
